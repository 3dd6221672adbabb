#include "app/game/PictureList.h"

#include "core/Numbers.h"

#include <utility>

namespace gd::game {
namespace {

using Kind = PictureShot::Kind;
using Step = PictureStep;

Step click(std::string path)
{
    return {Step::Kind::Click, std::move(path), 0};
}

Step choose(std::string path, int index)
{
    return {Step::Kind::Choose, std::move(path), index};
}

Step probe(std::string path)
{
    return {Step::Kind::Probe, std::move(path), 0};
}

Step prompt(std::string name)
{
    return {Step::Kind::Prompt, std::move(name), 0};
}

// A scene on the seed-1 dynasty at `week`.
PictureShot at(std::string name, std::string scene, int week, std::vector<Step> steps = {})
{
    PictureShot shot;
    shot.name = std::move(name);
    shot.scene = std::move(scene);
    shot.week = week;
    shot.steps = std::move(steps);
    return shot;
}

// A scene on the default league, no dynasty loaded.
PictureShot plain(std::string name, std::string scene, std::vector<Step> steps = {})
{
    PictureShot shot;
    shot.name = std::move(name);
    shot.scene = std::move(scene);
    shot.steps = std::move(steps);
    return shot;
}

PictureShot withHelp(PictureShot shot)
{
    shot.keepHelp = true;
    return shot;
}

std::vector<PictureShot> makeList()
{
    std::vector<PictureShot> list;
    const auto add = [&list](PictureShot shot) { list.push_back(std::move(shot)); };

    // The game as it starts; then the menu's screens over the pictures' own saves.
    PictureShot launch;
    launch.kind = Kind::Launch;
    launch.name = "Initial";
    launch.scene = "Initial";
    add(launch);
    add(plain("MainMenuScreen", "MainMenuScreen"));
    add(plain("LoadGameScreen", "LoadGameScreen"));
    add(plain("OtherGamesScreen", "OtherGamesScreen"));
    add(plain("StartGameScreen-Info", "StartGameScreen"));
    add(plain("StartGameScreen-Roster", "StartGameScreen", {click("Canvas/StartGameScreen/Bar/Roster")}));
    add(plain("StartGameScreen-Options", "StartGameScreen", {click("Canvas/StartGameScreen/Bar/Options")}));

    // The hub: its help on the first visit, each tab reached by its footer button, the task
    // list in the preseason, after the season and in the offseason; the team badge is
    // painted in the team's primary colour.
    add(withHelp(at("MainGameScreen-Help", "MainGameScreen", 8)));
    add(at("MainGameScreen-TasksButton", "MainGameScreen", 8,
           {click("Canvas/MainGameScreen/Footer/TasksButton"),
            probe("Canvas/MainGameScreen/Tabs/Content/MainTab/DynastyInfo/TeamThumbnail/Background@0.5,0.1")}));
    for (const char* tab : {"ScheduleButton", "StatsButton", "TeamManagementButton", "SettingsButton"})
        add(at(std::string("MainGameScreen-") + tab, "MainGameScreen", 8,
               {click(std::string("Canvas/MainGameScreen/Footer/") + tab)}));
    for (int week : {0, 17, -5})
        add(at("MainGameScreen-Week" + formatInt(week), "MainGameScreen", week));
    // The result queues of two calendar steps: the national championship of the seed-1 user
    // (week 16's step), his game's card, the week's injuries and the firing (his job
    // security gone before the step); a week of the season in which prospects of his
    // board commit (he recruits every week).
    PictureShot title = at("MainGameScreen-Title", "MainGameScreen", 16);
    title.kind = Kind::Results;
    title.fireUser = true;
    title.seed = 2;
    add(title);
    PictureShot week = at("MainGameScreen-Week9Results", "MainGameScreen", 9);
    week.kind = Kind::Results;
    week.userRecruits = true;
    add(week);
    add(at("SaveGameScreen", "SaveGameScreen", 8));
    add(at("SettingsScreen", "SettingsScreen", 8));

    // The league and statistics screens in week 9 (the scores show week 8, the last one
    // played); the rankings once more after a tap on the record column.
    for (const char* scene : {"RankingsScreen", "ScoresScreen", "StandingsScreen", "PlayerStats", "TeamStats",
                              "CoachStats", "RecruitingStandings"})
        add(at(scene, scene, 9));
    add(at("RankingsScreen-ByRecord", "RankingsScreen", 9, {click("Canvas/RankingsScreen/Sort/RecordButton")}));

    // The season screens: the MVP race in week 8, the players of the week and the projected
    // bowls in week 10 (the first bowl's away badge in its team's colour), the awards in week 15.
    add(at("MVPWatchScreen", "MVPWatchScreen", 8));
    add(at("WeeklyScreen", "WeeklyScreen", 10));
    add(at("BowlScreen", "BowlScreen", 10,
           {probe("Canvas/BowlScreen/Bowls/Scroll View/Viewport/Content/BowlRow/AwayTeam/Thumbnail@0.15,0.15")}));
    add(at("YearlyAwardScreen", "YearlyAwardScreen", 15));

    // The team screens: depth chart (and the warning before every chart is rebuilt), game
    // plan and roster in week 3; the injuries in week 9 (the user has injured players then);
    // the commits of a computer team chosen in the filter.
    for (const char* scene : {"DepthChartScreen", "GameplanScreen", "RosterScreen"})
        add(at(scene, scene, 3));
    add(at("DepthChartScreen-ReorderWarn", "DepthChartScreen", 3, {click("Canvas/DepthChartScreen/ReorderButton")}));
    add(at("InjuryScreen", "InjuryScreen", 9));
    add(at("CommitsScreen", "CommitsScreen", 9, {choose("Canvas/CommitsScreen/Filter/TeamDropdown", 1)}));

    // Scouting in week 3: the help, each tab; the board after the first prospect of the
    // Players tab is targeted (the board's first row, his target button in its "on the
    // board" colour); the confirmation of a state's scouting.
    add(withHelp(at("ScoutScreen-Help", "ScoutScreen", 3)));
    for (const char* tab : {"States", "Players", "Targets"})
        add(at(std::string("ScoutScreen-") + tab, "ScoutScreen", 3,
               {click(std::string("Canvas/ScoutScreen/Bar/") + tab)}));
    add(at("ScoutScreen-Board", "ScoutScreen", 3,
           {click("Canvas/ScoutScreen/Bar/Players"),
            click("Canvas/ScoutScreen/Tabs/Players/Scroll View/Viewport/Content/ScoutCard/TargetButton"),
            click("Canvas/ScoutScreen/Bar/Targets"),
            probe("Canvas/ScoutScreen/Tabs/Targets/Scroll View/Viewport/Content/#0/TargetButton@0.5,0.1")}));
    add(at("ScoutScreen-StateScout", "ScoutScreen", 3,
           {click("Canvas/ScoutScreen/Tabs/States/Scroll View/Viewport/Content/AL/ScoutButton")}));

    // The custom schedule in the preseason for a team whose first week is out of
    // conference: its help, then week 1's change button showing the opponents.
    PictureShot custom = at("CustomSchedule-Help", "CustomSchedule", 0);
    custom.team = "SCIO";
    add(withHelp(custom));
    custom.name = "CustomSchedule-Change";
    custom.keepHelp = false;
    custom.steps = {click("Canvas/CustomSchedule/Schedule/Viewport/Content/ScheduleRow/UpdateButton")};
    add(custom);

    // The offseason task screens, each at its week (week 17 brings the seed-1 user job
    // offers); a row's button opening "Call" (players leaving), "Warn" (cut) and "Change"
    // (position change: the WRs listed, CB chosen).
    add(at("CoachingChangesScreen", "CoachingChangesScreen", -5));
    add(at("PlayersLeavingScreen", "PlayersLeavingScreen", -5));
    add(at("PlayersLeavingScreen-Call", "PlayersLeavingScreen", -5,
           {click("Canvas/PlayersLeavingScreen/Players/Scroll View/Viewport/Content/LeavingRow/CallButton")}));
    add(at("ProgressionScreen-Season", "ProgressionScreen", -5));
    add(at("TransfersScreen", "TransfersScreen", -4));
    add(at("PositionChangeScreen", "PositionChangeScreen", -3));
    add(at("PositionChangeScreen-Change", "PositionChangeScreen", -3,
           {choose("Canvas/PositionChangeScreen/Filter/PositionDropdown", 3),
            click("Canvas/PositionChangeScreen/Players/Scroll View/Viewport/Content/PositionChangeCard/ChangeButton"),
            choose("Overlay/Prompts/Prompts/ChangePrompt/Content/NewPosition/PositionDropdown", 7)}));
    add(at("ProgressionScreen-Offseason", "ProgressionScreen", -2));
    add(at("CutScreen", "CutScreen", -1));
    add(at("CutScreen-Warn", "CutScreen", -1,
           {click("Canvas/CutScreen/Players/Scroll View/Viewport/Content/CutPlayerCard/CutButton")}));
    add(at("JobOffersScreen", "JobOffersScreen", 17));

    // The shared widgets: the platform's gallery (its AcceptButton probed, then clicked:
    // under the pointer it is drawn lighter),
    // faces and state badges (a badge probed), the widget showcase on the dynasty (the
    // switch clicked; the coach's polo in the team's primary colour, shaded by the picture).
    add(plain("WidgetGallery", "WidgetGallery", {probe("AcceptButton")}));
    add(plain("WidgetGallery-Accept", "WidgetGallery", {click("AcceptButton")}));
    add(plain("FaceShowcase", "FaceShowcase", {probe("Canvas/States/Row/B1/Badge/TX/Image")}));
    add(at("WidgetShowcase", "WidgetShowcase", 3,
           {click("Canvas/Controls/SwitchBox/Line/Switch/Button"),
            probe("Canvas/Staff/CoachCard/Avatar/Character/CoachOutfit/Polo/Primary@0.25,0.9")}));
    // The tables, lists and the breakdown in week 9; the player table sorted by "TD".
    for (const char* scene : {"PlayerStatsShowcase", "TeamStatsShowcase", "CoachStatsShowcase",
                              "RecruitingStatsShowcase", "PipelineShowcase", "RosterShowcase", "DepthChartShowcase",
                              "BreakdownShowcase"})
        add(at(scene, scene, 9));
    add(at("PlayerStatsShowcase-ByTD", "PlayerStatsShowcase", 9,
           {click("Canvas/Table/StatsContainer/Header/Viewport/Buttons/TD")}));
    // The four cards after the national championship (the team card's coach in the team's
    // primary colour), then the edit and recruiting prompts in the preseason.
    for (const char* card : {"GameInfo", "Info", "TeamInfo", "CoachInfo"}) {
        std::vector<Step> steps = {prompt(card)};
        if (std::string(card) == "TeamInfo")
            steps.push_back(
                probe("Overlay/Prompts/Prompts/TeamInfoPrompt/Header/Avatar/Character/CoachOutfit/Polo/Primary@0.25,0.9"));
        add(at(std::string("PromptShowcase-") + card, "PromptShowcase", 17, std::move(steps)));
    }
    for (const char* name : {"Edit", "EditCoach", "EditTeam", "Recruit", "Filter", "Pipeline"})
        add(at(std::string("PromptShowcase-") + name, "PromptShowcase", 0, {prompt(name)}));
    return list;
}

} // namespace

const std::vector<PictureShot>& pictureList()
{
    static const std::vector<PictureShot> list = makeList();
    return list;
}

const std::vector<std::string>& resultPromptNames()
{
    static const std::vector<std::string> names = {"Win", "GameInfo", "Injury", "Fired", "Commits"};
    return names;
}

} // namespace gd::game

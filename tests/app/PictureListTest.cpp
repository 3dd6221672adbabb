// The pictures' list: it reaches every scene a player meets, each on data it can show.

#include "app/game/PictureList.h"
#include "platform/Assets.h"
#include "season/SeededDynasty.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gd::game {
namespace {

// One walk over the list checks every shot by itself and gathers scenes, names and hub tabs in
// sets; the sets are compared after the loop. A screen added to the navigator must be added to the
// names below by hand, or its missing picture goes unnoticed.
TEST(PictureList, EveryScreenOfTheGameEachHubTabAndTheResultQueue)
{
    // Every scene of the game's navigator, the start-up screen included.
    const std::set<std::string> screens = {
        "Initial", "MainMenuScreen", "StartGameScreen", "LoadGameScreen", "OtherGamesScreen", "MainGameScreen",
        "SaveGameScreen", "SettingsScreen", "RankingsScreen", "ScoresScreen", "BowlScreen", "WeeklyScreen",
        "StandingsScreen", "PlayerStats", "TeamStats", "CoachStats", "MVPWatchScreen", "YearlyAwardScreen",
        "DepthChartScreen", "RosterScreen", "InjuryScreen", "GameplanScreen", "ScoutScreen", "RecruitingStandings",
        "CommitsScreen", "CustomSchedule", "CoachingChangesScreen", "ProgressionScreen", "PlayersLeavingScreen",
        "TransfersScreen", "PositionChangeScreen", "CutScreen", "JobOffersScreen"};
    std::set<std::string> pictured;
    std::set<std::string> names;
    std::set<std::string> hubTabs;
    bool results = false;
    const pf::Assets assets;
    for (const PictureShot& shot : pictureList()) {
        // insert reports false in second when the name is already in the set, so a repeated name
        // fails at its second shot.
        EXPECT_TRUE(names.insert(shot.name).second) << "two pictures named " << shot.name;
        pictured.insert(shot.scene);
        // A Launch shot is the one kind whose scene is not looked up as a layout.
        if (shot.kind != PictureShot::Kind::Launch) {
            EXPECT_TRUE(assets.exists("layouts/" + shot.scene + ".layout")) << shot.name << ": no scene " << shot.scene;
        }
        if (shot.week) {
            EXPECT_TRUE(validSeededWeek(*shot.week)) << shot.name;
        }
        if (shot.kind == PictureShot::Kind::Results) {
            results = true;
            // This tests that a week is set, not its value, so week 0 would pass.
            EXPECT_TRUE(shot.week) << "a calendar step needs a dynasty";
        }
        // The set holds distinct paths: two shots clicking the same footer tab count once, so five
        // entries mean five different tabs.
        for (const PictureStep& step : shot.steps)
            if (step.kind == PictureStep::Kind::Click && step.path.starts_with("Canvas/MainGameScreen/Footer/"))
                hubTabs.insert(step.path);
    }
    // The check runs one way: a listed screen without a picture fails, while extra scenes in the
    // picture list are allowed.
    for (const std::string& screen : screens)
        EXPECT_TRUE(pictured.contains(screen)) << "no picture of " << screen;
    EXPECT_EQ(hubTabs.size(), 5u) << "each of the hub's five tabs";
    EXPECT_TRUE(results) << "the hub's result queue";
    EXPECT_EQ(resultPromptNames().size(), 5u);
}

} // namespace
} // namespace gd::game

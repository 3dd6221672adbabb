// Every button of the hub's pages and every task card opens its scene by name (the scenes
// not built yet load as one-line stand-ins), and the way back leads to the hub.

#include "Hub.h"

namespace gd {
namespace {

using test::pagesPath;

// Walks each link there and back in one shared game. reaches() clicks a button, checks the scene
// and presses back until the hub is open again, so each link starts from the hub and one table can
// run through many of them. Tests that change the week set it to 1 again, because the next test
// gets the same dynasty.
class HubNavigation : public test::SharedHubTest {
protected:
    ScreenManager& screens() { return shared.game().screens(); }

    // Clicks `path`, expects the navigator at `scene`, and comes back to the hub.
    void reaches(const std::string& path, const std::string& scene)
    {
        // A failed click ends this helper, but the caller's loop goes on with its next entry.
        ASSERT_TRUE(hub.driver().click(path)) << path;
        // The navigator is read after two frames, not right after the click, to give the change of
        // scene time to finish.
        hub.driver().runFrames(2);
        EXPECT_EQ(screens().currentScreen, scene) << path;
        // A screen that opens its help on the first visit takes the first back to close it.
        for (int press = 0; press < 2 && screens().currentScreen != "MainGameScreen"; ++press) {
            // The condition is tested before each press, so a screen without help is left after
            // one press and a screen with its help open after two.
            hub.driver().pressBack();
            hub.driver().runFrames(2);
        }
        // The next path lies below the hub, so it could not be clicked from any other scene.
        ASSERT_EQ(screens().currentScreen, "MainGameScreen") << "back from " << scene;
    }
};

TEST_F(HubNavigation, EveryPageButtonOpensItsScene)
{
    struct Link {
        const char* path;
        const char* scene;
    };
    // Two buttons may share a scene, as with RankingsScreen and ScoresScreen. The buttons are
    // clicked by path without first turning to their page.
    const Link links[] = {
        {"MainTab/DynastyInfo/RankThumbnail/RankButton", "RankingsScreen"},
        {"MainTab/DynastyInfo/WeekThumbnail/WeekButton", "ScoresScreen"},
        {"LeagueInfo/Schedule/ScoresButton", "ScoresScreen"},
        {"LeagueInfo/Schedule/BowlButton", "BowlScreen"},
        {"LeagueInfo/News/WeeklyButton", "WeeklyScreen"},
        {"Stats/Rankings/ConferenceButton", "StandingsScreen"},
        {"Stats/Rankings/RankingsButton", "RankingsScreen"},
        {"Stats/Stats/PlayersButton", "PlayerStats"},
        {"Stats/Stats/TeamsButton", "TeamStats"},
        {"Stats/Stats/CoachesButton", "CoachStats"},
        {"Stats/Stats/MVPButton", "MVPWatchScreen"},
        {"Stats/Stats/YearlyButton", "YearlyAwardScreen"},
        {"Team/Team/DepthChartButton", "DepthChartScreen"},
        {"Team/Team/RosterButton", "RosterScreen"},
        {"Team/Team/InjuryButton", "InjuryScreen"},
        {"Team/Team/GameplanButton", "GameplanScreen"},
        {"Team/Recruiting/RecruitButton", "ScoutScreen"},
        {"Team/Recruiting/StandingsButton", "RecruitingStandings"},
        {"Team/Recruiting/CommitsButton", "CommitsScreen"},
        {"Settings/SaveButton", "SaveGameScreen"},
        {"Settings/SettingsButton", "SettingsScreen"},
    };
    for (const Link& link : links)
        reaches(pagesPath + link.path, link.scene);
}

TEST_F(HubNavigation, EveryTaskCardOpensItsScene)
{
    struct Card {
        int week;
        const char* task;
        const char* scene;
    };
    // The week is part of the case, because one task name can lead to different scenes:
    // "Recruiting" opens ScoutScreen in week -5 and CommitsScreen in week -4.
    const Card cards[] = {
        {-5, "ViewCoachingChanges", "CoachingChangesScreen"},
        {-5, "ViewSeasonProgression", "ProgressionScreen"},
        {-5, "ViewLeaving", "PlayersLeavingScreen"},
        {-5, "Recruiting", "ScoutScreen"},
        {-4, "ViewTransfers", "TransfersScreen"},
        {-4, "Recruiting", "CommitsScreen"},
        {-3, "PositionChanges", "PositionChangeScreen"},
        {-2, "ViewOffseasonProgression", "ProgressionScreen"},
        {-1, "CutPlayers", "CutScreen"},
        {0, "CustomSchedule", "CustomSchedule"},
        {0, "Redshirt", "RosterScreen"},
        {1, "Gameplan", "GameplanScreen"},
        {15, "YearlyAwards", "YearlyAwardScreen"},
        {17, "ViewOffers", "JobOffersScreen"},
    };
    GameInfo& info = *shared.game().gm().gameInfo;
    for (const Card& card : cards) {
        info.updateWeek(card.week);
        // The redraw brings up the cards of the new week before one is clicked. hub() is asked for
        // again on each pass, as the trip to another scene and back may have left a new hub.
        hub.hub()->refresh();
        reaches(test::tasksPath + card.task + "/Button", card.scene);
    }
    // Reached even after a failure in reaches(), since an ASSERT there leaves only the helper.
    info.updateWeek(1);
}

TEST_F(HubNavigation, TheStartPreseasonCardAsksBeforeTheStep)
{
    GameInfo& info = *shared.game().gm().gameInfo;
    info.updateWeek(-1);
    hub.hub()->refresh();
    ASSERT_TRUE(hub.clickTask("StartPreseason"));
    EXPECT_EQ(hub.prompt(), "CutWarn");
    ASSERT_TRUE(hub.cancel("CutWarn"));
    EXPECT_EQ(hub.prompt(), "");
    // updating marks a running job, so false here shows that the cancelled step did not start one.
    EXPECT_FALSE(hub.hub()->updating);
    info.updateWeek(1);
}

} // namespace
} // namespace gd

// A whole year of the default league driven the way the hub drives it: every calendar task
// as one worker job, from a new dynasty through the postseason and the offseason into the
// next season.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"
#include "season/NewDynasty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace gd {
namespace {

TEST(SeasonCycle, AYearRunsFromANewDynastyThroughThePostseasonIntoTheNextSeason)
{
    HeadlessGame game;
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.loadDefaultLeague());
    GameManager& gm = game.gm();
    ASSERT_TRUE(createDefaultDynasty(gm, "Cycle"));

    const auto advance = [&] {
        const std::optional<CalendarTask> task = taskForWeek(gm.gameInfo->week);
        ASSERT_TRUE(task.has_value());
        if (*task == CalendarTask::StartOffseason && !checkTask(gm, *task).empty()) {
            ASSERT_TRUE(acceptFirstOffer(gm));
        }
        ASSERT_EQ(checkTask(gm, *task), "");
        ASSERT_TRUE(game.runJob([&gm, task] { return runTask(gm, *task); }));
        EXPECT_TRUE(checkSeason(gm).empty()) << "week " << gm.gameInfo->week;
    };

    while (gm.gameInfo->week != 17) {
        advance();
        if (HasFatalFailure())
            return;
        const Team& user = *gm.gameInfo->team();
        for (const std::string& uid : gm.gameInfo->injuries)
            EXPECT_NE(std::find(user.roster.begin(), user.roster.end(), uid), user.roster.end());
    }
    EXPECT_EQ(checkSeasonComplete(gm), std::vector<std::string>{});
    EXPECT_EQ(checkLeague(gm), std::vector<std::string>{});
    std::map<std::string, int> finalRanks;
    for (const auto& [uid, team] : gm.teamManager->allTeams)
        finalRanks[uid] = team->nationalRank;

    do {
        advance();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(checkLeague(gm, false), std::vector<std::string>{}) << "week " << gm.gameInfo->week;
    } while (gm.gameInfo->week != 0);

    EXPECT_EQ(gm.gameInfo->season, 2020);
    EXPECT_EQ(checkLeague(gm), std::vector<std::string>{});
    // The preseason poll moves from last season's final ranks.
    for (const auto& [uid, team] : gm.teamManager->allTeams)
        EXPECT_EQ(team->lastNationalRank, finalRanks[uid]) << team->abbreviation;
    for (const auto& [uid, team] : gm.teamManager->allTeams)
        EXPECT_EQ(team->roster.size(), static_cast<std::size_t>(RosterRequirements::max)) << team->abbreviation;
    EXPECT_EQ(gm.playerManager->allPlayers.size(),
              gm.teamManager->allTeams.size() * RosterRequirements::max +
                  gm.teamManager->getNonFCS().size() * RecruitingManager::PROSPECTS_PER_TEAM);
}

} // namespace
} // namespace gd

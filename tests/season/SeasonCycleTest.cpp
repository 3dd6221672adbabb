// A whole year of the default league driven the way the hub drives it: every calendar task
// as one worker job, from a new dynasty through the postseason and the offseason into the
// next season.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "season/Calendar.h"
#include "season/HeadlessGame.h"
#include "season/HeadlessUser.h"
#include "season/LeagueChecks.h"
#include "season/NewDynasty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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
        // Between jobs the user plans and recruits on his own, through the screens' operations.
        actAsHeadlessUser(gm);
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

    const std::string userTeam = gm.gameInfo->teamID;
    std::vector<std::string> userClass;
    do {
        advance();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(checkLeague(gm, false), std::vector<std::string>{}) << "week " << gm.gameInfo->week;
        if (gm.gameInfo->week == -4)
            userClass = gm.recruitingManager->getRecruiting(userTeam)->commits;
    } while (gm.gameInfo->week != 0);

    // The user's class signed like a computer team's, and joined his team.
    EXPECT_GE(userClass.size(), 10u);
    EXPECT_LE(userClass.size(), static_cast<std::size_t>(TeamRecruiting::MAX_SCHOLARSHIPS));
    for (const std::string& uid : userClass) {
        const Player* player = gm.playerManager->getPlayer(uid);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->teamID, userTeam);
    }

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

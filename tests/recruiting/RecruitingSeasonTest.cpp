// A whole recruiting period, headless and seeded: the class at the season start, every
// week's steps as the weekly and offseason pipelines call them, and the end of recruiting.
#include "RecruitingLeague.h"

#include <map>
#include <set>

namespace gd {
namespace {

using test::RecruitingLeague;

// Plays one recruiting period from the new class to the signed freshmen and checks the rules after
// each step. The constructor sets up 24 league teams with boards and four lower-division teams
// without, then fills the rosters. The user, T00, does nothing throughout, so whatever turns up on
// that board would have come from the computer's side. The test runs week 0, weeks 1 to 16, then
// -5, -4 and -3, and copies the signings before the last step empties the class.
class RecruitingSeasonTest : public RecruitingLeague {
protected:
    RecruitingSeasonTest()
    {
        const char* states[] = {"TX", "OH", "FL", "CA", "GA", "PA", "OK", "LA", "AL", "MI", "NY", "AZ"};
        int n = 0;
        for (const char* conference : {"SEC", "BIG", "PAC"}) {
            addConference(conference);
            for (int k = 0; k < 8; ++k, ++n) {
                // n runs on across the conferences, so uids go from T00 to T23 and each state is
                // used twice. Prestige stays between 45 and 94: n = 7 gives 45 + 49 = 94, while n
                // = 8 wraps to 45 + 6 = 51.
                Team& team = addTeam("T" + std::string(n < 10 ? "0" : "") + formatInt(n), conference, states[n % 12],
                                     45.0f + static_cast<float>((n * 7) % 50));
                team.initialOffenseOverall = team.initialDefenseOverall = team.initialSTOverall = 60 + n % 20;
            }
        }
        addConference("LOW", true);
        for (int k = 0; k < 4; ++k) {
            addTeam("L0" + formatInt(k), "LOW", "MS", 30.0f);
        }
        setupBoards();
        makeUsers("T00");
        gm.teamManager->fillInRosters(true);
        gm.teamManager->initialRank();
        scheduleSeason();
    }

    // The user's points with every prospect, as the class gave them.
    std::map<std::string, int> userPoints()
    {
        std::map<std::string, int> points;
        for (const auto& [uid, recruit] : recruiting().recruits) {
            // Prospects without an entry for the user are left out, so comparing two of these maps
            // also catches an entry that was added, not just a changed total.
            if (recruit->recruitPoints.contains("T00")) {
                points[uid] = recruit->pointsOf("T00");
            }
        }
        return points;
    }

    void expectWithinTheRules(const std::string& when)
    {
        for (const auto& [uid, side] : recruiting().teams) {
            EXPECT_LE(side->commits.size(), 17u) << uid << " " << when;
        }
        for (const auto& [uid, recruit] : recruiting().recruits) {
            if (!recruit->committed.empty()) {
                // Allows weeks from 3 on and the offseason weeks -5 and -4. A committed prospect
                // still at the unset week -1 fails here too.
                EXPECT_TRUE(recruit->commitWeek >= 3 || recruit->commitWeek <= -4) << uid << " " << when;
                EXPECT_NE(recruit->committed, "T00") << "the user made no offer";
            }
        }
        const TeamRecruiting& user = board("T00");
        EXPECT_TRUE(user.targetBoard.empty()) << when;
        EXPECT_TRUE(user.scholarships.empty()) << when;
        EXPECT_TRUE(user.visits.empty()) << when;
    }
};

TEST_F(RecruitingSeasonTest, FromTheNewClassToTheSignedFreshmen)
{
    startSeason();
    ASSERT_EQ(recruiting().recruits.size(), 24u * 20u);
    // Taken before startSeasonStep runs the first computer week, so it holds just what the new
    // class came with.
    const std::map<std::string, int> giftsToUser = userPoints();
    startSeasonStep();
    expectWithinTheRules("week 0");

    bool savedMidSeason = false;
    while (gm.gameInfo->week <= 16) {
        simulateWeek();
        expectWithinTheRules("week " + formatInt(gm.gameInfo->week));
        // The week rises by one a pass, so this runs once. The remaining weeks are then played on
        // the reloaded state, which puts the loaded boards through the same checks.
        if (gm.gameInfo->week == 10) {
            // A save made here loads back to the same file.
            const std::vector<std::string> lines = recruiting().output();
            ASSERT_TRUE(recruiting().load(lines));
            EXPECT_EQ(recruiting().output(), lines);
            savedMidSeason = true;
        }
    }
    EXPECT_TRUE(savedMidSeason);
    ASSERT_EQ(gm.gameInfo->week, 17);
    int seasonCommits = 0;
    for (const auto& [uid, recruit] : recruiting().recruits) {
        seasonCommits += recruit->committed.empty() ? 0 : 1;
    }
    EXPECT_GT(seasonCommits, 0);

    startOffseason();
    expectWithinTheRules("week -5");
    simulateOffseason();
    ASSERT_EQ(gm.gameInfo->week, -4);
    expectWithinTheRules("week -4");
    EXPECT_EQ(userPoints(), giftsToUser) << "the user's board never gets computer points";

    // Everyone who could still commit did.
    std::map<std::string, std::string> signedWith;
    // For a prospect still open, no team in his top ten may have both an offer to him and fewer
    // than 17 commitments. The signings are copied because the recruits are gone after the next
    // step.
    for (const auto& [uid, recruit] : recruiting().recruits) {
        if (!recruit->committed.empty()) {
            signedWith[uid] = recruit->committed;
            continue;
        }
        for (const std::string& team : recruit->top10) {
            const TeamRecruiting* side = recruiting().getRecruiting(team);
            EXPECT_FALSE(recruit->scholarships.contains(team) && side->commits.size() < 17)
                << uid << " could have signed with " << team;
        }
    }
    ASSERT_FALSE(signedWith.empty());

    simulateOffseason();
    ASSERT_EQ(gm.gameInfo->week, -3);
    EXPECT_TRUE(recruiting().recruits.empty());
    // Signed prospects have joined a roster by now, so a player without a team would be an
    // unsigned one left behind.
    for (const auto& [uid, player] : gm.playerManager->allPlayers) {
        EXPECT_NE(player->teamID, "") << uid << " should have been deleted";
    }
    for (const auto& [uid, team] : signedWith) {
        const Player* player = gm.playerManager->getPlayer(uid);
        ASSERT_NE(player, nullptr) << uid;
        EXPECT_EQ(player->teamID, team);
    }
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        // The count includes the player himself, so 1 means nobody else on the roster wears his
        // number. A number of 0 is exempt and may repeat.
        std::multiset<int> worn;
        for (const std::string& member : team->roster) {
            worn.insert(gm.playerManager->getPlayer(member)->number);
        }
        for (const std::string& member : team->roster) {
            const Player& player = *gm.playerManager->getPlayer(member);
            if (signedWith.contains(member) && player.number != 0) {
                EXPECT_EQ(worn.count(player.number), 1u) << uid << " number " << player.number;
            }
        }
    }
    // The boards themselves stay in place for the next class; only their contents are emptied.
    for (const auto& [uid, side] : recruiting().teams) {
        EXPECT_TRUE(side->commits.empty());
        EXPECT_TRUE(side->recruitPoints.empty());
    }
}

} // namespace
} // namespace gd

#include "season/OffseasonManager.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "season/HeadlessGame.h"
#include "season/OffseasonLeague.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::onScriptedDraws;
using test::playASeason;
using test::seedWhere;
using Pos = Player::Position;
using Leaving = OffseasonManager::PlayerLeaving;

float roll()
{
    return Rand::randF(0.0f, 100.0f);
}

// A jersey number drawn for a quarterback who finds it free at once: tens, then units.
bool quarterbackNumber()
{
    Rand::randInt(0, 2);
    Rand::randInt(0, 10);
    return true;
}

class Departures : public test::OffseasonLeague {
protected:
    Departures()
    {
        addConference("ACC", false);
        addConference("BIG", false);
        addConference("LOW", true);
    }

    void addConference(const std::string& abbreviation, bool fcs)
    {
        ASSERT_TRUE(gm.conferenceManager->addConference(std::make_unique<Conference>(
            abbreviation + " Conference", abbreviation, "B", std::vector<std::string>{}, 8, 0, fcs ? 1 : 0)));
    }

    // A rostered player (nullptr team for a free one).
    Player& sign(Team* team, Pos position, int overall, int year = 2, int redshirt = 0, int number = 0)
    {
        auto made = std::make_unique<Player>();
        made->position = position;
        made->overall = overall;
        made->year = year;
        made->redshirt = redshirt;
        made->number = number;
        Player& player = gm.playerManager->addPlayer(std::move(made));
        if (team) {
            team->addPlayer(gm, player);
        }
        return player;
    }

    // His season line, made with `points` rushing touchdowns (6 award points each).
    void touchdowns(const Player& player, int points) { test::scoreSeason(gm, player.uid, points); }

    // Empties the league for the next case of a table.
    void clearLeague()
    {
        offseason.clear();
        gm.statManager->seasonStats.clear();
        gm.playerManager->clearPlayers();
        gm.teamManager->clearTeams();
        for (const auto& entry : gm.conferenceManager->conferences) {
            entry.second->teams.clear();
        }
    }

    static std::vector<std::string> uids(std::initializer_list<const Player*> players)
    {
        std::vector<std::string> list;
        for (const Player* player : players) {
            list.push_back(player->uid);
        }
        return list;
    }

    Team* team(const std::string& uid) { return gm.teamManager->getTeamByID(uid); }
};

// ---------------------------------------------------------------------------------------
// Graduation
// ---------------------------------------------------------------------------------------

TEST_F(Departures, SeniorsGraduateUnlessRedshirting)
{
    Team& tigers = addTeam("TIG");
    Team& bears = addTeam("BEA", "LOW");
    const Player& senior = sign(&tigers, Pos::QB, 70, 3, 0);
    sign(&tigers, Pos::QB, 70, 3, 2); // redshirting: plays another season
    const Player& usedRedshirtSenior = sign(&bears, Pos::OL, 70, 3, 1);
    sign(&bears, Pos::OL, 70, 2, 0); // a junior
    sign(nullptr, Pos::WR, 70, 3, 0); // a free senior belongs to no team

    offseason.getGraduatingPlayers();

    EXPECT_EQ(offseason.graduatingPlayers, uids({&senior, &usedRedshirtSenior}));
}

// ---------------------------------------------------------------------------------------
// Draft
// ---------------------------------------------------------------------------------------

// Who may declare: juniors, seniors and redshirt sophomores with a season score above 0,
// not graduating. A candidate draws his roll and his rank draw; nobody else draws.
TEST_F(Departures, DraftCandidatesByClassScoreAndGraduation)
{
    struct Case {
        const char* name;
        int year;
        int redshirt;
        int score; // rushing touchdowns
        bool graduating;
        bool candidate;
    };
    const Case cases[] = {
        {"junior", 2, 0, 1, false, true},
        {"senior redshirting this season", 3, 2, 1, false, true},
        {"redshirt sophomore", 1, 1, 1, false, true},
        {"sophomore without a used redshirt", 1, 0, 5, false, false},
        {"sophomore redshirting this season", 1, 2, 5, false, false},
        {"freshman with a used redshirt", 0, 1, 5, false, false},
        {"junior without statistics", 2, 0, 0, false, false},
        {"graduating senior", 3, 0, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLeague();
        Team& tigers = addTeam("TIG");
        const Player& receiver = sign(&tigers, Pos::WR, 80, c.year, c.redshirt);
        if (c.score > 0) {
            touchdowns(receiver, c.score);
        }
        if (c.graduating) {
            offseason.graduatingPlayers.push_back(receiver.uid);
        }
        if (c.candidate) {
            onScriptedDraws([] { return roll() >= 30.0f && Rand::randInt(0, 170) > 0; },
                            [&] { offseason.getDraftPlayers(); });
            EXPECT_EQ(offseason.draftPlayers, uids({&receiver}));
        } else {
            onScriptedDraws([] { return true; }, [&] { offseason.getDraftPlayers(); });
            EXPECT_TRUE(offseason.draftPlayers.empty());
        }
    }
}

// The roll must reach the position's threshold; athletes and returners roll but never go.
TEST_F(Departures, DraftRollAgainstThePositionThreshold)
{
    struct Case {
        Pos position;
        float low;  // the roll lies in [low, high)
        float high;
        bool declares;
    };
    const Case cases[] = {
        {Pos::WR, 30.0f, 31.0f, true},   {Pos::WR, 29.0f, 30.0f, false}, {Pos::QB, 60.0f, 61.0f, true},
        {Pos::QB, 59.0f, 60.0f, false},  {Pos::HB, 40.0f, 41.0f, true},  {Pos::TE, 49.0f, 50.0f, false},
        {Pos::LB, 55.0f, 56.0f, true},   {Pos::S, 54.0f, 55.0f, false},  {Pos::K, 98.5f, 100.0f, true},
        {Pos::P, 97.0f, 98.5f, false},   {Pos::ATH, 99.0f, 100.0f, false}, {Pos::RET, 99.0f, 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PlayerHelper::positionString(c.position) + " rolling " + formatShortest(c.low));
        clearLeague();
        Team& tigers = addTeam("TIG");
        const Player& star = sign(&tigers, c.position, 80);
        touchdowns(star, 3);
        onScriptedDraws(
            [&] {
                const float r = roll();
                return r >= c.low && r < c.high && Rand::randInt(0, 170) > 0;
            },
            [&] { offseason.getDraftPlayers(); });
        EXPECT_EQ(offseason.draftPlayers.size(), c.declares ? 1u : 0u);
    }
}

// Candidates roll in score order, and the one at index i declares only when i is below his
// rank draw: a second-best who draws 1 stays, the best who draws 1 goes.
TEST_F(Departures, DraftRanksCandidatesByScore)
{
    Team& tigers = addTeam("TIG");
    const Player& second = sign(&tigers, Pos::WR, 80);
    const Player& best = sign(&tigers, Pos::WR, 80);
    touchdowns(second, 2);
    touchdowns(best, 4);

    onScriptedDraws(
        [] {
            return roll() >= 30.0f && Rand::randInt(0, 170) == 1 && roll() >= 30.0f && Rand::randInt(0, 170) == 1;
        },
        [&] { offseason.getDraftPlayers(); });

    EXPECT_EQ(offseason.draftPlayers, uids({&best}));
}

// Only the best 150 candidates roll, each drawing both numbers; the 151st never declares.
TEST_F(Departures, OnlyTheBest150DraftCandidatesRoll)
{
    Team& tigers = addTeam("TIG");
    std::vector<const Player*> candidates;
    for (int i = 0; i < 151; ++i) {
        Player& receiver = sign(&tigers, Pos::WR, 80);
        touchdowns(receiver, 200 - i);
        candidates.push_back(&receiver);
    }
    const std::string weakest = candidates.back()->uid;

    onScriptedDraws(
        [] {
            for (int i = 0; i < 150; ++i) {
                roll();
                Rand::randInt(0, 170);
            }
            return true;
        },
        [&] { offseason.getDraftPlayers(); });

    EXPECT_FALSE(offseason.draftPlayers.empty());
    EXPECT_EQ(std::count(offseason.draftPlayers.begin(), offseason.draftPlayers.end(), weakest), 0);
}

// ---------------------------------------------------------------------------------------
// Transfer candidates
// ---------------------------------------------------------------------------------------

// One backup against a chart of redshirting teammates (who draw nothing): his depth, his
// position roll, his class roll and his overall decide; the team's k is drawn last.
TEST_F(Departures, TransferCandidateByDepthRollsAndOverall)
{
    struct Case {
        const char* name;
        Pos position;
        int depth;
        int year;
        int redshirt;
        int overall;
        std::function<bool()> draws; // his own, before the team's k
        bool transfers;
    };
    const auto none = [] { return true; };
    const Case cases[] = {
        {"starting quarterback", Pos::QB, 0, 2, 0, 80, none, false},
        {"backup quarterback passing his roll", Pos::QB, 1, 2, 0, 80, [] { return roll() >= 10.0f; }, true},
        {"backup quarterback failing his roll", Pos::QB, 1, 2, 0, 80, [] { return roll() < 10.0f; }, false},
        {"backup quarterback rated 65", Pos::QB, 1, 2, 0, 65, [] { return roll() >= 10.0f; }, false},
        {"backup quarterback rated 66", Pos::QB, 1, 3, 1, 66, [] { return roll() >= 10.0f; }, true},
        {"freshman passing his class roll", Pos::QB, 1, 0, 0, 80, [] { return roll() >= 10.0f && roll() > 85.0f; },
         true},
        {"freshman failing his class roll", Pos::QB, 1, 0, 0, 80,
         [] { return roll() >= 10.0f && roll() <= 85.0f; }, false},
        {"sophomore passing his class roll", Pos::QB, 1, 1, 0, 80, [] { return roll() >= 10.0f && roll() > 50.0f; },
         true},
        {"sophomore failing his class roll", Pos::QB, 1, 1, 0, 80,
         [] { return roll() >= 10.0f && roll() <= 50.0f; }, false},
        {"redshirting backup", Pos::QB, 1, 2, 2, 80, none, false},
        {"fourth lineman", Pos::OL, 3, 2, 0, 80, none, false},
        {"fifth lineman", Pos::OL, 4, 2, 0, 80, [] { return roll() >= 20.0f; }, true},
        {"third receiver", Pos::WR, 2, 2, 0, 80, none, false},
        {"fourth receiver", Pos::WR, 3, 2, 0, 80, [] { return roll() >= 15.0f; }, true},
        {"second kicker", Pos::K, 1, 2, 0, 80, [] { return roll() >= 5.0f; }, true},
        {"athlete on no chart", Pos::ATH, 5, 2, 0, 80, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLeague();
        Team& tigers = addTeam("TIG");
        std::vector<std::string> chart;
        for (int i = 0; i < c.depth; ++i) {
            chart.push_back(sign(&tigers, c.position, 90, 2, 2).uid);
        }
        const Player& backup = sign(&tigers, c.position, c.overall, c.year, c.redshirt);
        chart.push_back(backup.uid);
        tigers.updateDepthChart(PlayerHelper::positionString(c.position), chart);

        onScriptedDraws(
            [&] {
                const bool mine = c.draws();
                Rand::rand(2, 5);
                return mine;
            },
            [&] { offseason.getTransferPlayers(); });
        EXPECT_EQ(offseason.transferingOutPlayers.size(), c.transfers ? 1u : 0u);
    }
}

// Graduates and draftees ahead of him do not count in his depth; a leaving player himself
// draws his rolls but is never a transfer.
TEST_F(Departures, LeavingPlayersNeitherCountInDepthNorTransfer)
{
    Team& tigers = addTeam("TIG");
    const Player& starter = sign(&tigers, Pos::QB, 90, 3, 0);
    const Player& draftee = sign(&tigers, Pos::QB, 85, 2, 0);
    const Player& backup = sign(&tigers, Pos::QB, 80, 2, 0);
    tigers.updateDepthChart("QB", uids({&starter, &backup, &draftee}));
    offseason.graduatingPlayers = uids({&starter});
    offseason.draftPlayers = uids({&draftee});

    // The backup is the starter once the others leave: no roll. The draftee stands second
    // with the graduate not counted and rolls.
    onScriptedDraws(
        [] {
            const bool passes = roll() >= 10.0f;
            Rand::rand(2, 5);
            return passes;
        },
        [&] { offseason.getTransferPlayers(); });

    EXPECT_TRUE(offseason.transferingOutPlayers.empty());
}

// A team with five candidates loses its k best, listed from the k-th best up to the best.
TEST_F(Departures, TeamLosesItsBestTransferCandidatesKthBestFirst)
{
    Team& tigers = addTeam("TIG");
    // Four starters ahead of everyone, then five backups at depths 4 to 8, all juniors.
    std::vector<std::string> chart;
    for (int i = 0; i < 4; ++i) {
        chart.push_back(sign(&tigers, Pos::OL, 95 - i).uid);
    }
    const Player& backup70 = sign(&tigers, Pos::OL, 70);
    const Player& backup74 = sign(&tigers, Pos::OL, 74);
    const Player& backup68 = sign(&tigers, Pos::OL, 68);
    const Player& backup72 = sign(&tigers, Pos::OL, 72);
    const Player& backup66 = sign(&tigers, Pos::OL, 66);
    for (const Player* backup : {&backup74, &backup72, &backup70, &backup68, &backup66}) {
        chart.push_back(backup->uid);
    }
    tigers.updateDepthChart("OL", chart);

    onScriptedDraws(
        [] {
            for (int i = 0; i < 5; ++i) {
                if (roll() < 20.0f) {
                    return false;
                }
            }
            return Rand::rand(2, 5) == 3;
        },
        [&] { offseason.getTransferPlayers(); });

    EXPECT_EQ(offseason.transferingOutPlayers, uids({&backup70, &backup72, &backup74}));
}

TEST_F(Departures, TeamWithOneTransferCandidateLosesHim)
{
    Team& tigers = addTeam("TIG");
    const Player& starter = sign(&tigers, Pos::QB, 90);
    const Player& backup = sign(&tigers, Pos::QB, 70);
    tigers.updateDepthChart("QB", uids({&starter, &backup}));

    onScriptedDraws(
        [] {
            const bool passes = roll() >= 10.0f;
            return passes && Rand::rand(2, 5) == 4;
        },
        [&] { offseason.getTransferPlayers(); });

    EXPECT_EQ(offseason.transferingOutPlayers, uids({&backup}));
}

// ---------------------------------------------------------------------------------------
// Moving transfers
// ---------------------------------------------------------------------------------------

// A league of three league teams and a lower-division one. The fallback list of the moves
// is the league conferences' members: OLD, NEA, FAR.
class MovingTransfers : public Departures {
protected:
    MovingTransfers() { build(); }

    void build()
    {
        clearLeague();
        old = &addTeam("OLD", "ACC");
        near = &addTeam("NEA", "ACC");
        far = &addTeam("FAR", "BIG");
        low = &addTeam("LOW", "LOW");
    }

    // Moves one transfer with scripted draws; the destination's uid.
    std::string move(const Player& transfer, const std::function<bool()>& draws)
    {
        offseason.transferingOutPlayers = uids({&transfer});
        onScriptedDraws(draws, [&] { offseason.moveTransfers(); });
        EXPECT_EQ(offseason.transferingInPlayers.size(), 1u);
        return offseason.transferingInPlayers.empty() ? std::string() : offseason.transferingInPlayers[0].newTeamID;
    }

    Team* old = nullptr;
    Team* near = nullptr;
    Team* far = nullptr;
    Team* low = nullptr;
};

// Each league team but his own keeps him by how crowded it is at his position: the number
// of players on its chart at least as good as he is. The far team (an empty chart) refuses
// here, so he lands on the near team exactly when it kept him; otherwise the fallback
// draws the far team.
TEST_F(MovingTransfers, DestinationKeptByHowCrowdedHisPositionIs)
{
    struct Case {
        std::vector<int> chartOveralls; // the near team's quarterbacks
        float low;                      // its roll lies in (low, high]
        float high;
        bool kept;
    };
    const Case cases[] = {
        {{}, -1.0f, 50.0f, true},
        {{}, 50.0f, 80.0f, false},
        {{79}, 50.0f, 80.0f, false}, // a worse quarterback does not count
        {{80}, 50.0f, 80.0f, true},  // one as good does
        {{90}, 80.0f, 100.0f, false},
        {{80, 90}, -1.0f, 25.0f, true},
        {{80, 90}, 25.0f, 50.0f, false},
        {{80, 90, 99}, -1.0f, 25.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("near chart of " + formatInt(static_cast<std::int64_t>(c.chartOveralls.size())) +
                     ", roll above " + formatShortest(c.low));
        build();
        int number = 90;
        for (const int overall : c.chartOveralls) {
            sign(near, Pos::QB, overall, 2, 0, number++); // numbers no quarterback draws
        }
        near->resetDepthChart(gm, "QB");
        const Player& transfer = sign(old, Pos::QB, 80);

        const std::string destination = move(transfer, [&] {
            const float nearRoll = roll();
            if (nearRoll <= c.low || nearRoll > c.high || roll() <= 50.0f) {
                return false;
            }
            if (c.kept) {
                Rand::rand(0, 1);
            } else if (Rand::randInt(0, 3) != 2) {
                return false;
            }
            return quarterbackNumber();
        });
        EXPECT_EQ(destination, c.kept ? "NEA" : "FAR");
    }
}

// When no team keeps him he still goes to a league team other than his own: the fallback
// draws again while it hits his old team, and never offers the lower-division team.
TEST_F(MovingTransfers, FallbackRedrawsHisOwnTeam)
{
    const Player& transfer = sign(old, Pos::QB, 80, 2, 0, 7);
    const std::string destination = move(transfer, [] {
        return roll() > 50.0f && roll() > 50.0f && Rand::randInt(0, 3) == 0 && Rand::randInt(0, 3) == 0 &&
               Rand::randInt(0, 3) == 1 && quarterbackNumber();
    });

    EXPECT_EQ(destination, "NEA");
    EXPECT_EQ(transfer.teamID, "NEA");
    EXPECT_TRUE(old->roster.empty());
    EXPECT_EQ(near->roster, uids({&transfer}));
    const OffseasonManager::Transfer& record = offseason.transferingInPlayers.at(0);
    EXPECT_EQ(record.player, transfer.uid);
    EXPECT_EQ(record.oldTeamID, "OLD");
    EXPECT_TRUE(gm.gameInfo->touched);
}

// His old number is taken off first; the new one is free on the new roster, and he stands
// on its chart at once.
TEST_F(MovingTransfers, TransferGetsANumberFreeOnHisNewRoster)
{
    for (int number = 1; number < 20; number += 2) {
        sign(far, Pos::K, 50, 2, 0, number); // the odd quarterback numbers are worn
    }
    const Player& transfer = sign(old, Pos::QB, 80, 2, 0, 12);
    sign(far, Pos::QB, 60, 2, 0, 12);
    far->resetDepthChart(gm);
    offseason.transferingOutPlayers = uids({&transfer});

    // The near team refuses him, the far team keeps him.
    Rand::seed(seedWhere([] { return roll() > 50.0f && roll() <= 50.0f; }));
    offseason.moveTransfers();

    ASSERT_EQ(transfer.teamID, "FAR");
    std::set<int> worn;
    for (const std::string& uid : far->roster) {
        if (uid != transfer.uid) {
            worn.insert(player(uid)->number);
        }
    }
    EXPECT_NE(transfer.number, 0);
    EXPECT_EQ(worn.count(transfer.number), 0u);
    const std::vector<std::string>& chart = far->depthChart.at("QB");
    EXPECT_NE(std::find(chart.begin(), chart.end(), transfer.uid), chart.end());
}

// Entries whose player is gone or no longer on a team are passed over; the others move.
TEST_F(MovingTransfers, SkipsTransfersWhoAreGone)
{
    const std::string deletedID = sign(old, Pos::QB, 80).uid;
    gm.playerManager->removePlayer(*player(deletedID));
    const Player& released = sign(nullptr, Pos::QB, 80);
    const Player& transfer = sign(old, Pos::QB, 80);
    offseason.transferingOutPlayers = {deletedID, released.uid, transfer.uid};

    offseason.moveTransfers();

    ASSERT_EQ(offseason.transferingInPlayers.size(), 1u);
    EXPECT_EQ(offseason.transferingInPlayers[0].player, transfer.uid);
    EXPECT_TRUE(released.teamID.empty());
}

// With no other league team to go to he stays home instead of drawing forever.
TEST_F(Departures, TransferWithNoOtherLeagueTeamStays)
{
    Team& only = addTeam("ONE", "ACC");
    addTeam("LOW", "LOW");
    const Player& transfer = sign(&only, Pos::QB, 80);
    offseason.transferingOutPlayers = uids({&transfer});

    pf::LogCapture log;
    offseason.moveTransfers();

    EXPECT_EQ(transfer.teamID, "ONE");
    EXPECT_EQ(only.roster, uids({&transfer}));
    EXPECT_TRUE(offseason.transferingInPlayers.empty());
    EXPECT_TRUE(log.contains("no other league team"));
}

// ---------------------------------------------------------------------------------------
// Players leaving at week -4
// ---------------------------------------------------------------------------------------

TEST_F(Departures, DrafteesAndGraduatesAreDeletedTransfersStay)
{
    Team& tigers = addTeam("TIG");
    const Player& graduate = sign(&tigers, Pos::QB, 80, 3);
    const Player& draftee = sign(&tigers, Pos::QB, 85, 2);
    const Player& transfer = sign(&tigers, Pos::QB, 70, 2);
    const Player& stays = sign(&tigers, Pos::QB, 60, 1);
    touchdowns(draftee, 3);
    tigers.resetDepthChart(gm);
    const std::string graduateID = graduate.uid;
    const std::string drafteeID = draftee.uid;
    offseason.graduatingPlayers = {graduateID, graduateID};
    offseason.draftPlayers = {drafteeID, "gone00"};
    offseason.transferingOutPlayers = uids({&transfer});
    offseason.notComingBack = {drafteeID};
    offseason.transferingInPlayers.push_back({"TIG", "TIG", transfer.uid});

    offseason.playersLeaving();

    EXPECT_EQ(player(graduateID), nullptr);
    EXPECT_EQ(player(drafteeID), nullptr);
    EXPECT_EQ(gm.statManager->seasonStats.count(drafteeID), 0u);
    EXPECT_EQ(tigers.roster, uids({&transfer, &stays}));
    EXPECT_EQ(tigers.depthChart.at("QB").size(), 2u);
    EXPECT_TRUE(offseason.graduatingPlayers.empty());
    EXPECT_TRUE(offseason.draftPlayers.empty());
    EXPECT_TRUE(offseason.transferingOutPlayers.empty());
    EXPECT_TRUE(offseason.notComingBack.empty());
    EXPECT_EQ(offseason.transferingInPlayers.size(), 1u); // dropped only at week -3
    offseason.clearTransfers();
    EXPECT_TRUE(offseason.transferingInPlayers.empty());
}

// ---------------------------------------------------------------------------------------
// The players-leaving and transfers screens
// ---------------------------------------------------------------------------------------

TEST_F(Departures, PlayersLeavingTransfersFirstThenDraftThenGraduates)
{
    Team& tigers = addTeam("TIG");
    Team& bears = addTeam("BEA");
    const Player& graduate60 = sign(&tigers, Pos::QB, 60, 3);
    const Player& graduate90 = sign(&tigers, Pos::QB, 90, 3);
    const Player& draftee = sign(&tigers, Pos::WR, 75, 2);
    const Player& transfer70 = sign(&tigers, Pos::OL, 70, 1);
    const Player& transfer80 = sign(&tigers, Pos::OL, 80, 1);
    const Player& otherTeam = sign(&bears, Pos::QB, 99, 3);
    const std::string goneID = sign(&tigers, Pos::QB, 99, 3).uid;
    gm.playerManager->removePlayer(*player(goneID));
    offseason.graduatingPlayers = {graduate60.uid, goneID, otherTeam.uid, graduate90.uid};
    offseason.draftPlayers = uids({&draftee});
    offseason.transferingOutPlayers = uids({&transfer70, &transfer80});
    offseason.updateTalkedTo(transfer70);

    const std::vector<Leaving> leaving = offseason.getPlayersLeaving("TIG");

    struct Expected {
        const Player* player;
        int type;
        bool talkedTo;
    };
    const Expected expected[] = {
        {&transfer80, Leaving::Transferring, false}, {&transfer70, Leaving::Transferring, true},
        {&draftee, Leaving::Draft, false},           {&graduate90, Leaving::Graduating, false},
        {&graduate60, Leaving::Graduating, false},
    };
    ASSERT_EQ(leaving.size(), std::size(expected));
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leaving[i].player, expected[i].player->uid);
        EXPECT_EQ(leaving[i].type, expected[i].type);
        EXPECT_EQ(leaving[i].talkedTo, expected[i].talkedTo);
    }

    addTeam("QUI");
    EXPECT_TRUE(offseason.getPlayersLeaving("QUI").empty());
    EXPECT_TRUE(offseason.getPlayersLeaving("NOBODY").empty());
}

TEST_F(Departures, TransfersInBestFirstForTheirNewTeam)
{
    Team& tigers = addTeam("TIG");
    Team& bears = addTeam("BEA");
    const Player& newcomer70 = sign(&tigers, Pos::QB, 70);
    const Player& newcomer85 = sign(&tigers, Pos::WR, 85);
    const Player& elsewhere = sign(&bears, Pos::WR, 90);
    const std::string goneID = sign(&tigers, Pos::WR, 99).uid;
    gm.playerManager->removePlayer(*player(goneID));
    offseason.transferingInPlayers = {{"TIG", "BEA", newcomer70.uid},
                                      {"BEA", "TIG", elsewhere.uid},
                                      {"TIG", "BEA", goneID},
                                      {"TIG", "BEA", newcomer85.uid}};

    const std::vector<OffseasonManager::Transfer> transfers = offseason.getTransfers("TIG");

    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(transfers[0].player, newcomer85.uid);
    EXPECT_EQ(transfers[1].player, newcomer70.uid);
    EXPECT_EQ(transfers[1].oldTeamID, "BEA");
}

// Keeping a player takes him off the draft list first, else off the transfer list, one
// entry at a time; graduates cannot be kept. A failed talk is remembered, repeats and all.
TEST_F(Departures, TalkingPlayersIntoStaying)
{
    Team& tigers = addTeam("TIG");
    const Player& both = sign(&tigers, Pos::QB, 80);
    const Player& graduate = sign(&tigers, Pos::QB, 80, 3);
    offseason.graduatingPlayers = uids({&graduate});
    offseason.draftPlayers = uids({&both, &both});
    offseason.transferingOutPlayers = uids({&both});

    offseason.removePlayer(both);
    EXPECT_EQ(offseason.draftPlayers, uids({&both}));
    EXPECT_EQ(offseason.transferingOutPlayers, uids({&both}));
    offseason.removePlayer(both);
    offseason.removePlayer(both);
    EXPECT_TRUE(offseason.draftPlayers.empty());
    EXPECT_TRUE(offseason.transferingOutPlayers.empty());
    offseason.removePlayer(graduate);
    EXPECT_EQ(offseason.graduatingPlayers, uids({&graduate}));

    EXPECT_FALSE(offseason.talkedTo(graduate));
    offseason.updateTalkedTo(graduate);
    offseason.updateTalkedTo(graduate);
    EXPECT_TRUE(offseason.talkedTo(graduate));
    EXPECT_EQ(offseason.notComingBack.size(), 2u);
}

// ---------------------------------------------------------------------------------------
// A whole league through graduation, the draft and transfers
// ---------------------------------------------------------------------------------------

// Draws the three lists, checks them and every team's leaving screen, moves the transfers
// and deletes the rest; then no senior who is not redshirting is left on a roster, and
// every transfer stands on another league team's roster wearing a number free there.
void expectSoundDepartures(GameManager& gm)
{
    OffseasonManager& offseason = *gm.offseasonManager;
    const PlayerManager& players = *gm.playerManager;
    offseason.getGraduatingPlayers();
    offseason.getDraftPlayers();
    offseason.getTransferPlayers();
    ASSERT_FALSE(offseason.graduatingPlayers.empty());
    ASSERT_FALSE(offseason.draftPlayers.empty());
    ASSERT_FALSE(offseason.transferingOutPlayers.empty());

    // Each list leaves out the players of the earlier ones.
    std::set<std::string> seen;
    for (const auto* list : {&offseason.graduatingPlayers, &offseason.draftPlayers, &offseason.transferingOutPlayers}) {
        for (const std::string& uid : *list) {
            EXPECT_TRUE(seen.insert(uid).second) << uid << " is on two lists";
        }
    }

    // The players-leaving screen of every team: transfers, then draftees, then graduates.
    std::size_t listed = 0;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        const std::vector<Leaving> leaving = offseason.getPlayersLeaving(uid);
        listed += leaving.size();
        EXPECT_TRUE(std::is_sorted(leaving.begin(), leaving.end(),
                                   [](const Leaving& a, const Leaving& b) { return a.type > b.type; }))
            << uid;
    }
    EXPECT_EQ(listed, seen.size());

    struct Move {
        std::string player;
        std::string from;
    };
    std::vector<Move> moves;
    for (const std::string& uid : offseason.transferingOutPlayers) {
        moves.push_back({uid, players.getPlayer(uid)->teamID});
    }
    offseason.moveTransfers();
    offseason.playersLeaving();

    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        for (const std::string& rostered : team->roster) {
            const Player* p = players.getPlayer(rostered);
            ASSERT_NE(p, nullptr);
            EXPECT_FALSE(p->year == 3 && p->redshirt != 2) << rostered << " should have graduated";
        }
    }
    ASSERT_EQ(offseason.transferingInPlayers.size(), moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(moves[i].player);
        const Player* transfer = players.getPlayer(moves[i].player);
        ASSERT_NE(transfer, nullptr);
        const Team* now = gm.teamManager->getTeamByID(transfer->teamID);
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now->uid, moves[i].from);
        EXPECT_FALSE(gm.conferenceManager->getConference(now->conference)->fcs);
        EXPECT_EQ(std::count(now->roster.begin(), now->roster.end(), transfer->uid), 1);
        EXPECT_EQ(offseason.transferingInPlayers[i].oldTeamID, moves[i].from);
        EXPECT_EQ(offseason.transferingInPlayers[i].newTeamID, now->uid);
        for (const std::string& mate : now->roster) {
            if (mate != transfer->uid) {
                EXPECT_NE(players.getPlayer(mate)->number, transfer->number) << "shares his number with " << mate;
            }
        }
    }
}

TEST_F(Departures, SeededLeagueLosesItsSeniorsDrafteesAndTransfers)
{
    const char* const conferences[] = {"ACC", "ACC", "ACC", "ACC", "BIG", "BIG", "BIG", "BIG", "LOW", "LOW"};
    for (std::size_t i = 0; i < std::size(conferences); ++i) {
        Team& team = addTeam("T" + formatInt(static_cast<std::int64_t>(i)), conferences[i]);
        team.initialOffenseOverall = 70 + static_cast<int>(i) * 3;
        team.initialDefenseOverall = 70 + static_cast<int>(i) * 2;
        team.initialSTOverall = 75;
    }
    Rand::seed(2019);
    gm.teamManager->fillInRosters(true);
    playASeason(gm);

    expectSoundDepartures(gm);
}

TEST(DefaultLeagueDepartures, TheShippedLeagueLosesItsSeniorsDrafteesAndTransfers)
{
    HeadlessGame game;
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.loadDefaultLeague());
    GameManager& gm = game.gm();
    Rand::seed(2019);
    playASeason(gm);

    expectSoundDepartures(gm);
}

} // namespace
} // namespace gd

/*
 * Checks that a league moves correctly from the end of one season to week 0 of the next. The small
 * fixtures build two teams with hand-signed players, then either call startOffseason(), which
 * leaves the calendar at week -5, or jump straight to a chosen week and run one
 * simulateOffseason() step, which advances it by one. The tests then look at the players, coaches,
 * offseason lists and progress texts that the step left behind. The last test runs the start and
 * all five steps in sequence on the default league and finishes with a consistency check. Steps
 * can delete players, so tests hold uids rather than references for those expected to leave.
 */
#include "season/OffseasonManager.h"

#include "core/DefaultManager.h"
#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/ScreenManager.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/RosterRequirements.h"
#include "league/StatManager.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "platform/TextCell.h"
#include "season/HeadlessGame.h"
#include "season/LeagueChecks.h"
#include "season/WeekSimulator.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gd {
namespace {

using Pos = Player::Position;
using test::TestGame;

// Records the progress texts the steps announce while alive, in order; computer
// recruiting's own texts (one per team, then an empty one) are left out.
class Announced {
public:
    // The observer captures `this`, so the object has to stay where it was built for as long as it
    // is registered.
    explicit Announced(GameManager& gm) : gm_(gm)
    {
        gm_.screenManager->setWaitStatusObserver([this](const std::string& text) {
            if (!text.empty() && !text.starts_with("Simulating recruiting for "))
                texts.push_back(text);
        });
    }
    // Replaces the observer with an empty one, because a later announcement would otherwise push
    // into a destroyed vector.
    ~Announced() { gm_.screenManager->setWaitStatusObserver({}); }

    std::vector<std::string> texts;

private:
    GameManager& gm_;
};

// A small league: two conference teams with a coach each, players signed one by one.
class OffseasonPipeline : public testing::Test {
protected:
    // The scene set is passed through so that a derived fixture can ask for real screens; `game`
    // is built from it before the body runs, and the body relies on that.
    explicit OffseasonPipeline(TestGame::Scenes scenes = TestGame::Scenes::Shipped) : game(scenes)
    {
        gm.defaultManager->defaultStatesB = std::string("Austin,TX\nDallas,TX\nColumbus,OH\nMiami,FL\n");
        pf::LogCapture quiet; // the test scene has no state thumbnails
        gm.stateManager->loadStates();
        EXPECT_TRUE(gm.nameManager->loadNames(std::vector<std::string>{"John,Smith", "Mike,Jones"}));
        // The conference has to exist before the teams, since addTeam() dereferences what
        // getConference("ACC") returns.
        EXPECT_TRUE(gm.conferenceManager->loadConferences({"Atlantic,ACC,B,,8,1,0"}));
        tigers = &addTeam("TIG");
        bears = &addTeam("BEA");
        // Week 17 of 2019 is the starting point for each test here; a test that crosses into the
        // new season therefore expects 2020.
        gm.gameInfo->updateWeek(17, 2019);
    }

    Team& addTeam(const std::string& uid)
    {
        // Registers the team first, then enters it in its conference, then gives it a coach who
        // points back through teamID. The tests later find that coach through the team's coachID.
        auto team = std::make_unique<Team>();
        team->uid = uid;
        team->abbreviation = uid;
        team->conference = "ACC";
        team->location = "OH";
        // Taken before the move: the manager becomes the owner, but the heap object itself stays
        // put, so the reference remains usable.
        Team& registered = *team;
        EXPECT_TRUE(gm.teamManager->addTeam(std::move(team)));
        gm.conferenceManager->getConference("ACC")->teams[uid] = 0;
        auto coach = std::make_unique<Coach>();
        coach->setName("Coach", uid);
        coach->teamID = uid;
        // The step from week -5 takes one off each contract, so 4 leaves the coach with 3 rather
        // than an expired one.
        coach->contract = 4;
        EXPECT_NE(gm.coachManager->addCoach(std::move(coach), false), nullptr);
        return registered;
    }

    // A player of `team` (nullptr: a prospect or free player) with a jersey number free there.
    Player& sign(Team* team, Pos position, int year, int redshirt, int overall = 60)
    {
        // Years run from 0 for a freshman to 3 for a senior. Redshirt is 0 while unused, 2 while
        // he is redshirting this season and 1 once it has been used up.
        auto made = std::make_unique<Player>();
        made->position = position;
        made->overall = overall;
        made->year = year;
        made->redshirt = redshirt;
        Player& player = gm.playerManager->addPlayer(std::move(made));
        // Without a team he is only registered with the player manager and stands on no roster.
        if (team) {
            TeamManager::setNumber(gm, *team, player);
            team->addPlayer(gm, player);
        }
        return player;
    }

    // His season line with `games` games played.
    void played(const Player& player, int games)
    {
        // Binds to the map's own slot, so a second call for the same player replaces his earlier
        // line instead of adding to it.
        std::unique_ptr<PlayerStat>& line = gm.statManager->seasonStats[player.uid];
        line = std::make_unique<PlayerStat>();
        line->playerID = player.uid;
        line->type = "Season";
        // The general group is optional and has to be created before the game count can be written
        // into it.
        line->general.emplace();
        line->general->gp = games;
    }

    // One offseason step from `week`.
    bool stepFrom(int week)
    {
        // Sets the week directly, so a step can be tested without running those before it; the
        // season is left as it was. Whatever earlier steps would have prepared, such as the list
        // of graduates, is then absent unless the test fills it in.
        gm.gameInfo->updateWeek(week);
        return WeekSimulator::simulateOffseason(gm);
    }

    // Gives null once the player has been removed, which is how the tests see that someone left.
    Player* player(const std::string& uid) { return gm.playerManager->getPlayer(uid); }

    TestGame game;
    // Declaration order matters here: `gm` is bound from `game`, and `offseason` from `gm`.
    GameManager& gm = game.gm();
    OffseasonManager& offseason = *gm.offseasonManager;
    // Not owned: the team manager holds both teams, and the constructor body fills these in.
    Team* tigers = nullptr;
    Team* bears = nullptr;
};

// The same league with the hub on screen, so that the steps' progress texts reach it.
class OffseasonPipelineOnHub : public OffseasonPipeline {
protected:
    OffseasonPipelineOnHub() : OffseasonPipeline(TestGame::Scenes::WithTestScreens)
    {
        // The screens are visited in this order, and the cell is fetched only afterwards, once the
        // hub is showing.
        EXPECT_TRUE(game.visit("MainMenuScreen"));
        EXPECT_TRUE(game.visit("MainGameScreen"));
        cell = game.screens().waitStatusCell();
        EXPECT_NE(cell, nullptr);
    }

    std::shared_ptr<pf::TextCell> cell;
};

// ---------------------------------------------------------------------------------------
// The start of the offseason
// ---------------------------------------------------------------------------------------

TEST_F(OffseasonPipeline, RedshirtIsTakenExactlyByPlayersWithFourGamesOrFewer)
{
    struct Case {
        const char* name;
        int redshirt;
        int games; // -1: no season line at all
        int after;
    };
    // The limit lies between four and five games. An unused redshirt (0) becomes 2 at four games
    // and stays 0 at five; a current one (2) falls back to 0 at five; a used one (1) never
    // changes, whatever the games.
    const Case cases[] = {
        {"four games, unused redshirt", 0, 4, 2},
        {"five games, unused redshirt", 0, 5, 0},
        {"no season line", 0, -1, 2},
        {"redshirting, four games", 2, 4, 2},
        {"redshirting, but five games", 2, 5, 0},
        {"redshirt used, no games", 1, 0, 1},
        {"redshirt used, many games", 1, 11, 1},
    };
    std::vector<const Player*> players;
    for (const Case& c : cases) {
        // Sophomores: nobody graduates, so every one is still there to look at.
        const Player& p = sign(tigers, Pos::LB, 1, c.redshirt);
        // A count of -1 leaves the player without any entry in seasonStats, which is a different
        // case from an entry showing 0 games.
        if (c.games >= 0) {
            played(p, c.games);
        }
        players.push_back(&p);
    }
    Player& prospect = sign(nullptr, Pos::LB, 0, 0); // not on a roster: no redshirt decided

    // Cleared first, so that the flag found set at the end must come from startOffseason().
    gm.gameInfo->updateTouched(false);
    offseason.startOffseason();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(players[i]->redshirt, cases[i].after) << cases[i].name;
    }
    EXPECT_EQ(prospect.redshirt, 0);
    EXPECT_EQ(gm.gameInfo->week, -5);
    EXPECT_TRUE(gm.gameInfo->touched);
}

TEST_F(OffseasonPipeline, SeniorWhoSatOutIsRedshirtedBeforeGraduationAndPlaysOn)
{
    Player& satOut = sign(tigers, Pos::QB, 3, 0);
    played(satOut, 4);
    // Keeps a copy of the uid, because this player is deleted by the step below and a reference to
    // him would dangle.
    const std::string starter = sign(tigers, Pos::QB, 3, 0).uid;
    played(*player(starter), 5);
    // Two games would qualify him, but his redshirt is already used, so he graduates all the same.
    const std::string usedRedshirt = sign(bears, Pos::OL, 3, 1).uid;
    played(*player(usedRedshirt), 2);

    offseason.startOffseason();

    EXPECT_EQ(satOut.redshirt, 2);
    EXPECT_EQ(offseason.graduatingPlayers, (std::vector<std::string>{starter, usedRedshirt}));

    // Runs on from week -5, where startOffseason() left the calendar, so it acts on the graduates
    // just listed.
    ASSERT_TRUE(WeekSimulator::simulateOffseason(gm));
    EXPECT_EQ(gm.gameInfo->week, -4);
    EXPECT_EQ(player(starter), nullptr);
    EXPECT_EQ(player(usedRedshirt), nullptr);
    // Compares addresses: the same object must have survived, not a new player under the old uid.
    ASSERT_EQ(player(satOut.uid), &satOut);
    EXPECT_EQ(satOut.year, 3) << "still a senior, for one more season";
    // The redshirt absorbed the year: it goes from 2 to 1 while his class year stays at 3.
    EXPECT_EQ(satOut.redshirt, 1);
    EXPECT_EQ(satOut.teamID, tigers->uid);
}

TEST_F(OffseasonPipeline, StartEmptiesTheListsButKeepsTheCoachingChanges)
{
    const Player& hurt = sign(tigers, Pos::WR, 1, 0);
    played(hurt, 8);
    Player& hot = *player(hurt.uid);
    // Injury, play-through flag and streak are all given non-default values, so the resets checked
    // below cannot pass by accident.
    hot.addInjury(3, 4);
    hot.updatePlayThroughInjury(1);
    hot.updateStreak(1);
    Player& prospect = sign(nullptr, Pos::CB, 0, 0);
    prospect.updateStreak(-1);
    // Each list gets an entry before the start, since one that was empty already would prove
    // nothing.
    offseason.notComingBack = {"GONE01"};
    offseason.jobOffers = {OffseasonManager::JobOffer{bears->uid, 3}};
    offseason.transferingInPlayers = {OffseasonManager::Transfer{bears->uid, tigers->uid, hurt.uid}};
    const std::string tigersCoach = tigers->coachID;
    offseason.coachChanges = {OffseasonManager::CoachChange{tigersCoach, OffseasonManager::CoachChange::Stayed,
                                                            tigers->uid, tigers->uid, 1}};

    offseason.startOffseason();

    EXPECT_EQ(hot.injuryType, -1);
    EXPECT_EQ(hot.injuryLength, 0);
    EXPECT_EQ(hot.playThroughInjury, 0);
    EXPECT_EQ(hot.streak, 0);
    EXPECT_EQ(prospect.streak, 0);
    EXPECT_TRUE(offseason.notComingBack.empty());
    EXPECT_TRUE(offseason.jobOffers.empty());
    EXPECT_TRUE(offseason.transferingInPlayers.empty());
    // Asserted rather than expected, because the next line indexes the first element.
    ASSERT_EQ(offseason.coachChanges.size(), 1u);
    EXPECT_EQ(offseason.coachChanges[0].coach, tigersCoach);
    // The end-of-season progression covers everyone registered, the prospect included.
    std::set<std::string> progressed;
    for (const OffseasonManager::Progression& record : offseason.playerProgressions) {
        progressed.insert(record.player);
    }
    EXPECT_EQ(progressed, (std::set<std::string>{hurt.uid, prospect.uid}));
}

// ---------------------------------------------------------------------------------------
// The weekly steps
// ---------------------------------------------------------------------------------------

TEST_F(OffseasonPipeline, WeekMinusFourMovesClassYearsAndCoachesOn)
{
    struct Case {
        const char* name;
        bool rostered;
        int year;
        int redshirt;
        int yearAfter;
        int redshirtAfter;
    };
    // A redshirt of 2 is spent instead of a class year: the freshman goes from 0/2 to 0/1, the
    // senior from 3/2 to 3/1. With 0 or 1 the year rises by one and the redshirt stays, as in 1/1
    // to 2/1. A player without a team keeps both values.
    const Case cases[] = {
        {"redshirting freshman", true, 0, 2, 0, 1},
        {"freshman", true, 0, 0, 1, 0},
        {"sophomore who redshirted before", true, 1, 1, 2, 1},
        {"junior", true, 2, 0, 3, 0},
        {"redshirting senior", true, 3, 2, 3, 1},
        {"teamless player", false, 1, 0, 1, 0},
    };
    std::vector<std::string> uids;
    for (const Case& c : cases) {
        // Stores uids and looks the players up again after the step, so that a removed one shows
        // up as null and not as a dangling reference.
        uids.push_back(sign(c.rostered ? tigers : nullptr, Pos::DL, c.year, c.redshirt).uid);
    }
    Coach& coach = *gm.coachManager->getCoach(tigers->coachID);
    coach.year = 5;
    coach.age = 50;
    coach.contract = 1;
    // A coach without a team ages and gains a year like the others. His contract goes from 0 to
    // -1, so the count does not stop at zero.
    auto free = std::make_unique<Coach>();
    free->setName("Free", "Agent");
    Coach& freeCoach = *gm.coachManager->addCoach(std::move(free), false);
    freeCoach.year = 2;
    freeCoach.age = 61;
    freeCoach.contract = 0;

    ASSERT_TRUE(stepFrom(-5));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Player* p = player(uids[i]);
        ASSERT_NE(p, nullptr) << cases[i].name;
        EXPECT_EQ(p->year, cases[i].yearAfter) << cases[i].name;
        EXPECT_EQ(p->redshirt, cases[i].redshirtAfter) << cases[i].name;
    }
    EXPECT_EQ(coach.year, 6);
    EXPECT_EQ(coach.age, 51);
    EXPECT_EQ(coach.contract, 0);
    EXPECT_EQ(freeCoach.year, 3);
    EXPECT_EQ(freeCoach.age, 62);
    EXPECT_EQ(freeCoach.contract, -1);
}

TEST_F(OffseasonPipeline, TrainingSkipsOnlyFreshmenWhoNeverRedshirted)
{
    const Player& newcomer = sign(tigers, Pos::HB, 0, 0);
    const Player& redshirtFreshman = sign(tigers, Pos::HB, 0, 1);
    const Player& sophomore = sign(bears, Pos::HB, 1, 0);
    const Player& freeSenior = sign(nullptr, Pos::HB, 3, 0);
    // A leftover record for the one player who is not trained: it must be gone afterwards, which
    // shows that the step replaces the list instead of appending to it.
    offseason.playerProgressions = {OffseasonManager::Progression{newcomer.uid, {}}};

    ASSERT_TRUE(stepFrom(-3));

    EXPECT_EQ(gm.gameInfo->week, -2);
    std::vector<std::string> progressed;
    for (const OffseasonManager::Progression& record : offseason.playerProgressions) {
        progressed.push_back(record.player);
        // One entry for each skill and one more on top.
        EXPECT_EQ(record.stats.size(), static_cast<std::size_t>(Player::SKILL_COUNT) + 1) << record.player;
    }
    // Compared as a vector, so the order counts too: it follows the order of signing, across both
    // teams and the free player.
    EXPECT_EQ(progressed, (std::vector<std::string>{redshirtFreshman.uid, sophomore.uid, freeSenior.uid}));

    // The training results last for a single week; the next step empties them.
    ASSERT_TRUE(stepFrom(-2));
    EXPECT_EQ(gm.gameInfo->week, -1);
    EXPECT_TRUE(offseason.playerProgressions.empty());
}

TEST_F(OffseasonPipelineOnHub, EachStepAnnouncesItsWorkInOrder)
{
    // Short rosters, so that the walk-ons have work at week 0.
    for (int i = 0; i < 5; ++i) {
        sign(tigers, Pos::OL, 1, 0);
        sign(bears, Pos::CB, 2, 0);
    }
    struct Case {
        int from;
        std::vector<std::string> texts;
    };
    // The rows are consecutive weeks of one offseason, not independent cases: each starts where
    // the one before it ended, on the league that it left behind.
    const Case cases[] = {
        {-5,
         {"Updating recruiting...", "House keeping...", "Moving transfer players...",
          "Seniors and pro draft players leaving...", "Season progression...", "Coach progression...",
          "Recruits committing..."}},
        {-4, {"Assigning freshman to teams..."}},
        {-3, {"Offseason training..."}},
        {-2, {"House keeping..."}},
        {-1, {"Welcoming walk-ons...", "Cutting extra players...", "Starting new season..."}},
    };
    for (const Case& c : cases) {
        gm.gameInfo->updateTouched(false);
        pf::LogCapture log;
        // Built anew on each pass, so its texts hold just this step's announcements.
        Announced announced(gm);
        ASSERT_TRUE(stepFrom(c.from));
        EXPECT_EQ(gm.gameInfo->week, c.from + 1);
        EXPECT_TRUE(gm.gameInfo->touched) << "from week " << c.from;
        EXPECT_EQ(announced.texts, c.texts) << "from week " << c.from;
        // The last text stays in the cell after the step has returned.
        EXPECT_EQ(cell->get(), c.texts.back()) << "from week " << c.from;
        EXPECT_TRUE(log.contains("Coaches: 2")) << "from week " << c.from;
    }
    // Only the step from week -1 crosses into the new season, so both season and week are checked
    // after the loop.
    EXPECT_EQ(gm.gameInfo->season, 2020);
    EXPECT_EQ(gm.gameInfo->week, 0);
    for (const Team* team : {tigers, bears}) {
        // Each team began with five players, so reaching exactly the maximum shows that the
        // walk-ons filled the gap and the cuts left no surplus.
        EXPECT_EQ(team->roster.size(), static_cast<std::size_t>(RosterRequirements::max)) << team->uid;
    }
}

TEST_F(OffseasonPipelineOnHub, WeeksOutsideTheOffseasonOnlyMoveTheCalendar)
{
    // Year 2 with redshirt 2 is chosen because the step from week -5 would alter it, turning the
    // redshirt into 1.
    const Player& junior = sign(tigers, Pos::S, 2, 2);
    const Coach& coach = *gm.coachManager->getCoach(tigers->coachID);
    const OffseasonManager::Progression record{junior.uid, {StatProgression(16, 2)}};
    const OffseasonManager::Transfer transfer{tigers->uid, bears->uid, junior.uid};

    // Takes weeks on both sides of the working range of -5 to -1. From -7 the calendar still just
    // moves to -6.
    for (const int week : {17, 0, 5, -7}) {
        // Both lists are filled again on every pass, so each week is tested with something to
        // lose.
        offseason.playerProgressions = {record};
        offseason.transferingInPlayers = {transfer};
        gm.gameInfo->updateTouched(false);
        const std::uint64_t texts = cell->version();
        pf::LogCapture log;
        Announced announced(gm);

        EXPECT_TRUE(stepFrom(week));

        EXPECT_EQ(gm.gameInfo->week, week + 1);
        EXPECT_EQ(gm.gameInfo->season, 2019) << "week " << week;
        EXPECT_TRUE(gm.gameInfo->touched) << "week " << week;
        // An unchanged version also covers the texts that Announced leaves out, such as the
        // recruiting ones.
        EXPECT_EQ(cell->version(), texts) << "week " << week;
        EXPECT_TRUE(announced.texts.empty()) << "week " << week;
        EXPECT_EQ(offseason.playerProgressions.size(), 1u) << "week " << week;
        EXPECT_EQ(offseason.transferingInPlayers.size(), 1u) << "week " << week;
        EXPECT_EQ(gm.playerManager->allPlayers.size(), 1u) << "week " << week;
        EXPECT_EQ(junior.year, 2) << "week " << week;
        EXPECT_EQ(junior.redshirt, 2) << "week " << week;
        EXPECT_EQ(coach.year, 1) << "week " << week;
        EXPECT_EQ(tigers->roster.size(), 1u) << "week " << week;
    }
}

// ---------------------------------------------------------------------------------------
// The progression screen's list
// ---------------------------------------------------------------------------------------

TEST_F(OffseasonPipeline, ProgressionOfATeamByPositionBiggestGainFirst)
{
    const Player& steadyQB = sign(tigers, Pos::QB, 1, 0, 70);
    const Player& betterQB = sign(tigers, Pos::QB, 1, 0, 80);
    const Player& receiver = sign(tigers, Pos::WR, 1, 0, 60);
    const Player& lineman = sign(tigers, Pos::OL, 1, 0, 90);
    const Player& rival = sign(bears, Pos::QB, 1, 0, 75);
    const Player& prospect = sign(nullptr, Pos::QB, 0, 0, 65);
    // The first category holds a bigger change than the overall: the overall's must count.
    auto record = [](const Player& p, int overallChange) {
        // The overall's change comes second, behind a fixed 9. If the first entry were used for
        // sorting, all the players would tie.
        return OffseasonManager::Progression{p.uid, {StatProgression(0, 9), StatProgression(16, overallChange)}};
    };
    // Recorded out of order on purpose. The two Tigers quarterbacks tie at 3, and the one with
    // overall 80 must come before the one with 70 although he is recorded later. GONE01 belongs to
    // no registered player and must not appear in any result.
    offseason.playerProgressions = {record(steadyQB, 3), record(lineman, -1),   record(rival, 9),
                                    record(receiver, 5), record(prospect, 7),   record(betterQB, 3),
                                    OffseasonManager::Progression{"GONE01", {StatProgression(16, 8)}}};
    auto players = [](const std::vector<OffseasonManager::Progression>& records) {
        std::vector<std::string> uids;
        for (const OffseasonManager::Progression& r : records) {
            uids.push_back(r.player);
        }
        return uids;
    };

    struct Case {
        std::string team;
        std::string position;
        std::vector<std::string> expected;
    };
    // For the Tigers, "All" sorts gains of 5, 3, 3 and -1, so a loss comes last but is still
    // listed. A position nobody plays, or an unknown team, gives an empty list.
    const Case cases[] = {
        {tigers->uid, "All", {receiver.uid, betterQB.uid, steadyQB.uid, lineman.uid}},
        {tigers->uid, "QB", {betterQB.uid, steadyQB.uid}},
        {tigers->uid, "OL", {lineman.uid}},
        {tigers->uid, "K", {}},
        {bears->uid, "All", {rival.uid}},
        {"", "QB", {prospect.uid}},
        {"NOPE", "All", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(players(offseason.getProgression(c.team, c.position)), c.expected) << c.team << " " << c.position;
    }
}

// ---------------------------------------------------------------------------------------
// A whole offseason of the shipped league
// ---------------------------------------------------------------------------------------

TEST(DefaultLeagueOffseason, TheWholeOffseasonLeavesASoundLeagueOneSeasonOn)
{
    HeadlessGame game;
    ASSERT_TRUE(game.ready());
    ASSERT_TRUE(game.loadDefaultLeague());
    GameManager& gm = game.gm();
    OffseasonManager& offseason = *gm.offseasonManager;
    // Fixes the random draws, so that each run plays the same offseason.
    Rand::seed(2021);
    gm.gameInfo->updateWeek(17, 2019);
    // A season's worth of games: some played every week, some hardly at all.
    int n = 0;
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        for (const std::string& playerID : team->roster) {
            std::unique_ptr<PlayerStat>& line = gm.statManager->seasonStats[playerID];
            line = std::make_unique<PlayerStat>();
            line->playerID = playerID;
            line->type = "Season";
            line->general.emplace();
            // The counter runs on from team to team, giving 0 to 12 games in turn. In each full
            // cycle five players (0 to 4 games) fall within the redshirt limit and eight (5 to 12)
            // are over it.
            line->general->gp = n++ % 13;
        }
    }

    // startOffseason() gives no result of its own, so the job returns true for it.
    ASSERT_TRUE(game.runJob([&offseason] {
        offseason.startOffseason();
        return true;
    }));
    EXPECT_EQ(gm.gameInfo->week, -5);
    ASSERT_FALSE(offseason.graduatingPlayers.empty());
    // A copy, because the steps empty the manager's list while the uids are still needed after the
    // first one.
    const std::vector<std::string> graduates = offseason.graduatingPlayers;
    for (const std::string& uid : graduates) {
        // Anyone redshirting this season stays another year, so no graduate may carry a 2. The
        // lookup is dereferenced directly, as graduates are still registered until the first step.
        EXPECT_NE(gm.playerManager->getPlayer(uid)->redshirt, 2) << uid;
    }

    // `week` is the value expected after the step: the first pass goes from -5 to -4 and the fifth
    // from -1 to 0.
    for (int week = -4; week <= 0; ++week) {
        ASSERT_TRUE(game.runJob([&gm] { return WeekSimulator::simulateOffseason(gm); }));
        EXPECT_EQ(gm.gameInfo->week, week);
        if (week == -4) {
            for (const std::string& uid : graduates) {
                EXPECT_EQ(gm.playerManager->getPlayer(uid), nullptr) << uid;
            }
        }
    }

    EXPECT_EQ(gm.gameInfo->season, 2020);
    for (const auto& [uid, team] : gm.teamManager->allTeams) {
        EXPECT_EQ(team->roster.size(), static_cast<std::size_t>(RosterRequirements::max)) << team->abbreviation;
    }
    for (const auto& [uid, player] : gm.playerManager->allPlayers) {
        // Year 3 is the last class year, so a higher one would mean a senior was moved on instead
        // of leaving.
        EXPECT_LE(player->year, 3) << uid;
    }
    EXPECT_TRUE(offseason.playerProgressions.empty());
    EXPECT_TRUE(offseason.transferingInPlayers.empty());
    EXPECT_TRUE(offseason.graduatingPlayers.empty());
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(checkLeague(gm), std::vector<std::string>{});
}

} // namespace
} // namespace gd

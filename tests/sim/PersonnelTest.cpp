/*
 * Checks who takes the field: the line-ups that SimGetPlayers builds for a type of play, and the
 * picks of FieldCharts compared with those of the team itself. A typical test adjusts the
 * playbook, aggression or injuries, places the ball, lines up and then inspects the lists and
 * single roles. Line-ups also count snaps, which settleSnaps carries over to the players' sheets
 * in the game.
 */
#include "core/Rand.h"
#include "sim/FieldCharts.h"
#include "sim/SimGetPlayers.h"
#include "sim/SimTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gd {
namespace {

using PlayType = SimGetPlayers::PlayType;
using test::SimTest;

constexpr PlayType kEveryPlay[] = {PlayType::ShortPass, PlayType::MediumPass, PlayType::LongPass, PlayType::Rush,
                                   PlayType::Kick,      PlayType::Punt,       PlayType::Kickoff,  PlayType::Onside};

class PersonnelTest : public SimTest {
protected:
    SimGetPlayers& personnel() { return game->getPlayers; }

    // Returns the game's own line-up object, not a copy. References from two calls in one test
    // name the same object, and the second call has replaced what the first one showed.
    SimGetPlayers& lineUp(PlayType type)
    {
        personnel().getPlayers(*game, type);
        return personnel();
    }

    static bool distinct(const std::vector<Player*>& players)
    {
        return std::set<Player*>(players.begin(), players.end()).size() == players.size();
    }
};

TEST_F(PersonnelTest, AFieldGoalUnitIsElevenWithTheSecondQuarterbackHolding)
{
    ball(70);
    const SimGetPlayers& p = lineUp(PlayType::Kick);
    const std::vector<Player*> quarterbacks = chart(offense(), "QB");
    EXPECT_EQ(p.offense.all.size(), 11u);
    EXPECT_TRUE(distinct(p.offense.all));
    EXPECT_EQ(p.kicker, chart(offense(), "K").front());
    // Four special-teams players, five blockers, the kicker and the holder make the eleven; the
    // holder comes last in the list, which is how the tests find him.
    EXPECT_EQ(p.offense.st.size(), 4u);
    EXPECT_EQ(p.offense.blocker.size(), 5u);
    EXPECT_EQ(p.offense.all.back(), quarterbacks[1]) << "the backup quarterback holds";
    EXPECT_EQ(std::count(p.offense.all.begin(), p.offense.all.end(), quarterbacks[0]), 0);
    EXPECT_EQ(p.defense.all.size(), 11u);
    EXPECT_EQ(p.defense.st, p.defense.all);
    EXPECT_EQ(p.returner, nullptr);
}

TEST_F(PersonnelTest, TheHolderIsTheNextQuarterbackWhenTheBackupIsHurt)
{
    const std::vector<Player*> quarterbacks = chart(offense(), "QB");
    test::hurt(*quarterbacks[1]);
    ball(70);
    EXPECT_EQ(lineUp(PlayType::Kick).offense.all.back(), quarterbacks[2]);
}

TEST_F(PersonnelTest, AnOnsideKickPutsElevenOnEachSideEachOnce)
{
    ball(35);
    const SimGetPlayers& p = lineUp(PlayType::Onside);
    EXPECT_EQ(p.offense.all.size(), 11u);
    EXPECT_EQ(p.offense.st.size(), 7u) << "the hands team";
    EXPECT_EQ(p.defense.all.size(), 11u);
    EXPECT_EQ(p.defense.st.size(), 7u);
    EXPECT_TRUE(distinct(p.offense.all));
    EXPECT_TRUE(distinct(p.defense.all)) << "the coverage players come from further down, not the hands team again";
    EXPECT_EQ(p.returner, nullptr);
    EXPECT_EQ(p.kicker, chart(offense(), "K").front());
}

TEST_F(PersonnelTest, KickoffsAndPuntsSendTheFirstReturnerBack)
{
    ball(35);
    const SimGetPlayers& kickoff = lineUp(PlayType::Kickoff);
    EXPECT_EQ(kickoff.offense.all.size(), 11u);
    EXPECT_EQ(kickoff.returner, chart(defense(), "KR").front());
    EXPECT_EQ(kickoff.defense.all.size(), 11u);
    // This overwrites the object that kickoff refers to, so the kickoff checks have to stand above
    // it.
    const SimGetPlayers& punt = lineUp(PlayType::Punt);
    EXPECT_EQ(punt.punter, chart(offense(), "P").front());
    EXPECT_EQ(punt.offense.all.size(), 11u);
    EXPECT_EQ(punt.returner, chart(defense(), "PR").front());
}

TEST_F(PersonnelTest, AFourThreeWithoutABlitzHasFourLinemenAndThreeLinebackers)
{
    defense().defensivePlaybook = PlaybookTypes::Defensive::Four3;
    ball(40);
    const SimGetPlayers& p = lineUp(PlayType::Rush);
    const std::vector<Player*> linemen = chart(defense(), "DL");
    const std::vector<Player*> linebackers = chart(defense(), "LB");
    // Without a blitz the front is the top of each chart in order, and 4 linemen, 3 linebackers
    // and 4 in the secondary make eleven.
    EXPECT_EQ(p.defense.dLine, (std::vector<Player*>(linemen.begin(), linemen.begin() + 4)));
    EXPECT_EQ(p.defense.lineBacker, (std::vector<Player*>(linebackers.begin(), linebackers.begin() + 3)));
    EXPECT_EQ(p.defense.secondary.size(), 4u);
    EXPECT_EQ(p.defense.all.size(), 11u);
}

TEST_F(PersonnelTest, ALinebackerBlitzPutsTheStarterOnTheLineAndTheNextTwoBehindIt)
{
    defense().defensivePlaybook = PlaybookTypes::Defensive::Four3;
    defense().aggressive = 100; // the linebacker always comes
    const std::vector<Player*> linebackers = chart(defense(), "LB");
    for (int k = 0; k < 30; ++k) {
        ball(40);
        const SimGetPlayers& p = lineUp(PlayType::ShortPass);
        // A hard stop is needed here, since the next line reads the fifth entry.
        ASSERT_GE(p.defense.dLine.size(), 5u);
        EXPECT_EQ(p.defense.dLine[4], linebackers[0]);
        // The blitzer counts as a fifth lineman; 5 on the line and 2 linebackers leave four of the
        // eleven places.
        EXPECT_EQ(p.defense.lineBacker, (std::vector<Player*>{linebackers[1], linebackers[2]}));
        EXPECT_EQ(p.defense.all.size(), 11u);
        EXPECT_TRUE(distinct(p.defense.all));
    }
}

TEST_F(PersonnelTest, ABlitzerWhoseChartHeadSitsOutStillTakesTheFieldOnlyOnce)
{
    defense().defensivePlaybook = PlaybookTypes::Defensive::Four3;
    defense().aggressive = 100;
    const std::vector<Player*> linebackers = chart(defense(), "LB");
    test::hurt(*linebackers[0]);
    for (int k = 0; k < 30; ++k) {
        ball(40);
        const SimGetPlayers& p = lineUp(PlayType::Rush);
        // With the chart head hurt, the others move up one: entry 1 blitzes, and entries 2 and 3
        // stay behind him. If the blitzer were picked again as a plain linebacker, the distinct
        // check would show it.
        EXPECT_EQ(p.defense.dLine[4], linebackers[1]);
        EXPECT_EQ(p.defense.lineBacker, (std::vector<Player*>{linebackers[2], linebackers[3]}));
        EXPECT_TRUE(distinct(p.defense.all));
        EXPECT_EQ(p.defense.all.size(), 11u);
    }
}

TEST_F(PersonnelTest, AFourFourSafetyBlitzLeavesNoSafetyInTheSecondary)
{
    defense().defensivePlaybook = PlaybookTypes::Defensive::Four4;
    defense().aggressive = 100;
    const std::vector<Player*> safeties = chart(defense(), "S");
    bool sawSafetyBlitz = false;
    for (int k = 0; k < 60; ++k) {
        ball(40);
        const SimGetPlayers& p = lineUp(PlayType::LongPass);
        const bool blitz = std::find(p.defense.dLine.begin(), p.defense.dLine.end(), safeties[0]) != p.defense.dLine.end();
        const auto inSecondary = std::count_if(p.defense.secondary.begin(), p.defense.secondary.end(),
                                               [&](Player* x) { return x->position == Player::Position::S; });
        EXPECT_EQ(inSecondary, blitz ? 0 : 1);
        // Remembered across plays because the blitz does not have to be the safety's each time;
        // without the final check, the test could pass with no safety blitz at all.
        sawSafetyBlitz = sawSafetyBlitz || blitz;
        EXPECT_TRUE(distinct(p.defense.all));
    }
    EXPECT_TRUE(sawSafetyBlitz);
}

TEST_F(PersonnelTest, ARunFieldsTheBacksTheLineTheQuarterbackAndTheReceivers)
{
    offense().offensivePlaybook = PlaybookTypes::Offensive::PowerRun; // 1 HB, 5 OL, 1 TE, 3 WR
    ball(40);
    const SimGetPlayers& p = lineUp(PlayType::Rush);
    const std::vector<Player*> backs = chart(offense(), "HB");
    EXPECT_EQ(p.rusher, backs[0]);
    EXPECT_EQ(p.offense.rusher, std::vector<Player*>{backs[0]});
    // Blockers: five linemen, the tight end and the second back.
    EXPECT_EQ(p.offense.blocker.size(), 7u);
    EXPECT_EQ(p.offense.blocker.back(), backs[1]);
    EXPECT_TRUE(distinct(p.offense.all));
    EXPECT_EQ(std::count(p.offense.all.begin(), p.offense.all.end(), chart(offense(), "QB").front()), 1);
    EXPECT_EQ(p.passer, nullptr);
}

TEST_F(PersonnelTest, APassFieldsThePasserReceiversAndBlockersOfThePlaybook)
{
    offense().offensivePlaybook = PlaybookTypes::Offensive::Spread; // 1 HB, 4 OL, 1 TE, 4 WR
    ball(40);
    const SimGetPlayers& p = lineUp(PlayType::ShortPass);
    EXPECT_EQ(p.passer, chart(offense(), "QB").front());
    EXPECT_EQ(p.offense.passer, std::vector<Player*>{p.passer});
    // Four wide receivers, the tight end and the back make six; with four blockers and the passer
    // that is eleven.
    EXPECT_EQ(p.offense.receiver.size(), 6u);
    EXPECT_EQ(p.offense.blocker.size(), 4u);
    EXPECT_EQ(p.offense.all.size(), 11u);
    // On a long pass the tight end moves from the receivers to the blockers, which takes the
    // receivers from 6 to 5 and the blockers, with a second back, from 4 to 6.
    const SimGetPlayers& deep = lineUp(PlayType::LongPass);
    EXPECT_EQ(deep.offense.receiver.size(), 5u) << "four receivers and the back";
    EXPECT_EQ(deep.offense.blocker.size(), 6u) << "the line, a second back and the tight end stay in";
}

TEST_F(PersonnelTest, EveryPlayerOnTheFieldGetsExactlyOneSnapPerPlay)
{
    defense().aggressive = 100;
    offense().setSubRates(50, 50, 50, 50, 50, 50, 50, 50, 50);
    defense().setSubRates(50, 50, 50, 50, 50, 50, 50, 50, 50);
    test::hurt(*chart(defense(), "LB").front());
    test::hurt(*chart(defense(), "Hands").front());
    // A new game after the set-up starts with empty sheets, so its players can be compared one to
    // one with those seen here.
    newGame();
    std::map<const Player*, int> appearances;
    std::vector<std::string> firstOnField; // in the order each first took the field
    for (int round = 0; round < 20; ++round) {
        for (PlayType type : kEveryPlay) {
            ball(40);
            const SimGetPlayers& p = lineUp(type);
            EXPECT_TRUE(distinct(p.offense.all));
            EXPECT_TRUE(distinct(p.defense.all));
            for (const PlayerList* side : {&p.offense.all, &p.defense.all}) {
                for (const Player* player : *side) {
                    // The count goes up first, so 1 marks a player's first appearance. The offence
                    // is walked before the defence because the sheets are expected in that order.
                    if (++appearances[player] == 1) {
                        firstOnField.push_back(player->uid);
                    }
                }
            }
        }
    }
    // The game's sheets (and so its box score and the season's books) keep the order of
    // first snap: the offence's newcomers of a play in pick order, then the defence's.
    std::vector<std::string> sheets;
    for (const auto& [uid, sheet] : game->playerStats) {
        sheets.push_back(uid);
    }
    EXPECT_EQ(sheets, firstOnField);
    // Snaps have to be settled before the sheets are compared with the counts.
    game->settleSnaps();
    for (const auto& [player, count] : appearances) {
        ASSERT_TRUE(game->getPlayer(*player).general);
        EXPECT_EQ(game->getPlayer(*player).general->snaps, count);
    }
    EXPECT_EQ(game->playerStats.size(), appearances.size());
}

TEST_F(PersonnelTest, AFullSnapCountStaysFullAndMakesNoNewSheet)
{
    ball(40);
    // A copy, because the line-ups below refill the list.
    const std::vector<Player*> onField = lineUp(PlayType::Rush).offense.all;
    ASSERT_GE(onField.size(), 2u);
    // This leaves room for one more snap while the loop adds at least two, so the count has to
    // stop at INT32_MAX and not wrap round to a negative number. The second player, left alone,
    // ends at 3: this first line-up and the two in the loop.
    game->getPlayer(*onField[0]).general->snaps = INT32_MAX - 1;
    const std::size_t sheets = game->playerStats.size();
    for (int play = 0; play < 2; ++play) {
        ball(40);
        EXPECT_EQ(lineUp(PlayType::Rush).offense.all, onField);
        game->settleSnaps(); // each settle adds only the snaps since the last
    }
    EXPECT_EQ(game->getPlayer(*onField[0]).general->snaps, INT32_MAX);
    EXPECT_EQ(game->getPlayer(*onField[1]).general->snaps, 3);
    EXPECT_EQ(game->playerStats.size(), sheets);
}

TEST_F(PersonnelTest, AnUnknownPlayNameFieldsNobody)
{
    ball(40);
    // A full line-up comes first, so that empty lists afterwards prove the unknown name cleared
    // them.
    lineUp(PlayType::Rush);
    personnel().getPlayers(*game, std::string_view("Kneel"));
    EXPECT_TRUE(personnel().offense.all.empty());
    EXPECT_TRUE(personnel().defense.all.empty());
    EXPECT_EQ(personnel().rusher, nullptr);
    personnel().getPlayers(*game, std::string_view("Kick"));
    EXPECT_EQ(personnel().offense.all.size(), 11u);
}

TEST_F(PersonnelTest, ListsAreFoundByTheirNames)
{
    EXPECT_EQ(personnel().offenseList("Blocker"), &personnel().offense.blocker);
    EXPECT_EQ(personnel().offenseList("ST"), &personnel().offense.st);
    EXPECT_EQ(personnel().defenseList("DLine"), &personnel().defense.dLine);
    EXPECT_EQ(personnel().defenseList("Secondary"), &personnel().defense.secondary);
    // Names are looked up per side: the passer list belongs to the offence, so the defence answers
    // with null.
    EXPECT_EQ(personnel().defenseList("Passer"), nullptr);
}

TEST_F(PersonnelTest, ARosterWithNobodyLeftFieldsWhomItCan)
{
    for (Player* player : roster(offense())) {
        if (player->position != Player::Position::OL) {
            // With the others ruled out, the picker has to put linemen in places meant for other
            // positions, and comes up one short of eleven instead of repeating a player.
            test::hurt(*player);
        }
    }
    ball(40);
    const SimGetPlayers& p = lineUp(PlayType::ShortPass);
    EXPECT_EQ(p.offense.all.size(), 10u) << "only the ten linemen can go";
    EXPECT_TRUE(distinct(p.offense.all));
    for (const Player* player : p.offense.all) {
        EXPECT_EQ(player->position, Player::Position::OL);
    }
}

// ---- the resolved charts pick as the team's own pickers ------------------------------------

class FieldChartsTest : public SimTest {
protected:
    // Team::getPositions and FieldCharts::pick for the same request.
    void expectSamePicks(const std::vector<std::string_view>& codes, const std::vector<int>& numbers,
                         const std::vector<int>& offsets, const std::vector<Player*>& inPlay)
    {
        FieldCharts charts;
        charts.build(gm, defense());
        const std::vector<Player*> expected = defense().getPositions(gm, codes, numbers, offsets, inPlay);
        std::vector<Player*> picked;
        // newPlay forgets the players picked before and onField then marks those already in play;
        // in the other order the marks would be lost.
        charts.newPlay();
        charts.onField(inPlay);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // The chart number is the code's place in Team::depthChartPositions, so the Chart enum
            // has to keep the same order as that list.
            const auto chart = static_cast<FieldCharts::Chart>(
                std::find(Team::depthChartPositions.begin(), Team::depthChartPositions.end(), codes[i]) -
                Team::depthChartPositions.begin());
            // Picks are appended to one vector, so several requests build up a list in request
            // order, as the team's picker returns it.
            charts.pick(chart, numbers[i], offsets[i], picked);
        }
        EXPECT_EQ(picked, expected);
        if (codes.size() == 1) {
            const auto chart = static_cast<FieldCharts::Chart>(
                std::find(Team::depthChartPositions.begin(), Team::depthChartPositions.end(), codes[0]) -
                Team::depthChartPositions.begin());
            // The picks above count as on the field, so they have to be released before the single
            // pick can start from the same state.
            charts.newPlay();
            charts.onField(inPlay);
            EXPECT_EQ(charts.pickOne(chart, offsets[0]), defense().getPosition(gm, codes[0], offsets[0], inPlay));
        }
    }
};

TEST_F(FieldChartsTest, PicksTheSamePlayersAsTheTeamsPickers)
{
    const std::vector<Player*> linebackers = chart(defense(), "LB");
    const std::vector<Player*> corners = chart(defense(), "CB");
    // The lists run in parallel: four from DL starting at offset 1, one LB and one CB from the
    // top, one S at offset 1.
    expectSamePicks({"DL", "LB", "CB", "S"}, {4, 1, 1, 1}, {1, 0, 0, 1}, {});
    expectSamePicks({"LB"}, {3}, {1}, {linebackers[1]});
    expectSamePicks({"KR"}, {11}, {0}, {});
    expectSamePicks({"Hands"}, {7}, {0}, {});
    expectSamePicks({"ST"}, {4}, {0}, chart(defense(), "Hands"));
    // From here on the linebackers have gaps: the first is hurt, the last is off the chart and the
    // third has his redshirt value set. expectSamePicks builds its charts anew on each call, so it
    // sees these changes.
    test::hurt(*linebackers[0]);
    defense().depthChart.at("LB").pop_back();
    linebackers[2]->redshirt = 2;
    expectSamePicks({"LB", "CB"}, {8, 5}, {1, 2}, {corners[0]});
    expectSamePicks({"K"}, {1}, {0}, {});
    expectSamePicks({"QB"}, {1}, {1}, {});
    expectSamePicks({"P"}, {3}, {0}, {}); // the kicking chart runs out: the rest of the roster fills in
}

TEST_F(FieldChartsTest, HurtPlayersDropOutOfThePicksAtOnce)
{
    FieldCharts charts;
    charts.build(gm, defense());
    const std::vector<Player*> safeties = chart(defense(), "S");
    EXPECT_EQ(charts.pickOne(FieldCharts::S, 0), safeties[0]);
    EXPECT_EQ(charts.pickOne(FieldCharts::S, 0), safeties[1]) << "the first is on the field already";
    charts.newPlay();
    // The injury comes after build and without a rebuild, so the pick has to look at the player's
    // current state.
    test::hurt(*safeties[0]);
    EXPECT_EQ(charts.pickOne(FieldCharts::S, 0), safeties[1]);
}

// A uid listed twice on the roster is still one player on the field: when the punting chart
// runs out, the roster's best punter is not picked again under his second entry.
TEST_F(FieldChartsTest, APlayerListedTwiceTakesTheFieldOnce)
{
    const std::vector<Player*> punters = chart(defense(), "P");
    ASSERT_FALSE(punters.empty());
    defense().roster.push_back(punters[0]->uid);
    FieldCharts charts;
    charts.build(gm, defense());
    charts.newPlay();
    std::vector<Player*> picked;
    // Asking for two more than the chart holds forces the pick into the rest of the roster, where
    // the doubled entry could come up.
    charts.pick(FieldCharts::P, static_cast<int>(punters.size()) + 2, 0, picked);
    std::vector<Player*> distinct = picked;
    // std::unique finds equal neighbours only, so the pointers are sorted first, in a copy that
    // leaves the picked list alone.
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(picked.size(), punters.size() + 2);
}

} // namespace
} // namespace gd

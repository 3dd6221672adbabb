/*
 * Checks a player's defaults, setters, skill lookup and range checks, the text codes of positions
 * and skills, and the rules for redshirts, class years and faces. Most tests work on a bare
 * Player; the redshirt and face tests also need the GameManager of a TestGame, because games
 * played are read from its StatManager and not from the player. The player's uid is the key
 * between the two, so it is set before games are booked. Skill lookup and skill codes share their
 * numbering: -1 is the progression and 0 to 15 are the skills, while 16, the overall, exists in
 * the codes alone.
 */
#include "league/Player.h"
#include "league/StatManager.h"

#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gd {
namespace {

using P = Player::Position;

TEST(Player, NewPlayerIsAFacelessAthleteRatedAt35)
{
    const Player player;
    EXPECT_EQ(player.position, P::ATH);
    EXPECT_EQ(player.uid, "");
    EXPECT_EQ(player.teamID, "");
    EXPECT_EQ(player.progression, 60);
    EXPECT_EQ(player.overall, 35);
    EXPECT_EQ(player.injury, 85);
    EXPECT_EQ(player.injuryType, -1);
    EXPECT_EQ(player.streak, 0);
    EXPECT_TRUE(player.avatar.coach); // no face drawn yet
    EXPECT_TRUE(player.awards.empty());
    for (int index = 0; index < Player::SKILL_COUNT; ++index)
        EXPECT_EQ(player.getSkill(index), 35) << index;

    // A name, a skill and the avatar's coach flag are changed first, so a reset that skipped one
    // of them would show.
    Player changed;
    changed.setName("Ray", "Lind");
    changed.speed = 90;
    changed.avatar.isCoach(false);
    changed.initialize();
    // First and last name are joined with a space, so two empty names still give one space and not
    // an empty string.
    EXPECT_EQ(changed.getName(), " ");
    EXPECT_EQ(changed.speed, 35);
    EXPECT_TRUE(changed.avatar.coach);
}

TEST(Player, SettersStoreAndClampWhereTheyShould)
{
    Player player;
    player.setName("Deion", "Hart");
    player.setLocation("GA", "Macon");
    // The class year comes first, then the redshirt state; two different values make a swap of the
    // arguments visible.
    player.setYear(2, 1);
    player.setNumber(21);
    EXPECT_EQ(player.getName(), "Deion Hart");
    EXPECT_EQ(player.state, "GA");
    EXPECT_EQ(player.city, "Macon");
    EXPECT_EQ(player.year, 2);
    EXPECT_EQ(player.redshirt, 1);
    EXPECT_EQ(player.number, 21);

    // Both setters pin to 0..100: 150 is stored as 100 and -5 as 0, while the bounds themselves
    // and 73 pass unchanged.
    const std::vector<std::pair<int, int>> clamps = {{150, 100}, {-5, 0}, {0, 0}, {100, 100}, {73, 73}};
    for (const auto& [given, stored] : clamps) {
        player.setProgression(given);
        EXPECT_EQ(player.progression, stored) << given;
        player.setInjury(given);
        EXPECT_EQ(player.injury, stored) << given;
    }
}

TEST(Player, SkillsByIndex)
{
    Player player;
    // Entry k of this list is the skill with index k, so the order here is the numbering that
    // getSkill() has to keep.
    const std::vector<int Player::*> byIndex = {
        &Player::passPower,    &Player::passAccuracy, &Player::speed,    &Player::breakTackle,
        &Player::carrying,     &Player::passBlocking, &Player::runBlocking, &Player::routeRunning,
        &Player::catching,     &Player::passRush,     &Player::runStop,  &Player::tackling,
        &Player::coverage,     &Player::hitPower,     &Player::kickPower, &Player::kickAccuracy};
    // Each skill gets its own value, from 50 for passPower to 65 for kickAccuracy, so two swapped
    // indexes cannot go unnoticed.
    for (std::size_t k = 0; k < byIndex.size(); ++k)
        player.*byIndex[k] = 50 + static_cast<int>(k);
    player.progression = 77;

    for (int index = 0; index < Player::SKILL_COUNT; ++index)
        EXPECT_EQ(player.getSkill(index), 50 + index);
    EXPECT_EQ(player.getSkill(-1), 77); // the potential
    // An index outside -1..15 answers 0, which a caller cannot tell from a skill that really is 0.
    EXPECT_EQ(player.getSkill(16), 0);
    EXPECT_EQ(player.getSkill(-2), 0);

    // The separate counter proves that the pairs come in ascending order from 0, and its end value
    // of 16 that neither the progression nor the overall is among them.
    int expectedIndex = 0;
    for (const auto& [index, value] : player.getSkills()) {
        EXPECT_EQ(index, expectedIndex);
        EXPECT_EQ(value, 50 + expectedIndex);
        ++expectedIndex;
    }
    EXPECT_EQ(expectedIndex, 16);
}

TEST(Player, CheckStatsTestsOnlyTheSixteenSkills)
{
    Player player;
    EXPECT_TRUE(player.checkStats());
    // Assigning the fields directly goes past the clamping setters. Both values are out of range,
    // yet checkStats() still passes.
    player.progression = 150;
    player.injury = -4;
    EXPECT_TRUE(player.checkStats());
    EXPECT_TRUE(player.checkStat(0));
    EXPECT_TRUE(player.checkStat(100));
    EXPECT_FALSE(player.checkStat(101));
    EXPECT_FALSE(player.checkStat(-1));
    // This is the last skill, index 15, so a loop that stopped one short would miss it.
    player.kickAccuracy = 101;
    EXPECT_FALSE(player.checkStats());
}

TEST(PlayerHelper, PositionCodes)
{
    const std::vector<std::pair<P, const char*>> codes = {
        {P::QB, "QB"}, {P::HB, "HB"}, {P::WR, "WR"}, {P::TE, "TE"}, {P::OL, "OL"},
        {P::DL, "DL"}, {P::LB, "LB"}, {P::CB, "CB"}, {P::S, "S"},   {P::K, "K"},
        {P::P, "P"},   {P::ATH, "ATH"}};
    for (const auto& [position, code] : codes) {
        EXPECT_EQ(PlayerHelper::positionString(position), code);
        EXPECT_EQ(PlayerHelper::stringToPos(code), position) << code;
    }
    // RET doubles as the fallback in both directions: numbers without a code read as "RET", and
    // text without a match becomes P::RET. Matching is case-sensitive, so "qb" is unknown.
    EXPECT_EQ(PlayerHelper::positionString(P::RET), "RET");
    EXPECT_EQ(PlayerHelper::positionString(static_cast<P>(13)), "RET");
    EXPECT_EQ(PlayerHelper::positionString(static_cast<P>(-1)), "RET");
    for (const char* unknown : {"RET", "KR", "qb", "", "Hands"})
        EXPECT_EQ(PlayerHelper::stringToPos(unknown), P::RET) << unknown;
}

TEST(PlayerHelper, SkillCategoryCodesBothWays)
{
    const std::vector<const char*> codes = {"PRO", "THP", "THA", "SPD", "BKT", "CAR",
                                            "PBL", "RBL", "RTR", "CAT", "PRS", "RST",
                                            "TAK", "COV", "HTP", "KP",  "KA",  "OVR"};
    for (int category = -1; category <= 16; ++category) {
        // The list begins with category -1, hence the shift by one: -1 picks "PRO", 0 picks "THP"
        // and 16 picks "OVR".
        const char* code = codes[static_cast<std::size_t>(category + 1)];
        EXPECT_EQ(PlayerHelper::getSkillCategory(category), code);
        EXPECT_EQ(PlayerHelper::getSkillCategory(std::string_view(code)), category) << code;
    }
    EXPECT_EQ(PlayerHelper::getSkillCategory(17), "");
    EXPECT_EQ(PlayerHelper::getSkillCategory(-2), "");
    // Unknown text gives 0, the same answer as for "THP", whereas an unknown number gives an empty
    // string.
    EXPECT_EQ(PlayerHelper::getSkillCategory(std::string_view("spd")), 0);
    EXPECT_EQ(PlayerHelper::getSkillCategory(std::string_view("")), 0);
}

TEST(PlayerHelper, StatChangeReadsTheFirstEntryOfTheCategory)
{
    Progression progress;
    // Category 2 is listed twice, with changes 1 and 5. "SPD" must give 1, so the search stops at
    // the first match and does not add them up.
    progress.stats = {{0, 3}, {2, 1}, {2, 5}, {16, -1}};
    EXPECT_EQ(PlayerHelper::getStatChange("OVR", progress), -1);
    EXPECT_EQ(PlayerHelper::getStatChange("SPD", progress), 1);
    EXPECT_EQ(PlayerHelper::getStatChange("THP", progress), 3);
    EXPECT_EQ(PlayerHelper::getStatChange("Nope", progress), 3); // reads as pass power
    // A category without an entry counts as no change: "KA" is 15 and "PRO" is -1, and neither is
    // in the list.
    EXPECT_EQ(PlayerHelper::getStatChange("KA", progress), 0);
    EXPECT_EQ(PlayerHelper::getStatChange("PRO", progress), 0);
}

class PlayerRedshirt : public testing::Test {
protected:
    // Books `games` games played this season for the player.
    void playGames(const Player& player, int games)
    {
        // A new line replaces the player's old one, so a second call sets the count instead of
        // adding to it: 4 and then 5 means five games, not nine.
        auto line = std::make_unique<PlayerStat>();
        // The general family is absent on a new line and has to be assigned before gp can be
        // written.
        line->general = GeneralStat{};
        line->general->gp = games;
        gm.statManager->seasonStats[player.uid] = std::move(line);
    }

    // Declared before gm, because members are initialized in declaration order and gm refers into
    // this object.
    test::TestGame game;
    GameManager& gm = game.gm();
};

TEST_F(PlayerRedshirt, FourGamesStillAllowARedshirtFiveDoNot)
{
    Player player;
    player.setUID("Rs0001");
    EXPECT_TRUE(player.redshirtElligible(gm)); // no statistics at all

    gm.statManager->seasonStats[player.uid] = std::make_unique<PlayerStat>();
    EXPECT_TRUE(player.redshirtElligible(gm)); // statistics without a general family

    // State 2 is a redshirt in progress. The check leaves it alone at 4 games and drops it to 0 at
    // 5.
    player.setYear(0, 2);
    playGames(player, 4);
    EXPECT_TRUE(player.redshirtElligible(gm));
    player.redshirtCheck(gm);
    EXPECT_EQ(player.redshirt, 2);

    playGames(player, 5);
    EXPECT_FALSE(player.redshirtElligible(gm));
    player.redshirtCheck(gm);
    EXPECT_EQ(player.redshirt, 0);
    // State 1 is a redshirt already used up; the check keeps it although five games are booked.
    player.redshirt = 1;
    player.redshirtCheck(gm);
    EXPECT_EQ(player.redshirt, 1);
}

TEST_F(PlayerRedshirt, Toggling)
{
    struct Case {
        const char* why;
        int before;
        int games;
        int after;
        bool result;
    };
    // The result says whether toggling was allowed, not whether anything changed: with six games
    // the state goes from 0 to 0 and the call still returns true.
    const std::vector<Case> cases = {
        {"eligible freshman starts his redshirt", 0, 3, 2, true},
        {"too many games: stays without one", 0, 6, 0, true},
        {"redshirt taken back", 2, 0, 0, true},
        {"used redshirt cannot change", 1, 0, 1, false},
    };
    for (const auto& c : cases) {
        Player player;
        player.setUID("Rs0002");
        player.setYear(0, c.before);
        playGames(player, c.games);
        EXPECT_EQ(player.toggleRedshirt(gm), c.result) << c.why;
        EXPECT_EQ(player.redshirt, c.after) << c.why;
    }
}

TEST(PlayerYear, ClassYearsAdvanceOnlyOnATeam)
{
    // A player without a teamID is a free agent, and his class year stands still.
    Player freeAgent;
    freeAgent.updateYear();
    EXPECT_EQ(freeAgent.year, 0);

    Player rostered;
    rostered.setTeamID("Tm0001");
    rostered.updateYear();
    EXPECT_EQ(rostered.year, 1);

    Player redshirting;
    redshirting.setTeamID("Tm0001");
    // The first update turns year 1, state 2 into year 1, state 1: the season costs no class year
    // but uses up the redshirt. The second moves the year to 2 and leaves the 1 in place.
    redshirting.setYear(1, 2);
    redshirting.updateYear();
    EXPECT_EQ(redshirting.year, 1);
    EXPECT_EQ(redshirting.redshirt, 1);
    redshirting.updateYear();
    EXPECT_EQ(redshirting.year, 2);
    EXPECT_EQ(redshirting.redshirt, 1);

    // A senior left on a roster (his redshirt undone after graduation was drawn) stays a
    // senior: a fifth class would not load back from the players file.
    Player senior;
    senior.setTeamID("Tm0001");
    senior.setYear(3, 0);
    senior.updateYear();
    EXPECT_EQ(senior.year, 3);
}

TEST(PlayerFace, CreateAvatarDrawsAPlayerFace)
{
    test::TestGame game;
    Player player;
    // Set before the draw to show that createAvatar() replaces the face but keeps the outfit.
    player.avatar.outfit = 2;
    ASSERT_TRUE(player.createAvatar(game.gm()));
    EXPECT_FALSE(player.avatar.coach);
    EXPECT_EQ(player.avatar.outfit, 2);
    EXPECT_EQ(player.avatar.glasses, -1);
}

} // namespace
} // namespace gd

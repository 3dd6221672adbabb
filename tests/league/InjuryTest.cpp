/*
 * Checks the injury catalogue, the dice that decide whether and how a player gets hurt, and the
 * injury state a player carries. The catalogue tests share one pseudo-random generator: they seed
 * it, draw by hand what the manager should draw, seed it again with the same number and let the
 * manager run. Equal results, or an equal next number, then show that both consumed the same draws
 * in the same order. The player tests at the end need no game and walk a player through being
 * hurt, healing and clearing.
 */
#include "league/Injury.h"
#include "league/Player.h"

#include "core/Rand.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gd {
namespace {

using Type = InjuryManager::InjuryType;
using Injury = InjuryManager::Injury;

class InjuryCatalogue : public testing::Test {
protected:
    test::TestGame game;
    // Refers into the object that game owns, so it must stay declared after game: members are
    // initialised in declaration order.
    InjuryManager& injuries = *game.gm().injuryManager;

    // An unknown name is recorded as a failure but the test goes on with the first entry, so a
    // typo shows up as a named failure plus some wrong numbers. The fallback needs a catalogue
    // with at least one entry.
    const Injury& byName(const std::string& name) const
    {
        for (const Injury& injury : injuries.injuries) {
            if (injury.name == name)
                return injury;
        }
        ADD_FAILURE() << name << " is not in the catalogue";
        return injuries.injuries.front();
    }

    // The value of the generator after `draws` two-way integer draws from `seed`: tells how
    // many numbers an operation drew. Power-of-two ranges never redraw, so each draw here
    // takes exactly one number.
    static int markerAfter(std::uint64_t seed, int draws)
    {
        // This leaves the shared generator reseeded and advanced, so callers must compute the
        // marker first and seed again before running the code under test.
        Rand::seed(seed);
        for (int k = 0; k < draws; ++k)
            Rand::rand(0, 2);
        // The wide range makes it very unlikely that two different positions in the sequence yield
        // the same marker.
        return Rand::rand(0, 1 << 30);
    }
};

TEST_F(InjuryCatalogue, ThirtyEightInjuriesInSaveOrder)
{
    const std::vector<std::string> names = {
        "Concussion",        "Back Contusion",     "Broken Ribs",         "Abdominal Tear",
        "Broken Collarbone", "Broken Tailbone",    "Calf Strain",         "Quad Tear",
        "Calf Contusion",    "Sprained Ankle",     "Turf Toe",            "Pulled Groin",
        "MCL Tear",          "PCL Tear",           "Broken Toe",          "Dislocated Hip",
        "Groin Tear",        "Hamstring Tear",     "Knee Cartilage Tear", "Dislocated Knee",
        "Fractured Foot",    "Fractured Hip",      "Dislocated Ankle",    "Broken Ankle",
        "Broken Fibula",     "ACL Tear",           "Broken Tibia",        "Achilles Tear",
        "Dislocated Finger", "Shoulder Tear",      "Separated Shoulder",  "Dislocated Elbow",
        "Broken Thumb",      "Broken Hand",        "Torn Bicep",          "Broken Wrist",
        "Fractured Forearm", "Fractured Elbow"};
    // An assertion rather than an expectation, because the loop below indexes the catalogue by
    // position and would run past the end of a shorter one.
    ASSERT_EQ(injuries.injuries.size(), 38u);
    ASSERT_EQ(InjuryManager::INJURY_COUNT, 38);
    std::map<Type, int> perArea;
    for (std::size_t id = 0; id < names.size(); ++id) {
        const Injury& injury = injuries.injuries[id];
        // The id must equal the position, so inserting or reordering rows changes the ids of the
        // rows after them.
        EXPECT_EQ(injury.id, static_cast<int>(id));
        EXPECT_EQ(injury.name, names[id]);
        EXPECT_GE(injury.minLength, 1) << injury.name;
        EXPECT_LE(injury.minLength, injury.maxLength) << injury.name;
        EXPECT_GE(injury.injuryPenalty, 0.5f) << injury.name;
        EXPECT_LE(injury.injuryPenalty, 0.95f) << injury.name;
        EXPECT_GE(injury.skillPenalty, 0.5f) << injury.name;
        EXPECT_LE(injury.skillPenalty, 0.95f) << injury.name;
        EXPECT_GT(injury.rarity, 0.0f) << injury.name;
        // Rarity works backwards from its name: an entry passes when its rarity is at least a roll
        // from 0 to 100, so 100 is the most common and a value near 0 is hardly ever picked.
        EXPECT_LE(injury.rarity, 100.0f) << injury.name;
        ++perArea[injury.type];
    }
    // The four counts add up to 38, so no entry can belong to another area.
    EXPECT_EQ(perArea[Type::Head], 1);
    EXPECT_EQ(perArea[Type::Torso], 5);
    EXPECT_EQ(perArea[Type::Leg], 22);
    EXPECT_EQ(perArea[Type::Arm], 10);
}

TEST_F(InjuryCatalogue, SampleRowsCarryTheirNumbers)
{
    const Injury& groin = byName("Groin Tear");
    EXPECT_EQ(groin.type, Type::Leg);
    EXPECT_EQ(groin.minLength, 2);
    EXPECT_EQ(groin.maxLength, 4);
    EXPECT_FLOAT_EQ(groin.injuryPenalty, 0.6f);
    EXPECT_FLOAT_EQ(groin.skillPenalty, 0.75f);
    EXPECT_FLOAT_EQ(groin.rarity, 70.0f);

    const Injury& acl = byName("ACL Tear");
    EXPECT_EQ(acl.minLength, 20);
    EXPECT_EQ(acl.maxLength, 25);
    EXPECT_FLOAT_EQ(acl.injuryPenalty, 0.5f);

    const Injury& quad = byName("Quad Tear");
    EXPECT_FLOAT_EQ(quad.injuryPenalty, 0.9f);
    EXPECT_FLOAT_EQ(quad.skillPenalty, 0.95f);
    EXPECT_EQ(byName("Fractured Elbow").maxLength, 8);
    EXPECT_EQ(byName("Concussion").type, Type::Head);
}

TEST_F(InjuryCatalogue, AreaListsRunFromCommonToRare)
{
    for (Type type : {Type::Head, Type::Arm, Type::Torso, Type::Leg}) {
        const auto list = injuries.getInjuryByType(type);
        ASSERT_FALSE(list.empty());
        for (std::size_t k = 1; k < list.size(); ++k) {
            const Injury& a = *list[k - 1];
            const Injury& b = *list[k];
            EXPECT_EQ(b.type, type);
            // Rarity falls along the list; ties go to the shorter minimum, then the shorter
            // maximum. After an entry of rarity 70 lasting 2 to 4, one of 70 with 2 to 5 is in
            // order, but one of 70 with 1 to 3 is not. Full ties may stand either way.
            const bool ordered =
                a.rarity > b.rarity ||
                (a.rarity == b.rarity &&
                 (a.minLength < b.minLength ||
                  (a.minLength == b.minLength && a.maxLength <= b.maxLength)));
            EXPECT_TRUE(ordered) << a.name << " before " << b.name;
        }
    }
    EXPECT_EQ(injuries.getInjuryByType(Type::Head).size(), 1u);
    // The last entry matters most here, since it is what a pick falls back on when no earlier
    // entry is taken.
    EXPECT_EQ(injuries.getInjuryByType(Type::Torso).back()->name, "Broken Tailbone");
    EXPECT_EQ(injuries.getInjuryByType(Type::Arm).back()->name, "Fractured Elbow");
    EXPECT_EQ(injuries.getInjuryByType(Type::Leg).back()->minLength, 20);
    EXPECT_EQ(injuries.getInjuryByType(Type::Leg).front()->name, "Calf Strain");
}

TEST_F(InjuryCatalogue, DurableGradesNeverGetHurtAndDrawOnce)
{
    // The first roll runs from 0 to 99 and must exceed the grade, which no roll can do from 99
    // upwards. The matching marker shows that the check stops there, without spending a second
    // number.
    for (int grade : {99, 100, 150}) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            const int marker = markerAfter(seed, 1);
            Rand::seed(seed);
            EXPECT_EQ(injuries.checkInjury(grade), nullptr);
            EXPECT_EQ(Rand::rand(0, 1 << 30), marker) << "grade " << grade;
        }
    }
}

TEST_F(InjuryCatalogue, Grade98PassesTheFirstRollOnlyOnA99)
{
    int passes = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Rand::seed(seed);
        // Peeks at the number that checkInjury will draw first from the same seed.
        const int first = Rand::rand(0, 100);
        const int markerOneDraw = markerAfter(seed, 1);
        Rand::seed(seed);
        const Injury* hurt = injuries.checkInjury(98);
        const int after = Rand::rand(0, 1 << 30);
        if (first <= 98) {
            EXPECT_EQ(hurt, nullptr);
            EXPECT_EQ(after, markerOneDraw) << "seed " << seed;
        } else {
            // Nothing is said about hurt here, because the second roll lets only about 0.2 percent
            // through. What can be told is that more than one number was drawn.
            ++passes;
            EXPECT_NE(after, markerOneDraw) << "a 99 goes on to the second roll";
        }
    }
    // Keeps the test from passing without reaching the second branch; about 30 of the 3000 seeds
    // should.
    EXPECT_GT(passes, 0);
}

TEST_F(InjuryCatalogue, RollFollowsTheDrawOrder)
{
    // A fragile player (grade 0) on many plays: replay each roll by hand.
    int hurt = 0;
    // About 0.99 * 0.002 of the seeds lead to an injury, some 40 in 20000, so a much smaller count
    // could leave the replay below untested.
    for (std::uint64_t seed = 1; seed <= 20000; ++seed) {
        Rand::seed(seed);
        const Injury* expected = nullptr;
        // The order and the short circuit are part of the rule: the second number is drawn only if
        // the first roll beats the grade.
        if (Rand::rand(0, 100) > 0 && Rand::randF(0.0f, 100.0f) <= 0.2f) {
            const float x = Rand::randF(0.0f, 100.0f);
            // Upper bounds are inclusive and tested in rising order: x = 40 is past 12.5 and 35
            // but within 50, so it gives Torso. The shares are 12.5, 22.5, 15 and 50 percent.
            const Type type = x <= 12.5f ? Type::Head
                              : x <= 35.0f ? Type::Arm
                              : x <= 50.0f ? Type::Torso
                                           : Type::Leg;
            const auto list = injuries.getInjuryByType(type);
            for (const Injury* entry : list) {
                // An entry that fails on rarity costs one number, one that passes costs two. With
                // rarity 70, a roll of 64 goes on to the grade roll, which at grade 0 takes the
                // entry only on a 0; otherwise the next entry is tried.
                if (entry->rarity >= static_cast<float>(Rand::randInt(0, 100)) &&
                    Rand::randInt(0, 100) <= 0) {
                    expected = entry;
                    break;
                }
            }
            if (!expected)
                expected = list.back();
        }
        Rand::seed(seed);
        const Injury* actual = injuries.checkInjury(0);
        // Compares addresses, so the area lists must point at the catalogue's own entries and not
        // at copies.
        EXPECT_EQ(actual, expected) << "seed " << seed;
        hurt += actual != nullptr;
    }
    EXPECT_GT(hurt, 0);
}

TEST_F(InjuryCatalogue, AreaSplitOfTheBodyRoll)
{
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        Rand::seed(seed);
        const float x = Rand::randF(0.0f, 100.0f);
        Rand::seed(seed);
        const Type type = injuries.getRandInjuryType();
        if (x <= 12.5f)
            EXPECT_EQ(type, Type::Head);
        else if (x <= 35.0f)
            EXPECT_EQ(type, Type::Arm);
        else if (x <= 50.0f)
            EXPECT_EQ(type, Type::Torso);
        else
            EXPECT_EQ(type, Type::Leg);
    }
}

TEST_F(InjuryCatalogue, HeadInjuriesAreAlwaysConcussions)
{
    // With a single entry in the list, being taken by the rolls and falling through to the end
    // give the same injury.
    for (int grade : {-10, 0, 50, 99, 100}) {
        for (int k = 0; k < 50; ++k) {
            const Injury* injury = injuries.getRandInjury(Type::Head, grade);
            ASSERT_NE(injury, nullptr);
            EXPECT_EQ(injury->name, "Concussion");
        }
    }
}

TEST_F(InjuryCatalogue, FragilePlayersFallThroughToTheRarestInjury)
{
    // At grade 0 each entry is taken with a chance of about 1 in 100 at most, so at least 0.99^21,
    // some 81 percent, of the leg picks reach the last of the 22 entries. That is about 162 of
    // 200, and the limit of 140 leaves room for chance.
    int longLegs = 0;
    for (int k = 0; k < 200; ++k) {
        const Injury* leg = injuries.getRandInjury(Type::Leg, 0);
        ASSERT_NE(leg, nullptr);
        longLegs += leg->minLength == 20;
        const Injury* torso = injuries.getRandInjury(Type::Torso, -1);
        ASSERT_NE(torso, nullptr);
        EXPECT_EQ(torso->name, "Broken Tailbone"); // a grade below 0 takes nothing earlier
        EXPECT_EQ(injuries.getRandInjury(Type::Arm, -1)->name, "Fractured Elbow");
    }
    EXPECT_GT(longLegs, 140);
}

TEST_F(InjuryCatalogue, LengthStaysInItsRangeAndShrinksWithDurability)
{
    const Injury& concussion = byName("Concussion");
    for (int k = 0; k < 50; ++k) {
        // The extremes are exact whatever is rolled: grade 100 gives the shortest length and -1
        // the longest. In between, only the range is checked.
        EXPECT_EQ(injuries.getInjuryLength(concussion, 100), 1);
        EXPECT_EQ(injuries.getInjuryLength(concussion, -1), 2);
    }
    const Injury& acl = byName("ACL Tear");
    EXPECT_EQ(injuries.getInjuryLength(acl, -1), 25);
    for (int grade : {0, 30, 60, 90}) {
        for (int k = 0; k < 50; ++k) {
            const int weeks = injuries.getInjuryLength(acl, grade);
            EXPECT_GE(weeks, 20);
            EXPECT_LE(weeks, 25);
        }
    }
}

TEST(PlayerInjury, HealingAndClearing)
{
    Player healthy;
    // Healing a healthy player must not push the length below 0.
    healthy.healInjury();
    healthy.clearInjury();
    EXPECT_EQ(healthy.injuryType, -1);
    EXPECT_EQ(healthy.injuryLength, 0);

    Player hurt;
    // Traced: length 2 heals to 1, where clearing does nothing, then to 0 with type 9 still set,
    // and only then does clearing put the type back to -1 and drop the play-through choice.
    // Healing and clearing are separate steps for that reason.
    hurt.addInjury(9, 2);
    hurt.updatePlayThroughInjury(1);
    hurt.healInjury();
    EXPECT_EQ(hurt.injuryLength, 1);
    hurt.clearInjury(); // one week left: still hurt
    EXPECT_EQ(hurt.injuryType, 9);
    EXPECT_EQ(hurt.playThroughInjury, 1);
    hurt.healInjury(); // 0 weeks: he still carries it through this week's games
    EXPECT_EQ(hurt.injuryType, 9);
    EXPECT_EQ(hurt.injuryLength, 0);
    hurt.clearInjury();
    EXPECT_EQ(hurt.injuryType, -1);
    EXPECT_EQ(hurt.injuryLength, 0);
    EXPECT_EQ(hurt.playThroughInjury, 0);
}

TEST(PlayerInjury, HurtAgainWhilePlayingThrough)
{
    Player player;
    player.addInjury(12, 2);
    player.updatePlayThroughInjury(1);
    // The new length replaces the old one, giving 3 and not 5, and the choice to play through must
    // be made again.
    player.addInjury(player.injuryType, 3);
    EXPECT_EQ(player.injuryType, 12);
    EXPECT_EQ(player.injuryLength, 3);
    EXPECT_EQ(player.playThroughInjury, 0);

    // Unlike clearInjury, this wipes the injury with weeks still left.
    player.resetInjury();
    EXPECT_EQ(player.injuryType, -1);
    EXPECT_EQ(player.injuryLength, 0);
}

} // namespace
} // namespace gd

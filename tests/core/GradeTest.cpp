/*
 * Checks the conversions between number ratings, letter grades and stars, and the random draws
 * built on them. A letter stands for a band whose low end is included and whose high end is not
 * when a number is drawn from it; its single value is the middle of that band. Unknown text is
 * handled differently by each call: a wide default band, an empty list, or the grade C. The random
 * tests seed the shared generator first, so their draws repeat from run to run.
 */
#include "core/Grade.h"

#include "core/Rand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gd {
namespace {

TEST(Grade, LetterAtEachBandEdge)
{
    struct Case {
        int value;
        const char* letter;
    };
    // A band starts at its low edge: 62 is still D- and 63 is D. Values outside 0 to 100 are not
    // rejected but take the nearest end, so 150 reads A+ and -8 reads F.
    const Case cases[] = {{0, "F"},    {44, "F"},   {59, "F"},   {60, "D-"}, {62, "D-"}, {63, "D"},
                          {67, "D+"},  {70, "C-"},  {73, "C"},   {77, "C+"}, {80, "B-"}, {83, "B"},
                          {87, "B+"},  {89, "B+"},  {90, "A-"},  {92, "A-"}, {93, "A"},  {96, "A"},
                          {97, "A+"},  {100, "A+"}, {150, "A+"}, {-8, "F"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Grade::getLetterGrade(c.value), c.letter) << c.value;
    }
}

TEST(Grade, BandsAndMidpoints)
{
    struct Case {
        const char* grade;
        int low;
        int high;
        int value;
    };
    // The value is the band's midpoint in integer division: A+ gives (97 + 100) / 2 = 98 and F
    // gives (45 + 60) / 2 = 52. Text that starts with no known capital letter gets the whole range
    // 45 to 100, hence 72.
    const Case cases[] = {
        {"A+", 97, 100, 98}, {"A", 93, 97, 95},  {"A-", 90, 93, 91}, {"B+", 87, 90, 88},
        {"B", 83, 87, 85},   {"B-", 80, 83, 81}, {"C+", 77, 80, 78}, {"C", 73, 77, 75},
        {"C-", 70, 73, 71},  {"D+", 67, 70, 68}, {"D", 63, 67, 65},  {"D-", 60, 63, 61},
        {"F", 45, 60, 52},   {"", 45, 100, 72},  {"Z", 45, 100, 72}, {"b+", 45, 100, 72},
        {"a", 45, 100, 72},  {"7", 45, 100, 72},
    };
    for (const auto& c : cases) {
        const auto band = Grade::getMinMax(c.grade);
        EXPECT_EQ(band[0], c.low) << '"' << c.grade << '"';
        EXPECT_EQ(band[1], c.high) << '"' << c.grade << '"';
        EXPECT_EQ(Grade::getValue(c.grade), c.value) << '"' << c.grade << '"';
    }
}

TEST(Grade, OnlyTwoCharacterTextsCarryAModifier)
{
    struct Case {
        const char* grade;
        const char* sameBandAs;
    };
    // A third character makes the text read as its bare letter; other second characters
    // are ignored, and "F" has no modified bands.
    const Case cases[] = {{"B+x", "B"}, {"A-!", "A"}, {"Cx", "C"},  {"D ", "D"},
                          {"F+", "F"},  {"F-", "F"},  {"A++", "A"}, {"B-", "B-"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Grade::getMinMax(c.grade), Grade::getMinMax(c.sameBandAs)) << c.grade;
    }
}

TEST(Grade, ValidGradeIsExact)
{
    for (const char* grade :
         {"A+", "A", "A-", "B+", "B", "B-", "C+", "C", "C-", "D+", "D", "D-", "F"}) {
        EXPECT_TRUE(Grade::validGrade(grade)) << grade;
    }
    // This check is stricter than getMinMax(), which finds a band for "B+x" and "F-" although
    // neither is a valid grade.
    for (const char* text : {"", "a+", "E", "F-", "A+ ", " A", "AA", "B+x", "72"}) {
        EXPECT_FALSE(Grade::validGrade(text)) << '"' << text << '"';
    }
}

TEST(Grade, RandomStatStaysInsideTheBand)
{
    Rand::seed(21);
    struct Case {
        const char* grade;
        int low;
        int highest;
    };
    // The high end of a band is never drawn: C covers 73 to 77 but yields at most 76.
    const Case cases[] = {{"F", 45, 59}, {"A+", 97, 99}, {"C", 73, 76}, {"nonsense", 45, 99}};
    for (const auto& c : cases) {
        // Both start outside every band, so the first draw replaces them. With 2000 draws over at
        // most 55 values, both ends are practically certain to turn up, which lets the test demand
        // exact extremes.
        int seenLow = 1000;
        int seenHigh = -1;
        for (int draw = 0; draw < 2000; ++draw) {
            const int value = Grade::randomStat(c.grade);
            seenLow = std::min(seenLow, value);
            seenHigh = std::max(seenHigh, value);
        }
        EXPECT_EQ(seenLow, c.low) << c.grade;
        EXPECT_EQ(seenHigh, c.highest) << c.grade;
    }
}

TEST(Grade, RandomGradeKinds)
{
    Rand::seed(22);
    // The line between passing and failing lies between C+ and C. The 7 and 6 grades make up the
    // 13 that the All kind must produce.
    const std::vector<std::string> passing = {"A+", "A", "A-", "B+", "B", "B-", "C+"};
    const std::vector<std::string> failing = {"C", "C-", "D+", "D", "D-", "F"};
    std::vector<std::string> seenAll;
    for (int draw = 0; draw < 3000; ++draw) {
        const auto p = Grade::randomGrade(Grade::GradeType::Passing);
        EXPECT_NE(std::find(passing.begin(), passing.end(), p), passing.end()) << p;
        const auto f = Grade::randomGrade(Grade::GradeType::Failing);
        EXPECT_NE(std::find(failing.begin(), failing.end(), f), failing.end()) << f;
        const auto any = Grade::randomGrade(Grade::GradeType::All);
        EXPECT_TRUE(Grade::validGrade(any)) << any;
        if (std::find(seenAll.begin(), seenAll.end(), any) == seenAll.end()) {
            seenAll.push_back(any);
        }
    }
    EXPECT_EQ(seenAll.size(), 13u);
    // A kind outside the enum gives "F" instead of failing.
    EXPECT_EQ(Grade::randomGrade(static_cast<Grade::GradeType>(7)), "F");
}

TEST(Grade, PassingRandomStatIsAtLeastCPlus)
{
    Rand::seed(23);
    for (int draw = 0; draw < 2000; ++draw) {
        const int value = Grade::randomStat(Grade::GradeType::Passing);
        // 77 is the low end of C+, the weakest passing grade; 100 stays out of reach as the open
        // end of A+.
        EXPECT_GE(value, 77);
        EXPECT_LT(value, 100);
    }
}

TEST(Grade, NeighbouringGrades)
{
    using List = std::vector<std::string>;
    // The grade itself comes first, then one step out at a time with the lower neighbour before
    // the higher: B, then B- and B+, then C+ and A-.
    EXPECT_EQ(Grade::getGradeRanges("B", 2), (List{"B", "B-", "B+", "C+", "A-"}));
    // At the ends of the scale the missing side is skipped, so A+ has only a lower neighbour and F
    // only higher ones.
    EXPECT_EQ(Grade::getGradeRanges("A+", 1), (List{"A+", "A"}));
    EXPECT_EQ(Grade::getGradeRanges("F", 2), (List{"F", "D-", "D"}));
    EXPECT_EQ(Grade::getGradeRanges("C", 0), (List{"C"}));
    // A negative distance acts like 0.
    EXPECT_EQ(Grade::getGradeRanges("C", -3), (List{"C"}));
    EXPECT_EQ(Grade::getGradeRanges("c", 2), List{});
    // A huge distance stops at the ends of the scale and lists each of the 13 grades once.
    EXPECT_EQ(Grade::getGradeRanges("A", 1000000000).size(), 13u);
}

TEST(Grade, RandomNeighbourFallsBackToC)
{
    Rand::seed(24);
    EXPECT_EQ(Grade::getRandomGradeRange("not a grade", 3), "C");
    for (int draw = 0; draw < 500; ++draw) {
        const auto grade = Grade::getRandomGradeRange("B", 1);
        EXPECT_TRUE(grade == "B" || grade == "B-" || grade == "B+") << grade;
        const int value = Grade::getRandomRange("B", 1);
        // One step around B spans B- to B+, so the draw lies from 80 up to but not including 90.
        EXPECT_GE(value, 80);
        EXPECT_LT(value, 90);
        // An unknown grade falls back to the band of C, 73 up to but not including 77.
        const int fallback = Grade::getRandomRange("??", 1);
        EXPECT_GE(fallback, 73);
        EXPECT_LT(fallback, 77);
    }
}

TEST(Grade, PrestigeToStars)
{
    struct Case {
        int prestige;
        int stars;
    };
    // The star steps are at 66, 75, 80 and 93. Nothing falls below one star, not even -5.
    const Case cases[] = {{0, 1},  {65, 1}, {66, 2}, {74, 2}, {75, 3},  {79, 3},
                          {80, 4}, {92, 4}, {93, 5}, {99, 5}, {100, 5}, {-5, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Grade::prestigeToStars(c.prestige), c.stars) << c.prestige;
    }
}

TEST(SanityCheck, ClampsRatingsToTheScale)
{
    EXPECT_EQ(SanityCheck::grade(-3), 0);
    EXPECT_EQ(SanityCheck::grade(0), 0);
    EXPECT_EQ(SanityCheck::grade(57), 57);
    EXPECT_EQ(SanityCheck::grade(100), 100);
    EXPECT_EQ(SanityCheck::grade(104), 100);
}

} // namespace
} // namespace gd

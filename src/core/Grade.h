#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

// Letter grades "A+" to "F" and their value bands on the 0..100 rating scale.
class Grade {
public:
    // Which letters a random draw may give: any, the passing ones (C+ and up) or the rest.
    enum class GradeType { All = 0, Passing = 1, Failing = 2 };

    // The letter for a rating; below 45 is still "F" and above 100 still "A+".
    static std::string getLetterGrade(int val);

    // {low, high} of the letter's band, high excluded (except 100 for "A+"). Only a
    // two-character text is read with its modifier; anything unknown gives {45, 100}.
    static std::array<int, 2> getMinMax(std::string_view grade);

    // True only for one of the 13 letters exactly (case-sensitive).
    static bool validGrade(std::string_view grade);

    // The midpoint of getMinMax, half dropped: "A+" 98, "F" 52, unknown text 72.
    static int getValue(std::string_view grade);

    // Uniform rating in the letter's band; the high bound itself is never drawn.
    static int randomStat(std::string_view grade);

    // Uniform letter of the given kind; an unknown kind gives "F".
    static std::string randomGrade(GradeType type);

    // randomStat of a random letter of the given kind.
    static int randomStat(GradeType type);

    // The letter and its neighbours up to x steps away, nearest first, lower one before
    // upper one; empty for a text that is not a letter.
    static std::vector<std::string> getGradeRanges(std::string_view grade, int x);

    // A uniform pick of getGradeRanges(grade, x), or "C" when that is empty.
    static std::string getRandomGradeRange(std::string_view grade, int x);

    // A random rating in the band of getRandomGradeRange(grade, x).
    static int getRandomRange(std::string_view grade, int x);

    // Team prestige to 1..5 stars: below 66 one, 75 two, 80 three, 93 four, else five.
    static int prestigeToStars(int prestige);
    // The letter family of a rating truncated to a whole number, as a table column: 0 for
    // "A+"/"A"/"A-", 1 for B, 2 for C, 3 for D, 4 for "F". Values outside 0..100 (from a
    // hand-edited file) keep the letter of the nearer end; NaN counts as 0.
    static int letterBand(float rating);
};

// Guard for computed ratings.
class SanityCheck {
public:
    // The rating clamped to 0..100.
    static int grade(int val);
};

} // namespace gd

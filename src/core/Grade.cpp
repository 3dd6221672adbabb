/*
 * Converts between letter grades and numeric ratings, and draws random ones. Two parallel tables
 * carry the rules: a letter's index on the scale is also the index of its lower bound, so both
 * must keep the same length and order. Ratings become letters by searching the bounds from the
 * top, and letters become bands through getMinMax, on which the midpoint and the random ratings
 * rest. The range functions step along the scale by index instead of by rating.
 */
#include "core/Grade.h"

#include "core/Rand.h"

#include <algorithm>

namespace gd {

namespace {

// Lowest to highest; neighbouring grades are neighbours here.
constexpr std::array<std::string_view, 13> kScale = {
    "F", "D-", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};

// Lower bound of each band on kScale; a band ends where the next begins, "A+" at 100.
constexpr std::array<int, 13> kLowBounds = {45, 60, 63, 67, 70, 73, 77, 80, 83, 87, 90, 93, 97};

// Fallback band for unreadable text, spanning the whole scale from the bottom of "F" to the top of
// "A+".
constexpr std::array<int, 2> kAnyBand = {45, 100};

constexpr std::array<std::string_view, 7> kPassing = {"A+", "A", "A-", "B+", "B", "B-", "C+"};
constexpr std::array<std::string_view, 6> kFailing = {"C", "C-", "D+", "D", "D-", "F"};

// A uniform letter of a fixed list.
template <std::size_t N>
std::string pick(const std::array<std::string_view, N>& letters)
{
    // The upper bound of randInt is excluded, so passing N reaches the last letter without running
    // past it.
    return std::string(letters[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(N)))]);
}

// Index 9, "B+", gives {87, 90}; the last index has no successor and ends at 100.
std::array<int, 2> bandAt(std::size_t index)
{
    const int high = index + 1 < kLowBounds.size() ? kLowBounds[index + 1] : 100;
    return {kLowBounds[index], high};
}

// Position on kScale, or -1.
int scaleIndex(std::string_view grade)
{
    const auto it = std::find(kScale.begin(), kScale.end(), grade);
    return it == kScale.end() ? -1 : static_cast<int>(it - kScale.begin());
}

} // namespace

std::string Grade::getLetterGrade(int val)
{
    // Searches from the top, so the first bound reached wins: 88 fails 97, 93 and 90 and stops at
    // 87, "B+". Index 0 is left to the final return, which catches everything below 60 and keeps
    // the unsigned counter from wrapping.
    for (std::size_t k = kLowBounds.size() - 1; k > 0; --k) {
        if (val >= kLowBounds[k]) {
            return std::string(kScale[k]);
        }
    }
    return std::string(kScale[0]);
}

std::array<int, 2> Grade::getMinMax(std::string_view grade)
{
    if (grade.empty()) {
        return kAnyBand;
    }
    const char letter = grade[0];
    // "F" has no modified neighbours on the scale, so whatever follows the letter is ignored.
    if (letter == 'F') {
        return bandAt(0);
    }
    if (letter != 'D' && letter != 'C' && letter != 'B' && letter != 'A') {
        return kAnyBand;
    }
    // The plain letter sits in the middle of its three bands on the scale.
    const std::size_t plain = letter == 'D' ? 2 : letter == 'C' ? 5 : letter == 'B' ? 8 : 11;
    // "B-" steps from 8 to 7 and gives {80, 83}. Longer text such as "B--" skips both modifier
    // tests and gets the plain letter's band.
    if (grade.size() == 2 && grade[1] == '-') {
        return bandAt(plain - 1);
    }
    if (grade.size() == 2 && grade[1] == '+') {
        return bandAt(plain + 1);
    }
    return bandAt(plain);
}

bool Grade::validGrade(std::string_view grade)
{
    // Called for every grade field of every save line: decide by the characters directly.
    if (grade.empty() || grade.size() > 2) {
        return false;
    }
    const char letter = grade[0];
    if (grade.size() == 1) {
        return letter == 'A' || letter == 'B' || letter == 'C' || letter == 'D' || letter == 'F';
    }
    return (letter == 'A' || letter == 'B' || letter == 'C' || letter == 'D') &&
           (grade[1] == '+' || grade[1] == '-');
}

int Grade::getValue(std::string_view grade)
{
    const auto band = getMinMax(grade);
    // For "B+" this is (87 + 90) / 2 = 88.
    return (band[0] + band[1]) / 2;
}

int Grade::randomStat(std::string_view grade)
{
    const auto band = getMinMax(grade);
    return Rand::randInt(band[0], band[1]);
}

// The draw is even over letters, not ratings, so "F" with its 15-point band is as likely as a
// 3-point letter of the same list.
std::string Grade::randomGrade(GradeType type)
{
    switch (type) {
    case GradeType::All:
        return pick(kScale);
    case GradeType::Passing:
        return pick(kPassing);
    case GradeType::Failing:
        return pick(kFailing);
    }
    return "F";
}

int Grade::randomStat(GradeType type)
{
    return randomStat(randomGrade(type));
}

// For "A" and x = 2 the result is "A", "A-", "A+", "B+": past the top, only the lower neighbour is
// added. With x of 0 or less it is the letter alone.
std::vector<std::string> Grade::getGradeRanges(std::string_view grade, int x)
{
    std::vector<std::string> grades;
    const int p = scaleIndex(grade);
    if (p < 0) {
        return grades;
    }
    const int last = static_cast<int>(kScale.size()) - 1;
    grades.emplace_back(kScale[static_cast<std::size_t>(p)]);
    for (int k = 1; k <= x; ++k) {
        if (p - k >= 0) {
            grades.emplace_back(kScale[static_cast<std::size_t>(p - k)]);
        }
        if (p + k <= last) {
            grades.emplace_back(kScale[static_cast<std::size_t>(p + k)]);
        }
        if (p - k < 0 && p + k > last) {
            break; // the whole scale is in; a huge x adds nothing more
        }
    }
    return grades;
}

std::string Grade::getRandomGradeRange(std::string_view grade, int x)
{
    auto grades = getGradeRanges(grade, x);
    if (grades.empty()) {
        return "C";
    }
    // The choice is among the letters that exist, so near an end each gets a larger share: "F"
    // with x = 1 gives "F" or "D-", half the time each.
    return std::move(grades[static_cast<std::size_t>(
        Rand::randInt(0, static_cast<int>(grades.size())))]);
}

int Grade::getRandomRange(std::string_view grade, int x)
{
    return randomStat(getRandomGradeRange(grade, x));
}

int Grade::letterBand(float rating)
{
    // Bounded before the cast, because converting a float outside the range of int is undefined.
    // NaN fails both comparisons and stays 0. A rating of 79.9 becomes 79, "C+", column 2.
    int whole = 0;
    if (rating >= 100.0f)
        whole = 100;
    else if (rating > 0.0f)
        whole = static_cast<int>(rating);
    switch (getLetterGrade(whole).front()) {
    case 'A':
        return 0;
    case 'B':
        return 1;
    case 'C':
        return 2;
    case 'D':
        return 3;
    default:
        return 4;
    }
}

// These limits are separate from the letter bands; each one belongs to the higher group, so 79
// gives three stars and 80 gives four.
int Grade::prestigeToStars(int prestige)
{
    if (prestige < 66) {
        return 1;
    }
    if (prestige < 75) {
        return 2;
    }
    if (prestige < 80) {
        return 3;
    }
    if (prestige < 93) {
        return 4;
    }
    return 5;
}

int SanityCheck::grade(int val)
{
    return std::clamp(val, 0, 100);
}

} // namespace gd

#pragma once
// The small texts every card, row and table writes the same way: class years, records,
// per-game statistics and the first letter of a name. Pure functions, any thread.

#include <string>
#include <string_view>

namespace gd {

class Player;
class Record;

// The class year as list rows show it: "FR", "SO", "JR", "SR" for years 0 to 3, followed by
// " (RS)" when `redshirt` is above 0 (redshirting now, or a redshirt used); "" for a year
// outside 0 to 3.
std::string classYearShort(int year, int redshirt);
std::string classYearShort(const Player& player);

// The class year as the player card and the injury rows show it: "Freshman", "Sophmore"
// (sic), "Junior", "Senior", with " (RS)" as above; "" for a year outside 0 to 3.
std::string classYearLong(int year, int redshirt);
std::string classYearLong(const Player& player);

// A season record: wins "-" losses ("8-4").
std::string recordText(const Record& record);
// A season record with the conference record behind it: "8-4 (5-3)".
std::string recordText(const Record& season, const Record& conference);

// True for a poll rank inside the top 25 (1 to 25); 0 is a team not ranked yet.
bool inTop25(int nationalRank);
// The rank before a name where the poll shows it: "#" rank " " then the name for a top-25
// team ("#7 Oregon"), the name alone otherwise.
std::string rankedName(int nationalRank, std::string_view name);

// A season total per game played: total / games in single precision (divided by 1 when
// no game was played), written "{0:0.00}" by the shared formatter: 201 over 8 gives
// "25.13".
std::string perGame(int total, int games);
// perGame followed by " (" rank ")": "25.13 (4)".
std::string perGameWithRank(int total, int games, int rank);

// A name in capitals, as the roster cards show it: the letters a-z and the accented Latin
// letters (U+00E0..U+00FE, U+0100..U+017F) in their upper case; "ß" and every other
// character stay as they are, and bytes that are no UTF-8 pass through unchanged.
std::string upperCase(std::string_view text);

// The first character of a UTF-8 text with all its bytes ("É" of "École", not half of it);
// "" for an empty text or one that does not start with a whole UTF-8 character.
std::string firstCharacter(std::string_view text);

} // namespace gd

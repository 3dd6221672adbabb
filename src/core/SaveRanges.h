#pragma once
// What a number read from a save file may be. Each range holds every value a dynasty can
// reach, with wide room to spare, and is narrow enough that the sums and differences the
// game later makes of such values (season points, career records, rank gaps, Elo changes,
// a player's overall) stay far inside 32 bits. A value outside its range fails its line
// like any other bad line; a save the game wrote never holds one, so a good save reads
// exactly as before.

#include <cstddef>
#include <cstdint>

namespace gd::saveRange {

struct Ints {
    int low;
    int high;
    constexpr bool has(int value) const { return value >= low && value <= high; }
};

// NaN is outside every range.
struct Floats {
    float low;
    float high;
    constexpr bool has(float value) const { return value >= low && value <= high; }
};

// A line longer than any the game writes: a record's line stays within a few kilobytes
// (the longest, the user team's depth charts or a board of scouted prospects), ...
inline constexpr std::size_t maxLineBytes = 64 * 1024;
// ... but a line listing the whole league or class (the offseason progressions of every
// player, near a megabyte) may be longer.
inline constexpr std::size_t maxListLineBytes = 16 * 1024 * 1024;

// Season years; a dynasty starts in 2019 and gains one a year.
inline constexpr Ints season{0, 9999};
// The calendar: -5 to -1 the offseason, 0 the preseason, 1 to 16 the games, 17 the end.
inline constexpr Ints week{-5, 17};
// Ratings and grades: skills, potential, durability, stadium, academics, prestige letters.
inline constexpr Ints rating{0, 100};
// A 0-or-1 field that is not read as "any other value is true".
inline constexpr Ints flag{0, 1};
// National, conference and bowl ranks; 0 for none.
inline constexpr Ints rank{0, 10000};
// Things counted over a season or a career: games, wins, losses, titles, minutes,
// recruiting points.
inline constexpr Ints count{0, 1000000};
// The same, where a value may fall below zero: streaks, turnover margins, minutes overspent,
// Elo ratings.
inline constexpr Ints signedCount{-1000000, 1000000};
// Ages, career years and seasons left on a contract (a coach without a post counts below
// zero until he retires).
inline constexpr Ints years{-200, 200};
// Points of one quarter of a game (the fifth holds every overtime period) and overtime periods.
inline constexpr Ints quarterPoints{0, 1000};
// One value of a player's statistics for a game, a season or a career.
inline constexpr Ints statistic{-10000000, 10000000};
inline constexpr Floats statisticFloat{-10000000.0f, 10000000.0f};
// Program and coach prestige and job security: capped at the top, no floor in play, so the
// floor is one no losing run can reach.
inline constexpr Floats prestige{-100000.0f, 100.0f};
// A change of one rating in the offseason progression.
inline constexpr Ints ratingChange{-100, 100};
// The save-format number of the game-info file.
inline constexpr Ints version{0, 1000000};
// A save's time, in seconds since 1970: up to the end of the year 9999.
inline constexpr std::int64_t latestTimestamp = 253402300799;

} // namespace gd::saveRange

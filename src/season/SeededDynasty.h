#pragma once
// A repeatable dynasty on the default league, for screenshots and tests: the same seed,
// team and week always give the same league. `gridiron --dynasty-seed S` opens a scene on
// one, and tests/support/SeededDynasty.h keeps one per test program as a save; both call
// playSeededDynasty, so the window shows exactly what the tests check.
//
// The steps: Rand seeded (before anything draws), the default league loaded as at launch,
// a new dynasty with a generated coach at the team (createDefaultDynasty, not saved), then
// the calendar's own tasks (season/Calendar.h runTask, each as a job) until the week is
// reached, refusals handled as a user who plays on without the screens would
// (headlessCheckTask: at week 17 without a contract he takes an offer).

#include "season/Startup.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace gd {

class GameManager;

struct SeededDynasty {
    // The seed of Rand (any 64-bit value).
    std::uint64_t seed = 1;
    // Abbreviation of the user's team; "" gives the first league team.
    std::string team;
    // The calendar week to stop at: 0 (preseason, as created) to 17 (season over), or -5 to
    // -1 for the offseason steps after the first season.
    int week = 0;
    // Before each calendar step the user recruits as the headless user does
    // (season/HeadlessUser.h: scouting, targets, offers, visits, calls through the user's
    // own operations); off, his board stays as a new dynasty leaves it.
    bool userRecruits = false;
    // The save name the dynasty carries (it is not saved here).
    std::string saveName = "SeededDynasty";

    // The dynasty of `seed` at `week`, the user at `team` ("" the first league team).
    static SeededDynasty at(std::uint64_t seed, int week, std::string team = "")
    {
        SeededDynasty dynasty;
        dynasty.seed = seed;
        dynasty.week = week;
        dynasty.team = std::move(team);
        return dynasty;
    }
};

// True for the weeks a seeded dynasty can stop at: 0 to 17 and -5 to -1.
bool validSeededWeek(int week);

// A seed as the command lines take it (gridiron --dynasty-seed, gridiron-sim --seed): the
// whole text is a decimal number from 0 to 2^64-1. False, `out` untouched, otherwise.
bool parseSeed(std::string_view text, std::uint64_t& out);

// Makes the dynasty on the running registry `gm`, its jobs run through `runJob`. Main
// thread, with no other job running; the league that was loaded is replaced. False, with a
// log line naming the step, for an invalid week, an unknown team, a failed load or job, or
// a calendar step the game refuses (the dynasty then stands where it stopped).
bool playSeededDynasty(GameManager& gm, const SeededDynasty& dynasty, const JobRunner& runJob);

} // namespace gd

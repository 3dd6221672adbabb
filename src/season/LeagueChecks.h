#pragma once
// Invariants of a loaded league, for gridiron-sim and the tests: each returns one line per
// problem found, empty when everything holds.

#include <string>
#include <vector>

namespace gd {

class GameManager;

// Every team has a coach whose team is that team and every coach's team names him; every
// roster passes the chart check (with `rosterRequirements`: in the offseason the new
// redshirts leave charts short until the walk-ons arrive); every rostered player's team
// lists him and every roster uid is a player of that team; every player and coach has a
// face.
std::vector<std::string> checkLeague(GameManager& gm, bool rosterRequirements = true);

// The games of `season`: no team plays twice in a week, no pair meets twice in the regular
// season, conference mates never meet out of conference, and no league team has more than
// 12 regular-season games. Short schedules are counted by MatchupManager::missingGames.
std::vector<std::string> checkSchedule(GameManager& gm, int season);

// The season under way: no team plays twice in a week, every game of a week already
// simulated has a result, and every bowl names either nothing or a game of its own kind
// (the national championship in week 16, the others bowls of week 15) of this season.
std::vector<std::string> checkSeason(GameManager& gm);

// A season played to week 17: every game of weeks 1 to 16 has a result; each conference
// with a title game played exactly one in week 14 between two of its teams; week 15 held
// one game for every bowl but the final, the two semifinals among them; week 16 held the
// one national championship, whose winner is ranked first.
std::vector<std::string> checkSeasonComplete(GameManager& gm);

} // namespace gd

#pragma once
// A new dynasty on the default league without the new-dynasty screen, for gridiron-sim
// and the tests: an existing coach becomes the user's, and the first season is set up.

#include <string>

namespace gd {

class GameManager;

// Makes the coach of the team with abbreviation `teamAbbreviation` (the first league team
// when "") the user's, names the save `saveName` and sets up season 2019 at week 0 with its
// schedule. Call on the default league, inside a job or while none runs. False, with a log
// line and nothing changed, for an unknown team or one without a coach.
bool startQuickDynasty(GameManager& gm, const std::string& saveName, const std::string& teamAbbreviation = "");

} // namespace gd

#pragma once
// The conference entries of the screens' filters: the league conferences that play
// conference games (neither the lower division nor the independents), the ones that hand
// out conference awards and have standings. One place builds the list so that every
// filter offers the same conferences; a screen puts its own entries ("League") around it.
//
//   std::vector<std::string> entries = {"League"};
//   std::ranges::copy(leagueConferences(gm, EntryOrder::ByName), std::back_inserter(entries));
//
// Main thread (reads the conference manager).

#include <string>
#include <vector>

namespace gd {

class GameManager;

enum class EntryOrder {
    Registry, // the conference manager's order (the conferences file)
    ByName,   // the culture-aware text order of the abbreviations (pf::compareText)
};

// The abbreviations; empty without a conference manager.
std::vector<std::string> leagueConferences(const GameManager& gm, EntryOrder order);

} // namespace gd

#pragma once
// The conference entries of the screens' filters. One place builds them so that every
// filter offers the same conferences in the same order; a screen chooses which
// conferences, and the entries ("All", "Top 25", "League") that come before them.
//
//   // "All", "Top 25", then the top division with the independents, by name:
//   auto entries = conferenceEntries(gm, ConferenceSet::TopDivision, {"All", "Top 25"});
//   // every conference, the lower division included:
//   auto every = conferenceEntries(gm, ConferenceSet::All);
//   // the conferences with standings and conference awards, in the conferences file's order:
//   auto league = leagueConferences(gm, EntryOrder::Registry);
//
// Main thread (reads the conference manager).

#include <initializer_list>
#include <string>
#include <vector>

namespace gd {

class GameManager;

enum class EntryOrder {
    Registry, // the conference manager's order (the conferences file)
    ByName,   // the culture-aware text order of the abbreviations (pf::compareText)
};

// Which conferences a filter offers.
enum class ConferenceSet {
    All,                 // every conference, the lower division included
    TopDivision,         // the top division, the independents included
    TopDivisionNoIndependents, // the top division's conferences that play conference games
};

// `leading` followed by the abbreviations of `set` in `order`; only `leading` without a
// conference manager.
std::vector<std::string> conferenceEntries(const GameManager& gm, ConferenceSet set,
                                           std::initializer_list<std::string> leading = {},
                                           EntryOrder order = EntryOrder::ByName);

// The conferences that play conference games (neither the lower division nor the
// independents): the ones that hand out conference awards and have standings. Empty
// without a conference manager.
std::vector<std::string> leagueConferences(const GameManager& gm, EntryOrder order);

} // namespace gd

#pragma once
// The team orders of the rankings and standings screens: one comparer per column key,
// the record order they share, and the column toggle (a first tap sorts a column in its
// order, a second tap on the same column shows the whole list reversed, a third sorts it
// again). Every comparer is a strict weak order; the sorts are not stable, so equal teams
// may come in any order. Pure functions over the teams, any thread.

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class Record;
class Team;

// Whether team a (record `a`, national rank `rankA`) comes before team b in the record
// order: a team with games before one without; then the higher win fraction (wins over
// games in single precision), more wins, fewer losses; national rank decides the rest,
// and alone between two teams without games.
bool recordBefore(const Record& a, int rankA, const Record& b, int rankB);

// A comparer: true when `a` comes before `b`.
using TeamLess = bool (*)(const Team& a, const Team& b);

// The rankings table's keys: "Team" (name, culture-aware), "PF" (most points first),
// "PA" (fewest first), "Trend" (lastNationalRank - nationalRank, biggest climb first),
// "Record" (season record order); ties by national rank. "Rank" and any other key:
// national rank.
TeamLess rankingOrder(std::string_view key);

// The standings' keys: "Team", "Standing" (confRank), "ConferenceRecord",
// "OverallRecord", "ConferencePF", "ConferencePA", "OverallPF", "OverallPA"; ties by
// national rank. "Rank" and any other key: national rank.
TeamLess standingsOrder(std::string_view key);

// Sorts `teams` by `less`, then reverses the whole list unless `ascending`.
void sortTeams(std::vector<Team*>& teams, TeamLess less, bool ascending);

// The column toggle of a sortable list: the current key ("" before the first sort) and
// direction.
struct SortToggle {
    std::string sortType;
    bool sortAsc = true;

    // The direction a tap on `key` asks for: descending only when `key` is the current
    // key sorted ascending.
    bool ascendingFor(std::string_view key) const { return !(key == sortType && sortAsc); }
    void set(std::string_view key, bool ascending)
    {
        sortType = std::string(key);
        sortAsc = ascending;
    }
};

} // namespace gd

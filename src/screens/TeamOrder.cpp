/*
 * Supplies the comparers behind the table columns. rankingOrder and standingsOrder turn a column
 * key into a plain function pointer, which sortTeams applies to a list of team pointers. Both
 * record columns go through recordBefore and so share one key, built by recordKey.
 */
#include "screens/TeamOrder.h"

#include "league/Record.h"
#include "league/Team.h"
#include "platform/TextCompare.h"

#include <algorithm>
#include <tuple>

namespace gd {
namespace {

// The record order as one lexicographic key, smallest first, so that it is a strict weak
// order: teams without games share (1, 0, 0, 0) and go by rank behind every team with one.
auto recordKey(const Record& r, int rank)
{
    const int games = r.wins + r.losses;
    // Leaving before the division avoids 0/0, whose NaN would break the ordering. Both returns
    // must build the same tuple type, hence 0.0f.
    if (games <= 0)
        return std::tuple(1, 0.0f, 0, 0, rank);
    const float fraction = static_cast<float>(r.wins) / static_cast<float>(games);
    // Fraction and wins are negated so that smaller means better. 9-3 gives (0, -0.75, -9, 3) and
    // precedes 6-2 with (0, -0.75, -6, 2): the fractions tie and more wins decide. Losses separate
    // winless teams, 0-1 before 0-2.
    return std::tuple(0, -fraction, -r.wins, r.losses, rank);
}

bool byRank(const Team& a, const Team& b)
{
    return a.nationalRank < b.nationalRank;
}

bool byName(const Team& a, const Team& b)
{
    return pf::compareText(a.name, b.name) < 0;
}

// `value` ascending (or descending), then national rank.
template <int Team::*Value, bool Ascending>
bool byValue(const Team& a, const Team& b)
{
    // Member and direction are template arguments, so each instantiation is a captureless function
    // that fits TeamLess.
    if (a.*Value != b.*Value)
        return Ascending ? a.*Value < b.*Value : b.*Value < a.*Value;
    return a.nationalRank < b.nationalRank;
}

bool byTrend(const Team& a, const Team& b)
{
    // A positive difference is a climb: from 20 to 14 gives 6, ahead of 10 to 12 with -2.
    const int da = a.lastNationalRank - a.nationalRank;
    const int db = b.lastNationalRank - b.nationalRank;
    if (da != db)
        return db < da;
    return a.nationalRank < b.nationalRank;
}

bool bySeasonRecord(const Team& a, const Team& b)
{
    return recordBefore(a.seasonRecord, a.nationalRank, b.seasonRecord, b.nationalRank);
}

bool byConferenceRecord(const Team& a, const Team& b)
{
    return recordBefore(a.conferenceRecord, a.nationalRank, b.conferenceRecord, b.nationalRank);
}

} // namespace

bool recordBefore(const Record& a, int rankA, const Record& b, int rankB)
{
    return recordKey(a, rankA) < recordKey(b, rankB);
}

TeamLess rankingOrder(std::string_view key)
{
    if (key == "Team")
        return byName;
    if (key == "PF")
        return byValue<&Team::overallPF, false>;
    if (key == "PA")
        return byValue<&Team::overallPA, true>;
    if (key == "Trend")
        return byTrend;
    if (key == "Record")
        return bySeasonRecord;
    return byRank;
}

TeamLess standingsOrder(std::string_view key)
{
    if (key == "Team")
        return byName;
    if (key == "Standing")
        return byValue<&Team::confRank, true>;
    if (key == "ConferenceRecord")
        return byConferenceRecord;
    if (key == "OverallRecord")
        return bySeasonRecord;
    if (key == "ConferencePF")
        return byValue<&Team::conferencePF, false>;
    if (key == "ConferencePA")
        return byValue<&Team::conferencePA, true>;
    if (key == "OverallPF")
        return byValue<&Team::overallPF, false>;
    if (key == "OverallPA")
        return byValue<&Team::overallPA, true>;
    return byRank;
}

void sortTeams(std::vector<Team*>& teams, TeamLess less, bool ascending)
{
    std::sort(teams.begin(), teams.end(), [less](const Team* a, const Team* b) { return less(*a, *b); });
    // Reversing the sorted list also reverses the tie-break: two teams level on points and ranked
    // 3 and 8 then show as 8, 3.
    if (!ascending)
        std::reverse(teams.begin(), teams.end());
}

} // namespace gd

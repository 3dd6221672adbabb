/*
 * Turns a team's season totals and ranks into texts and writes each to the "Stat" child of its
 * line. Both public functions go through writeLine, so filling and clearing reach the same nodes.
 */
#include "prompts/TeamStatLines.h"

#include "core/Numbers.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace gd {
namespace {

void writeLine(pf::Node& lines, std::string_view line, std::string text)
{
    setTextAt(lines, std::string(line) + "/Stat", std::move(text));
}

// Must name the same lines as writeTeamStatLines: one written there but absent here would keep its
// old text after clearTeamStatLines.
constexpr const char* lineNames[] = {"Rank",    "PF",     "PA",       "Streak",   "OffYrd",  "PassYrd",
                                     "RushYrd", "DefYrd", "DPassYrd", "DRushYrd", "TurnDiff"};

// An empty value still gets its rank: a streak of 0 with rank 5 reads " (5)".
std::string withRank(std::string value, int rank)
{
    return value + " (" + formatInt(rank) + ")";
}

} // namespace

void writeTeamStatLines(pf::Node& lines, const Team& team, int rank)
{
    const TeamStat& s = team.teamStats;
    const int g = s.games;
    std::string streak;
    // The sign picks the letter and the size is shown without it: -2 gives "2 L". Widening before
    // llabs keeps the lowest int from overflowing.
    if (s.streak > 0)
        streak = formatInt(s.streak) + " W";
    else if (s.streak < 0)
        streak = formatInt(std::llabs(static_cast<long long>(s.streak))) + " L";

    writeLine(lines, "Rank", "#" + formatInt(rank));
    writeLine(lines, "PF", perGameWithRank(s.pf, g, s.pfRank));
    writeLine(lines, "PA", perGameWithRank(s.pa, g, s.paRank));
    writeLine(lines, "Streak", withRank(streak, s.streakRank));
    writeLine(lines, "OffYrd", perGameWithRank(s.offYrd, g, s.offYrdRank));
    writeLine(lines, "PassYrd", perGameWithRank(s.offPassYrd, g, s.offPassYrdRank));
    writeLine(lines, "RushYrd", perGameWithRank(s.offRushYrd, g, s.offRushYrdRank));
    writeLine(lines, "DefYrd", perGameWithRank(s.defYrd, g, s.defYrdRank));
    writeLine(lines, "DPassYrd", perGameWithRank(s.defPassYrd, g, s.defPassYrdRank));
    writeLine(lines, "DRushYrd", perGameWithRank(s.defRushYrd, g, s.defRushYrdRank));
    writeLine(lines, "TurnDiff", withRank(formatInt(s.turnDiff), s.turnDiffRank));
}

void clearTeamStatLines(pf::Node& lines)
{
    for (const char* line : lineNames)
        writeLine(lines, line, "");
}

} // namespace gd

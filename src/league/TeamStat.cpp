/*
 * Adds up a team's season game by game and turns the totals into one bracketed text field and
 * back. The text has no labels: output, the format in load and the target list in load must agree
 * on the order of the nine values, so change all three together. load checks every value before it
 * assigns one, so rejected text leaves the totals as they were.
 */
#include "league/TeamStat.h"

#include "core/Numbers.h"
#include "core/SaveRanges.h"
#include "core/StringParser.h"
#include "league/PlayerStat.h"

#include <vector>

namespace gd {

namespace {

int passingYards(const PlayerStat& line)
{
    return line.passing ? line.passing->yds : 0;
}

int rushingYards(const PlayerStat& line)
{
    return line.rushing ? line.rushing->yds : 0;
}

// Fumbles plus interceptions thrown.
int turnovers(const PlayerStat& line)
{
    return (line.general ? line.general->fum : 0) +
           (line.passing ? line.passing->interception : 0);
}

} // namespace

void TeamStat::reset()
{
    // The assignment below overwrites the whole object, so both values must be set aside first.
    const int keptStreak = streak;
    const int keptStreakRank = streakRank;
    *this = TeamStat();
    streak = keptStreak;
    streakRank = keptStreakRank;
}

void TeamStat::addStats(int usScore, int themScore, const PlayerStat& us,
                        const PlayerStat& opponent)
{
    games += 1;
    pf += usScore;
    pa += themScore;

    offPassYrd += passingYards(us);
    offRushYrd += rushingYards(us);
    offYrd += passingYards(us) + rushingYards(us);

    defPassYrd += passingYards(opponent);
    defRushYrd += rushingYards(opponent);
    defYrd += passingYards(opponent) + rushingYards(opponent);

    // If the opponent lost the ball 3 times and this team once, the margin grows by 2.
    turnDiff += turnovers(opponent) - turnovers(us);

    if (usScore > themScore) {
        // A result against the current run starts a new one at 1 or -1: after -3, a win gives 1
        // and the next win 2.
        streak = streak <= 0 ? 1 : streak + 1;
    } else {
        streak = streak >= 0 ? -1 : streak - 1;
    }
}

std::string TeamStat::output() const
{
    std::string text = "[";
    for (const int value :
         {games, offYrd, offPassYrd, offRushYrd, defYrd, defPassYrd, defRushYrd, turnDiff, streak}) {
        // Only the bracket is there before the first value, so dots go between values and not in
        // front.
        if (text.size() > 1) {
            text += '.';
        }
        text += formatInt(value);
    }
    text += ']';
    return text;
}

bool TeamStat::load(std::string_view /*teamID*/, std::string_view text)
{
    // The length test must come first: front and back need a character, and size - 2 would wrap
    // round on shorter text.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        return false;
    }
    std::vector<StringParser::Val> values;
    if (!StringParser::readLine(text.substr(1, text.size() - 2), '.',
                                "%i.%i.%i.%i.%i.%i.%i.%i.%i", values)) {
        return false;
    }
    // Games are counted; yards, the turnover margin and the streak (which runs on across
    // seasons) may fall below zero. A week's game adds to each.
    if (!saveRange::count.has(values[0].i)) {
        return false;
    }
    for (std::size_t k = 1; k < values.size(); ++k) {
        if (!saveRange::signedCount.has(values[k].i)) {
            return false;
        }
    }
    int* const targets[] = {&games,      &offYrd,     &offPassYrd, &offRushYrd, &defYrd,
                            &defPassYrd, &defRushYrd, &turnDiff,   &streak};
    for (std::size_t k = 0; k < values.size(); ++k) {
        *targets[k] = values[k].i;
    }
    return true;
}

} // namespace gd

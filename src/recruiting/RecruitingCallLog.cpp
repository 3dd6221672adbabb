/*
 * Records one call to a prospect and turns it into a line of text and back. addCall keeps the
 * total in step with the list, while load takes the total from the line.
 */
#include "recruiting/RecruitingCallLog.h"

#include "core/Numbers.h"
#include "core/SaveRanges.h"
#include "core/Split.h"
#include "core/StringParser.h"

namespace gd {

void RecruitingCallLog::addCall(int category, int time)
{
    allocation.emplace_back(category, time);
    totalTime += time;
}

std::string RecruitingCallLog::outputAllocation() const
{
    std::string text;
    for (const CallAllocation& call : allocation) {
        if (!text.empty()) {
            text += '|';
        }
        text += formatInt(call.category) + '_' + formatInt(call.time);
    }
    return text;
}

// Topic 0 for 20 minutes and topic 3 for 10 in week 5 give the uid followed by ".5.30.0_20|3_10".
std::string RecruitingCallLog::output() const
{
    return playerID + '.' + formatInt(week) + '.' + formatInt(totalTime) + '.' + outputAllocation();
}

bool RecruitingCallLog::load(std::string_view line)
{
    thread_local std::vector<StringParser::Val> values;
    if (!StringParser::readLine(line, '.', "%s.%i.%i.%s", values) || values[0].s.empty() ||
        !saveRange::week.has(values[1].i) || !saveRange::count.has(values[2].i)) {
        return false;
    }
    std::vector<CallAllocation> calls;
    for (const std::string_view item : split(values[3].s, '|')) {
        if (item.empty()) {
            continue;
        }
        // The items need a buffer of their own, because the values of the outer line are still
        // read after the loop.
        thread_local std::vector<StringParser::Val> parts;
        if (!StringParser::readLine(item, '_', "%i_%i", parts) || parts[0].i < 0 || parts[0].i > 6 ||
            !saveRange::count.has(parts[1].i)) {
            return false;
        }
        calls.emplace_back(parts[0].i, parts[1].i);
    }
    playerID = values[0].s;
    week = values[1].i;
    totalTime = values[2].i;
    allocation = std::move(calls);
    return true;
}

} // namespace gd

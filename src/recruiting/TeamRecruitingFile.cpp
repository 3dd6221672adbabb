// The team line of the recruiting file:
// uid,minutes,[states],[prospect|level...],[targets],calls
// e.g. "Ab3xK9,540,[TX.OK.LA],[Qw7Er2|1.Zx8Cv4|0],[Qw7Er2.Zx8Cv4],Qw7Er2.45.0/3".
#include "recruiting/TeamRecruiting.h"

#include "core/Numbers.h"
#include "core/SaveRanges.h"
#include "core/Split.h"
#include "core/StringParser.h"
#include "platform/Log.h"

namespace gd {

namespace {

// The callback chooses what is written for each item, so one helper serves a set of ids, a map of
// Scouting objects and a plain vector. The dot goes in front of each item but the first, and an
// empty collection still gives "[]", which keeps the field in its place on the line.
template <class Items, class Text>
std::string bracketList(const Items& items, Text text)
{
    std::string field = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            field += '.';
        }
        first = false;
        field += text(item);
    }
    field += ']';
    return field;
}

} // namespace

std::string Scouting::output() const
{
    return playerID + '|' + formatInt(level);
}

bool Scouting::load(std::string_view item)
{
    // This buffer is separate from the one in TeamRecruiting::load, which is still walking its own
    // values while it calls this method for each item.
    thread_local std::vector<StringParser::Val> values;
    // The match is tested first, because the values may only be indexed once the item has the
    // right shape.
    if (!StringParser::readLine(item, '|', "%s|%i", values) || values[0].s.empty() || values[1].i < 0 ||
        values[1].i > 2) {
        return false;
    }
    playerID = values[0].s;
    level = values[1].i;
    return true;
}

std::string RecruitCallInfo::outputCategories() const
{
    std::string text;
    for (const int topic : categories) {
        if (!text.empty()) {
            text += '/';
        }
        text += formatInt(topic);
    }
    return text;
}

std::string RecruitCallInfo::output() const
{
    return playerID + '.' + formatInt(timeSpent) + '.' + outputCategories();
}

bool RecruitCallInfo::load(std::string_view item)
{
    // The same item shape as a prospect's points entry: uid, a number, topics.
    RecruitPoints read;
    // Parsing goes into a local entry first, so a bad item leaves this call as it was.
    if (!read.load(item)) {
        return false;
    }
    playerID = std::move(read.uid);
    timeSpent = read.points;
    categories = std::move(read.categories);
    return true;
}

std::string TeamRecruiting::outputCalls() const
{
    std::string text;
    // Calls are parted by "|" because "." and "/" are already used inside a call: two of them read
    // "Qw7Er2.45.0/3|Zx8Cv4.30.1".
    for (const auto& [uid, call] : weeklyCalls) {
        if (!text.empty()) {
            text += '|';
        }
        text += call.output();
    }
    return text;
}

std::string TeamRecruiting::output() const
{
    std::string line = teamID;
    line += ',';
    line += formatInt(timeRemaining);
    line += ',';
    line += bracketList(statesScouted, [](const std::string& state) { return state; });
    line += ',';
    line += bracketList(scouting, [](const auto& entry) { return entry.second.output(); });
    line += ',';
    line += bracketList(targetBoard, [](const std::string& uid) { return uid; });
    line += ',';
    line += outputCalls();
    return line;
}

bool TeamRecruiting::load(std::string_view line)
{
    thread_local std::vector<StringParser::Val> values;
    // Minutes left this week may run below zero.
    if (!StringParser::readLine(line, "%s,%i,%ls,%ls,%ls,%s", values) || !saveRange::signedCount.has(values[1].i)) {
        return false;
    }
    // The line is read into a fresh board that replaces this one only at the end, which is why the
    // early returns change nothing. The replacement also empties the commitments, points, offers
    // and visits, so their rebuild from the prospects has to come after this load.
    TeamRecruiting read;
    read.teamID = values[0].s;
    read.timeRemaining = values[1].i;
    for (const std::string& state : *values[2].ls) {
        if (!state.empty()) {
            read.statesScouted.insert(state);
        }
    }
    for (const std::string& item : *values[3].ls) {
        Scouting scout;
        if (!scout.load(item)) {
            pf::log(line);
            return false;
        }
        // The uid is copied out before the move, since the same call needs it as the key while the
        // entry is being given away. A prospect listed twice keeps his later entry.
        const std::string uid = scout.playerID;
        read.scouting.insert_or_assign(uid, std::move(scout));
    }
    for (const std::string& uid : *values[4].ls) {
        if (!uid.empty()) {
            read.targetBoard.push_back(uid);
        }
    }
    for (const std::string_view item : split(values[5].s, '|')) {
        if (item.empty()) {
            continue;
        }
        RecruitCallInfo call;
        // A second call to the same prospect rejects the whole line, unlike a repeated scouting
        // item, which replaces the earlier one.
        if (!call.load(item) || read.weeklyCalls.contains(call.playerID)) {
            return false;
        }
        const std::string uid = call.playerID;
        read.weeklyCalls.emplace(uid, std::move(call));
    }
    if (read.teamID.empty()) {
        return false;
    }
    *this = std::move(read);
    return true;
}

} // namespace gd

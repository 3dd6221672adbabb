// The recruit line of the recruiting file and the items inside it:
// uid,skill,skill,skill,stars,committed,interests,points,offers,visits,commitWeek
// e.g. "Qw7Er2,2.1,0.2,8.3,4,,0.3|1.0|2.4|3.2|4.1|5.0|6.2,Ab3xK9.1412.0/3|Mn5Bv1.180.,Ab3xK9,Ab3xK9.6,-1".
#include "recruiting/Recruit.h"

#include "core/Numbers.h"
#include "core/SaveRanges.h"
#include "core/Split.h"
#include "core/StringParser.h"
#include "platform/Log.h"

namespace gd {

namespace {

constexpr int kTopicCount = static_cast<int>(Recruit::topics.size());
constexpr int kInterestLevels = static_cast<int>(Recruit::interestHelper.size());

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Two integers "a.b".
bool readPair(std::string_view item, int& first, int& second)
{
    // The buffer is kept per thread, so a long list of items reuses its storage. The values are
    // copied out before the next call overwrites them.
    thread_local std::vector<StringParser::Val> values;
    if (!StringParser::readLine(item, '.', "%i.%i", values)) {
        return false;
    }
    first = values[0].i;
    second = values[1].i;
    return true;
}

// Topics "1/4/0" into `topics`; false for an item that is not a topic number.
bool readTopics(std::string_view field, TopicSet& topics)
{
    // Cleared first, then filled piece by piece, so a bad item leaves the set half filled.
    // RecruitPoints::load therefore passes a local set and takes it over only on success.
    topics.clear();
    for (const std::string_view item : split(field, '/')) {
        // An empty field means no topics, not an error; a stray slash is passed over in the same
        // way.
        if (item.empty()) {
            continue;
        }
        std::int32_t topic = 0;
        if (!parseInt(item, topic) || !inRange(topic, 0, kTopicCount - 1)) {
            return false;
        }
        topics.insert(topic);
    }
    return true;
}

// Writes the set in its own iteration order with a slash between topics, the form readTopics
// accepts. An empty set gives an empty string.
std::string joinTopics(const TopicSet& topics)
{
    std::string text;
    for (const int topic : topics) {
        if (!text.empty()) {
            text += '/';
        }
        text += formatInt(topic);
    }
    return text;
}

} // namespace

std::string RecruitInterest::output() const
{
    return formatInt(category) + '.' + formatInt(interest);
}

// Reads into locals and checks both numbers against the sizes of the Recruit tables before it
// assigns, so a refused item changes neither field. The checks run left to right, so the range
// tests only see numbers that were really read.
bool RecruitInterest::load(std::string_view item)
{
    int topic = 0;
    int level = 0;
    if (!readPair(item, topic, level) || !inRange(topic, 0, kTopicCount - 1) ||
        !inRange(level, 0, kInterestLevels - 1)) {
        return false;
    }
    category = topic;
    interest = level;
    return true;
}

std::string RecruitSkill::output() const
{
    return formatInt(category) + '.' + formatInt(range);
}

bool RecruitSkill::load(std::string_view item)
{
    int skill = 0;
    int band = 0;
    // Skills run from 0 to 15 and bands from 0 to 4, so "8.3" is accepted while "16.3" and "8.5"
    // are refused.
    if (!readPair(item, skill, band) || !inRange(skill, 0, 15) || !inRange(band, 0, 4)) {
        return false;
    }
    category = skill;
    range = band;
    // The item carries only the skill and its band, so an exact score held before the load is not
    // kept but set to 0.
    actualScore = 0;
    return true;
}

std::string RecruitPoints::outputCategories() const
{
    return joinTopics(categories);
}

// With points 1412 and topics 0 and 3 the item ends in ".1412.0/3". Without topics the last dot is
// still written, because load expects three parts.
std::string RecruitPoints::output() const
{
    return uid + '.' + formatInt(points) + '.' + outputCategories();
}

bool RecruitPoints::load(std::string_view item)
{
    thread_local std::vector<StringParser::Val> values;
    // The format test must come first: the values may be indexed only once the item is known to
    // have its three parts.
    if (!StringParser::readLine(item, '.', "%s.%i.%s", values) || values[0].s.empty() ||
        !saveRange::count.has(values[1].i)) {
        return false;
    }
    TopicSet topics;
    if (!readTopics(values[2].s, topics)) {
        return false;
    }
    uid = values[0].s;
    points = values[1].i;
    // The fields are assigned only after every part has passed, so a bad topic list leaves the uid
    // and points as they were.
    categories = std::move(topics);
    return true;
}

std::string Visit::output() const
{
    return uid + '.' + formatInt(week);
}

// Checks the form of the item and that a host is named. The range of the week and the
// one-visit-per-week rule are left to Recruit::loadVisits, which sees the whole list.
bool Visit::load(std::string_view item)
{
    thread_local std::vector<StringParser::Val> values;
    if (!StringParser::readLine(item, '.', "%s.%i", values) || values[0].s.empty()) {
        return false;
    }
    uid = values[0].s;
    week = values[1].i;
    return true;
}

// Keeps the list order, which load depends on: the item at position k must name topic k.
std::string Recruit::outputInterests() const
{
    std::string text;
    for (const RecruitInterest& interest : interests) {
        if (!text.empty()) {
            text += '|';
        }
        text += interest.output();
    }
    return text;
}

// The map key is not written. Each item takes the team from entry.uid, and load makes the key from
// it again, so key and uid must stay equal.
std::string Recruit::outputPoints() const
{
    std::string text;
    for (const auto& [team, entry] : recruitPoints) {
        if (!text.empty()) {
            text += '|';
        }
        text += entry.output();
    }
    return text;
}

// Team uids are joined by dots here, not by the bars of the other lists, so loadScholarships has
// to split at the dot too.
std::string Recruit::outputScholarships() const
{
    std::string text;
    for (const std::string& team : scholarships) {
        if (!text.empty()) {
            text += '.';
        }
        text += team;
    }
    return text;
}

std::string Recruit::outputVisits() const
{
    std::string text;
    for (const auto& [week, visit] : visits) {
        if (!text.empty()) {
            text += '|';
        }
        text += visit.output();
    }
    return text;
}

// Cannot fail: every non-empty piece is taken as a team uid. Whether such a team has a board is
// checked later, when RecruitingManager::load links the prospects to the boards.
void Recruit::loadScholarships(std::string_view field)
{
    scholarships.clear();
    for (const std::string_view team : split(field, '.')) {
        if (!team.empty()) {
            scholarships.insert(std::string(team));
        }
    }
}

// Replaces the visits as it reads and may stop halfway, so on false the list is incomplete.
// Recruit::load calls it on its working copy, which is then thrown away.
bool Recruit::loadVisits(std::string_view field)
{
    visits.clear();
    for (const std::string_view item : split(field, '|')) {
        if (item.empty()) {
            continue;
        }
        Visit visit;
        // The visit must be read before its week can be tested. The week is the map key, so two
        // visits in week 6 make the whole line fail.
        if (!visit.load(item) || !inRange(visit.week, 1, LAST_VISIT_WEEK) || visits.contains(visit.week)) {
            return false;
        }
        visits.emplace(visit.week, std::move(visit));
    }
    return true;
}

std::string Recruit::output() const
{
    std::string line = playerID;
    for (std::size_t k = 0; k < 3; ++k) {
        line += ',';
        // Always writes three skills, filling up with default ones, because load counts on eleven
        // fields in fixed places.
        line += k < skills.size() ? skills[k].output() : RecruitSkill().output();
    }
    line += ',';
    line += formatInt(stars);
    line += ',';
    line += committed;
    line += ',';
    line += outputInterests();
    line += ',';
    line += outputPoints();
    line += ',';
    line += outputScholarships();
    line += ',';
    line += outputVisits();
    line += ',';
    line += formatInt(commitWeek);
    return line;
}

bool Recruit::load(std::string_view line)
{
    thread_local std::vector<StringParser::Val> values;
    if (!StringParser::readLine(line, "%s,%s,%s,%s,%i,%s,%s,%s,%s,%s,%i", values)) {
        return false;
    }
    // Everything is read into a fresh record first, so a bad item leaves this one alone.
    Recruit read(*this);
    read.playerID = values[0].s;
    read.skills.assign(3, RecruitSkill());
    for (std::size_t k = 0; k < 3; ++k) {
        // Fields 1 to 3 of the line are the skills, so skill k sits at index 1 + k.
        if (!read.skills[k].load(values[1 + k].s)) {
            pf::log(line);
            return false;
        }
    }
    read.stars = values[4].i;
    read.committed = values[5].s;
    read.commitWeek = values[10].i;
    // The commitment and its week go together; stars index the star tables.
    if (!inRange(read.stars, 1, 5) || read.committed.empty() != (read.commitWeek == -1) ||
        !saveRange::week.has(read.commitWeek)) {
        // A team with week -1 is refused, and so is an empty team with week 6.
        return false;
    }
    read.interests.clear();
    for (const std::string_view item : split(values[6].s, '|')) {
        if (item.empty()) {
            continue;
        }
        RecruitInterest interest;
        // The number of interests read so far is the only topic accepted next, so the third item
        // must start with "2.". This rules out gaps, repeats and a changed order in one test.
        if (!interest.load(item) || interest.category != static_cast<int>(read.interests.size())) {
            return false;
        }
        read.interests.push_back(interest);
    }
    // The pitch reads topic k at list position k: all seven, in topic order.
    if (read.interests.size() != topics.size()) {
        return false;
    }
    read.recruitPoints.clear();
    for (const std::string_view item : split(values[7].s, '|')) {
        if (item.empty()) {
            continue;
        }
        RecruitPoints entry;
        // A second entry for the same team is refused, not added to the first.
        if (!entry.load(item) || read.recruitPoints.contains(entry.uid)) {
            return false;
        }
        // The key is copied before the entry is moved, since the move may empty entry.uid before
        // the map has used it.
        const std::string team = entry.uid;
        read.recruitPoints.emplace(team, std::move(entry));
    }
    // The top ten is not in the line. It follows from the points, so it is rebuilt once all of
    // them are in.
    read.updateTop10();
    read.loadScholarships(values[8].s);
    if (!read.loadVisits(values[9].s)) {
        return false;
    }
    *this = std::move(read);
    return true;
}

} // namespace gd

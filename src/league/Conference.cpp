/*
 * Holds the league's conferences, keyed by abbreviation, and converts them to and from one text
 * line each. A line is checked by Conference::load, and the manager then stores the result under
 * its abbreviation, keeping file order. Conference objects belong to the manager, so the pointers
 * returned by lookups end with clearConferences, start or loadDefault.
 */
#include "league/Conference.h"

#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "core/SaveRanges.h"
#include "core/StringParser.h"
#include "league/Matchup.h"
#include "platform/Log.h"

#include <utility>

namespace gd {

Conference::Conference()
{
    initialize();
}

// The prestige comes as a letter grade and is set apart from setInfo, which does not touch it. The
// parameter hides the member of the same name, hence this->.
Conference::Conference(std::string name, std::string abbreviation,
                       std::string_view conferencePrestige, std::vector<std::string> divisionNames,
                       int conferenceGames, int championshipGame, int fcs)
{
    initialize();
    setInfo(std::move(name), std::move(abbreviation), std::move(divisionNames), conferenceGames,
            championshipGame, fcs);
    this->conferencePrestige = Grade::getValue(conferencePrestige);
}

// Resets the season data, such as teams, matchups and home games, along with the description.
void Conference::initialize()
{
    name.clear();
    abbreviation.clear();
    conferencePrestige = 50;
    divisionNames.clear();
    conferenceGames = 0;
    championshipGame = false;
    fcs = false;
    divisions = 0;
    divisionSize = 0;
    conferenceSize = 0;
    teams.clear();
    divisionTeams.clear();
    matchups.clear();
    lastWeek = 0;
    homeGames.clear();
}

// Replaces the description only; teams, matchups and prestige stay. The division count is derived
// from the names here, so names changed elsewhere would leave it out of date. The flags read their
// numbers differently: any positive value means a championship game, but only exactly 1 means fcs.
void Conference::setInfo(std::string name, std::string abbreviation,
                         std::vector<std::string> divisionNames, int conferenceGames,
                         int championshipGame, int fcs)
{
    this->name = std::move(name);
    this->abbreviation = std::move(abbreviation);
    this->divisionNames = std::move(divisionNames);
    this->conferenceGames = conferenceGames;
    this->championshipGame = championshipGame > 0;
    this->fcs = fcs == 1;
    divisions = static_cast<int>(this->divisionNames.size());
}

void Conference::clearMatchups()
{
    matchups.clear();
}

// Writes the seven fields in the order load reads them, with division names joined by "/", as in
// "East/West".
std::string Conference::output() const
{
    std::string divisionField;
    for (std::size_t k = 0; k < divisionNames.size(); ++k) {
        if (k > 0) {
            divisionField += '/';
        }
        divisionField += divisionNames[k];
    }
    return name + "," + abbreviation + "," + formatInt(conferencePrestige) + "," + divisionField +
           "," + formatInt(conferenceGames) + "," + (championshipGame ? "1" : "0") + "," +
           (fcs ? "1" : "0");
}

// Values are checked before setInfo is called, so a refused line leaves the conference unchanged.
bool Conference::load(std::string_view line)
{
    std::vector<StringParser::Val> values;
    if (!StringParser::readLine(line, "%s,%s,%g,%s,%d,%d,%d", values)) {
        return false;
    }
    // A member plays at most one conference game in each week of the regular season (the
    // scheduler refuses shapes that do not fit, and counts its rounds from this number).
    if (!saveRange::rating.has(values[2].i) || values[4].i < 0 ||
        values[4].i > MatchupManager::REGULAR_SEASON_WEEKS) {
        return false;
    }
    std::vector<std::string> names;
    const std::string& divisionField = values[3].s;
    // A conference without divisions is stored as one division bearing its own name. output then
    // writes that name in the field, which reads back to the same result.
    if (divisionField.empty()) {
        names.push_back(values[0].s);
    } else {
        // For "East/West" the first slash is at 4, giving "East", and the search resumes at 5. No
        // slash is found there, so the count passed to substr runs past the end and is cut to the
        // rest, "West". A trailing slash yields an empty last name.
        std::size_t start = 0;
        while (true) {
            const std::size_t slash = divisionField.find('/', start);
            names.push_back(divisionField.substr(start, slash - start));
            if (slash == std::string::npos) {
                break;
            }
            start = slash + 1;
        }
    }
    // One or two divisions are accepted; "A/B/C" splits into three names and fails the line.
    if (names.size() > 2) {
        return false;
    }
    // A lone division name is written back in the division field, where a "/" would split
    // it into two divisions on the next read.
    if (names.size() == 1 && names[0].find('/') != std::string::npos) {
        return false;
    }
    setInfo(values[0].s, values[1].s, std::move(names), values[4].i, values[5].i, values[6].i);
    conferencePrestige = values[2].i;
    return true;
}

void ConferenceManager::start()
{
    Helper::start();
    conferences.clear();
}

void ConferenceManager::clearConferences()
{
    conferences.clear();
}

Conference* ConferenceManager::getConference(const std::string& name) const
{
    const auto found = conferences.find(name);
    return found == conferences.end() ? nullptr : found->second.get();
}

bool ConferenceManager::conferenceExists(const std::string& name) const
{
    return conferences.find(name) != conferences.end();
}

std::vector<std::string> ConferenceManager::getConferences() const
{
    std::vector<std::string> ids;
    ids.reserve(conferences.size());
    for (const auto& [id, conference] : conferences) {
        ids.push_back(id);
    }
    return ids;
}

// The result follows the order of the ids given and skips unknown ones, so it can be shorter than
// the request and positions need not match.
std::vector<Conference*> ConferenceManager::getConferences(const std::vector<std::string>& ids) const
{
    std::vector<Conference*> found;
    for (const std::string& id : ids) {
        if (Conference* conference = getConference(id)) {
            found.push_back(conference);
        }
    }
    return found;
}

namespace {

// A conference with 0 conference games counts as independent and is listed only on request. The
// ids come out in registry order.
std::vector<std::string> conferencesOfKind(
    const tsl::ordered_map<std::string, std::unique_ptr<Conference>>& conferences, bool fcs,
    bool independent)
{
    std::vector<std::string> ids;
    for (const auto& [id, conference] : conferences) {
        if (conference->fcs != fcs) {
            continue;
        }
        if (conference->conferenceGames == 0 && !independent) {
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

} // namespace

std::vector<std::string> ConferenceManager::getNonFCS(bool independent) const
{
    return conferencesOfKind(conferences, false, independent);
}

std::vector<std::string> ConferenceManager::getFCS(bool independent) const
{
    return conferencesOfKind(conferences, true, independent);
}

// Refuses null and a taken abbreviation instead of replacing the stored conference. Either way the
// caller has given the object up.
bool ConferenceManager::addConference(std::unique_ptr<Conference> conference)
{
    if (!conference || conferenceExists(conference->abbreviation)) {
        return false;
    }
    // The key is copied before the pointer is moved, since the conference cannot be reached
    // through it afterwards.
    std::string key = conference->abbreviation;
    conferences.insert({std::move(key), std::move(conference)});
    return true;
}

// Stops at the first bad or duplicate line, keeping the conferences added before it. With no lines
// at all, the result depends on whether any were registered already.
bool ConferenceManager::loadConferences(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        auto conference = std::make_unique<Conference>();
        if (!conference->load(line) || !addConference(std::move(conference))) {
            return false;
        }
    }
    return !conferences.empty();
}

bool ConferenceManager::loadDefault()
{
    // Cleared before the data is looked for, so a failure here leaves no conferences instead of
    // the former ones.
    clearConferences();
    const DefaultManager* defaults = gameManager ? gameManager->defaultManager : nullptr;
    if (!defaults || !defaults->defaultConferencesB) {
        pf::log("ConferenceManager: the default conferences data is missing");
        return false;
    }
    return loadConferences(FileManager::loadTextAsset(*defaults->defaultConferencesB));
}

std::vector<std::string> ConferenceManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(conferences.size());
    for (const auto& [id, conference] : conferences) {
        lines.push_back(conference->output());
    }
    return lines;
}

} // namespace gd

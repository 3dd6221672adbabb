/*
 * Keeps the league's teams and converts each one to and from a single line of comma-separated
 * text. A line goes from loadTeams to Team::load, which parses it by a save or default pattern,
 * checks its ranges and then checks it against the states and conferences; addTeam supplies a uid
 * if there is none and registers the team by uid and abbreviation. States and conferences must
 * therefore be loaded before teams. The registry owns the teams and hands out raw pointers, while
 * rosters and matchups hold only uids.
 */
#include "league/Team.h"

#include "core/ColorManager.h"
#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/SaveRanges.h"
#include "core/StringParser.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "league/State.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace gd {

namespace {

// The save form without the four game plan fields. Values 0 to 16 have the same places as in the
// current pattern, so readSaveLine reads both with one set of indices.
constexpr std::string_view kOlderPattern =
    "%s,%s,%s,%s,%s,%i,%s,%g,%f,%g,%s,%s,%i,%i,%i,%i,%s";
constexpr std::string_view kCurrentPattern =
    "%s,%s,%s,%s,%s,%i,%s,%g,%f,%g,%s,%s,%i,%i,%i,%i,%s,%i,%i,%i,%i";
// This form has no uid, so the places differ from the save forms: the name is value 0, and values
// 11 to 13 are the initial overalls.
constexpr std::string_view kDefaultPattern = "%s,%s,%s,%s,%i,%s,%g,%g,%g,%s,%s,%g,%g,%g";

// Removes the first occurrence; true when there was one.
bool eraseFirst(std::vector<std::string>& list, const std::string& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

// The game plan fields of the current save form; they index the playbooks and the boosted
// groups, so a value outside them fails the line.
bool readGamePlan(Team& team, const std::vector<StringParser::Val>& values)
{
    const int offensive = values[17].i;
    const int defensive = values[18].i;
    const int offBoost = values[19].i;
    const int defBoost = values[20].i;
    // All four are checked before the casts and the first store, so a rejected line changes
    // nothing of the plan and neither enum receives a number outside its count.
    if (offensive < 0 || offensive >= PlaybookTypes::OFFENSIVE_COUNT || defensive < 0 ||
        defensive >= PlaybookTypes::DEFENSIVE_COUNT || offBoost < 0 ||
        offBoost >= Team::OFF_BOOST_GROUPS || defBoost < 0 || defBoost >= Team::DEF_BOOST_GROUPS) {
        return false;
    }
    team.offensivePlaybook = static_cast<PlaybookTypes::Offensive>(offensive);
    team.defensivePlaybook = static_cast<PlaybookTypes::Defensive>(defensive);
    team.offBoost = offBoost;
    team.defBoost = defBoost;
    return true;
}

// Fills the team first and checks afterwards, so on false it may be half changed; load passes a
// copy for that reason. The older pattern is tried first, and the outcome decides whether values
// 17 to 20 are read.
bool readSaveLine(Team& team, std::string_view line)
{
    std::vector<StringParser::Val> values;
    const bool older = StringParser::readLine(line, kOlderPattern, values);
    if (!older && !StringParser::readLine(line, kCurrentPattern, values)) {
        return false;
    }
    team.uid = values[0].s;
    team.name = values[1].s;
    team.nickname = values[2].s;
    team.abbreviation = values[3].s;
    team.conference = values[4].s;
    team.division = values[5].i;
    team.location = values[6].s;
    team.stadiumGrade = values[7].i;
    team.programPrestige = values[8].f;
    team.academics = values[9].i;
    team.primaryColor = values[10].s;
    team.secondaryColor = values[11].s;
    team.lastNationalRank = values[12].i;
    team.nationalRank = values[13].i;
    team.eloRank = values[14].i;
    team.confRank = values[15].i;
    const bool inRange = saveRange::rating.has(team.stadiumGrade) && saveRange::prestige.has(team.programPrestige) &&
                         saveRange::rating.has(team.academics) && saveRange::rank.has(team.lastNationalRank) &&
                         saveRange::rank.has(team.nationalRank) && saveRange::signedCount.has(team.eloRank) &&
                         saveRange::rank.has(team.confRank);
    // The stats are parsed only when the numbers are in range. The uid must be set by now, because
    // the stats are loaded with it.
    if (!inRange || !team.teamStats.load(team.uid, values[16].s)) {
        return false;
    }
    // An older line says nothing about the game plan, so fixed values replace whatever the team
    // held.
    if (older) {
        team.offensivePlaybook = PlaybookTypes::Offensive::Balanced;
        team.defensivePlaybook = PlaybookTypes::Defensive::Four3;
        team.offBoost = 0;
        team.defBoost = 0;
        return true;
    }
    return readGamePlan(team, values);
}

// Leaves the uid as it was, since a default line carries none; addTeam fills in an empty one.
// Prestige is read as a whole number here, while a save line reads it as a float.
bool readDefaultLine(Team& team, std::string_view line)
{
    std::vector<StringParser::Val> values;
    if (!StringParser::readLine(line, kDefaultPattern, values)) {
        return false;
    }
    team.name = values[0].s;
    team.nickname = values[1].s;
    team.abbreviation = values[2].s;
    team.conference = values[3].s;
    team.division = values[4].i;
    team.location = values[5].s;
    team.stadiumGrade = values[6].i;
    team.programPrestige = static_cast<float>(values[7].i);
    team.academics = values[8].i;
    team.primaryColor = values[9].s;
    team.secondaryColor = values[10].s;
    team.initialOffenseOverall = values[11].i;
    team.initialDefenseOverall = values[12].i;
    team.initialSTOverall = values[13].i;
    // The six grades share one range, and one value outside it rejects the line. The division is
    // left to validInLeague, which knows how many the conference has.
    for (const int value : {values[6].i, values[7].i, values[8].i, values[11].i, values[12].i, values[13].i}) {
        if (!saveRange::rating.has(value)) {
            return false;
        }
    }
    return true;
}

// The checks against the rest of the league, in the order the teams reader makes them.
bool validInLeague(const Team& team, GameManager& gm)
{
    if (!gm.stateManager || !gm.stateManager->getState(team.location)) {
        return false;
    }
    const Conference* conference =
        gm.conferenceManager ? gm.conferenceManager->getConference(team.conference) : nullptr;
    // Divisions count from 0, so a conference with 2 accepts 0 and 1, and one whose count is 0
    // accepts no team.
    if (!conference || team.division < 0 || team.division >= conference->divisions) {
        return false;
    }
    return ColorManager::validHex(team.primaryColor) && ColorManager::validHex(team.secondaryColor);
}

} // namespace

// Gives each position code an empty list, so a lookup by code finds one before any player is
// placed.
Team::Team()
{
    for (const std::string_view code : depthChartPositions) {
        depthChart.insert({std::string(code), {}});
    }
}

// Stores the strings unchecked. load accepts only valid hex colours, so other values would keep
// the saved line from being read back.
void Team::setColors(const std::string& primary, const std::string& secondary)
{
    primaryColor = primary;
    secondaryColor = secondary;
}

// Links both sides: the player gets this team's uid and the roster gets the player's. The team
// needs its uid beforehand, the depth chart is left alone, and adding a player twice lists the uid
// twice.
void Team::addPlayer(GameManager& /*gm*/, Player& player)
{
    player.setTeamID(uid);
    roster.push_back(player.uid);
}

// Goes through each depth chart list, not just the first match, since a uid can stand at several
// positions. The player's own team ID is not changed here.
void Team::removePlayer(Player& player)
{
    eraseFirst(roster, player.uid);
    for (auto it = depthChart.begin(); it != depthChart.end(); ++it) {
        eraseFirst(it.value(), player.uid);
    }
}

// Works from uids alone, so no Player is touched. The span must not view this team's own roster or
// depth chart: sorted points at the caller's strings, and strip moves strings within those lists.
void Team::removePlayers(std::span<const std::string> uids)
{
    // The uids sorted once, so that each list is walked once; each uid still leaves only its
    // first place in a list, as eraseFirst takes it, and the rest keep their order.
    std::vector<const std::string*> sorted;
    sorted.reserve(uids.size());
    for (const std::string& uid : uids) {
        sorted.push_back(&uid);
    }
    std::sort(sorted.begin(), sorted.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    // One flag per sorted uid; char rather than bool, because strip needs a real reference to an
    // element and vector<bool> gives none.
    std::vector<char> taken(sorted.size());
    const auto strip = [&](std::vector<std::string>& list) {
        // The flags start afresh for each list, as a uid has to leave every one of them. Removing
        // A and C from A B A C drops the first A and the C, and leaves B A.
        std::fill(taken.begin(), taken.end(), 0);
        auto kept = list.begin();
        for (auto it = list.begin(); it != list.end(); ++it) {
            // lower_bound lands on the first of equal uids, so a uid passed twice uses one flag
            // and still removes only one place.
            const auto found = std::lower_bound(sorted.begin(), sorted.end(), *it,
                                                [](const std::string* a, const std::string& b) { return *a < b; });
            if (found != sorted.end() && **found == *it) {
                char& gone = taken[static_cast<std::size_t>(found - sorted.begin())];
                if (gone == 0) {
                    gone = 1;
                    continue;
                }
            }
            // The iterators agree until something has been dropped; the test avoids moving a
            // string onto itself, which would leave its value unspecified.
            if (kept != it) {
                *kept = std::move(*it);
            }
            ++kept;
        }
        list.erase(kept, list.end());
    };
    strip(roster);
    for (auto it = depthChart.begin(); it != depthChart.end(); ++it) {
        strip(it.value());
    }
}

void Team::addMatchup(const std::string& matchupID)
{
    matchups.push_back(matchupID);
}

void Team::removeMatchup(const std::string& matchupID)
{
    eraseFirst(matchups, matchupID);
}

void Team::clearMatchups()
{
    matchups.clear();
}

// Resets results only: the roster, depth chart, matchups and current ranks stay.
void Team::clear()
{
    seasonRecord.reset();
    conferenceRecord.reset();
    teamStats.reset();
    overallPF = 0;
    overallPA = 0;
    conferencePF = 0;
    conferencePA = 0;
    lastNationalRank = 0;
}

std::string Team::getFullName() const
{
    return nickname.empty() ? name : name + " " + nickname;
}

std::string Team::output() const
{
    // The 21 values stand in the order of kCurrentPattern and are read back by position, so a new
    // field has to be added here, in the pattern and in readSaveLine together. The playbooks are
    // written as numbers, which readGamePlan casts back.
    const std::string fields[] = {
        uid,
        name,
        nickname,
        abbreviation,
        conference,
        formatInt(division),
        location,
        formatInt(stadiumGrade),
        formatGeneral(programPrestige),
        formatInt(academics),
        primaryColor,
        secondaryColor,
        formatInt(lastNationalRank),
        formatInt(nationalRank),
        formatInt(eloRank),
        formatInt(confRank),
        teamStats.output(),
        formatInt(static_cast<int>(offensivePlaybook)),
        formatInt(static_cast<int>(defensivePlaybook)),
        formatInt(offBoost),
        formatInt(defBoost),
    };
    std::string line = fields[0];
    for (std::size_t k = 1; k < std::size(fields); ++k) {
        line += ',';
        line += fields[k];
    }
    return line;
}

// Whatever the line does not carry, such as the roster, keeps this team's value, because the copy
// starts from it.
bool Team::load(GameManager& gm, std::string_view line, bool saveFile)
{
    // Read into a copy so that a bad line leaves this team as it was.
    Team read = *this;
    const bool matched = saveFile ? readSaveLine(read, line) : readDefaultLine(read, line);
    if (!matched || !validInLeague(read, gm)) {
        return false;
    }
    *this = std::move(read);
    return true;
}

// Empties the registry, so teams have to be loaded after this has run.
void TeamManager::start()
{
    Helper::start();
    allTeams.clear();
    teamsByName.clear();
}

// Destroys the teams, so pointers from the getters must not be used afterwards. Both maps go
// together, because teamsByName holds uids that are looked up in allTeams.
void TeamManager::clearTeams()
{
    allTeams.clear();
    teamsByName.clear();
}

// Takes ownership in either case: a team that is refused is destroyed, so callers must not keep a
// pointer to it. A null team is refused before anything is drawn.
bool TeamManager::addTeam(std::unique_ptr<Team> team)
{
    if (!team) {
        return false;
    }
    // One candidate is drawn even for a team that has its uid, so the draws stay in step.
    std::string candidate = Rand::getID(6);
    while (team->uid.empty() && allTeams.find(candidate) != allTeams.end()) {
        candidate = Rand::getID(6);
    }
    if (team->uid.empty()) {
        team->uid = std::move(candidate);
    }
    // Both keys are tested before the first insert, so a refused team leaves neither map half
    // updated.
    if (allTeams.find(team->uid) != allTeams.end() ||
        teamsByName.find(team->abbreviation) != teamsByName.end()) {
        return false;
    }
    teamsByName.insert({team->abbreviation, team->uid});
    std::string key = team->uid;
    allTeams.insert({std::move(key), std::move(team)});
    return true;
}

Team* TeamManager::getTeamByID(const std::string& uid) const
{
    const auto found = allTeams.find(uid);
    return found == allTeams.end() ? nullptr : found->second.get();
}

// The name is the abbreviation, the key under which addTeam files the uid. Changing a team's
// abbreviation later does not move that key.
Team* TeamManager::getTeamByName(const std::string& name) const
{
    const auto found = teamsByName.find(name);
    return found == teamsByName.end() ? nullptr : getTeamByID(found->second);
}

// Unknown ids are dropped, so the result can be shorter than ids and must not be matched to it by
// position.
std::vector<Team*> TeamManager::getTeams(const std::vector<std::string>& ids) const
{
    std::vector<Team*> teams;
    teams.reserve(ids.size());
    for (const std::string& id : ids) {
        if (Team* team = getTeamByID(id)) {
            teams.push_back(team);
        }
    }
    return teams;
}

// Collects the keys of each conference's teams, conference by conference. They are not checked
// against allTeams here; getTeams drops those that are not registered.
std::vector<std::string> TeamManager::teamsOf(const std::vector<std::string>& conferenceIDs) const
{
    std::vector<std::string> ids;
    if (!gameManager || !gameManager->conferenceManager) {
        return ids;
    }
    for (const Conference* conference : gameManager->conferenceManager->getConferences(conferenceIDs)) {
        for (const auto& member : conference->teams) {
            ids.push_back(member.first);
        }
    }
    return ids;
}

std::vector<std::string> TeamManager::getNonFCS() const
{
    // teamsOf makes the same test, but the conference manager is already used here to build its
    // argument.
    if (!gameManager || !gameManager->conferenceManager) {
        return {};
    }
    return teamsOf(gameManager->conferenceManager->getNonFCS(true));
}

std::vector<std::string> TeamManager::getFCS() const
{
    if (!gameManager || !gameManager->conferenceManager) {
        return {};
    }
    return teamsOf(gameManager->conferenceManager->getFCS(true));
}

// Adds to the teams already registered, so a fresh league needs clearTeams first. It stops at the
// first bad line and leaves the teams before it registered. With no lines the result depends on
// whether any team was there already.
bool TeamManager::loadTeams(const std::vector<std::string>& lines, bool saveFile)
{
    if (!gameManager) {
        return false;
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        auto team = std::make_unique<Team>();
        if (!team->load(*gameManager, lines[index], saveFile)) {
            return false;
        }
        if (!addTeam(std::move(team))) {
            pf::log("TeamManager: team line " + formatInt(static_cast<std::int64_t>(index)) +
                    " repeats a registered uid or abbreviation");
            return false;
        }
    }
    return !allTeams.empty();
}

// Clears before looking for the data, so a failure never leaves the previous league in place,
// though a bad line can leave part of the new one.
bool TeamManager::loadDefault()
{
    clearTeams();
    const DefaultManager* defaults = gameManager ? gameManager->defaultManager : nullptr;
    if (!defaults || !defaults->defaultTeamsB) {
        pf::log("TeamManager: the default teams data is missing");
        return false;
    }
    return loadTeams(FileManager::loadTextAsset(*defaults->defaultTeamsB), false);
}

// The lines are in the save form, so they go back through loadTeams with saveFile set to true.
std::vector<std::string> TeamManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(allTeams.size());
    for (const auto& entry : allTeams) {
        lines.push_back(entry.second->output());
    }
    return lines;
}

} // namespace gd

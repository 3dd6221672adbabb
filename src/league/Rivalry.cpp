/*
 * Keeps rivalries in two tables tied together by uid: one owns the rivalry objects, the other
 * lists rivalry uids under each team. A text line is parsed into a Rivalry, and addRivalry then
 * enters it in both tables, so they stay in step. Lookups by team read the index first and fetch
 * each object by its uid. Teams have to be registered before any line is read, because parsing and
 * registering both look them up.
 */
#include "league/Rivalry.h"

#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/Rand.h"
#include "core/StringParser.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <utility>

namespace gd {

namespace {

// The save form has the uid in front, so its teams are values 1 and 2; in the default form they
// are values 0 and 1.
constexpr std::string_view kSavePattern = "%s,%s,%s";
constexpr std::string_view kDefaultPattern = "%s,%s";

} // namespace

Rivalry::Rivalry()
{
    initialize();
}

Rivalry::Rivalry(std::string teamA, std::string teamB)
    : teamA(std::move(teamA)), teamB(std::move(teamB))
{
}

void Rivalry::initialize()
{
    uid.clear();
    teamA.clear();
    teamB.clear();
}

std::string Rivalry::output() const
{
    return uid + "," + teamA + "," + teamB;
}

bool Rivalry::load(GameManager& gm, std::string_view line, bool saveFile)
{
    std::vector<StringParser::Val> values;
    if (!StringParser::readLine(line, saveFile ? kSavePattern : kDefaultPattern, values)) {
        pf::log("FORMAT");
        return false;
    }
    if (!gm.teamManager) {
        return false;
    }
    if (saveFile) {
        // Both teams are looked up before any field is assigned, so a refused line leaves the
        // object as it was.
        if (!gm.teamManager->getTeamByID(values[1].s) || !gm.teamManager->getTeamByID(values[2].s)) {
            return false;
        }
        uid = values[0].s;
        teamA = values[1].s;
        teamB = values[2].s;
        return true;
    }
    const Team* first = gm.teamManager->getTeamByName(values[0].s);
    const Team* second = gm.teamManager->getTeamByName(values[1].s);
    if (!first || !second) {
        return false;
    }
    teamA = first->uid;
    teamB = second->uid;
    return true;
}

void RivalryManager::start()
{
    Helper::start();
    rivalries.clear();
    rivalryByTeam.clear();
}

void RivalryManager::clearRivalries()
{
    rivalries.clear();
    rivalryByTeam.clear();
}

Rivalry* RivalryManager::getRivalry(const std::string& id) const
{
    const auto found = rivalries.find(id);
    return found == rivalries.end() ? nullptr : found->second.get();
}

bool RivalryManager::addRivalry(std::unique_ptr<Rivalry> rivalry)
{
    if (!rivalry) {
        return false;
    }
    // Default lines and the two-team overload arrive here without a uid. The draw repeats until
    // the uid is free; a uid that came with the rivalry is never redrawn, so a clash there is
    // refused below.
    if (rivalry->uid.empty()) {
        std::string candidate = Rand::getID(6);
        while (rivalries.find(candidate) != rivalries.end()) {
            candidate = Rand::getID(6);
        }
        rivalry->setUID(candidate);
    }
    if (rivalries.find(rivalry->uid) != rivalries.end()) {
        return false;
    }
    // This has to come before the first insertion: a refusal then leaves both tables unchanged.
    const TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    if (!teams || !teams->getTeamByID(rivalry->teamA) || !teams->getTeamByID(rivalry->teamB)) {
        return false;
    }
    // Copied out first because the move below leaves the local pointer null, and the index still
    // needs these three values.
    const std::string uid = rivalry->uid;
    const std::string teamA = rivalry->teamA;
    const std::string teamB = rivalry->teamB;
    rivalries.insert({uid, std::move(rivalry)});
    rivalryByTeam[teamA].push_back(uid);
    rivalryByTeam[teamB].push_back(uid);
    return true;
}

Rivalry* RivalryManager::addRivalry(const std::string& teamA, const std::string& teamB)
{
    auto rivalry = std::make_unique<Rivalry>(teamA, teamB);
    // Taken before ownership moves away. It stays valid while the table holds the rivalry, but a
    // refused rivalry is already destroyed, hence the nullptr.
    Rivalry* added = rivalry.get();
    return addRivalry(std::move(rivalry)) ? added : nullptr;
}

std::vector<std::string> RivalryManager::getRivals(const std::string& team) const
{
    std::vector<std::string> rivals;
    const auto found = rivalryByTeam.find(team);
    if (found == rivalryByTeam.end()) {
        return rivals;
    }
    for (const std::string& id : found->second) {
        if (const Rivalry* rivalry = getRivalry(id)) {
            // Gives the other side of the pair: for a rivalry of X and Y, asking for Y yields X.
            rivals.push_back(rivalry->teamA == team ? rivalry->teamB : rivalry->teamA);
        }
    }
    return rivals;
}

bool RivalryManager::checkRivalry(const std::string& a, const std::string& b) const
{
    // Looks through the index list of `listed` for a rivalry with `other`, either way round.
    const auto pairedIn = [this](const std::string& listed, const std::string& other) {
        const auto found = rivalryByTeam.find(listed);
        if (found == rivalryByTeam.end()) {
            return false;
        }
        for (const std::string& id : found->second) {
            const Rivalry* rivalry = getRivalry(id);
            if (rivalry && ((rivalry->teamA == listed && rivalry->teamB == other) ||
                            (rivalry->teamB == listed && rivalry->teamA == other))) {
                return true;
            }
        }
        return false;
    };
    // addRivalry lists a rivalry under both teams, so the first search already finds what it
    // registered; the second matters only if the index was filled some other way.
    return pairedIn(a, b) || pairedIn(b, a);
}

void RivalryManager::noRivals() const
{
    if (!gameManager || !gameManager->teamManager) {
        return;
    }
    for (const auto& [uid, team] : gameManager->teamManager->allTeams) {
        const auto found = rivalryByTeam.find(uid);
        if (found == rivalryByTeam.end() || found->second.empty()) {
            pf::log(team->getFullName());
        }
    }
}

bool RivalryManager::loadRivalries(const std::vector<std::string>& lines, bool saveFile)
{
    if (!gameManager) {
        return false;
    }
    for (const std::string& line : lines) {
        auto rivalry = std::make_unique<Rivalry>();
        // Each line gets its own object, and one that fails to load is freed at the end of the
        // pass.
        if (rivalry->load(*gameManager, line, saveFile)) {
            // A repeated uid in a save is dropped like a line naming an unknown team.
            addRivalry(std::move(rivalry));
        }
    }
    // Tests the whole table, not just these lines: with one rivalry registered earlier, a call
    // whose lines all fail still returns true.
    if (rivalries.empty()) {
        pf::log("RivalryManager: no rivalry between registered teams was read");
        return false;
    }
    return true;
}

bool RivalryManager::loadDefault()
{
    // Clearing comes before the data check, so missing data leaves empty tables rather than the
    // previous rivalries.
    clearRivalries();
    const DefaultManager* defaults = gameManager ? gameManager->defaultManager : nullptr;
    if (!defaults || !defaults->defaultRivalriesB) {
        pf::log("RivalryManager: the default rivalries data is missing");
        return false;
    }
    return loadRivalries(FileManager::loadTextAsset(*defaults->defaultRivalriesB), false);
}

std::vector<std::string> RivalryManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(rivalries.size());
    for (const auto& entry : rivalries) {
        // The pointer needs no check, since addRivalry refuses null. Reading these lines back in
        // save form restores the same uids and order.
        lines.push_back(entry.second->output());
    }
    return lines;
}

} // namespace gd

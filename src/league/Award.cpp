/*
 * Keeps each award as one shared object, listed both in the store under its winner's uid and in
 * the player's own list. The season cycle's calls pass through give, which dates the award from
 * GameInfo, and then through addAward, which refuses unknown players. Lookups walk the whole store
 * and match the current season, so past seasons' awards stay stored without being found by them.
 * Award ids have meaning only together with their kind, since every kind counts from 0 in its own
 * name table. Saving writes one line per award, and load reads such a line back.
 */
#include "league/Award.h"

#include "core/GameInfo.h"
#include "core/Numbers.h"
#include "core/OrderedMap.h"
#include "core/SaveRanges.h"
#include "core/Split.h"
#include "league/Player.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace gd {

void Award::setAward(int kind, int id)
{
    type = kind;
    awardID = id;
}

void Award::setDate(int awardWeek, int awardSeason)
{
    week = awardWeek;
    season = awardSeason;
}

std::string Award::output() const
{
    // These three fields open every line; what follows depends on the kind, and load must read it
    // in the same order.
    std::string line = formatInt(type) + "," + formatInt(awardID) + "," + playerID + ",";
    switch (type) {
    case LEAGUE_YEARLY:
        return line + formatInt(season);
    case CONF_YEARLY:
        return line + conference + "," + formatInt(season);
    case LEAGUE_WEEKLY:
        return line + formatInt(week) + "," + formatInt(season);
    case CONF_WEEKLY:
        return line + conference + "," + formatInt(week) + "," + formatInt(season);
    default:
        return line;
    }
}

bool Award::load(std::string_view line)
{
    const std::vector<std::string_view> fields = split(line, ',');
    int kind = 0;
    int id = 0;
    // Four fields is the length of the shortest kind, a yearly league award. The longer kinds test
    // their own length below before they read further.
    if (fields.size() < 4 || !parseInt(fields[0], kind) || !parseInt(fields[1], id)) {
        return false;
    }
    // The id indexes the kind's name table wherever the award is shown.
    const std::span<const std::string_view> names = AwardManager::nameTable(kind);
    // An unknown kind has an empty table, so every id fails here. For CONF_YEARLY, with five
    // names, id 4 passes and 5 does not.
    if (id < 0 || static_cast<std::size_t>(id) >= names.size()) {
        return false;
    }
    // Values are read into locals, so a line refused halfway leaves the award as it was.
    std::string readConference;
    int readWeek = -1;
    int readSeason = -1;
    bool ok = false;
    switch (kind) {
    case LEAGUE_YEARLY:
        ok = parseInt(fields[3], readSeason);
        break;
    case CONF_YEARLY:
        readConference = fields[3];
        ok = fields.size() >= 5 && parseInt(fields[4], readSeason);
        break;
    case LEAGUE_WEEKLY:
        // The length test stands first so that fields[4] is not read from a line of four fields.
        ok = fields.size() >= 5 && parseInt(fields[3], readWeek) && parseInt(fields[4], readSeason);
        break;
    case CONF_WEEKLY:
        readConference = fields[3];
        ok = fields.size() >= 6 && parseInt(fields[4], readWeek) && parseInt(fields[5], readSeason);
        break;
    default:
        break;
    }
    // Yearly awards carry no week (-1); weekly ones the week whose games earned them.
    if (!ok || !saveRange::season.has(readSeason) || !saveRange::week.has(readWeek)) {
        return false;
    }
    // Nothing can fail from here on, so the members are now written together.
    type = kind;
    awardID = id;
    playerID = fields[2];
    week = readWeek;
    season = readSeason;
    conference = std::move(readConference);
    return true;
}

void AwardManager::start()
{
    // The base class starts first, then the store and the race are emptied.
    Helper::start();
    awardWinners.clear();
    mvpCandidates.clear();
}

std::span<const std::string_view> AwardManager::nameTable(int type)
{
    switch (type) {
    case Award::LEAGUE_YEARLY:
        // The span points into a static table, so callers may keep it without owning anything.
        return leagueYearly;
    case Award::CONF_YEARLY:
        return confYearly;
    case Award::LEAGUE_WEEKLY:
        return leagueWeekly;
    case Award::CONF_WEEKLY:
        return confWeekly;
    default:
        return {};
    }
}

bool AwardManager::addAward(const Award& award)
{
    Player* player = gameManager && gameManager->playerManager
                         ? gameManager->playerManager->getPlayer(award.playerID)
                         : nullptr;
    // Tested before the store is touched: awardWinners[uid] creates an entry, and an unknown uid
    // would otherwise leave an empty one behind.
    if (!player) {
        return false;
    }
    // The caller's award is copied, so a local one may be passed in, as give does. Both lists then
    // share this copy, and a change through one shows in the other.
    auto kept = std::make_shared<Award>(award);
    // A player's first award fixes his place in the store's order; later ones join his entry
    // without moving it.
    awardWinners[award.playerID].push_back(kept);
    player->addAward(std::move(kept));
    return true;
}

void AwardManager::give(int type, int awardID, const std::string& conference,
                        const std::string& playerID)
{
    if (!gameManager || !gameManager->gameInfo) {
        return;
    }
    const GameInfo& info = *gameManager->gameInfo;
    const bool weekly = type == Award::LEAGUE_WEEKLY || type == Award::CONF_WEEKLY;
    Award award;
    award.setAward(type, awardID);
    // With the calendar at week 4, a weekly award is dated week 3; a yearly one gets -1.
    award.setDate(weekly ? info.week - 1 : -1, info.season);
    award.setConference(conference);
    award.setPlayer(playerID);
    // The result is dropped: an award to a missing player vanishes without notice to the caller.
    addAward(award);
}

void AwardManager::addLeagueYearly(int awardID, const std::string& playerID)
{
    give(Award::LEAGUE_YEARLY, awardID, "", playerID);
}

void AwardManager::addConferenceYearly(int awardID, const std::string& conference,
                                       const std::string& playerID)
{
    give(Award::CONF_YEARLY, awardID, conference, playerID);
}

void AwardManager::addLeagueWeekly(int awardID, const std::string& playerID)
{
    give(Award::LEAGUE_WEEKLY, awardID, "", playerID);
}

void AwardManager::addConferenceWeekly(int awardID, const std::string& conference,
                                       const std::string& playerID)
{
    give(Award::CONF_WEEKLY, awardID, conference, playerID);
}

Award* AwardManager::getWeekly(bool league, const std::string& conf, int awardID, int week) const
{
    if (!gameManager || !gameManager->gameInfo) {
        return nullptr;
    }
    const int season = gameManager->gameInfo->season;
    for (const auto& winner : awardWinners) {
        for (const std::shared_ptr<Award>& award : winner.second) {
            // The week must match exactly, so pass the week that was played, as give stores it,
            // and not the current one.
            if (award->season != season || award->awardID != awardID || award->week != week) {
                continue;
            }
            // The kind has to be tested too: id 0 of the same week names both the league's and
            // each conference's offensive award. For a league lookup `conf` is ignored.
            if (league ? award->type == Award::LEAGUE_WEEKLY
                       : award->type == Award::CONF_WEEKLY && award->conference == conf) {
                // The first match in store order wins; a duplicate further on is never seen.
                return award.get();
            }
        }
    }
    return nullptr;
}

std::vector<Award*> AwardManager::getYearly(bool league, const std::string& conf, int awardID) const
{
    std::vector<Award*> found;
    if (!gameManager || !gameManager->gameInfo) {
        return found;
    }
    const int season = gameManager->gameInfo->season;
    for (const auto& winner : awardWinners) {
        for (const std::shared_ptr<Award>& award : winner.second) {
            if (award->season != season || award->awardID != awardID) {
                continue;
            }
            // The search goes on after a match because team awards share one id among many
            // players, such as id 4, "1st Team All-American".
            if (league ? award->type == Award::LEAGUE_YEARLY
                       : award->type == Award::CONF_YEARLY && award->conference == conf) {
                found.push_back(award.get());
            }
        }
    }
    return found;
}

std::vector<Player*> AwardManager::getMVPCandidates() const
{
    std::vector<Player*> players;
    if (!gameManager || !gameManager->playerManager) {
        return players;
    }
    for (const std::string& uid : mvpCandidates) {
        // The race stores uids rather than pointers, so a player deleted since is simply passed
        // over and the order of the others holds.
        if (Player* player = gameManager->playerManager->getPlayer(uid)) {
            players.push_back(player);
        }
    }
    return players;
}

void AwardManager::removeAwards(const std::string& playerID)
{
    // This drops only the store's references; the player's own list holds its own. Both calls are
    // harmless for a uid that is not present.
    awardWinners.erase(playerID);
    std::erase(mvpCandidates, playerID);
}

void AwardManager::removeAwards(const std::unordered_set<std::string>& playerIDs)
{
    // Erasing from the ordered store one key at a time moves everything behind it; the kept
    // winners stay in their order either way.
    eraseWhere(awardWinners, [&](const std::string& uid, const auto&) { return playerIDs.contains(uid); });
    // The race is cleaned in the same call, so no uid of the batch remains in either place.
    std::erase_if(mvpCandidates, [&](const std::string& uid) { return playerIDs.contains(uid); });
}

void AwardManager::clear()
{
    awardWinners.clear();
    // The race names players of the dynasty being cleared; it is recomputed after a load.
    mvpCandidates.clear();
}

std::string AwardManager::getAwardName(const Award& award) const
{
    const std::span<const std::string_view> names = nameTable(award.type);
    // This also catches an unknown kind, whose table is empty, so the switch below meets only the
    // four known kinds.
    if (award.awardID < 0 || static_cast<std::size_t>(award.awardID) >= names.size()) {
        return "";
    }
    const std::string name(names[static_cast<std::size_t>(award.awardID)]);
    const std::string season = formatInt(award.season);
    switch (award.type) {
    case Award::LEAGUE_YEARLY:
        return season + " League " + name;
    case Award::CONF_YEARLY:
        return season + " " + award.conference + " " + name;
    case Award::LEAGUE_WEEKLY:
        return season + " Week " + formatInt(award.week) + " League " + name;
    default: // Award::CONF_WEEKLY, the only other kind with a table
        return season + " Week " + formatInt(award.week) + " " + award.conference + " " + name;
    }
}

std::vector<std::string> AwardManager::output() const
{
    std::vector<std::string> lines;
    // Lines are grouped by winner, not by date: awards given to A, then B, then A again are
    // written A, A, B.
    for (const auto& winner : awardWinners) {
        for (const std::shared_ptr<Award>& award : winner.second) {
            lines.push_back(award->output());
        }
    }
    return lines;
}

} // namespace gd

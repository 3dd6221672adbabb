/*
 * Keeps the registered players in a map keyed by uid, owns them, and carries them in and out of
 * the game. Loaded lines pass through Player::load and then addPlayer, which settles the uid and
 * the team before the map takes the player; newly made players get their skills from a position
 * maker and are registered without a team. Removal lets the team, awards and stats go first and
 * erases the map entry last, which destroys the player. The other managers are reached through
 * gameManager, which is tested for null before they are looked up.
 */
#include "league/Player.h"

#include "core/FileManager.h"
#include "core/OrderedMap.h"
#include "core/Rand.h"
#include "league/Award.h"
#include "league/NameManager.h"
#include "league/StatManager.h"
#include "league/Team.h"
#include "core/DefaultManager.h"
#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace gd {

namespace {

constexpr int kUIDLength = 6;

} // namespace

void PlayerManager::start()
{
    Helper::start();
    allPlayers.clear();
}

// Null for an unknown uid. The pointer is borrowed from the map's unique_ptr, so it must not be
// kept past the player's removal.
Player* PlayerManager::getPlayer(const std::string& playerID) const
{
    const auto it = allPlayers.find(playerID);
    return it == allPlayers.end() ? nullptr : it->second.get();
}

// Draws again while the id is taken. The id is not reserved here, so a caller has to register its
// player before asking for another one.
std::string PlayerManager::newUID() const
{
    std::string id;
    do {
        id = Rand::getID(kUIDLength);
    } while (allPlayers.contains(id));
    return id;
}

// Takes ownership even when it fails: a false return destroys the player.
bool PlayerManager::addPlayer(std::unique_ptr<Player> player, bool saveFile)
{
    if (!player)
        return false;
    if (!saveFile) {
        player->setUID(newUID()); // default lines carry no uid
    } else if (player->uid.empty() || allPlayers.contains(player->uid)) {
        // Checked before the team is touched, so a refused line leaves no roster entry.
        return false;
    }
    // An empty team id means a free player and skips the roster step; an id that matches no team
    // refuses the player.
    if (!player->teamID.empty()) {
        TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
        Team* team = nullptr;
        if (teams) {
            // Save lines hold team uids, default lines abbreviations.
            team = saveFile ? teams->getTeamByID(player->teamID)
                            : teams->getTeamByName(player->teamID);
        }
        if (!team)
            return false;
        // gameManager is known to be set here, since without it no team could have been found.
        team->addPlayer(*gameManager, *player);
    }
    // Copied because the next line gives the pointer away. The uid was checked against the map
    // above, so emplace finds the key free.
    const std::string uid = player->uid;
    allPlayers.emplace(uid, std::move(player));
    return true;
}

// Registers a newly made player: null becomes a default Player, a uid it already holds is
// replaced, and no roster is touched. The reference stays good until the map drops the player,
// because the map holds the object by pointer and not by value.
Player& PlayerManager::addPlayer(std::unique_ptr<Player> player)
{
    if (!player)
        player = std::make_unique<Player>();
    player->setUID(newUID());
    player->setTeamID("");
    Player& registered = *player;
    const std::string uid = player->uid;
    allPlayers.emplace(uid, std::move(player));
    return registered;
}

// The order of the steps is also the order of the random draws: names, skill spread, maker,
// durability, potential, avatar. Moving one changes what a given random sequence produces.
Player& PlayerManager::createPlayer(Player::Position position, int value)
{
    auto player = std::make_unique<Player>();
    NameManager* names = gameManager ? gameManager->nameManager : nullptr;
    if (names) {
        const std::string first = names->getFirstName(); // the first name is drawn first
        const std::string last = names->getLastName();
        player->setName(first, last);
    }

    // Spread the position's primary skills around `value`: n skills, a budget drawn from
    // [low, high).
    struct Spread {
        int n;
        int low;
        int high;
    };
    // n has to equal the maker's parameter count, because the cases below index the result up to n
    // - 1. For a QB the budget x is drawn from 16 to 23 and shared over five skills.
    const auto spread = [&](Spread s) {
        const int x = Rand::rand(s.low, s.high);
        return Rand::randDistribute(s.n, value, x);
    };
    using Pos = Player::Position;
    // Values are passed in the maker's parameter order, so for a QB v[0] becomes pass accuracy and
    // v[1] pass power.
    switch (position) {
    case Pos::QB: {
        const auto v = spread({5, 16, 24});
        player->createQB(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::HB: {
        const auto v = spread({5, 16, 24});
        player->createHB(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::WR: {
        const auto v = spread({5, 12, 18});
        player->createWR(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::TE: {
        const auto v = spread({6, 16, 24});
        player->createTE(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    }
    case Pos::OL: {
        const auto v = spread({2, 9, 15});
        player->createOL(v[0], v[1]);
        break;
    }
    case Pos::DL: {
        const auto v = spread({4, 12, 18});
        player->createDL(v[0], v[1], v[2], v[3]);
        break;
    }
    case Pos::LB: {
        const auto v = spread({5, 12, 24});
        player->createLB(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::CB: {
        const auto v = spread({4, 12, 18});
        player->createCB(v[0], v[1], v[2], v[3]);
        break;
    }
    case Pos::S: {
        const auto v = spread({4, 12, 18});
        player->createS(v[0], v[1], v[2], v[3]);
        break;
    }
    case Pos::K: {
        const auto v = spread({2, 12, 18});
        player->createK(v[0], v[1]);
        break;
    }
    case Pos::P: {
        const auto v = spread({2, 12, 18});
        player->createP(v[0], v[1]);
        break;
    }
    case Pos::ATH:
    case Pos::RET:
        break; // no maker: position ATH, every skill 35
    }

    // Durability, then potential: each the midpoint of a random passing letter (C+ to A+).
    player->setInjury(Grade::getValue(Grade::randomGrade(Grade::GradeType::Passing)));
    // Durability and potential are set after the switch because each maker starts with
    // randomizeStats, which writes both and would overwrite earlier values.
    player->setProgression(Grade::getValue(Grade::randomGrade(Grade::GradeType::Passing)));
    if (gameManager)
        player->createAvatar(*gameManager);
    return addPlayer(std::move(player));
}

// Rerolls an existing player in place. Nothing is registered here, and uid, name and team are not
// touched by this code.
void PlayerManager::createRandom(Player::Position position, Player& player,
                                 Grade::GradeType type)
{
    // One random rating per maker parameter, drawn in parameter order.
    const auto draws = [type](int n) {
        // Six slots fit the longest maker, createTE. For a smaller n the rest stay zero, and no
        // case reads them.
        std::array<int, 6> v{};
        for (int k = 0; k < n; ++k)
            v[static_cast<std::size_t>(k)] = Grade::randomStat(type);
        return v;
    };
    using Pos = Player::Position;
    switch (position) {
    case Pos::QB: {
        const auto v = draws(5);
        player.createQB(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::HB: {
        const auto v = draws(5);
        player.createHB(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::WR: {
        const auto v = draws(5);
        player.createWR(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::TE: {
        const auto v = draws(6);
        player.createTE(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    }
    case Pos::OL: {
        const auto v = draws(2);
        player.createOL(v[0], v[1]);
        break;
    }
    case Pos::DL: {
        const auto v = draws(4);
        player.createDL(v[0], v[1], v[2], v[3]);
        break;
    }
    case Pos::LB: {
        const auto v = draws(5);
        player.createLB(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Pos::CB: {
        const auto v = draws(4);
        player.createCB(v[0], v[1], v[2], v[3]);
        break;
    }
    case Pos::S: {
        const auto v = draws(4);
        player.createS(v[0], v[1], v[2], v[3]);
        break;
    }
    case Pos::K: {
        const auto v = draws(2);
        player.createK(v[0], v[1]);
        break;
    }
    case Pos::P: {
        const auto v = draws(2);
        player.createP(v[0], v[1]);
        break;
    }
    // Without a maker the player keeps its position and skills; just the potential below is
    // redrawn.
    case Pos::ATH:
    case Pos::RET:
        break;
    }
    // The draw is turned into a letter and back, so the potential is the value of that letter and
    // not the raw number. It follows the maker, which sets a potential of its own.
    const int potential = Grade::randomStat(type);
    player.setProgression(Grade::getValue(Grade::getLetterGrade(potential)));
}

// The player stays registered, just without a team. The roster is updated while teamID still names
// the team; if no team is found, teamID is left as it is.
void PlayerManager::leaveTeam(Player& player)
{
    TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    Team* team = teams ? teams->getTeamByID(player.teamID) : nullptr;
    if (!team)
        return;
    team->removePlayer(player);
    player.setTeamID("");
}

void PlayerManager::removePlayer(Player& player)
{
    const std::string uid = player.uid; // `player` is destroyed below
    TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    // The team needs the live player, so this comes before the erase. A free player has no team to
    // find and goes straight on.
    if (Team* team = teams ? teams->getTeamByID(player.teamID) : nullptr)
        team->removePlayer(player);
    if (gameManager && gameManager->awardManager)
        gameManager->awardManager->removeAwards(uid);
    if (gameManager && gameManager->statManager)
        gameManager->statManager->removeStats(uid);
    allPlayers.erase(uid);
}

// Batch form of removePlayer: ids are grouped first, so that teams, awards and stats are each
// handed a whole set. Unknown and repeated ids are skipped: for a, a, x with x unknown, `gone`
// holds just a. A free player still enters `gone`, though it joins no team's group.
void PlayerManager::removePlayers(const std::vector<std::string>& playerIDs)
{
    std::unordered_set<std::string> gone;
    TeamManager* teams = gameManager ? gameManager->teamManager : nullptr;
    // Each team's leaving players, taken off its lists in one walk (a roster and its charts
    // are independent of every other team's, so the order of the teams does not matter).
    std::vector<std::pair<Team*, std::vector<std::string>>> byTeam;
    for (const std::string& uid : playerIDs) {
        Player* player = getPlayer(uid);
        if (!player || !gone.insert(uid).second)
            continue;
        Team* team = teams ? teams->getTeamByID(player->teamID) : nullptr;
        if (!team)
            continue;
        // A linear search is enough for a short list of teams. The iterator is taken again from
        // insert, since growing the vector invalidates the old one.
        auto entry = std::find_if(byTeam.begin(), byTeam.end(), [team](const auto& e) { return e.first == team; });
        if (entry == byTeam.end())
            entry = byTeam.insert(byTeam.end(), {team, {}});
        entry->second.push_back(uid);
    }
    for (auto& [team, uids] : byTeam)
        team->removePlayers(uids);
    if (gameManager && gameManager->awardManager)
        gameManager->awardManager->removeAwards(gone);
    if (gameManager && gameManager->statManager)
        gameManager->statManager->removeStats(gone);
    // Erased last, so the players can still be looked up while the calls above run.
    eraseWhere(allPlayers, [&](const std::string& uid, const auto&) { return gone.contains(uid); });
}

// Adds to the players already held, so a full reload has to clear first. The first bad line ends
// the load, and players from earlier lines stay registered. An empty list is refused for a save
// but accepted for default lines.
bool PlayerManager::loadPlayers(const std::vector<std::string>& lines, bool saveFile)
{
    if (saveFile && lines.empty()) {
        pf::log("No players in the save");
        return false;
    }
    for (const std::string& line : lines) {
        auto player = std::make_unique<Player>();
        if (!gameManager || !player->load(*gameManager, line, saveFile))
            return false;
        if (!addPlayer(std::move(player), saveFile))
            return false;
    }
    return true;
}

// The clear comes before the asset check, so it has run even when this returns false.
bool PlayerManager::loadDefault()
{
    clearPlayers();
    const DefaultManager* defaults = gameManager ? gameManager->defaultManager : nullptr;
    if (!defaults || !defaults->defaultPlayersB) {
        pf::log("Default players asset is missing");
        return false;
    }
    return loadPlayers(FileManager::loadTextAsset(*defaults->defaultPlayersB), false);
}

// Reads the file in the default form, so teams are matched by abbreviation and players get new
// uids. The last test is needed because the line overload accepts an empty list.
bool PlayerManager::loadPlayers(const std::string& filename)
{
    clearPlayers();
    if (!gameManager || !gameManager->fileManager)
        return false;
    return loadPlayers(gameManager->fileManager->loadFile(filename), false) &&
           !allPlayers.empty();
}

// Writes the save form with uids, one line per player in map order. gameManager must be set once
// there are players.
std::vector<std::string> PlayerManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(allPlayers.size());
    for (const auto& entry : allPlayers)
        lines.push_back(entry.second->output(*gameManager, false));
    return lines;
}

} // namespace gd

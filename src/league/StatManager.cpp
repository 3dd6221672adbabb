#include "league/StatManager.h"

#include "core/OrderedMap.h"

namespace gd {

void StatManager::start()
{
    Helper::start();
    clear();
}

void StatManager::clear()
{
    lastGameStats.clear();
    seasonStats.clear();
    careerStats.clear();
}

void StatManager::clearGames()
{
    lastGameStats.clear();
}

void StatManager::clearSeasons()
{
    seasonStats.clear();
}

void StatManager::addToScope(Scope& scope, const char* word, const std::string& playerID, std::size_t hash,
                             PlayerStat& stat)
{
    auto it = scope.find(playerID, hash);
    if (it == scope.end()) {
        auto entry = std::make_unique<PlayerStat>();
        entry->playerID = playerID;
        entry->type = word;
        it = scope.emplace(playerID, std::move(entry)).first;
    }
    const PlayerStat* one = &stat;
    it.value()->total(std::span<const PlayerStat* const>(&one, 1));
}

void StatManager::addGameStat(const std::string& playerID, PlayerStat& stat)
{
    addToScope(lastGameStats, "Game", playerID, UidHash{}(playerID), stat);
}

void StatManager::addSeasonStat(const std::string& playerID, PlayerStat& stat)
{
    addToScope(seasonStats, "Season", playerID, UidHash{}(playerID), stat);
}

void StatManager::addCareerStat(const std::string& playerID, PlayerStat& stat)
{
    addToScope(careerStats, "Career", playerID, UidHash{}(playerID), stat);
}

void StatManager::addStat(const std::string& playerID, PlayerStat& stat)
{
    // Every game books some sixty lines into three scopes: the uid is hashed once.
    const std::size_t hash = UidHash{}(playerID);
    addToScope(lastGameStats, "Game", playerID, hash, stat);
    addToScope(seasonStats, "Season", playerID, hash, stat);
    addToScope(careerStats, "Career", playerID, hash, stat);
    // Totalling never reads the line's type, so it is set once, to the last scope's.
    stat.type = "Career";
}

void StatManager::addStat(const std::string& playerID, std::unique_ptr<PlayerStat>& sheet)
{
    // The game entry's place is taken first and filled last: the scopes are independent,
    // so every scope still gets the same lines in the same order.
    auto [game, isNew] = lastGameStats.try_emplace(playerID);
    if (!isNew) {
        addStat(playerID, *sheet);
        return;
    }
    const std::size_t hash = UidHash{}(playerID);
    // Season and career total the sheet as the game left it.
    addToScope(seasonStats, "Season", playerID, hash, *sheet);
    addToScope(careerStats, "Career", playerID, hash, *sheet);
    // A new game entry would be an empty line with the sheet totalled into it: the sheet,
    // made into its own total, is that line, without a copy or an allocation.
    sheet->asTotalOfItself();
    // A game's sheet carries its player's uid already: copied only when it does not.
    if (!UidEqual{}(sheet->playerID, playerID)) {
        sheet->playerID = playerID;
    }
    // Made as a short string and moved in, which copies its four letters in place, where
    // assigning the literal goes through the library's general replace; the same text.
    sheet->type = std::string("Game");
    game.value() = std::move(sheet);
}

void StatManager::removeStats(const std::string& playerID)
{
    lastGameStats.erase(playerID);
    seasonStats.erase(playerID);
    careerStats.erase(playerID);
}

void StatManager::removeStats(const std::unordered_set<std::string>& playerIDs)
{
    const auto gone = [&](const std::string& uid, const auto&) { return playerIDs.contains(uid); };
    eraseWhere(lastGameStats, gone);
    eraseWhere(seasonStats, gone);
    eraseWhere(careerStats, gone);
}

bool StatManager::loadStats(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        PlayerStat stat;
        if (!stat.load(line)) {
            return false;
        }
        if (stat.type == "Game") {
            addGameStat(stat.playerID, stat);
        } else if (stat.type == "Season") {
            addSeasonStat(stat.playerID, stat);
        } else if (stat.type == "Career") {
            addCareerStat(stat.playerID, stat);
        }
    }
    return true;
}

std::vector<std::string> StatManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(lastGameStats.size() + seasonStats.size() + careerStats.size());
    for (const Scope* scope : {&lastGameStats, &seasonStats, &careerStats}) {
        for (const auto& entry : *scope) {
            lines.push_back(entry.second->output());
        }
    }
    return lines;
}

} // namespace gd

#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/OrderedMap.h"
#include "league/PlayerStat.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace gd {

// Player statistics by game, season and career, keyed by player uid. Read the three
// dictionaries directly: a player without an entry has no statistics in that scope.
// Their insertion order is the order of the stats file. Changed only by worker jobs.
class StatManager : public Helper, public RegistryEntry {
public:
    // One scope's lines by player uid, in insertion order, on the registries' uid hash
    // (looked up for every sheet of every game and by every award race).
    using Scope = RecordMap<PlayerStat>;
    // Each player's line of his game in the most recently simulated week (type "Game").
    Scope lastGameStats;
    // This season's totals (type "Season").
    Scope seasonStats;
    // Totals since the player's first game in the dynasty (type "Career").
    Scope careerStats;

    void bind(GameManager& gm) override { gm.statManager = this; }

    // Empties all three scopes (before a save is loaded or the default league is read).
    void clear();
    // Empties the last-game scope; call at the start of each simulated week, before its games.
    void clearGames();
    // Empties the season scope (new season); careers are kept.
    void clearSeasons();

    // Adds one game's line of a player into his game, season and career entries, in that
    // order. The line is added, never kept; its `type` ends up "Career".
    void addStat(const std::string& playerID, PlayerStat& stat);
    // The same for a finished game's own sheet, which the caller gives up: when the player
    // has no game entry yet (the usual case: one game a week), the sheet itself becomes it
    // (`sheet` is then null; the line stays where it was, so pointers to it hold until the
    // next clearGames). Otherwise the sheet is added as above and stays the caller's.
    void addStat(const std::string& playerID, std::unique_ptr<PlayerStat>& sheet);
    // Drops the player's entry from every scope that has one (the player leaves the league).
    void removeStats(const std::string& playerID);
    // removeStats for every player of the set, in one pass over each scope.
    void removeStats(const std::unordered_set<std::string>& playerIDs);

    // Reads stats-file lines in order, adding each into the scope of its letter; lines of
    // another letter are skipped. False at the first line that is not 12 comma fields; the
    // lines before it stay added. Does not empty the scopes first (call clear()).
    bool loadStats(const std::vector<std::string>& lines);
    // The stats-file lines: every game entry, then every season entry, then every career
    // entry, each scope in insertion order.
    std::vector<std::string> output() const;

protected:
    void start() override;

private:
    // Adds `stat` into the entry of `playerID` in `scope`, making it with type `word` first.
    // `hash` is the scopes' hash of `playerID`.
    static void addToScope(Scope& scope, const char* word, const std::string& playerID, std::size_t hash,
                           PlayerStat& stat);
    void addGameStat(const std::string& playerID, PlayerStat& stat);
    void addSeasonStat(const std::string& playerID, PlayerStat& stat);
    void addCareerStat(const std::string& playerID, PlayerStat& stat);
};

} // namespace gd

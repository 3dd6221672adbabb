#pragma once
// The postseason: named bowl games, best first. Rank 0 is the national championship,
// ranks 1 and 2 the playoff semifinals. From week 5 the weekly pipeline pairs the league
// teams into the bowls by national rank (a projection until week 15, final then); the
// semifinal winners meet in week 16.

#include "core/GameManager.h"
#include "core/Helper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

class Bowl {
public:
    std::string uid;
    // Place in the bowl order: 0 the national championship, 1 and 2 the semifinals.
    int rank = 0;
    std::string name;
    // 0..100, saved as a letter grade.
    int prestige = 0;
    // The bowl's current matchup, "" when it has none.
    std::string matchupID;

    // Back to rank 0, prestige 0 and empty texts.
    void initialize() { *this = Bowl(); }
    void setUid(const std::string& value) { uid = value; }
    void setMatchupID(const std::string& value) { matchupID = value; }

    // The bowls file line: uid, name, prestige letter, rank, matchup uid.
    std::string output() const;
    // A bowls file line when `saveGame`, else a default line (name, prestige grade) that gets
    // `rank`; false, changing nothing, when the line does not match.
    bool load(std::string_view line, bool saveGame, int rank);
};

class BowlManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.bowlManager = this; }

    // Uid to bowl, in the order loaded.
    tsl::ordered_map<std::string, std::unique_ptr<Bowl>> bowls;

    void clearBowls() { bowls.clear(); }
    // The bowl of that uid, or nullptr.
    Bowl* getBowl(const std::string& uid) const;
    // The first bowl whose current matchup is `matchupID`, or nullptr.
    Bowl* getBowlByMatchup(const std::string& matchupID) const;

    // Every bowl loses its matchup; with `remove` the scheduled game is deleted first.
    void resetBowls(bool remove);
    // The weekly pairing for the new week of GameInfo (5 to 16); other weeks change nothing.
    void assignBowls();

    // Reads lines in order (save lines when `saveGame`, else default lines ranked by their
    // index); a bad line or a repeated uid makes it false at once. True when at least one
    // bowl is loaded, one of them at rank 0 (the national championship) and no two at the
    // same rank; otherwise false with a log line. Does not clear first.
    bool loadBowls(const std::vector<std::string>& lines, bool saveGame);
    // Clears, then reads the default bowls asset of DefaultManager.
    bool loadDefault();
    // One line per bowl, in order.
    std::vector<std::string> output() const;

protected:
    void start() override;

private:
    std::vector<Bowl*> byRank() const;
};

} // namespace gd

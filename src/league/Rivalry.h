#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

// Two rival teams, by uid. The same pair may be entered twice as two rivalries.
class Rivalry {
public:
    // An empty rivalry (initialize()).
    Rivalry();
    // A rivalry of two team uids; the uid stays "" until registered.
    Rivalry(std::string teamA, std::string teamB);

    // Six letters or digits, unique among rivalries; "" until registered.
    std::string uid;
    // Team uids.
    std::string teamA;
    std::string teamB;

    // Back to an empty rivalry.
    void initialize();
    void setUID(const std::string& id) { uid = id; }

    // The rivalries line: uid, teamA, teamB.
    std::string output() const;

    // Reads a save line ("uid,teamA uid,teamB uid") when `saveFile`, else a default line
    // ("abbreviation,abbreviation"; the teams' uids are stored, the uid stays ""). A line of
    // the wrong shape logs "FORMAT"; a line naming an unknown team gives false quietly.
    // Changes nothing on false. Needs the teams registered.
    bool load(GameManager& gm, std::string_view line, bool saveFile);
};

// Every rivalry by uid, with an index from each team to its rivalries.
class RivalryManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.rivalryManager = this; }

    // Uid to rivalry, in the order registered (the order of the lines read).
    tsl::ordered_map<std::string, std::unique_ptr<Rivalry>> rivalries;
    // Team uid to the uids of its rivalries, in the order they were added.
    tsl::ordered_map<std::string, std::vector<std::string>> rivalryByTeam;

    // Forgets every rivalry.
    void clearRivalries();

    // The rivalry of that uid, or nullptr.
    Rivalry* getRivalry(const std::string& id) const;

    // Registers the rivalry, drawing a uid when it has none. False (and it is dropped) when
    // its uid is taken or either team is unknown.
    bool addRivalry(std::unique_ptr<Rivalry> rivalry);
    // Registers a rivalry of two team uids; the new rivalry, or nullptr when it was refused.
    Rivalry* addRivalry(const std::string& teamA, const std::string& teamB);

    // The team's rivals' uids, one per rivalry in the order added (a pair entered twice is
    // listed twice); empty for a team without rivals.
    std::vector<std::string> getRivals(const std::string& team) const;
    // Whether some rivalry pairs the two teams, in either order.
    bool checkRivalry(const std::string& a, const std::string& b) const;
    // Logs the full name of every team that has no rival (a data check for the assets).
    void noRivals() const;

    // Reads rivalries lines in order (save form when `saveFile`) and registers each one
    // that reads. Bad lines and unknown teams are skipped; true when at least one rivalry
    // is registered afterwards (false is logged). Does not clear first.
    bool loadRivalries(const std::vector<std::string>& lines, bool saveFile);

    // Clears, then reads the default rivalries bytes (abbreviations). False with a log line
    // when they are missing or name no rivalry of registered teams.
    bool loadDefault();

    // One rivalries line per rivalry, in registry order.
    std::vector<std::string> output() const;

protected:
    void start() override;
};

} // namespace gd

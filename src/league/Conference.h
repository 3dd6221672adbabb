#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

class Team;

// A conference: one or two divisions of member teams, its conference games per member,
// championship-game and lower-division (`fcs`) flags. Independents have conferenceGames 0.
// The member lists are rebuilt from the teams after every load; only the seven fields of
// the conferences line are saved.
class Conference {
public:
    // An empty conference (initialize()).
    Conference();
    // setInfo with the division names, and the prestige from a letter grade (Grade::getValue).
    Conference(std::string name, std::string abbreviation, std::string_view conferencePrestige,
               std::vector<std::string> divisionNames, int conferenceGames, int championshipGame,
               int fcs);

    std::string name;
    // Key in ConferenceManager; what a team's `conference` holds.
    std::string abbreviation;
    // 0..100, 50 until loaded.
    int conferencePrestige = 50;
    // One or two names; a team's `division` indexes them.
    std::vector<std::string> divisionNames;
    // Per member per season; 0 for an independent group.
    int conferenceGames = 0;
    bool championshipGame = false;
    // Lower-division conference: no conference schedule, no standings.
    bool fcs = false;
    // divisionNames.size().
    int divisions = 0;
    // Size of the division of the team added last (all divisions are the same size).
    int divisionSize = 0;
    int conferenceSize = 0;
    // Member team uid to its division, in the order the teams joined.
    tsl::ordered_map<std::string, int> teams;
    // Division to its member uids in the order added.
    tsl::ordered_map<int, std::vector<std::string>> divisionTeams;
    // This season's conference games built by the conference's schedule; not saved.
    std::vector<std::string> matchups;
    // Last week used by the conference's schedule before its weeks are shuffled.
    int lastWeek = 0;
    // Per division, team uid to its division home games this season.
    std::vector<tsl::ordered_map<std::string, int>> homeGames;

    // Back to an empty conference of prestige 50.
    void initialize();

    // Stores the first four; championshipGame is `championshipGame > 0`, fcs is `fcs == 1`;
    // divisions follows the names.
    void setInfo(std::string name, std::string abbreviation, std::vector<std::string> divisionNames,
                 int conferenceGames, int championshipGame, int fcs);

    // Empties this season's conference games.
    void clearMatchups();

    // The conferences line: name, abbreviation, prestige, division names joined by "/",
    // conference games, championship 1/0, fcs 1/0.
    std::string output() const;

    // Reads a conferences line (save file and default asset alike); a prestige grade reads
    // as its value, an empty division field as one division named after the conference.
    // False, changing nothing, for a line that does not match, more than two divisions, or
    // a one-division name holding "/" (it would read back as two).
    bool load(std::string_view line);

    // Membership, standings and the conference schedule
    // Adds a member under its `division`; divisionSize becomes that division's new size. A
    // team already a member is left as it is (clearTeams before rebuilding).
    void addTeam(const Team& team);
    // Forgets every member; divisionSize and conferenceSize 0.
    void clearTeams();
    // Sets each member's confRank to its place within its division (1 = leader) by the
    // standings order: teams without a conference game last, then conference win share and
    // wins, division share, wins and losses, overall share, wins and losses, national rank.
    // Needs updateRecord of the members first.
    void rankTeams(GameManager& gm);
    // confRank = position + 1 in list order; `tieBreakerUsed` changes nothing.
    void assignRanks(const std::vector<Team*>& teams, bool tieBreakerUsed);
    // Over the team's played Division games of this season: type 1 the wins, 2 the losses
    // (a tie is a loss), any other type the win share, 0 with no such game.
    float getDivisionRecord(GameManager& gm, const Team& team, int type) const;
    // From the team's seasonRecord: type 2 the losses, 1 the wins, else the win share (0
    // with no game).
    float getOverallRecord(GameManager& gm, const Team& team, int type) const;
    // "" when the schedule builder can handle this conference, otherwise what breaks its
    // size rules (unequal or missing divisions, more conference games than the divisions
    // allow, more than 13 conference weeks, divisions too small for the home-game order).
    // Independents and lower-division conferences always fit. Needs the member lists.
    std::string scheduleShapeError() const;

    // Builds this season's conference games (none for independents and lower-division
    // conferences): division round robins, cross-division rounds, then its own week order.
    // A conference outside the size rules is skipped with a log line. lastWeek starts at 0.
    // Call after MatchupManager::clearMatchups.
    void schedule(GameManager& gm, int season);
    // One empty home-game count per division.
    void resetHomeGames();
    // Counts one division home game for the team.
    void updateHomeGame(int division, const std::string& team);
    // The division's teams that hosted a division game, fewest home games first, cut after
    // divisionSize / 2 and each half shuffled. Draws from Rand.
    std::vector<std::string> sortByHomeGames(int division) const;
    // The round robin of each division in weeks 1 to lastWeek. Like the next two steps it
    // refuses a conference outside the size rules, with a log line.
    void scheduleDivision(GameManager& gm, int season);
    // The cross-division rounds after lastWeek; none for one division. Needs the round
    // robins first (their home games order the rounds).
    void scheduleConference(GameManager& gm, int season);
    // Moves this season's games of weeks 1 to 13 to the conference's own random week order.
    void shuffleWeeks(GameManager& gm, int season);
};

// Every conference, keyed by abbreviation in file order.
class ConferenceManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.conferenceManager = this; }

    // Abbreviation to conference, in the order of the file lines.
    tsl::ordered_map<std::string, std::unique_ptr<Conference>> conferences;

    // Removes every conference.
    void clearConferences();

    // The conference of that abbreviation, or nullptr.
    Conference* getConference(const std::string& name) const;
    // Whether a conference has that abbreviation.
    bool conferenceExists(const std::string& name) const;

    // Every abbreviation in registry order.
    std::vector<std::string> getConferences() const;
    // The conferences of the given abbreviations in list order; unknown ones are skipped.
    std::vector<Conference*> getConferences(const std::vector<std::string>& ids) const;

    // Abbreviations of the league (fcs false) conferences in registry order; independents
    // (conferenceGames 0) only when `independent` is true.
    std::vector<std::string> getNonFCS(bool independent) const;
    // The same over the lower-division (fcs true) conferences.
    std::vector<std::string> getFCS(bool independent) const;

    // Registers it; false (and it is dropped) when its abbreviation is taken.
    bool addConference(std::unique_ptr<Conference> conference);

    // Reads and registers conferences lines in order. The first bad line or repeated
    // abbreviation stops with false, leaving the earlier ones registered. True when at least
    // one conference is registered afterwards. Does not clear first.
    bool loadConferences(const std::vector<std::string>& lines);

    // Clears, then reads the default conferences bytes; false with a log line when they are
    // missing.
    bool loadDefault();

    // One line per conference in registry order.
    std::vector<std::string> output() const;

    // Membership, standings and the conference schedule
    // Rebuilds every conference's member lists from the team registry, then checks each
    // against the schedule builder's size rules. False (each such conference logged by
    // name) when one breaks them: a load must then fail.
    bool fillInTeams();
    // rankTeams of every conference that plays conference games and is not lower-division.
    void rankConferences();
    // Conference::schedule of every conference, in registry order.
    void schedule(int season);
    // Logs "name: lastWeek" for every conference.
    void scheduleDebug() const;

protected:
    void start() override;
};

} // namespace gd

#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "league/PlaybookTypes.h"
#include "league/Record.h"
#include "league/TeamStat.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

class Player;

// One college team: identity, home state, conference and division, ratings, records,
// ranks, colours, game plan, roster, depth charts and schedule. Other records refer to it
// by uid; the default data names it by abbreviation.
class Team {
public:
    // The 15 depth-chart codes, in the order of a team's chart map and the depth-chart line.
    static constexpr std::array<std::string_view, 15> depthChartPositions = {
        "QB", "HB", "WR", "TE", "OL", "DL", "LB", "CB", "S", "K", "P", "KR", "PR", "ST", "Hands"};
    // Boost groups: offence 0 QB, 1 HB, 2 WR, 3 TE, 4 OL; defence 0 DL, 1 LB, 2 CB, 3 S.
    static constexpr int OFF_BOOST_GROUPS = 5;
    static constexpr int DEF_BOOST_GROUPS = 4;

    // A team with every default and one empty chart per code, in code order.
    Team();

    // Drawn by TeamManager::addTeam when empty.
    std::string uid;
    std::string name;
    // May be empty.
    std::string nickname;
    // Unique in the league; the second lookup key.
    std::string abbreviation;
    // Home state abbreviation.
    std::string location = "TX";
    // Unit overalls from the default teams asset; 50 after a save load.
    int initialOffenseOverall = 50;
    int initialDefenseOverall = 50;
    int initialSTOverall = 50;
    // Computed unit overalls and team overall.
    int offenseOverall = 50;
    int defenseOverall = 50;
    int stOverall = 50;
    int overall = 50;
    // Head coach uid; "" while the post is vacant.
    std::string coachID;
    // Conference abbreviation.
    std::string conference = "IND";
    // 0-based division within the conference.
    int division = 0;
    Record seasonRecord;
    Record conferenceRecord;
    TeamStat teamStats;
    // Place in the conference standings, 1 = first.
    int confRank = 0;
    int nationalRank = 0;
    // The Elo rating (a rating, not a rank).
    int eloRank = 1500;
    // National rank before the latest ranking.
    int lastNationalRank = 0;
    // Points for and against this season, all games and conference games.
    int overallPF = 0;
    int overallPA = 0;
    int conferencePF = 0;
    int conferencePA = 0;
    // 0..100.
    int stadiumGrade = 50;
    // At most 99.
    float programPrestige = 50.0f;
    // 0..100.
    int academics = 50;
    // "#" and 6 or 8 hexadecimal digits.
    std::string primaryColor = "#000000";
    std::string secondaryColor = "#000000";
    int aggressive = 50;
    PlaybookTypes::Offensive offensivePlaybook = PlaybookTypes::Offensive::Balanced;
    PlaybookTypes::Defensive defensivePlaybook = PlaybookTypes::Defensive::Four3;
    // Boosted groups, see OFF_BOOST_GROUPS and DEF_BOOST_GROUPS.
    int offBoost = 0;
    int defBoost = 0;
    // Substitution rates in percent.
    int qbSubRate = 0;
    int hbSubRate = 25;
    int wrSubRate = 15;
    int teSubRate = 15;
    int olSubRate = 20;
    int dlSubRate = 20;
    int lbSubRate = 15;
    int cbSubRate = 15;
    int sSubRate = 15;
    // Player uids in the order they joined; each at most once.
    std::vector<std::string> roster;
    // Chart code to ordered player uids, best first.
    tsl::ordered_map<std::string, std::vector<std::string>> depthChart;
    // Matchup uids in the order they were added.
    std::vector<std::string> matchups;

    // Plain setters (setCoach sets coachID).
    void setName(const std::string& value) { name = value; }
    void setNickname(const std::string& value) { nickname = value; }
    void setUID(const std::string& value) { uid = value; }
    void setCoach(const std::string& id) { coachID = id; }
    void setConfRank(int rank) { confRank = rank; }
    // Sets both colours without checking them (the editor and the loader check).
    void setColors(const std::string& primary, const std::string& secondary);

    // Gives the player this team's uid and appends him to the roster; charts are untouched.
    void addPlayer(GameManager& gm, Player& player);
    // Removes the first occurrence of the player's uid from the roster and every chart.
    void removePlayer(Player& player);

    // Appends a matchup uid.
    void addMatchup(const std::string& matchupID);
    // Removes the first occurrence; an absent uid changes nothing.
    void removeMatchup(const std::string& matchupID);
    // Empties the matchup list.
    void clearMatchups();

    // New season: records 0-0, team statistics reset (streak kept), point totals and
    // lastNationalRank 0; nationalRank stays.
    void clear();

    // "name nickname", or the name alone when the nickname is empty.
    std::string getFullName() const;

    // The 21-field teams line.
    std::string output() const;

    // Reads a teams line: the 17- or 21-field save forms when `saveFile`, else the 14-field
    // default form. False, changing nothing, for a line that does not match, a bad
    // statistics bracket, a playbook or boost out of range, an unknown state or conference,
    // a division outside the conference, or a malformed colour. Needs the states and
    // conferences registered.
    bool load(GameManager& gm, std::string_view line, bool saveFile);

    // Season records and standings
    // This season's games (GameInfo::season) among `matchups`, by week; unknown uids are
    // skipped. The pointers are good until the schedule next changes. (Matchup is
    // league/Matchup.h.)
    std::vector<class Matchup*> getMatchups(GameManager& gm) const;
    // Recomputes seasonRecord, conferenceRecord and the four point totals from this
    // season's played games (a score above 0); a tie counts as a loss for both teams, and
    // only Division and Conference games count in the conference record.
    void updateRecord(GameManager& gm);
};

// Every team of the loaded dynasty, by uid and by abbreviation.
class TeamManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.teamManager = this; }

    // The Elo scale.
    static constexpr int MID_ELO = 1500;
    static constexpr int ELO_RANGE = 250;

    // Uid to team; the order fixes the teams file and every per-team pass.
    tsl::ordered_map<std::string, std::unique_ptr<Team>> allTeams;
    // Abbreviation to uid.
    tsl::ordered_map<std::string, std::string> teamsByName;

    // Removes every team.
    void clearTeams();

    // Registers the team, drawing a uid when it has none. False (and the team is dropped)
    // when its uid or abbreviation is taken.
    bool addTeam(std::unique_ptr<Team> team);

    // The team of that uid, or nullptr.
    Team* getTeamByID(const std::string& uid) const;
    // The team whose ABBREVIATION is `name`, or nullptr.
    Team* getTeamByName(const std::string& name) const;
    // The teams of the given uids in list order; unknown uids are skipped.
    std::vector<Team*> getTeams(const std::vector<std::string>& ids) const;

    // Uids of the teams of the league conferences (independents included), conference by
    // conference, each in the order it joined. Needs the conferences' member lists.
    std::vector<std::string> getNonFCS() const;
    // The same over the lower-division conferences (independents included).
    std::vector<std::string> getFCS() const;

    // Reads team lines in order (save forms when `saveFile`) and registers each. The first
    // bad line, or a repeated uid or abbreviation (its 0-based index logged), stops with
    // false; teams read before stay. True when at least one team is registered. Does not
    // clear first.
    bool loadTeams(const std::vector<std::string>& lines, bool saveFile);

    // Clears, then reads the default teams bytes in the default form; false with a log line
    // when they are missing.
    bool loadDefault();

    // One teams line per team, in registry order.
    std::vector<std::string> output() const;

    // Season records and standings
    // updateRecord of every team, in registry order.
    void updateStandings();

protected:
    void start() override;

private:
    std::vector<std::string> teamsOf(const std::vector<std::string>& conferenceIDs) const;
};

} // namespace gd

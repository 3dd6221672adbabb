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

    // National ranks, Elo and prestige
    // Moves the current rank into lastNationalRank, then takes the new one.
    void setRank(int rank);
    // Sets the Elo rating (kept in eloRank).
    void setElo(int elo);
    // Prestige after a result: an even reason 0..8 is a win, the odd one after it the
    // matching loss (0/1 game, 2/3 rivalry, 4/5 bowl or semifinal, 6/7 conference title
    // game, 8/9 national title). The amount depends on the prestige's letter; the result is
    // capped at 99 with no floor. Any other reason only applies the cap.
    void updatePrestige(int reason);

    // Stand-ins for the depth charts and unit overalls
    void resetDepthChart(GameManager&) {} // stand-in
    void getOveralls(GameManager&) {}     // stand-in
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

    // National ranks, Elo and prestige
    // First ranking of a season: league teams by overall, best first, ranked 1..n with Elo
    // spread from 1750 down toward 1250; lower-division teams ranked after them by overall,
    // all at Elo 1250. Needs the conferences' member lists and current overalls.
    void initialRank();
    // Weekly ranking: league teams by Elo, best first, ranked 1..n. Lower-division teams
    // keep their ranks.
    void updateRanks();
    // Uids of the teams ranked 1 to 25, best first (an unranked team, rank 0, is not listed).
    std::vector<std::string> getTop25() const;

    // Filling rosters and jersey numbers
    // fillInRoster for every team in registry order, then a player face for every player
    // still without one. `initialLoad` reads the unit overalls of the default teams asset
    // and fills to the creation counts; otherwise the current overalls and the minimums.
    void fillInRosters(bool initialLoad);
    // Creates the team's missing players (see fillInRosters); when anyone was created the
    // charts and overalls are rebuilt.
    void fillInRoster(Team& team, bool initialLoad);
    // Places of one star value in a unit's star pool of `total` players for unit overall
    // `overall`: never below 1.
    static int getRecruitRequirements(int overall, int star, int total);
    // `count` copies of `val`; empty for a count of 0 or less.
    static std::vector<int> getNumber(int count, int val);
    // Base rating of a star value: 5 gives 75, 4 70, 3 65, 2 60, anything else 50.
    static int getRecruitGrade(int star);
    // Draws (up to 15 times) a jersey number of the player's position that is not in
    // `numbers`, adds it there and returns it; 0 (nothing added) when every draw was taken
    // or the position has no numbers (RET). Does not set it on the player.
    static int getNumber(const Player& player, std::vector<int>& numbers);
    // Gives the player a number that no player on the team's roster wears (his own present
    // number counts as worn when he is on it already).
    static void setNumber(GameManager& gameManager, const Team& team, Player& player);
    // A class year 0..3 for the player at depth `position` of `totalPosition`: the deeper,
    // the younger. A totalPosition of 0 or less counts as the deepest place.
    static int getPlayerYear(int position, int totalPosition);

protected:
    void start() override;

private:
    std::vector<std::string> teamsOf(const std::vector<std::string>& conferenceIDs) const;
};

} // namespace gd

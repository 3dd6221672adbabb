#pragma once

#include "core/GameManager.h"
#include "core/OrderedMap.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "league/PlaybookTypes.h"
#include "league/Player.h"
#include "league/Record.h"
#include "league/TeamStat.h"

#include <array>
#include <memory>
#include <span>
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
    // The index of a code in depthChartPositions, or -1. Charts are looked up by code in
    // every pass over a roster and every unit overall, so the code's first letter and length
    // pick the one candidate (no two codes share both) and one compare confirms it.
    static int depthChartIndex(std::string_view code)
    {
        // The key of a code: its first byte, and whether it has one, two or more characters.
        constexpr auto lead = [](std::string_view c) {
            return static_cast<unsigned char>(c[0]) * 3u + (c.size() < 3 ? c.size() - 1 : 2u);
        };
        static constexpr std::array<signed char, 256 * 3> byLead = [lead] {
            std::array<signed char, 256 * 3> table{};
            table.fill(-1);
            for (std::size_t i = 0; i < depthChartPositions.size(); ++i) {
                signed char& slot = table[lead(depthChartPositions[i])];
                if (slot != -1) {
                    throw "two chart codes share a first letter and length"; // fails the build
                }
                slot = static_cast<signed char>(i);
            }
            return table;
        }();
        if (code.empty()) {
            return -1;
        }
        const int index = byLead[lead(code)];
        return index >= 0 && depthChartPositions[static_cast<std::size_t>(index)] == code ? index : -1;
    }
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
    // removePlayer for each of these distinct uids, in one walk of the roster and each chart.
    void removePlayers(std::span<const std::string> uids);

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

    // Depth charts
    //
    // The pickers below run many times per play: they never keep pointers beyond the call
    // and allocate at most their result. A pick may find no one when every roster player is
    // redshirting, injured or already on the field: the one-player getPosition then returns
    // nullptr, and the list pickers return fewer players than asked. Callers handle both.

    // Players already on the field: a small flat set of pointers with linear lookups, held
    // inline up to 32 players. Valid for one play: the pointers are PlayerManager's.
    class OffLimits {
    public:
        // True when the player is in the set.
        bool contains(const Player* player) const;
        // Adds the player; nullptr and a player already held are ignored.
        void insert(const Player* player);
        // How many players the set holds.
        std::size_t size() const { return inlineCount_ + spill_.size(); }

    private:
        static constexpr std::size_t kInline = 32;
        std::array<const Player*, kInline> inline_{};
        std::size_t inlineCount_ = 0;
        std::vector<const Player*> spill_;
    };

    // Adds the missing chart lists, empty, in code order (the constructor already did).
    void initializeDepthChart();
    // Rebuilds the chart of `position`, or all fifteen for "ALL", from the roster, then
    // sorts it; an unknown code changes nothing.
    void resetDepthChart(GameManager& gm, std::string_view position = "ALL");
    // Players redshirting this season last, the rest by their overall at this chart's code,
    // best first; ties keep their order. An unknown code is ignored.
    void sortDepthChart(GameManager& gm, std::string_view position);
    // In every chart, players redshirting this season move behind the others; the order
    // within each group (the user's own) stays.
    void softResetDepthChart(GameManager& gm);
    // The user's reordering: the chart becomes `order`, less uids not on the roster and
    // repeats. An unknown code is ignored.
    void updateDepthChart(std::string_view position, const std::vector<std::string>& order);
    // The computer's redshirts of the season: freshmen and sophomores behind the roster
    // minimum of their position chart are toggled, then softResetDepthChart and the game
    // is marked changed.
    void autoRedshirt(GameManager& gm);
    // True when every chart holds its minimum of players not redshirting this season
    // (injured players count): QB 1, HB 2, WR 3, TE 1, OL 4, DL 4, LB 3, CB 2, S 2, K 1,
    // P 1, and 11 each on KR, PR, ST and Hands.
    bool checkRequirements(GameManager& gm) const;
    // The player's place (0 = starter) on the chart of his own position, not counting the
    // uids in `ignorePlayers` (looked up linearly: pass a short list); -1 when his position
    // has no chart (ATH, RET) or he is not on it.
    int getDepthChartPosition(const Player& player, std::span<const std::string> ignorePlayers) const;
    // The chart of a code; nullptr for an unknown code or a chart the team lacks.
    const std::vector<std::string>* findChart(std::string_view code) const;
    // One chart's uids joined by "."; "" for an empty chart or an unknown code.
    std::string outputDepthChart(std::string_view position) const;
    // The depth-chart line: the 15 charts in code order joined by ",".
    std::string outputDepthChart() const;
    // Reads a depth-chart line. False, charts untouched, unless it has exactly 15 fields;
    // otherwise each field replaces its chart (an empty field gives an empty chart), uids
    // not on the roster and repeats being dropped.
    bool loadDepthChart(std::string_view line);

    // Eligible to play: not redshirting this season, and healthy or playing through his
    // injury.
    static bool isEligible(const Player& player)
    {
        return player.redshirt != 2 && (player.injuryLength <= 0 || player.playThroughInjury == 1);
    }
    // The off-limits set of the players on the field (nullptr entries are skipped).
    static OffLimits getOffLimits(std::span<Player* const> players);
    // Eligible to play and not in `offLimits`.
    static bool checkElligble(const Player& player, const OffLimits& offLimits);
    // Every roster player passing checkElligble, whatever his position, best overall at
    // `position` first (ties in roster order). Allocates: the pickers do not call it.
    std::vector<Player*> byOverall(GameManager& gm, const OffLimits& offLimits, std::string_view position) const;
    // The first eligible player off the field on the chart of `position` from `offset` on,
    // else the best of byOverall; nullptr when no roster player can go in.
    Player* getPosition(GameManager& gm, std::string_view position, int offset,
                        std::span<Player* const> inPlay) const;
    // `number` different players for one chart from `offset` on, topped up from byOverall;
    // fewer (maybe none) when the roster runs out. `number` 0 or less gives none.
    std::vector<Player*> getPosition(GameManager& gm, std::string_view position, int number, int offset,
                                     std::span<Player* const> inPlay) const;
    // Players for several charts at once, code by code, never the same player twice:
    // numbers[i] from the chart positions[i] starting at offset[i], each topped up from
    // byOverall. Walks only as many codes as the shortest of the three spans; a code whose
    // roster runs out gives fewer players.
    std::vector<Player*> getPositions(GameManager& gm, std::span<const std::string_view> positions,
                                      std::span<const int> numbers, std::span<const int> offset,
                                      std::span<Player* const> inPlay) const;
    // The substitution roll: for QB, HB, WR, TE, OL, DL, LB, CB and S one draw of
    // Rand::randInt(0, 100) against that sub rate (so "QB" draws though it is never true by
    // default); any other code is false without a draw.
    bool getSub(std::string_view position) const;
    // The draw behind getSub, for a rate already looked up (the game's personnel path).
    static bool subRoll(int rate) { return Rand::randInt(0, 100) < rate; }
    // Recruiting's playing-time grade (100, 95, 85, 75, 65 or 45) for a prospect rated
    // `overall` at chart `position`: fewer returning players within 4 of him grade higher.
    int playingTime(GameManager& gm, std::string_view position, int overall) const;

    // Unit overalls and the game plan

    // The overalls of the eligible players of each chart in chart order, looked up as far
    // as they are asked for. The computer weighs every playbook on the same charts, so it
    // reads them once: valid while no chart, roster, player or eligibility changes.
    class Starters {
    public:
        Starters(const GameManager& gm, const Team& team) : gm_(gm), team_(&team) {}
        // The first `count` of them (fewer when the chart runs out).
        std::span<const int> of(std::string_view code, int count) const;
        // The same for the chart at `chart` in depthChartPositions.
        std::span<const int> of(std::size_t chart, int count) const;
        // What `count` starters of the chart at `chart` add to a unit overall: each adds
        // weight / count of his overall, truncated by itself.
        int share(std::size_t chart, double weight, int count) const;
        // Reads another team's charts from now on, keeping the room already made for them
        // (the weekly game plans go through every team with one).
        void reset(const Team& team);

    private:
        // A share once worked out. The computer weighs eight offensive and three defensive
        // playbooks on the same charts, and most of them start as many at a chart as another.
        // `round` tells the team it was worked out for, so moving on forgets them all at once.
        struct Share {
            double weight = 0.0;
            int sum = 0;
            unsigned round = 0;
        };
        // Groups of up to this many keep their share (a side fields eleven); larger ones are
        // worked out each time.
        static constexpr std::size_t kKeptShares = 12;
        struct Chart {
            std::vector<int> overalls;
            std::size_t next = 0; // chart entries read so far
            bool known = false;   // the chart was looked up
            const std::vector<std::string>* uids = nullptr;
            std::array<Share, kKeptShares> shares{};
        };
        const GameManager& gm_;
        const Team* team_;
        unsigned round_ = 1; // never 0, the round of a share not yet worked out
        mutable std::array<Chart, depthChartPositions.size()> charts_;
    };

    // The offence overall of the starters of the current offensive playbook: each starter
    // adds his truncated share of the group weight. 0 without the playbook.
    int getOffenseOverall(GameManager& gm) const;
    int getOffenseOverall(GameManager& gm, const Starters& starters) const;
    // The defence overall for the current defensive playbook. 0 without the playbook.
    int getDefenseOverall(GameManager& gm) const;
    int getDefenseOverall(GameManager& gm, const Starters& starters) const;
    // The special-teams overall: kicker, punter, kick and punt returner.
    int getSTOverall(GameManager& gm) const;
    // Stores the three unit overalls, then the team overall from them. Reads the charts as
    // they are: rebuild them first after roster changes.
    void getOveralls(GameManager& gm);
    void getOveralls(GameManager& gm, const Starters& starters);
    // The computer's boosts: the weakest starting group of each side (earlier group on
    // ties) by the current playbooks.
    void setBoosts(GameManager& gm);
    void setBoosts(GameManager& gm, const Starters& starters);
    // Game-plan setters. A playbook or boost outside its range is ignored: the teams line
    // could not be read back.
    void setPlaybook(PlaybookTypes::Offensive playbook);
    void setPlaybook(PlaybookTypes::Defensive playbook);
    void setOffenseBoost(int boost);
    void setDefenseBoost(int boost);
    void setAggressive(int value) { aggressive = value; }
    // The nine sub rates in percent, in this order.
    void setSubRates(int qb, int hb, int wr, int te, int ol, int dl, int lb, int cb, int s);
    // Three unit ratings around `prestige` - 6 with a random budget of 60 spread over them
    // (costs 5, 3, 2), each clamped to 0..100. Draws Rand.
    static std::array<int, 3> distributeOveralls(int prestige);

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
    RecordMap<Team> allTeams;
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

    // Depth charts

    // autoRedshirt of every team but the user's, in registry order.
    void autoRedshirt();

    // Unit overalls and the game plan

    // For every team in registry order: charts rebuilt from the roster, then the overalls.
    void updateTeams();
    // "Team,Offense,Defense,ST,Overall" and one line per team, best overall first (ties in
    // registry order), every line ended by "\n". A debugging aid.
    std::string debugTeamOveralls() const;
    // The unit of a position code: 0 offence (QB, HB, WR, TE, OL), 1 defence (DL, LB, CB,
    // S), 2 everything else.
    static int getType(std::string_view position);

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

    // Season records and standings
    // updateRecord of every team, in registry order.
    void updateStandings();

protected:
    void start() override;

private:
    std::vector<std::string> teamsOf(const std::vector<std::string>& conferenceIDs) const;
};

} // namespace gd

#pragma once
// Awards: one record per honour given to one player, and the store that keeps them for
// the whole dynasty by player, with the awards file ("/awards.kvr").
//
// The store lives in the league model because deleting a player deletes his awards
// (PlayerManager::removePlayer). Scoring and choosing winners belong to the season
// cycle: the members in the block "Scoring and award selection" below are defined in
// season/ (AwardScores.cpp, WeeklyAwards.cpp, YearlyAwards.cpp, AwardsFile.cpp), so code
// of the league layer must not call them.

#include "core/GameManager.h"
#include "core/Helper.h"

#include <tsl/ordered_map.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace gd {

class Player;
class PlayerStat;

// One honour to one player. Fields are read freely and written through the setters or load.
class Award {
public:
    // The four kinds (`type`).
    static constexpr int LEAGUE_YEARLY = 0;
    static constexpr int CONF_YEARLY = 1;
    static constexpr int LEAGUE_WEEKLY = 2;
    static constexpr int CONF_WEEKLY = 3;

    int type = LEAGUE_YEARLY; // one of the four kinds above
    int awardID = -1;         // index into the name table of its kind
    std::string playerID;     // uid of the winner
    int season = -1;          // season in which it was given
    int week = -1;            // weekly awards: the week whose games earned it; -1 for yearly
    std::string conference;   // abbreviation for the conference kinds; "" for league awards

    // Sets the kind and the id, unchecked.
    void setAward(int kind, int id);
    // Trap: the week comes first.
    void setDate(int awardWeek, int awardSeason);
    void setConference(const std::string& abbreviation) { conference = abbreviation; }
    void setPlayer(const std::string& uid) { playerID = uid; }

    // The awards-file line: type, id, uid, then by kind the conference, the week and the
    // season ("0,0,Ab12Cd,2019"; "3,1,Ab12Cd,SEC,3,2019"). An unknown kind writes its first
    // three fields and a ",".
    std::string output() const;
    // Reads an awards-file line; fields after those of its kind are ignored. False, with
    // the award unchanged, for an unknown kind, an id outside its kind's name table, a
    // missing field or a number that does not parse. The player is not looked up here.
    bool load(std::string_view line);
};

// Every award of the dynasty by winner, and the most-valuable-player race. Reached as
// gm.awardManager. Changed by the weekly and load jobs; the screens read it between jobs.
class AwardManager : public Helper, public RegistryEntry {
public:
    // The name tables of the four kinds, indexed by award id.
    static constexpr std::array<std::string_view, 18> leagueYearly = {
        "MVP", "OFF POTY", "DEF POTY", "ST POTY", "1st Team All-American",
        "2nd Team All-American", "QB of the Year", "HB of the Year", "WR of the Year",
        "TE of the Year", "OL of the Year", "DL of the Year", "LB of the Year",
        "CB of the Year", "S of the Year", "K of the Year", "P of the Year",
        "Returner of the Year"};
    static constexpr std::array<std::string_view, 5> confYearly = {
        "OFF POTY", "DEF POTY", "ST POTY", "1st Team All-Conference", "2nd Team All Conference"};
    static constexpr std::array<std::string_view, 3> leagueWeekly = {"OFF POTW", "DEF POTW",
                                                                     "ST POTW"};
    static constexpr std::array<std::string_view, 3> confWeekly = {"OFF POTW", "DEF POTW",
                                                                   "ST POTW"};

    // Players per position on each all-conference and all-national team (24 in all).
    static constexpr int ALL_QB = 1;
    static constexpr int ALL_HB = 2;
    static constexpr int ALL_WR = 2;
    static constexpr int ALL_TE = 1;
    static constexpr int ALL_OL = 5;
    static constexpr int ALL_DL = 4;
    static constexpr int ALL_LB = 3;
    static constexpr int ALL_CB = 2;
    static constexpr int ALL_S = 2;
    static constexpr int ALL_K = 1;
    static constexpr int ALL_P = 1;

    // Player uid to his awards in the order given; the map's order is the file's order.
    // Each player's own `awards` holds the same objects.
    tsl::ordered_map<std::string, std::vector<std::shared_ptr<Award>>> awardWinners;
    // Uids of the MVP race, best first (at most 5). Read it through getMVPCandidates(),
    // which skips a uid whose player is gone.
    std::vector<std::string> mvpCandidates;

    void bind(GameManager& gm) override { gm.awardManager = this; }

    // The name table of a kind; empty for an unknown kind.
    static std::span<const std::string_view> nameTable(int type);

    // Gives the award to its player (the same object into awardWinners and his own list).
    // False, storing nothing, for an unregistered player. Duplicates are not checked.
    bool addAward(const Award& award);
    // The four ways the season cycle gives awards, dated by GameInfo: yearly ones with
    // week -1, weekly ones with the week just played (the current week minus 1, since the
    // pipeline has already advanced it). An award for a missing player is not given.
    void addLeagueYearly(int awardID, const std::string& playerID);
    void addConferenceYearly(int awardID, const std::string& conference, const std::string& playerID);
    void addLeagueWeekly(int awardID, const std::string& playerID);
    void addConferenceWeekly(int awardID, const std::string& conference, const std::string& playerID);

    // This season's first weekly award of that id and week: the league's (`league`) or the
    // conference `conf`'s (exact abbreviation). nullptr when there is none. The pointer
    // lives until the winner's awards are removed or the store is cleared.
    Award* getWeekly(bool league, const std::string& conf, int awardID, int week) const;
    // Every award of this season with that yearly id, the league's or the conference
    // `conf`'s, in awardWinners order; empty when there is none. Same lifetime as getWeekly.
    std::vector<Award*> getYearly(bool league, const std::string& conf, int awardID) const;
    // The MVP race's players, best first; uids no longer registered are skipped.
    std::vector<Player*> getMVPCandidates() const;

    // Forgets a player's awards and takes him out of the MVP race (he is being deleted).
    // Nothing happens for a player without awards.
    void removeAwards(const std::string& playerID);
    // removeAwards for every uid of the set at once (a batch deletion): one pass over the store.
    void removeAwards(const std::unordered_set<std::string>& playerIDs);
    // Empties the store and the MVP race (before a load or a new dynasty).
    void clear();

    // The display name: "2019 League MVP", "2019 SEC OFF POTY", "2019 Week 3 League DEF
    // POTW", "2019 Week 3 SEC ST POTW"; "" for an unknown kind or an id outside its table.
    std::string getAwardName(const Award& award) const;

    // The awards-file lines: winners in awardWinners order, each one's awards in order.
    std::vector<std::string> output() const;

    // ---- Scoring and award selection (defined with the season cycle, in season/) ----

    // One player's award score of one kind. `player` is valid for the operation only.
    struct Score {
        Player* player = nullptr;
        float points = 0.0f;
    };
    // Orders scores best first; use it with std::sort (ties come out in no defined order).
    struct ScoreSort {
        bool operator()(const Score& a, const Score& b) const { return b.points < a.points; }
    };

    // The player's award score of `type` ("Offense", "Defense", "SpecialTeams", "All",
    // "QB", "HB", "WR", "TE", "OL", "DL", "LB", "S", "CB", "K", "P", "Returner"; any other
    // text scores 0) from his season statistics (`season`) or his last game's. The
    // position types do not look at his position. Needs the registry's StatManager.
    Score getScore(Player& player, std::string_view type, bool season) const;
    // The same from a statistics record already looked up (nullptr: none).
    static Score getScore(Player& player, std::string_view type, const PlayerStat* stat);
    // The player's record in the season scope (`season`) or the last-game one; nullptr
    // when he has none there.
    const PlayerStat* statsOf(const Player& player, bool season) const;
    // Family scores of one statistics record; a missing record or family scores 0.
    static float getPassing(const PlayerStat* stat);
    static float getRushing(const PlayerStat* stat);
    static float getReceiving(const PlayerStat* stat);
    static float getBlocking(const PlayerStat* stat);
    static float getDefense(const PlayerStat* stat);
    // Kick returns and punt returns together.
    static float getReturn(const PlayerStat* stat);
    static float getKicking(const PlayerStat* stat);
    // 0 without punts.
    static float getPunting(const PlayerStat* stat);
    // The fumble penalty, added to every composite.
    static float getGeneral(const PlayerStat* stat);
    // The composites of "Offense", "Defense", "SpecialTeams" and "All".
    static float getOFF(const PlayerStat* stat);
    static float getDEF(const PlayerStat* stat);
    static float getST(const PlayerStat* stat);
    static float getAll(const PlayerStat* stat);

    // Names the league's and every league conference's offensive, defensive and special-
    // teams players of the week from the last game's statistics. Call after the week was
    // advanced (new week at most 14): the awards are dated with the week just played.
    void getPlayersOfTheWeek();
    // Recomputes the MVP race: this season's MVP alone once named, else the best season
    // "All" scores above 0 of players of league conferences: 5 while the week is at most
    // 14 and not -5, else 1 (the leader).
    void updateMVP();
    // The season's yearly awards (new week 15): the MVP from the race, unless this season
    // already has one, then getPlayersOfTheYear().
    void assignYearlyAwards();
    // Players of the year for every league conference with conference games and for the
    // league, then the first and second all-conference and all-national teams, from season
    // scores. Gives no MVP.
    void getPlayersOfTheYear();

    // Reads awards-file lines in order, each given with addAward; false at the first line
    // that does not load or names an unknown player (the awards before it stay). On
    // success recomputes the MVP race. Needs the players and season statistics loaded.
    bool loadAwards(const std::vector<std::string>& lines);

protected:
    void start() override;

private:
    // A new award of that kind dated by GameInfo, then addAward.
    void give(int type, int awardID, const std::string& conference, const std::string& playerID);
    // Uid of the first MVP award of the current season in awardWinners order; "" when the
    // season has none yet. Defined with the MVP race (season/WeeklyAwards.cpp).
    std::string seasonMVP() const;
};

} // namespace gd

#pragma once

#include "core/GameManager.h"
#include "core/OrderedMap.h"
#include "core/Helper.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace gd {

// One game of the league, scheduled first and played later. It counts as played once
// either score is above 0 (a game never ends tied).
class Matchup {
public:
    // The kind of game; there is no value 0. Division and Conference are the conference
    // games of the standings.
    enum class MatchupType : int {
        Division = 1,
        Conference = 2,
        OutOfConference = 3,
        ConferenceChampionship = 4,
        Bowl = 5,
        NationalChampionship = 6,
    };

    // What a finished game hands to its matchup: the game's own scores, quarter scores
    // (index 4 holds all overtime points) and overtime counter (half-rounds begun).
    struct FinalScore {
        int scoreA = 0;
        int scoreH = 0;
        std::array<int, 5> quarterScoreA{};
        std::array<int, 5> quarterScoreH{};
        int overtime = 0;
    };

    // An empty Division matchup (initialize()).
    Matchup();
    // A scheduled game, away team first; the uid stays "" until registered.
    Matchup(std::string awayTeam, std::string homeTeam, MatchupType type, int week, int season);

    // Six letters or digits, unique in the registry; "" until registered.
    std::string uid;
    // 1..13 regular season, 14 conference championships, 15 bowls and semifinals, 16 final.
    int week = 0;
    int season = 0;
    // Team uids.
    std::string homeTeam;
    std::string awayTeam;
    // National ranks when the result was recorded; 0 before.
    int homeRank = 0;
    int awayRank = 0;
    int awayScore = 0;
    int homeScore = 0;
    // Points of quarters 1 to 4, then all overtime points.
    std::array<int, 5> awayScoreQuarter{};
    std::array<int, 5> homeScoreQuarter{};
    // Overtime periods played; 0 in regulation.
    int overtime = 0;
    MatchupType type = MatchupType::Division;

    // Back to an empty, unregistered Division matchup.
    void initialize();
    void setUid(const std::string& value) { uid = value; }
    void setWeek(int newWeek) { week = newWeek; }
    // Exchanges the two team uids only: ranks, scores and quarters stay on their sides.
    void swap();

    // Records a finished game: scores, quarter scores, overtime periods (the game's counter
    // halved, remainder dropped) and both teams' national ranks as they stand now. Call it
    // right after the game, before the week's rankings change.
    void updateScore(GameManager& gm, const FinalScore& game);

    // The schedules line: six fields before the game, nineteen once played (the final
    // scores are not written; they are the sums of the quarters).
    std::string output() const;

    // Reads a schedules line. True when it matches one of the two forms, its type is one of
    // the six and both team uids name registered teams; the fields are set even when a team
    // is unknown.
    bool load(GameManager& gm, std::string_view line);
};

// Every game of the current season (in the offseason the season just finished), keyed by
// uid in creation or file order. Keeps each team's matchup list in step.
class MatchupManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.matchupManager = this; }

    // Uid to matchup, in creation (or file line) order.
    RecordMap<Matchup> matchups;

    // The matchup of that uid, or nullptr.
    Matchup* getMatchup(const std::string& uid) const;

    // Registers a new game under a fresh uid and appends it to the away team's list, then
    // the home team's. Pass registered teams. Returns the uid.
    std::string createMatchup(const std::string& awayTeam, const std::string& homeTeam,
                              Matchup::MatchupType type, int week, int season);

    // Takes the game out of both teams' lists and the registry; "" or an unknown uid does
    // nothing.
    void removeMatchup(const std::string& matchupID);

    // Removes every game, then empties every team's and every conference's game list.
    void clearMatchups();

    // One schedules line per game, in registry order.
    std::vector<std::string> output() const;

    // Reads schedules lines in order and registers each under its own uid, adding it to
    // the away and then the home team's list. A bad line, an empty uid or a repeated uid
    // stops with false, keeping the games read before. True when at least one game is
    // registered. Does not clear first.
    bool loadMatchups(const std::vector<std::string>& lines);

    // Season schedule
    // Regular-season weeks 1 to 13; every team aims at 12 games, so it has an open week.
    static constexpr int REGULAR_SEASON_WEEKS = 13;
    static constexpr int SEASON_GAMES = 12;
    // Week of the conference championship games.
    static constexpr int CHAMPIONSHIP_WEEK = 14;

    // Builds the regular season: every conference's own games, then the out-of-conference
    // filling. True when no league team misses a game (missingGames 0). Call after
    // clearMatchups; nothing retries a season with missing games.
    bool schedule(int season);
    // Fills open dates with out-of-conference games: 13 passes over one random week order,
    // lower-division opponents only on the odd passes. Never gives a team a 13th game or two
    // games in one week; a team that cannot be filled keeps fewer.
    void scheduleOutOfConference(int season);
    // The teams (registry order) with fewer than 12 games in the season and none that week.
    std::vector<std::string> getFreeTeams(int season, int week) const;
    // Whether the team has fewer than 12 games in the season and none that week; false for
    // an unknown team.
    bool isFree(const std::string& teamID, int season, int week) const;
    // The teams by programPrestige ascending when `prestige` (ties in no set order), else
    // shuffled (one Rand draw per team).
    std::vector<std::string> sortTeams(const std::vector<std::string>& teams, bool prestige) const;
    // Picks one of the first 10 teams of `freeTeams` that may meet `team` and creates their
    // out-of-conference game in `week` (the host by prestige gap, home share or a coin).
    // Returns the opponent's uid, or "" when no game was possible.
    std::string findMatchup(const std::string& team, const std::vector<std::string>& freeTeams,
                            int season, int week, bool fcs);
    // Whether A and B may meet out of conference this season: different teams, not mates of
    // a conference that plays conference games, not both lower-division, a lower-division
    // side only when `fcs`, not meeting already. `week` is not used. False for unknown teams.
    bool potentialMatchup(const std::string& teamA, const std::string& teamB, int season, int week,
                          bool fcs) const;
    // Home games / games of the season; NaN for a team without a game (or unknown).
    float getHomeGamePercent(const std::string& teamID, int season) const;
    // The team's games of the season, of any type.
    int getScheduleSize(const std::string& teamID, int season) const;
    // Sum over league teams (lower-division ones left out) of how far their game count is
    // from 12; with `output` each such team is logged with its count.
    int missingGames(int season, bool output) const;
    // A debug listing of the season's games by week.
    std::string getFullSchedule(int season) const;
    // The week-14 title games of this season (GameInfo::season) for every conference with a
    // championship game that plays conference games and is not lower-division: the two
    // division leaders, or the top two of one division; the better confRank hosts, the
    // division 1 leader when both lead. Run after rankConferences. A conference without the
    // teams for it is skipped with a log line.
    void createConferenceChampionships();
    // This season's games of the week kept by `conference` ("All", "Top 25" or an
    // abbreviation), best-ranked first (played games by their ranks at game time).
    std::vector<Matchup*> getMatchupsByWeek(const std::string& conference, int week) const;
    // This season's games of the week, in registry order.
    std::vector<Matchup*> getMatchupsByWeek(int week) const;
    // The team's first game of that season and week, or nullptr (also for an unknown team).
    Matchup* getMatchup(const std::string& teamID, int season, int week) const;
    // The schedule's random order: each element keyed by a fresh Rand draw in list order,
    // then ordered by key.
    static void shuffleList(std::vector<std::string>& list);
    static void shuffleList(std::vector<int>& list);

    // Custom schedule edits
    // Puts the user team `teamID` away at the opponent in `week`, replacing an
    // out-of-conference game of either side there. The opponent's replaced game is kept in
    // GameInfo::originalMatchups; the user's own is dropped. Then re-creates displaced games
    // that fit again. False, changing nothing, when either side's game that week is not
    // out-of-conference, a side without one has 12 games, or the two may not meet
    // (lower-division opponents allowed). Marks the game changed.
    bool addMatchup(const std::string& teamID, const std::string& opponentID, int season, int week);
    // Opens the team's date (any type of game), then re-creates displaced games that fit
    // again. False when it has no game that week. Marks the game changed.
    bool removeMatchup(const std::string& teamID, int season, int week);
    // Swaps home and away of the team's out-of-conference game that week; false for no game
    // or another type. Marks the game changed.
    bool swapHomeAway(const std::string& teamID, int season, int week);
    // Re-creates, newest first, each displaced game whose two teams are both free in its own
    // week and may meet again, and drops it from the displaced games. `season` is not used.
    void recreateOriginalMatchups(int season, int week);
    // The opponents the custom schedule offers the team for `week`: league teams whose
    // out-of-conference game that week could be displaced or that are free, ranked teams
    // first by rank then by name; then lower-division teams by name.
    std::vector<std::string> getCustomScheduleMatchups(const std::string& team, int season,
                                                       int week) const;

protected:
    void start() override;
};

} // namespace gd

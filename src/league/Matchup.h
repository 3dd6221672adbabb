#pragma once

#include "core/GameManager.h"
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
    tsl::ordered_map<std::string, std::unique_ptr<Matchup>> matchups;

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

protected:
    void start() override;
};

} // namespace gd

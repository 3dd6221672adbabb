#pragma once
// The whole state of one game while it is simulated: teams, home-field advantage, score by
// quarter, clock, down and distance, field position, possession, the play state, overtime,
// the injuries of this game and one statistics sheet per player who took part.
//
// Conventions every play routine follows:
//   possession 0 = the away team has the ball, 1 = the home team;
//   an `offense` argument 0 = the side with the ball, any other value = the other side;
//   yardline 0..100 from the goal line of the side with the ball (100 touchdown, < 1 safety);
//   time = seconds left in the quarter, 900 at its start; plays may take it below 0.
//
// To play a scheduled matchup (what the weekly booking does):
//   Game game(gm, matchupID);
//   GameSimulator::sim(game);
//   matchup.updateScore(gm, game.finalScore());
//   ... then read game.playerStats, game.awayInjuries, game.homeInjuries.
// A Game keeps pointers to the matchup, the teams and their players: it is valid while no
// player, team or matchup is removed, and is dropped once the result is booked.

#include "core/OrderedMap.h"
#include "league/Injury.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/Team.h"
#include "sim/FieldCharts.h"
#include "sim/SimGetPlayers.h"


#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class GameManager;
class OffensivePlaybook;
class DefensivePlaybook;
class Player;
class Team;

class Game {
public:
    // Players per side that can be injured in one game.
    static constexpr int MAX_INJURY_GAME = 2;
    // A side with this many injured players on its roster gets no further injuries.
    static constexpr int MAX_INJURY_TEAM = 7;

    // Outcome of the current play.
    enum class PlayResult : int {
        none = 0,
        firstDown = 1,
        behindLine = 2, // short of the line to gain
        turnover = 3,
        score = 4,
        turnoverTD = 5, // the defence scored after a takeaway
        fieldGoal = 6,  // a made extra-point kick
        safety = 7,
    };

    // The play state machine of the game loop.
    enum class State : int { none, kickoff, drive, pat, fg, punt };

    // Looks the matchup and both teams up, sets the home advantage, counts the players
    // already injured, then reset(). An unknown matchup or team is a caller error: the game
    // is then not ready() and starts over (gameOver true), with a debug-log line.
    Game(GameManager& gm, const std::string& matchupID);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // True when the matchup and both teams were found.
    bool ready() const { return matchup && awayTeam && homeTeam; }

    GameManager& gameManager;
    // The personnel of the current play.
    SimGetPlayers getPlayers;
    Matchup* matchup = nullptr;
    Team* awayTeam = nullptr;
    Team* homeTeam = nullptr;
    // Multipliers on every rating of that side's players.
    float homeAdvantage = 1.0f;
    float awayAdvantage = 1.0f;
    int scoreA = 0;
    int scoreH = 0;
    // Injured players of each roster: those hurt at kick-off plus those hurt in this game.
    int totalAwayInjuries = 0;
    int totalHomeInjuries = 0;
    // Players of each side injured (or hurt again) in this game, at most MAX_INJURY_GAME.
    std::vector<Player*> awayInjuries;
    std::vector<Player*> homeInjuries;
    // Points per period: 0..3 the quarters, 4 all of overtime.
    std::array<int, 5> quarterScoreA{};
    std::array<int, 5> quarterScoreH{};
    int quarter = 0;        // 1..4 in regulation, 5 in overtime
    int time = 0;           // seconds left in the quarter
    int possession = 0;     // 0 away, 1 home
    bool runClock = false;  // protecting a big lead: a scrimmage play costs 45 seconds
    int startingPossession = 0; // kicked off the game; in overtime, starts the round
    int down = 1;           // 1..4; 5 = the fourth down failed
    int toGo = 10;          // yards to a first down
    int yardline = 0;
    State state = State::none;
    PlayResult playResult = PlayResult::none;
    bool gameOver = false;
    int overtime = 0;       // overtime half-rounds begun
    // Tries after a touchdown that went for two, by side: 0 away, 1 home. No player's sheet
    // counts them.
    std::array<int, 2> twoPointTries{};
    // This game's sheet of every player who took part, by player uid, in order of first
    // credit. The sheets' playerID is set; their type stays "". Kept as the registries keep
    // their records (the uid hash, the entries in one vector): a sheet is made for some
    // seventy players a game.
    RecordMap<PlayerStat> playerStats;

    // Scores, quarter scores, overtime to 0, a random side to kick off, then newQuarter().
    void reset();
    // The next quarter: 900 seconds in quarters 1 to 4, kickoffs opening 1 and 3 (the other
    // side kicks off the second half); after the fourth, overtime when level, else the end.
    void newQuarter();
    // Points to the side with the ball, in its score and the current period's.
    void updateScore(int points);
    // The other side has the ball at the mirrored spot (at least its own 1), 1st and 10.
    // The flag changes nothing.
    void possessionChange(bool turnover);
    // 1st and 10.
    void resetDown();

    // The sheet of a player uid, made on first use.
    PlayerStat& getPlayer(const std::string& playerID);
    // The same for a player on the field, without hashing his uid: the play routines' path.
    PlayerStat& getPlayer(const Player& player)
    {
        if (PlayerStat* sheet = findSheet(player)) {
            return *sheet;
        }
        return newSheet(player);
    }
    // Counts `val` on the player's sheet: shorthand for getPlayer(player).updateStat(...).
    void credit(const Player& player, StatFamily family, StatKey key, float val)
    {
        getPlayer(player).updateStat(family, key, val);
    }
    // credit(player, StatFamily::General, StatKey::Snap, 1.0f): everybody on the field, every play.
    void creditSnap(const Player& player) { getPlayer(player).countSnap(); }

    // Calls visit(player, sheet) for every sheet made for a player object (the play
    // routines' path), in no particular order, and returns how many there were; sheets
    // made from a uid alone are not visited.
    template <class Visit>
    std::size_t visitPlayerSheets(Visit visit) const
    {
        for (const Slot& slot : sheetIndex_) {
            if (slot.player) {
                visit(*slot.player, *slot.sheet);
            }
        }
        return sheetCount_;
    }

    // The team with the ball; with `offense` not 0, the other team.
    Team* getTeam() const { return getTeam(0); }
    // Inline, as the side's team, score and settings are asked for several times a play.
    // Picked by index, not by a test: the side with the ball changes every few plays, and
    // a test inlined at every ask mispredicts there.
    Team* getTeam(int offense) const { return teamOf(static_cast<std::size_t>(sideOf(offense))); }
    int getScore(int offense) const
    {
        const std::array<int, 2> scores{scoreA, scoreH};
        return scores[static_cast<std::size_t>(sideOf(offense))];
    }
    int getTotalInjuries(int offense) const;
    std::vector<Player*>& getInjuries(int offense);
    // The side's advantage multiplier times `val`.
    float getAdvantage(int offense, float val) const;
    // A player's effective rating in a contest: `skill` with his form (+/-3), his team's
    // boost of his position group (+3, the boosts as at kick-off), the side's advantage and
    // his injury's penalty when he plays hurt. `offense` names the side he plays for.
    float getSkill(int offense, const Player& player, float skill) const
    {
        const int side = sideOf(offense);
        float value = skill;
        if (player.streak == -1) {
            value -= 3.0f;
        } else if (player.streak == 1) {
            value += 3.0f;
        }
        if (boosted(side, player)) {
            value += 3.0f;
        }
        return onSide(side, player, value);
    }
    // getSkill of one of the player's own whole-number skills (0..100): the play routines'
    // path. Form and boost are whole points, and whole numbers this small add exactly in a
    // float, so summing them as integers first gives the very float getSkill's three float
    // additions give; without their branches, which a play's mix of players mispredicts.
    float getSkill(int offense, const Player& player, int skill) const
    {
        const int side = sideOf(offense);
        // -3 cold, +3 hot; any other streak value counts as neutral, as in getSkill.
        const int streak = player.streak;
        const int form = static_cast<unsigned>(streak) + 1u <= 2u ? 3 * streak : 0;
        const int points = skill + form + 3 * static_cast<int>(boostBit(side, player));
        return onSide(side, player, static_cast<float>(points));
    }
    // The catalogue entry of the injury the player is playing through; nullptr when he has
    // none (or its id is not in the catalogue).
    const InjuryManager::Injury* currentInjury(const Player& player) const
    {
        if (player.injuryType < 0 || !injuries_ || static_cast<std::size_t>(player.injuryType) >= injuries_->size()) {
            return nullptr;
        }
        return &(*injuries_)[static_cast<std::size_t>(player.injuryType)];
    }
    // Records an injury drawn for a player, within the caps; nullptr does nothing.
    void addInjury(Player& player, const InjuryManager::Injury* injury)
    {
        if (injury) {
            recordInjury(player, *injury);
        }
    }
    // After a scrimmage play from `yl`: toGo and playResult. Nobody tackling (`tackled`
    // nullptr) or a ball at 100 is a touchdown, and yardline becomes 100. `playType` and
    // `playTypeNum` only describe the play.
    void updatePlay(Player* tackled, int yl, std::string_view playType = {}, int playTypeNum = 0);

    // The offensive playbook of the side (`offense` as above); a built-in one always. The
    // book kept for the side's current key is found inline; a new key looks it up out of line.
    const OffensivePlaybook& offensivePlaybook(int offense) const
    {
        const auto side = static_cast<std::size_t>(sideOf(offense));
        const BookOf<OffensivePlaybook>& kept = offenseBooks_[side];
        if (kept.book && kept.key == static_cast<int>(offenseKey(side))) {
            return *kept.book;
        }
        return lookUpOffense(side);
    }
    const DefensivePlaybook& defensivePlaybook(int offense) const
    {
        const auto side = static_cast<std::size_t>(sideOf(offense));
        const BookOf<DefensivePlaybook>& kept = defenseBooks_[side];
        if (kept.book && kept.key == static_cast<int>(defenseKey(side))) {
            return *kept.book;
        }
        return lookUpDefense(side);
    }
    // The `aggressive` setting of the side's team.
    int aggressive(int offense) const
    {
        const Team* team = getTeam(offense);
        return team ? team->aggressive : 0;
    }
    // The side's depth charts, resolved to players at kick-off.
    const FieldCharts& fieldCharts(int offense) const { return charts_[static_cast<std::size_t>(sideOf(offense))]; }
    FieldCharts& fieldCharts(int offense) { return charts_[static_cast<std::size_t>(sideOf(offense))]; }
    // Adds the snaps the charts counted since the last call to the players' sheets: the
    // picks count them in the charts, so whoever reads the sheets' snaps (the end of the
    // game, a test between plays) calls this first.
    void settleSnaps()
    {
        charts_[0].settleSnaps();
        charts_[1].settleSnaps();
    }
    // The same by side, whoever has the ball: the away team's, or the home team's.
    const FieldCharts& awayCharts() const { return charts_[0]; }
    const FieldCharts& homeCharts() const { return charts_[1]; }

    // The result for Matchup::updateScore.
    Matchup::FinalScore finalScore() const;

    // Scratch lists of the play routines, kept so that a play allocates nothing: valid
    // until the next call that fills them.
    std::vector<Player*> freeDefenders;  // checkLine's result
    std::vector<Player*> openReceivers;  // findOpen's result
    std::vector<float> blockerPowers;    // checkLine's contest powers: blocks, beats, pancakes

private:
    // 0 away, 1 home, for an `offense` argument.
    int sideOf(int offense) const { return offense == 0 ? possession : 1 - possession; }
    // homeAdvantage, awayAdvantage and the ratings' copy of them, from homeEdge().
    void setAdvantage();
    // What the home crowd adds to the home side and takes from the away side; 0 on neutral
    // ground.
    float homeEdge() const;

    // Player -> sheet, open addressing on the pointer: every stat credit looks up here.
    struct Slot {
        const Player* player = nullptr;
        PlayerStat* sheet = nullptr;
    };
    std::vector<Slot> sheetIndex_;
    std::size_t sheetCount_ = 0;
    static std::size_t slotOf(const Player* player, std::size_t mask)
    {
        // Fibonacci hashing of the address; the low bits are alignment.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(player));
        return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    PlayerStat* findSheet(const Player& player) const
    {
        if (sheetIndex_.empty()) {
            return nullptr;
        }
        const std::size_t mask = sheetIndex_.size() - 1;
        for (std::size_t i = slotOf(&player, mask);; i = (i + 1) & mask) {
            const Slot& slot = sheetIndex_[i];
            if (slot.player == &player) {
                return slot.sheet;
            }
            if (!slot.player) {
                return nullptr;
            }
        }
    }
    PlayerStat& newSheet(const Player& player);
    void indexSheet(const Player& player, PlayerStat* sheet);
    // A rating with form and boost in it, times the side's advantage and, when he plays
    // hurt, his injury's penalty: the end both getSkill forms share.
    float onSide(int side, const Player& player, float value) const
    {
        value *= advantages_[static_cast<std::size_t>(side)];
        if (const InjuryManager::Injury* present = currentInjury(player)) {
            value *= present->skillPenalty;
        }
        return value;
    }
    // True when the player's position group is the one the side's team boosts (+3).
    bool boosted(int side, const Player& player) const { return boostBit(side, player) != 0; }
    // The same as 1 or 0, worked out without a branch.
    unsigned boostBit(int side, const Player& player) const
    {
        const auto position = static_cast<unsigned>(player.position);
        const unsigned mask = boostedPositions_[static_cast<std::size_t>(side)];
        return position < 16 ? (mask >> (position & 15u)) & 1u : 0u;
    }
    // The positions each side's team boosts, one bit per position, as at kick-off: its
    // offensive group (0..4 are QB..OL) and its defensive group (DL..S).
    static std::uint16_t boostedPositions(const Team& team);
    void recordInjury(Player& player, const InjuryManager::Injury& injury);

    std::array<std::uint16_t, 2> boostedPositions_{}; // away, home
    // awayAdvantage and homeAdvantage by side, set with them by setAdvantage(): a rating
    // picks its side's by index, as a choice between the two mispredicted with every change
    // of possession.
    std::array<float, 2> advantages_{1.0f, 1.0f};
    std::array<FieldCharts, 2> charts_; // away, home
    // Each side's playbooks by the key they were looked up for (the manager's playbooks are
    // built once and never change).
    template <class Book>
    struct BookOf {
        int key = -1;
        const Book* book = nullptr;
    };
    mutable std::array<BookOf<OffensivePlaybook>, 2> offenseBooks_{};
    mutable std::array<BookOf<DefensivePlaybook>, 2> defenseBooks_{};
    // The team of a side: 0 away, 1 home.
    Team* teamOf(std::size_t side) const
    {
        const std::array<Team*, 2> teams{awayTeam, homeTeam};
        return teams[side];
    }
    // The playbook keys of a side's team (0 away, 1 home); a missing team plays the default.
    PlaybookTypes::Offensive offenseKey(std::size_t side) const
    {
        const Team* team = teamOf(side);
        return team ? team->offensivePlaybook : PlaybookTypes::Offensive::Balanced;
    }
    PlaybookTypes::Defensive defenseKey(std::size_t side) const
    {
        const Team* team = teamOf(side);
        return team ? team->defensivePlaybook : PlaybookTypes::Defensive::Four3;
    }
    // Finds the side's book for its current key and keeps it.
    const OffensivePlaybook& lookUpOffense(std::size_t side) const;
    const DefensivePlaybook& lookUpDefense(std::size_t side) const;
    const std::vector<InjuryManager::Injury>* injuries_ = nullptr;
};

} // namespace gd

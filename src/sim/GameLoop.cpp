// The game loop: the play-state machine, fourth downs, the result of every step, injuries
// after every step and games played.

#include "sim/GameSimulator.h"

#include "league/Injury.h"
#include "league/Player.h"
#include "sim/Game.h"
#include "sim/SimDecision.h"
#include "sim/SimOvertime.h"
#include "sim/SimPassing.h"
#include "sim/SimRushing.h"
#include "sim/SimSpecialTeams.h"

#include <algorithm>

namespace gd {

namespace {

using Result = Game::PlayResult;
using State = Game::State;

// The yard line kept in the field of play after a change of possession.
void clamp(Game& game)
{
    game.yardline = std::clamp(game.yardline, 1, 99);
}

// Points for the side without the ball (a safety), which keeps it.
void scoreForDefense(Game& game, int points)
{
    game.possession = 1 - game.possession;
    game.updateScore(points);
    game.possession = 1 - game.possession;
}

void overtimeUpdate(Game& game)
{
    if (game.overtime > 0) {
        SimOvertime::overtimeRoundUpdate(game);
    }
}

} // namespace

int GameSimulator::sim(Game& game)
{
    while (game.ready() && !game.gameOver) {
        game.playResult = Result::none;
        if (game.state == State::pat) {
            if (game.time < 0) {
                // A touchdown on the last play: the try is moot when it already won the game.
                if (game.getScore(0) > game.getScore(1) && game.quarter == 4) {
                    game.gameOver = true;
                }
                game.time = 0;
            }
            if (!game.gameOver) {
                SimSpecialTeams::pat(game);
            }
        } else if (game.time <= 0 && game.quarter <= 4 && game.overtime == 0) {
            game.newQuarter();
            continue;
        } else if (game.state == State::kickoff) {
            if (SimDecision::onsideDecision(game)) {
                SimSpecialTeams::onsideKick(game);
            } else {
                SimSpecialTeams::kickoff(game);
            }
        } else if (game.state == State::drive) {
            runPlay(game);
        }
        processPlay(game);
    }
    game.settleSnaps();
    updateGamePlayed(game);
    return game.scoreH >= game.scoreA ? 1 : 0;
}

void GameSimulator::runPlay(Game& game)
{
    if (game.down == 4) {
        if (game.overtime == 0) {
            const int choice = SimDecision::fourthDownDecision(game);
            if (choice == SimDecision::FieldGoal) {
                SimSpecialTeams::kickFieldGoal(game);
                return;
            }
            if (choice == SimDecision::Punt) {
                SimSpecialTeams::punt(game);
                return;
            }
        } else if (!SimDecision::fourthDownDecisionOT(game)) {
            SimSpecialTeams::kickFieldGoal(game);
            return;
        }
        playDown(game);
        return;
    }
    if (game.down > 4) {
        // Stopped on fourth down: the other side takes over at the spot.
        game.playResult = Result::turnover;
        game.possessionChange(true);
        return;
    }
    playDown(game);
}

void GameSimulator::playDown(Game& game)
{
    const bool pass = SimDecision::getPlayType(game);
    if (pass) {
        SimPassing::passingPlay(game);
    } else {
        SimRushing::rushingPlay(game);
    }
    game.time -= game.runClock ? 45 : (pass ? 18 : 21);
}

void GameSimulator::processPlay(Game& game)
{
    const Result result = game.playResult;
    switch (game.state) {
    case State::drive:
        switch (result) {
        case Result::none:
        case Result::behindLine:
            ++game.down;
            break;
        case Result::firstDown:
            game.resetDown();
            break;
        case Result::turnover:
            clamp(game);
            game.resetDown();
            overtimeUpdate(game);
            break;
        case Result::score:
            game.updateScore(6);
            game.state = State::pat;
            game.resetDown();
            break;
        case Result::turnoverTD:
            game.updateScore(6); // the defence that scored has the ball
            game.state = State::pat;
            game.resetDown();
            clamp(game);
            break;
        case Result::fieldGoal:
            break;
        case Result::safety:
            scoreForDefense(game, 2);
            game.state = State::kickoff; // the side that gave it up kicks off
            game.resetDown();
            break;
        }
        break;
    case State::fg:
        if (result == Result::score) {
            game.updateScore(3);
            game.state = State::kickoff;
            if (game.overtime > 0) {
                game.possessionChange(false);
            }
        } else {
            game.state = State::drive;
            game.possessionChange(true);
        }
        game.resetDown();
        overtimeUpdate(game);
        break;
    case State::kickoff:
    case State::punt:
        if (result == Result::score || result == Result::turnoverTD) {
            game.updateScore(6); // the returning side
            game.state = State::pat;
        } else {
            game.state = State::drive;
        }
        game.resetDown();
        overtimeUpdate(game);
        break;
    case State::pat:
        switch (result) {
        case Result::score:
            game.updateScore(2);
            break;
        case Result::fieldGoal:
            game.updateScore(1);
            break;
        case Result::turnover:
            game.possessionChange(true); // back to the side that scored the touchdown
            break;
        case Result::turnoverTD:
            game.updateScore(2);
            game.possessionChange(true);
            break;
        case Result::safety:
            scoreForDefense(game, 2);
            break;
        default:
            break;
        }
        game.state = State::kickoff;
        game.resetDown();
        if (game.overtime > 0) {
            game.possessionChange(false);
            SimOvertime::overtimeRoundUpdate(game);
        }
        break;
    case State::none:
        break;
    }
    addInjuries(game);
}

namespace {

// The grade of a player's injury roll: his durability, lowered while he plays hurt. Inlined:
// every player on the field rolls after every step.
[[gnu::always_inline]] inline int injuryGrade(const Game& game, const Player& player)
{
    if (const InjuryManager::Injury* present = game.currentInjury(player)) {
        // Playing hurt: the body gives way more easily.
        return static_cast<int>(static_cast<float>(player.injury) * present->injuryPenalty);
    }
    return player.injury;
}

// One side's injury rolls, in the order of its list. About one roll in five thousand hurts.
inline void rollSide(Game& game, const InjuryManager& injuries, const PlayerList& side, RandBatch& draws)
{
    for (Player* player : side) {
        const InjuryManager::Injury* injury = injuries.checkInjury(injuryGrade(game, *player), draws);
        if (injury) [[unlikely]] {
            const RandBatch::Pause pause(draws);
            game.addInjury(*player, injury);
        }
    }
}

} // namespace

// Each side is walked on its own, without a loop over the two lists around the walks (that
// loop cost some twenty instructions a step). Flattened because the compiler inlines the
// roll at one call but not at two: as a call, each roll kept the batch in memory and took
// twice the instructions. The draws are the same, in the same order.
[[gnu::flatten]] void GameSimulator::addInjuries(Game& game)
{
    const InjuryManager* injuries = game.gameManager.injuryManager;
    if (!injuries) {
        return;
    }
    // Some twenty rolls after every step, one player after the other: one batch for them.
    // The defence rolls first, then the offence.
    RandBatch draws;
    rollSide(game, *injuries, game.getPlayers.defense.all, draws);
    rollSide(game, *injuries, game.getPlayers.offense.all, draws);
}

void GameSimulator::checkInjury(Game& game, Player& player)
{
    const InjuryManager* injuries = game.gameManager.injuryManager;
    if (!injuries) {
        return;
    }
    game.addInjury(player, injuries->checkInjury(injuryGrade(game, player)));
}

void GameSimulator::updateGamePlayed(Game& game)
{
    for (auto it = game.playerStats.begin(); it != game.playerStats.end(); ++it) {
        PlayerStat& sheet = *it.value();
        if (sheet.general && sheet.general->snaps > 0) {
            sheet.updateStat(StatFamily::General, StatKey::Gp, 1.0f);
        }
    }
}

} // namespace gd

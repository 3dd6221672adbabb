// Game state: construction and home advantage, quarters, scoring, possession, the
// statistics sheets, effective ratings, injury bookkeeping and the result of a scrimmage
// play.
//
// Sections: [setup] construction and home advantage; [clock] reset and quarters;
// [ball] score, possession and downs; [sheets] statistics sheets; [ratings] sides and
// effective ratings; [injuries]; [result].

#include "sim/Game.h"

#include "core/GameManager.h"
#include "core/Rand.h"
#include "league/Coach.h"
#include "league/Playbook.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Log.h"
#include "sim/SimOvertime.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace gd {

namespace {

// The built-in playbooks stand in when a team's key is not in the manager (no manager in a
// bare registry); the keys themselves are always in range. Out of line: the books are
// asked for several times a play, and this rare path would give every ask its frame.
[[gnu::noinline]] const OffensivePlaybook& builtInOffense(PlaybookTypes::Offensive key)
{
    static const std::array<OffensivePlaybook, PlaybookManager::offensiveTable.size()> books = [] {
        std::array<OffensivePlaybook, PlaybookManager::offensiveTable.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto& row = PlaybookManager::offensiveTable[i];
            all[i] = OffensivePlaybook(std::string(row.name), row.passPref, row.shortPref, row.medPref,
                                       row.longPref, row.hb, row.ol, row.te, row.wr);
        }
        return all;
    }();
    const auto index = static_cast<std::size_t>(key);
    return books[index < books.size() ? index : static_cast<std::size_t>(PlaybookTypes::Offensive::Balanced)];
}

[[gnu::noinline]] const DefensivePlaybook& builtInDefense(PlaybookTypes::Defensive key)
{
    static const std::array<DefensivePlaybook, PlaybookManager::defensiveTable.size()> books = [] {
        std::array<DefensivePlaybook, PlaybookManager::defensiveTable.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto& row = PlaybookManager::defensiveTable[i];
            all[i] = DefensivePlaybook(std::string(row.name), row.dl, row.lb, row.cb, row.s);
        }
        return all;
    }();
    const auto index = static_cast<std::size_t>(key);
    return books[index < books.size() ? index : 0];
}

} // namespace

// ---- [setup] -------------------------------------------------------------------------------

Game::Game(GameManager& gm, const std::string& matchupID) : gameManager(gm)
{
    matchup = gm.matchupManager ? gm.matchupManager->getMatchup(matchupID) : nullptr;
    if (matchup && gm.teamManager) {
        awayTeam = gm.teamManager->getTeamByID(matchup->awayTeam);
        homeTeam = gm.teamManager->getTeamByID(matchup->homeTeam);
    }
    if (gm.injuryManager) {
        injuries_ = &gm.injuryManager->injuries;
    }
    if (!ready()) {
        pf::log("Game: no matchup with both teams for " + matchupID);
        reset();
        gameOver = true;
        return;
    }
    setAdvantage();
    boostedPositions_ = {boostedPositions(*awayTeam), boostedPositions(*homeTeam)};
    charts_[0].build(gm, *awayTeam);
    charts_[1].build(gm, *homeTeam);
    // Both rosters can take the field; room for all of them keeps the index from growing.
    const std::size_t players = awayTeam->roster.size() + homeTeam->roster.size();
    sheetIndex_.assign(std::bit_ceil(std::max<std::size_t>(2 * players + 16, 64)), Slot{});
    playerStats.reserve(players);
    totalHomeInjuries = charts_[1].injuredOnRoster();
    totalAwayInjuries = charts_[0].injuredOnRoster();
    reset();
}

void Game::setAdvantage()
{
    const float c = homeEdge();
    homeAdvantage = 1.0f + c;
    awayAdvantage = 1.0f - c;
    advantages_ = {awayAdvantage, homeAdvantage};
}

float Game::homeEdge() const
{
    using Type = Matchup::MatchupType;
    if (matchup->type != Type::Division && matchup->type != Type::Conference &&
        matchup->type != Type::OutOfConference) {
        return 0.0f; // title games and bowls are played on neutral ground
    }
    float c = 0.0025f;
    if (homeTeam->stadiumGrade > 94) {
        c = 0.02f;
    } else if (homeTeam->stadiumGrade > 84) {
        c = 0.01f;
    } else if (homeTeam->stadiumGrade > 74) {
        c = 0.005f;
    }
    if (homeTeam->nationalRank <= 40) {
        c += 0.005f;
    }
    // A team without a head coach plays as under a new one, on no streak.
    const Coach* coach = gameManager.coachManager ? gameManager.coachManager->getCoach(homeTeam->coachID) : nullptr;
    const int streak = coach ? coach->streak : 0;
    if (streak >= 3) {
        c += 0.005f;
    } else if (streak >= 0) {
        c *= 0.0025f; // a crowd that has seen little winning is barely a factor
    }
    return c;
}

std::uint16_t Game::boostedPositions(const Team& team)
{
    std::uint16_t positions = 0;
    if (team.offBoost >= 0 && team.offBoost < Team::OFF_BOOST_GROUPS) {
        positions |= static_cast<std::uint16_t>(1u << team.offBoost);
    }
    if (team.defBoost >= 0 && team.defBoost < Team::DEF_BOOST_GROUPS) {
        positions |= static_cast<std::uint16_t>(1u << (static_cast<int>(Player::Position::DL) + team.defBoost));
    }
    return positions;
}

// ---- [clock] -------------------------------------------------------------------------------

void Game::reset()
{
    scoreA = 0;
    scoreH = 0;
    quarterScoreA.fill(0);
    quarterScoreH.fill(0);
    startingPossession = possession = Rand::randInt(0, 2);
    yardline = 0;
    gameOver = false;
    quarter = 0;
    overtime = 0;
    twoPointTries.fill(0);
    state = State::none;
    newQuarter();
}

void Game::newQuarter()
{
    ++quarter;
    if (quarter <= 4) {
        time = 900;
        if (quarter == 1 || quarter == 3) {
            state = State::kickoff;
        }
        if (quarter == 3) {
            possession = 1 - startingPossession; // the opening receivers kick off the second half
        }
        return;
    }
    if (scoreA == scoreH) {
        startingPossession = possession = Rand::randInt(0, 2);
        SimOvertime::overtimeRoundUpdate(*this);
    } else {
        gameOver = true;
    }
}

// ---- [ball] --------------------------------------------------------------------------------

void Game::updateScore(int points)
{
    const auto period = static_cast<std::size_t>(std::clamp(quarter - 1, 0, 4));
    if (possession == 0) {
        scoreA += points;
        quarterScoreA[period] += points;
    } else {
        scoreH += points;
        quarterScoreH[period] += points;
    }
}

void Game::possessionChange(bool /*turnover*/)
{
    possession = 1 - possession;
    yardline = std::max(100 - yardline, 1);
    resetDown();
}

void Game::resetDown()
{
    down = 1;
    toGo = 10;
}

// ---- [sheets] ------------------------------------------------------------------------------

PlayerStat& Game::getPlayer(const std::string& playerID)
{
    // One hash of the uid for both the look-up and the insertion.
    auto [at, made] = playerStats.try_emplace(playerID);
    if (made) {
        // `new PlayerStat`, not make_unique's `new PlayerStat()`: that would zero every byte
        // of the sheet before its members' own initialisers run, and those alone already
        // give every family absent and every text empty.
        at.value() = std::unique_ptr<PlayerStat>(new PlayerStat);
        at.value()->playerID = playerID;
    }
    return *at->second;
}

PlayerStat& Game::newSheet(const Player& player)
{
    PlayerStat& sheet = getPlayer(player.uid);
    indexSheet(player, &sheet);
    return sheet;
}

void Game::indexSheet(const Player& player, PlayerStat* sheet)
{
    if (2 * (sheetCount_ + 1) > sheetIndex_.size()) {
        // More players than both rosters held at kick-off: grow and re-insert.
        std::vector<Slot> old = std::move(sheetIndex_);
        sheetIndex_.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
        sheetCount_ = 0;
        for (const Slot& slot : old) {
            if (slot.player) {
                indexSheet(*slot.player, slot.sheet);
            }
        }
    }
    const std::size_t mask = sheetIndex_.size() - 1;
    std::size_t i = slotOf(&player, mask);
    while (sheetIndex_[i].player) {
        i = (i + 1) & mask;
    }
    sheetIndex_[i] = Slot{&player, sheet};
    ++sheetCount_;
}

// ---- [ratings] -----------------------------------------------------------------------------

int Game::getTotalInjuries(int offense) const
{
    return sideOf(offense) == 0 ? totalAwayInjuries : totalHomeInjuries;
}

std::vector<Player*>& Game::getInjuries(int offense)
{
    return sideOf(offense) == 0 ? awayInjuries : homeInjuries;
}

float Game::getAdvantage(int offense, float val) const
{
    return advantages_[static_cast<std::size_t>(sideOf(offense))] * val;
}

const OffensivePlaybook& Game::lookUpOffense(std::size_t side) const
{
    const PlaybookTypes::Offensive key = offenseKey(side);
    const OffensivePlaybook* book =
        gameManager.playbookManager ? gameManager.playbookManager->getOffensive(key) : nullptr;
    offenseBooks_[side] = {static_cast<int>(key), book ? book : &builtInOffense(key)};
    return *offenseBooks_[side].book;
}

const DefensivePlaybook& Game::lookUpDefense(std::size_t side) const
{
    const PlaybookTypes::Defensive key = defenseKey(side);
    const DefensivePlaybook* book =
        gameManager.playbookManager ? gameManager.playbookManager->getDefensive(key) : nullptr;
    defenseBooks_[side] = {static_cast<int>(key), book ? book : &builtInDefense(key)};
    return *defenseBooks_[side].book;
}

// ---- [injuries] ----------------------------------------------------------------------------

void Game::recordInjury(Player& player, const InjuryManager::Injury& injury)
{
    if (!ready()) {
        return;
    }
    std::vector<Player*>* list = nullptr;
    int* injured = nullptr;
    const auto roomOn = [](int total, const std::vector<Player*>& inGame) {
        return total < MAX_INJURY_TEAM && inGame.size() < static_cast<std::size_t>(MAX_INJURY_GAME);
    };
    if (player.teamID == awayTeam->uid && roomOn(totalAwayInjuries, awayInjuries)) {
        list = &awayInjuries;
        injured = &totalAwayInjuries;
    } else if (player.teamID == homeTeam->uid && roomOn(totalHomeInjuries, homeInjuries)) {
        list = &homeInjuries;
        injured = &totalHomeInjuries;
    } else {
        return; // this side has had its share of injuries
    }
    const InjuryManager* manager = gameManager.injuryManager;
    if (!manager) {
        return;
    }
    const InjuryManager::Injury* present = currentInjury(player);
    if (!present) {
        ++*injured;
        player.addInjury(injury.id, manager->getInjuryLength(injury, player.injury));
    } else {
        // Hurt again while playing through: the old injury stays and lasts longer.
        const int grade = static_cast<int>(present->injuryPenalty * static_cast<float>(player.injury));
        const int length = std::max(manager->getInjuryLength(injury, grade), player.injuryLength + 1);
        player.addInjury(player.injuryType, length);
    }
    list->push_back(&player);
}

// ---- [result] ------------------------------------------------------------------------------

void Game::updatePlay(Player* tackled, int yl, std::string_view /*playType*/, int /*playTypeNum*/)
{
    toGo -= yardline - yl;
    if (tackled && yardline < 100) {
        playResult = toGo <= 0 ? PlayResult::firstDown : PlayResult::behindLine;
    } else {
        playResult = PlayResult::score;
        yardline = 100;
    }
}

Matchup::FinalScore Game::finalScore() const
{
    Matchup::FinalScore result;
    result.scoreA = scoreA;
    result.scoreH = scoreH;
    result.quarterScoreA = quarterScoreA;
    result.quarterScoreH = quarterScoreH;
    result.overtime = overtime;
    return result;
}

} // namespace gd

#include "league/Team.h"

#include "core/Rand.h"
#include "league/Player.h"
#include "league/RosterRequirements.h"
#include "league/State.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace gd {

namespace {

using Pos = Player::Position;

// Units of a roster: offense (QB..OL), defense (DL..S) and special teams (everyone else).
constexpr int kUnits = 3;
constexpr int kOffense = 0;
constexpr int kDefense = 1;
constexpr int kSpecialTeams = 2;

// TeamManager::getType of the position's code, without building the code.
constexpr int unitOf(Pos position)
{
    switch (position) {
    case Pos::QB:
    case Pos::HB:
    case Pos::WR:
    case Pos::TE:
    case Pos::OL:
        return kOffense;
    case Pos::DL:
    case Pos::LB:
    case Pos::CB:
    case Pos::S:
        return kDefense;
    default:
        return kSpecialTeams;
    }
}

// Players a freshly built unit gets: offense 28, defense 30, special teams 2.
constexpr int unitTotal(int unit)
{
    int total = 0;
    for (const RosterRequirements::Requirement& row : RosterRequirements::table) {
        if (unitOf(row.position) == unit) {
            total += row.create;
        }
    }
    return total;
}

// The overall a unit's new players are shaped by: the default asset's on the first load,
// the computed one afterwards.
int unitOverall(const Team& team, int unit, bool initialLoad)
{
    switch (unit) {
    case kOffense:
        return initialLoad ? team.initialOffenseOverall : team.offenseOverall;
    case kDefense:
        return initialLoad ? team.initialDefenseOverall : team.defenseOverall;
    default:
        return initialLoad ? team.initialSTOverall : team.stOverall;
    }
}

// The star level a rostered player already fills in his unit's pool.
int starBand(int overall)
{
    if (overall > 84) {
        return 5;
    }
    if (overall > 76) {
        return 4;
    }
    if (overall > 69) {
        return 3;
    }
    if (overall > 64) {
        return 2;
    }
    return 1;
}

// Share of a unit's pool per star value (rows 5, 4, 3, 2, 1 stars) by unit-overall band
// (columns 95+, 90-94, 80-89, 75-79, below 75): better units carry more blue-chippers.
constexpr float kStarShare[5][5] = {
    {0.15f, 0.10f, 0.05f, 0.02f, 0.01f},
    {0.20f, 0.15f, 0.10f, 0.08f, 0.04f},
    {0.40f, 0.40f, 0.35f, 0.30f, 0.25f},
    {0.15f, 0.20f, 0.25f, 0.30f, 0.35f},
    {0.10f, 0.15f, 0.25f, 0.30f, 0.35f},
};

std::size_t overallBand(int overall)
{
    if (overall >= 95) {
        return 0;
    }
    if (overall >= 90) {
        return 1;
    }
    if (overall >= 80) {
        return 2;
    }
    if (overall >= 75) {
        return 3;
    }
    return 4;
}

std::size_t starRow(int star)
{
    switch (star) {
    case 5:
        return 0;
    case 4:
        return 1;
    case 3:
        return 2;
    case 2:
        return 3;
    default:
        return 4;
    }
}

// Jersey tens digits a position wears.
std::span<const int> tensDigits(Pos position)
{
    static constexpr int kKickersAndQuarterbacks[] = {0, 1};
    static constexpr int kBacks[] = {2, 3, 4};
    static constexpr int kReceivers[] = {1, 8};
    static constexpr int kTightEnds[] = {4, 8};
    static constexpr int kLinemen[] = {5, 6, 7};
    static constexpr int kDefensiveLine[] = {5, 6, 7, 9};
    static constexpr int kLinebackers[] = {5, 4, 9};
    static constexpr int kAthletes[] = {7, 8, 9};
    switch (position) {
    case Pos::QB:
    case Pos::K:
    case Pos::P:
        return kKickersAndQuarterbacks;
    case Pos::HB:
    case Pos::CB:
    case Pos::S:
        return kBacks;
    case Pos::WR:
        return kReceivers;
    case Pos::TE:
        return kTightEnds;
    case Pos::OL:
        return kLinemen;
    case Pos::DL:
        return kDefensiveLine;
    case Pos::LB:
        return kLinebackers;
    case Pos::ATH:
        return kAthletes;
    default:
        return {}; // RET wears no number of his own
    }
}

// Potential of a new player by his unit's overall; each failed chance falls to the band
// below. Upper bounds are excluded.
int newPotential(int w)
{
    if (w >= 96 && Rand::rand(0, 100) <= 40) {
        return Rand::rand(90, 99);
    }
    if (w >= 91 && Rand::rand(0, 100) <= 50) {
        return Rand::randInt(80, 95);
    }
    if (w >= 81 && Rand::rand(0, 100) <= 60) {
        return Rand::rand(70, 85);
    }
    if (w >= 71 && Rand::rand(0, 100) <= 70) {
        return Rand::randInt(60, 75);
    }
    return Rand::randInt(50, 65);
}

// Class year of a new player: 30 % freshmen, then a quarter of the rest at each step.
int newClassYear()
{
    if (Rand::randF(0.0f, 1.0f) <= 0.3f) {
        return 0;
    }
    if (Rand::randF(0.0f, 1.0f) <= 0.25f) {
        return 1;
    }
    if (Rand::randF(0.0f, 1.0f) <= 0.25f) {
        return 2;
    }
    return 3;
}

// Draws a star from the pool without replacement; an empty pool gives no star.
int drawRating(std::vector<int>& pool)
{
    if (pool.empty()) {
        return TeamManager::getRecruitGrade(0);
    }
    const auto index = static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(pool.size())));
    const int star = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return TeamManager::getRecruitGrade(star);
}

} // namespace

void TeamManager::fillInRosters(bool initialLoad)
{
    if (!gameManager || !gameManager->playerManager) {
        return;
    }
    for (const auto& entry : allTeams) {
        fillInRoster(*entry.second, initialLoad);
    }
    for (const auto& entry : gameManager->playerManager->allPlayers) {
        Player& player = *entry.second;
        if (player.avatar.coach) {
            player.createAvatar(*gameManager);
        }
    }
}

void TeamManager::fillInRoster(Team& team, bool initialLoad)
{
    if (!gameManager || !gameManager->playerManager || !gameManager->stateManager) {
        return;
    }
    GameManager& gm = *gameManager;
    PlayerManager& players = *gm.playerManager;
    const StateManager& states = *gm.stateManager;

    const PositionCounts needs = initialLoad ? RosterRequirements::createGetNeeds(gm, team)
                                             : RosterRequirements::getNeeds(gm, team, false);

    // Star counts per unit, indexed by star value 1..5.
    int w[kUnits];
    int counts[kUnits][6] = {};
    for (int unit = 0; unit < kUnits; ++unit) {
        w[unit] = unitOverall(team, unit, initialLoad);
        for (int star = 5; star >= 1; --star) {
            counts[unit][star] = getRecruitRequirements(w[unit], star, unitTotal(unit));
        }
    }

    // The players already there take their places out of the pools.
    std::vector<int> taken;
    for (const std::string& uid : team.roster) {
        const Player* player = players.getPlayer(uid);
        if (!player) {
            continue;
        }
        taken.push_back(player->number);
        --counts[unitOf(player->position)][starBand(player->overall)];
    }

    std::vector<int> pools[kUnits];
    for (int unit = 0; unit < kUnits; ++unit) {
        for (int star = 5; star >= 1; --star) {
            const std::vector<int> places = getNumber(counts[unit][star], star);
            pools[unit].insert(pools[unit].end(), places.begin(), places.end());
        }
    }

    bool created = false;
    for (const auto& need : needs) {
        const Pos position = need.first;
        const int unit = unitOf(position);
        for (int k = 0; k < need.second; ++k) {
            Player& player = players.createPlayer(position, drawRating(pools[unit]));

            // Two in three come from the school's own state.
            std::string state = states.getRandomState();
            if (Rand::rand(0, 100) <= 65) {
                state = team.location;
            }
            const std::string city = states.getRandomCity(state);
            player.setLocation(state, city);

            team.addPlayer(gm, player);
            player.setNumber(getNumber(player, taken));

            const int redshirt = Rand::randInt(0, 8) == 0 ? 1 : 0;
            const int year = newClassYear();
            player.setYear(year, redshirt);
            player.setProgression(newPotential(w[unit]));

            // Bring upperclassmen to their age: one season and one offseason per year
            // already spent on campus.
            const int seasons = redshirt == 1 ? year : year - 1;
            for (int s = 0; s < seasons; ++s) {
                player.calculateProgression(true);
                player.calculateProgression(false);
            }
            created = true;
        }
    }

    if (created) {
        team.resetDepthChart(gm);
        team.getOveralls(gm);
    }
}

int TeamManager::getRecruitRequirements(int overall, int star, int total)
{
    const float b = static_cast<float>(total) * kStarShare[starRow(star)][overallBand(overall)];
    if (b <= 1.0f) {
        return 1;
    }
    return static_cast<int>(std::nearbyint(b));
}

std::vector<int> TeamManager::getNumber(int count, int val)
{
    return count > 0 ? std::vector<int>(static_cast<std::size_t>(count), val) : std::vector<int>{};
}

int TeamManager::getRecruitGrade(int star)
{
    switch (star) {
    case 5:
        return 75;
    case 4:
        return 70;
    case 3:
        return 65;
    case 2:
        return 60;
    default:
        return 50;
    }
}

int TeamManager::getNumber(const Player& player, std::vector<int>& numbers)
{
    const std::span<const int> tens = tensDigits(player.position);
    if (tens.empty()) {
        return 0;
    }
    for (int draw = 0; draw < 15; ++draw) {
        const int ten = tens[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(tens.size())))];
        int number = ten * 10 + Rand::randInt(0, 10);
        if (number == 0) {
            number = 1;
        }
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
            return number;
        }
    }
    return 0;
}

void TeamManager::setNumber(GameManager& gameManager, const Team& team, Player& player)
{
    std::vector<int> taken;
    if (gameManager.playerManager) {
        for (const std::string& uid : team.roster) {
            if (const Player* mate = gameManager.playerManager->getPlayer(uid)) {
                taken.push_back(mate->number);
            }
        }
    }
    player.setNumber(getNumber(player, taken));
}

int TeamManager::getPlayerYear(int position, int totalPosition)
{
    struct Chances {
        int senior;
        int junior;
        int sophomore;
    };
    Chances chances{10, 10, 30}; // the deepest quarter of the chart
    if (totalPosition > 0) {
        const float x = static_cast<float>(position) / static_cast<float>(totalPosition);
        if (x <= 0.25f) {
            chances = {60, 40, 30};
        } else if (x <= 0.5f) {
            chances = {30, 60, 40};
        } else if (x <= 0.75f) {
            chances = {15, 20, 40};
        }
    }
    if (chances.senior >= Rand::randInt(0, 100)) {
        return 3;
    }
    if (chances.junior >= Rand::randInt(0, 100)) {
        return 2;
    }
    if (chances.sophomore >= Rand::randInt(0, 100)) {
        return 1;
    }
    return 0;
}

} // namespace gd

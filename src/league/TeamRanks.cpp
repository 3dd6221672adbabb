#include "league/Team.h"

#include "core/Grade.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gd {

namespace {

// Prestige change per result (rows: reason 0..9) and prestige letter (columns A, B, C, D, F).
// A strong program gains little from a win; a weak one gains even from a bowl loss.
constexpr std::array<std::array<float, 5>, 10> kPrestigeChange = {{
    {0.025f, 0.05f, 0.075f, 0.1f, 0.2f},   // 0 won a game
    {-0.05f, -0.1f, -0.075f, -0.1f, -0.2f}, // 1 lost a game
    {0.05f, 0.1f, 0.15f, 0.2f, 0.4f},       // 2 won a rivalry game
    {-0.1f, -0.2f, -0.15f, -0.1f, -0.2f},   // 3 lost a rivalry game
    {0.15f, 0.25f, 0.5f, 0.75f, 1.0f},      // 4 won a bowl or playoff semifinal
    {-0.1f, 0.1f, 0.25f, 0.5f, 0.75f},      // 5 lost a bowl or playoff semifinal
    {0.15f, 0.25f, 0.75f, 1.0f, 1.5f},      // 6 won a conference championship game
    {0.05f, 0.1f, 0.25f, 0.75f, 1.25f},     // 7 lost a conference championship game
    {1.0f, 1.5f, 2.0f, 3.0f, 5.0f},         // 8 won the national championship
    {0.75f, 0.75f, 1.0f, 2.0f, 4.0f},       // 9 lost the national championship
}};

constexpr float kPrestigeCap = 99.0f;

// Best overall first; equal overalls in no particular order.
void sortByOverall(std::vector<Team*>& teams)
{
    std::sort(teams.begin(), teams.end(),
              [](const Team* a, const Team* b) { return a->overall > b->overall; });
}

} // namespace

void Team::setRank(int rank)
{
    lastNationalRank = nationalRank;
    nationalRank = rank;
}

void Team::setElo(int elo)
{
    eloRank = elo;
}

void Team::updatePrestige(int reason)
{
    if (reason >= 0 && reason < static_cast<int>(kPrestigeChange.size())) {
        const auto letter = static_cast<std::size_t>(Grade::letterBand(programPrestige));
        programPrestige += kPrestigeChange[static_cast<std::size_t>(reason)][letter];
    }
    if (programPrestige >= kPrestigeCap) {
        programPrestige = kPrestigeCap;
    }
}

void TeamManager::initialRank()
{
    std::vector<Team*> league = getTeams(getNonFCS());
    sortByOverall(league);
    const int n = static_cast<int>(league.size());
    // The league spans 2 * ELO_RANGE from the top team down; single precision, truncated.
    const float step = n > 0 ? static_cast<float>(-ELO_RANGE) / (static_cast<float>(n) * 0.5f) : 0.0f;
    const float top = static_cast<float>(MID_ELO + ELO_RANGE);
    for (int i = 0; i < n; ++i) {
        Team& team = *league[static_cast<std::size_t>(i)];
        const float elo = step * static_cast<float>(i) + top;
        team.setElo(static_cast<int>(std::trunc(elo)));
        team.setRank(i + 1);
    }

    std::vector<Team*> lower = getTeams(getFCS());
    sortByOverall(lower);
    for (std::size_t j = 0; j < lower.size(); ++j) {
        lower[j]->setRank(n + static_cast<int>(j) + 1);
        lower[j]->setElo(MID_ELO - ELO_RANGE);
    }
}

void TeamManager::updateRanks()
{
    std::vector<Team*> league = getTeams(getNonFCS());
    std::sort(league.begin(), league.end(),
              [](const Team* a, const Team* b) { return a->eloRank > b->eloRank; });
    for (std::size_t i = 0; i < league.size(); ++i) {
        league[i]->setRank(static_cast<int>(i) + 1);
    }
}

std::vector<std::string> TeamManager::getTop25() const
{
    std::vector<const Team*> ranked;
    for (const auto& entry : allTeams) {
        const Team& team = *entry.second;
        if (team.nationalRank >= 1 && team.nationalRank <= 25) {
            ranked.push_back(&team);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Team* a, const Team* b) {
        return a->nationalRank < b->nationalRank;
    });
    std::vector<std::string> uids;
    uids.reserve(ranked.size());
    for (const Team* team : ranked) {
        uids.push_back(team->uid);
    }
    return uids;
}

} // namespace gd

// A team's charts resolved for one game, and the pickers over them.

#include "sim/FieldCharts.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"

#include <algorithm>
#include <climits>

namespace gd {

namespace {

static_assert(Team::depthChartPositions.size() == FieldCharts::ChartCount);
static_assert(Team::depthChartPositions[FieldCharts::QB] == "QB" && Team::depthChartPositions[FieldCharts::K] == "K" &&
              Team::depthChartPositions[FieldCharts::Hands] == "Hands");

bool holds(std::span<Player* const> players, const Player* player)
{
    return std::find(players.begin(), players.end(), player) != players.end();
}

} // namespace

void FieldCharts::build(GameManager& gm, const Team& team)
{
    const auto resolve = [&gm](const std::vector<std::string>& uids, std::vector<Player*>& into) {
        into.clear();
        into.reserve(uids.size());
        for (const std::string& uid : uids) {
            if (Player* player = gm.playerManager ? gm.playerManager->getPlayer(uid) : nullptr) {
                into.push_back(player);
            }
        }
    };
    resolve(team.roster, roster_);
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        const auto found = team.depthChart.find(std::string(Team::depthChartPositions[i]));
        if (found != team.depthChart.end()) {
            resolve(found->second, charts_[i]);
        } else {
            charts_[i].clear();
        }
    }
}

void FieldCharts::pick(Chart chart, int number, int offset, std::span<Player* const> inPlay,
                       std::vector<Player*>& out, std::size_t callStart) const
{
    if (number <= 0) {
        return;
    }
    const auto offLimits = [&](const Player* player) {
        return holds(inPlay, player) ||
               std::find(out.begin() + static_cast<std::ptrdiff_t>(callStart), out.end(), player) != out.end();
    };
    int taken = 0;
    const std::vector<Player*>& players = charts_[static_cast<std::size_t>(chart)];
    for (std::size_t i = static_cast<std::size_t>(std::max(offset, 0)); i < players.size() && taken < number; ++i) {
        Player* player = players[i];
        if (Team::isEligible(*player) && !offLimits(player)) {
            out.push_back(player);
            ++taken;
        }
    }
    for (; taken < number; ++taken) {
        const std::span<Player* const> picked(out.data() + callStart, out.size() - callStart);
        Player* player = bestOfRoster(chart, inPlay, picked);
        if (!player) {
            return;
        }
        out.push_back(player);
    }
}

Player* FieldCharts::pickOne(Chart chart, int offset, std::span<Player* const> inPlay) const
{
    const std::vector<Player*>& players = charts_[static_cast<std::size_t>(chart)];
    for (std::size_t i = static_cast<std::size_t>(std::max(offset, 0)); i < players.size(); ++i) {
        Player* player = players[i];
        if (Team::isEligible(*player) && !holds(inPlay, player)) {
            return player;
        }
    }
    return bestOfRoster(chart, inPlay, {});
}

Player* FieldCharts::bestOfRoster(Chart chart, std::span<Player* const> inPlay, std::span<Player* const> picked) const
{
    // The chart is spent: the best eligible player of the whole roster at this code, the
    // earlier on the roster on equal ratings.
    const std::string_view code = Team::depthChartPositions[static_cast<std::size_t>(chart)];
    Player* best = nullptr;
    int bestOverall = INT_MIN;
    for (Player* player : roster_) {
        if (!Team::isEligible(*player) || holds(inPlay, player) || holds(picked, player)) {
            continue;
        }
        const int overall = player->getOverall(code);
        if (overall > bestOverall) {
            best = player;
            bestOverall = overall;
        }
    }
    return best;
}

} // namespace gd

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

} // namespace

void FieldCharts::build(GameManager& gm, const Team& team)
{
    slots_.clear();
    const auto slotOf = [this](Player* player) {
        // Charts hold a few players each and mostly those of the roster: a walk is cheap.
        const auto found = std::find(slots_.begin(), slots_.end(), player);
        if (found != slots_.end()) {
            return static_cast<std::uint32_t>(found - slots_.begin());
        }
        slots_.push_back(player);
        return static_cast<std::uint32_t>(slots_.size() - 1);
    };
    const auto resolve = [&gm, &slotOf](const std::vector<std::string>& uids, std::vector<Entry>& into) {
        into.clear();
        into.reserve(uids.size());
        for (const std::string& uid : uids) {
            if (Player* player = gm.playerManager ? gm.playerManager->getPlayer(uid) : nullptr) {
                into.push_back({player, slotOf(player)});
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
        rosterOveralls_[i].clear();
    }
    marks_.assign(slots_.size(), 0);
    play_ = 1;
}

void FieldCharts::newPlay()
{
    if (++play_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0);
        play_ = 1;
    }
}

void FieldCharts::onField(std::span<Player* const> players)
{
    for (Player* player : players) {
        const auto found = std::find(slots_.begin(), slots_.end(), player);
        if (found != slots_.end()) {
            marks_[static_cast<std::size_t>(found - slots_.begin())] = play_;
        }
    }
}

void FieldCharts::pick(Chart chart, int number, int offset, std::vector<Player*>& out)
{
    if (number <= 0) {
        return;
    }
    int taken = 0;
    const std::vector<Entry>& entries = charts_[static_cast<std::size_t>(chart)];
    for (std::size_t i = static_cast<std::size_t>(std::max(offset, 0)); i < entries.size() && taken < number; ++i) {
        const Entry& entry = entries[i];
        if (Team::isEligible(*entry.player) && free(entry)) {
            take(entry);
            out.push_back(entry.player);
            ++taken;
        }
    }
    for (; taken < number; ++taken) {
        const Entry* best = bestOfRoster(chart);
        if (!best) {
            return;
        }
        take(*best);
        out.push_back(best->player);
    }
}

Player* FieldCharts::pickOne(Chart chart, int offset)
{
    const std::vector<Entry>& entries = charts_[static_cast<std::size_t>(chart)];
    for (std::size_t i = static_cast<std::size_t>(std::max(offset, 0)); i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (Team::isEligible(*entry.player) && free(entry)) {
            take(entry);
            return entry.player;
        }
    }
    const Entry* best = bestOfRoster(chart);
    if (!best) {
        return nullptr;
    }
    take(*best);
    return best->player;
}

const FieldCharts::Entry* FieldCharts::bestOfRoster(Chart chart)
{
    // The chart is spent: the best eligible player of the whole roster at this code, the
    // earlier on the roster on equal ratings.
    std::vector<int>& overalls = rosterOveralls_[static_cast<std::size_t>(chart)];
    if (overalls.empty() && !roster_.empty()) {
        const std::string_view code = Team::depthChartPositions[static_cast<std::size_t>(chart)];
        overalls.reserve(roster_.size());
        for (const Entry& entry : roster_) {
            overalls.push_back(entry.player->getOverall(code));
        }
    }
    const Entry* best = nullptr;
    int bestOverall = INT_MIN;
    for (std::size_t i = 0; i < roster_.size(); ++i) {
        const Entry& entry = roster_[i];
        if (!Team::isEligible(*entry.player) || !free(entry)) {
            continue;
        }
        if (overalls[i] > bestOverall) {
            best = &entry;
            bestOverall = overalls[i];
        }
    }
    return best;
}

} // namespace gd

#pragma once
// One team's depth charts and roster resolved to players once per game, and the pickers
// of the depth charts over them: the same picks as Team::getPosition and
// Team::getPositions (the chart from an offset, eligible players not yet on the field,
// topped up with the best of the roster at that code), without looking a uid up or
// allocating on every play. Eligibility is checked live, so players hurt during the game
// drop out of the picks at once.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace gd {

class GameManager;
class Player;
class Team;

class FieldCharts {
public:
    // The charts, in Team::depthChartPositions order.
    enum Chart : int { QB, HB, WR, TE, OL, DL, LB, CB, S, K, P, KR, PR, ST, Hands, ChartCount };

    // Resolves the team's charts and roster; uids no player has are left out.
    void build(GameManager& gm, const Team& team);

    // Appends up to `number` players of `chart` to `out`, walking it from `offset` and then
    // topping up from the roster. Keeps off the players of `inPlay` and those appended to
    // `out` from index `callStart` on (so several charts picked into one list share their
    // players on the field, as Team::getPositions does). Fewer when the roster runs out.
    void pick(Chart chart, int number, int offset, std::span<Player* const> inPlay, std::vector<Player*>& out,
              std::size_t callStart) const;
    // One player of `chart` from `offset`, or the best of the roster at that code; nullptr
    // when nobody eligible is off the field.
    Player* pickOne(Chart chart, int offset, std::span<Player* const> inPlay) const;

    // The resolved chart.
    const std::vector<Player*>& chart(Chart chart) const { return charts_[static_cast<std::size_t>(chart)]; }

private:
    Player* bestOfRoster(Chart chart, std::span<Player* const> inPlay, std::span<Player* const> picked) const;

    std::array<std::vector<Player*>, ChartCount> charts_;
    std::vector<Player*> roster_;
};

} // namespace gd

#pragma once
// One team's depth charts and roster resolved to players once per game, and the pickers
// of the depth charts over them: the same picks as Team::getPosition and
// Team::getPositions (the chart from an offset, eligible players not yet on the field,
// topped up with the best of the roster at that code), without looking a uid up or
// allocating on every play. Eligibility is checked live, so players hurt during the game
// drop out of the picks at once.
//
// Who is on the field is kept here, by a mark per player and play: newPlay() takes
// everybody off, every pick puts the players it returns on and counts their snap.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "league/Team.h"
#include "sim/PlayerList.h"

namespace gd {

class GameManager;
class Player;

class FieldCharts {
public:
    // The charts, in Team::depthChartPositions order.
    enum Chart : int { QB, HB, WR, TE, OL, DL, LB, CB, S, K, P, KR, PR, ST, Hands, ChartCount };

    FieldCharts() = default;
    // Not copied: the charts point into their own list, and a copy's would point into the
    // original's.
    FieldCharts(const FieldCharts&) = delete;
    FieldCharts& operator=(const FieldCharts&) = delete;

    // Resolves the team's charts and roster; uids no player has are left out. Nobody is
    // on the field.
    void build(GameManager& gm, const Team& team);

    // Roster players with an injury (weeks left), each uid of the roster counted.
    int injuredOnRoster() const;
    // Calls visit(player) for the player of every roster uid that had one at build(), in
    // roster order (a uid listed twice is visited twice). Valid while no player is removed.
    template <class Visit>
    void visitRoster(Visit visit) const
    {
        for (const Entry& entry : roster_) {
            visit(*entry.player);
        }
    }

    // A new play: nobody of this team is on the field.
    void newPlay()
    {
        unsheetedCount_ = 0;
        if (++play_ == 0) {
            clearMarks();
        }
    }
    // Puts these players on the field without picking them (those the team does not know
    // are ignored).
    void onField(std::span<Player* const> players);

    // Appends up to `number` players of `chart` to `out`, walking it from `offset` and then
    // topping up from the roster, and puts them on the field. Keeps off the players on the
    // field. Fewer when the roster runs out; at most a play's list (PlayerList::capacity()).
    void pick(Chart chart, int number, int offset, std::vector<Player*>& out);
    // One chart of a group pick: how many players from which place on it.
    struct Pick {
        Chart chart;
        int number;
        int offset;
    };
    // Replaces `out` with the picks of the charts in turn (each as pick() above), then
    // appends them to `all`: the group's players in the order picked, in one pass. Picks
    // fewer when either list is full (the playbooks never come near it). Inline, with the
    // charts in turn unrolled: each caller's charts are constants, and the calls and the
    // loop over the picks were a good part of picking some five players.
    template <std::size_t N>
    [[gnu::always_inline]] inline void pickGroup(const Pick (&picks)[N], PlayerList& out, PlayerList& all);
    // One player of `chart` from `offset`, or the best of the roster at that code, put on
    // the field; nullptr when nobody eligible is off the field.
    Player* pickOne(Chart chart, int offset)
    {
        const std::span<const Entry> entries = this->chart(chart);
        const Entry* entry = entries.data() + std::min(static_cast<std::size_t>(std::max(offset, 0)), entries.size());
        for (const Entry* const end = entries.data() + entries.size(); entry != end; ++entry) {
            if (free(*entry) && Team::isEligible(*entry->player)) {
                take(*entry);
                return entry->player;
            }
        }
        return pickBestOfRoster(chart);
    }

    // Every pick counts a snap in his slot's own state, beside the mark it writes anyway, and
    // settleSnaps() adds them to the game's sheets: a pick does not reach into the sheet.
    // The slots picked since newPlay() that have no sheet yet (his first snap of the game,
    // or a game that keeps no sheets), in the order picked: the game makes their sheets in
    // that order, counts that first snap there and hands the charts the counter
    // (setSnaps()). Only the first 32 are kept, more than a side ever fields.
    std::span<const std::uint32_t> unsheeted() const { return {unsheeted_.data(), unsheetedCount_}; }
    Player* player(std::uint32_t slot) const { return slots_[slot]; }
    // The slot's snaps from here on go to `count` (nullptr: to no sheet), at the next
    // settleSnaps(); the snaps before this are the game's to count.
    void setSnaps(std::uint32_t slot, int* count)
    {
        state_[slot].sheet = count;
        state_[slot].snaps = 0;
    }
    // Adds the snaps counted since the last settle to the sheets' counters, as countSnap()
    // would have one by one (up to INT32_MAX, then the count stays full). Whoever reads the
    // sheets' snaps settles first: the game does at its end.
    void settleSnaps();

private:
    // What a pick does to a slot: on the field for this play, and a snap, counted here until
    // settleSnaps() adds it to the counter of his sheet (`sheet`, nullptr until the game
    // sets it).
    struct SlotState {
        int* sheet = nullptr;
        std::uint32_t mark = 0;  // the play he was last put on the field
        std::uint32_t snaps = 0; // not yet on the sheet (a game is a few hundred plays)
    };
    // A resolved player and his slot's state. The state is held by address, not by slot
    // number, so that a pick reads the mark without working out where it lies: `state_` is
    // sized for every slot before the entries are made and never grows after.
    struct Entry {
        Player* player;
        SlotState* state;
    };
    bool free(const Entry& entry) const { return entry.state->mark != play_; }
    void take(const Entry& entry) { take(*entry.state, play_); }
    // The same with the play in the caller's local, for the pick loops.
    void take(SlotState& taken, std::uint32_t play)
    {
        taken.mark = play;
        if (taken.sheet) {
            ++taken.snaps;
        } else if (unsheetedCount_ < unsheeted_.size()) {
            unsheeted_[unsheetedCount_++] = static_cast<std::uint32_t>(&taken - state_.data());
        }
    }
    // The marks' play counter wrapped: every mark is cleared and the count starts again.
    void clearMarks();
    const Entry* bestOfRoster(Chart chart);
    // pickOne() once the chart is spent.
    Player* pickBestOfRoster(Chart chart);
    // Tops a spent chart up from the roster: up to `wanted` players written from `into` and
    // `intoAll` on; returns how many.
    std::ptrdiff_t topUp(Chart chart, std::ptrdiff_t wanted, Player** into, Player** intoAll);

    // The charts one after another in one list (one allocation a game instead of one a
    // chart), chart i from chartStarts_[i] to chartStarts_[i + 1]. The starts are pointers,
    // as a vector's ends are, so that a pick reads its chart as cheaply as from a vector of
    // its own: build() sets them once the list is complete, and nothing changes it after.
    std::span<const Entry> chart(Chart which) const
    {
        const auto at = static_cast<std::size_t>(which);
        return {chartStarts_[at], chartStarts_[at + 1]};
    }
    std::vector<Entry> chartEntries_;
    std::array<const Entry*, ChartCount + 1> chartStarts_{};
    std::vector<Entry> roster_;
    // Overall of every roster entry at a chart's code, worked out the first time the chart
    // runs out (the skills do not change during a game).
    std::array<std::vector<int>, ChartCount> rosterOveralls_;
    // Slot to player, and what the picks do to it.
    std::vector<Player*> slots_;
    std::vector<SlotState> state_;
    std::uint32_t play_ = 1;
    std::array<std::uint32_t, 32> unsheeted_{};
    std::size_t unsheetedCount_ = 0;
};

template <std::size_t N>
inline void FieldCharts::pickGroup(const Pick (&picks)[N], PlayerList& out, PlayerList& all)
{
    assert(&out != &all);
    out.clear();
    // Each pick goes to both lists as it is made: the same lists as appending the role list
    // to "All" afterwards. The picks are written through locals and the lists told their
    // new ends once: keeping the lists' sizes, the marks and the play in memory across
    // every pick was most of its cost. `out` starts empty and takes what `all` takes, so
    // the room of `all` bounds both.
    Player** into = out.data();
    Player** intoAll = all.end();
    Player** const allEnd = all.data() + PlayerList::capacity();
    const std::uint32_t play = play_;
#pragma GCC unroll 4
    for (const Pick& p : picks) {
        assert(p.number <= allEnd - intoAll && "more players than a side can field");
        auto wanted = std::min<std::ptrdiff_t>(p.number, allEnd - intoAll);
        if (wanted <= 0) {
            continue;
        }
        const std::span<const Entry> entries = chart(p.chart);
        const Entry* entry = entries.data() + std::min(static_cast<std::size_t>(std::max(p.offset, 0)), entries.size());
        const Entry* const end = entries.data() + entries.size();
        for (; entry != end; ++entry) {
            Player* const player = entry->player;
            SlotState& state = *entry->state;
            if (state.mark == play || !Team::isEligible(*player)) {
                continue;
            }
            take(state, play);
            *into++ = player;
            *intoAll++ = player;
            if (--wanted == 0) {
                break;
            }
        }
        if (wanted > 0) { // the chart is spent
            const std::ptrdiff_t added = topUp(p.chart, wanted, into, intoAll);
            into += added;
            intoAll += added;
        }
    }
    out.grownTo(into);
    all.grownTo(intoAll);
}

} // namespace gd

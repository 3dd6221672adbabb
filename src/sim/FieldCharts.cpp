// A team's charts resolved for one game, and the pickers over them.

#include "sim/FieldCharts.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "league/Team.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstring>
#include <string_view>
#include <utility>

namespace gd {

namespace {

static_assert(Team::depthChartPositions.size() == FieldCharts::ChartCount);
static_assert(Team::depthChartPositions[FieldCharts::QB] == "QB" && Team::depthChartPositions[FieldCharts::K] == "K" &&
              Team::depthChartPositions[FieldCharts::Hands] == "Hands");

} // namespace

namespace {

// A uid as one number (its first eight characters, or for four to seven its first and last
// four), so that the roster's uid table hashes and compares integers; longer uids equal in
// it are told apart by their text.
inline std::uint64_t uidWord(std::string_view uid)
{
    std::uint64_t word = 0;
    if (uid.size() >= sizeof word) {
        std::memcpy(&word, uid.data(), sizeof word);
    } else if (uid.size() >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, uid.data(), 4);
        std::memcpy(&last, uid.data() + uid.size() - 4, 4);
        word = first | (std::uint64_t{last} << 32);
    } else {
        for (std::size_t i = 0; i < uid.size(); ++i) {
            word |= std::uint64_t{static_cast<unsigned char>(uid[i])} << (8 * i);
        }
    }
    return word;
}

// The roster by uid, so that the charts (which name roster players) find their players
// without a look-up in the league's registry: open addressing on the uid's word, sized for
// at most half full. (A sort by uid did the same with a good many unpredictable compares.)
class RosterUids {
public:
    explicit RosterUids(std::size_t players) : entries_(std::bit_ceil(std::max<std::size_t>(2 * players, 16))) {}

    // The slot of a uid, or nullptr.
    const std::uint32_t* find(std::string_view uid) const
    {
        const std::uint64_t word = uidWord(uid);
        for (std::size_t i = home(word);; i = (i + 1) & mask()) {
            const Item& item = entries_[i];
            if (item.slot == kEmpty) {
                return nullptr;
            }
            if (same(item, word, uid)) {
                return &item.slot;
            }
        }
    }
    // Adds a uid with its slot; a uid already there keeps the slot it has, which is returned.
    std::uint32_t add(std::string_view uid, std::uint32_t slot)
    {
        const std::uint64_t word = uidWord(uid);
        for (std::size_t i = home(word);; i = (i + 1) & mask()) {
            Item& item = entries_[i];
            if (item.slot == kEmpty) {
                item = {word, uid, slot};
                return slot;
            }
            if (same(item, word, uid)) {
                return item.slot;
            }
        }
    }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Item {
        std::uint64_t word = 0;
        std::string_view uid;
        std::uint32_t slot = kEmpty;
    };
    // Equal words and lengths are equal uids up to eight characters (the word holds every
    // character of those); only longer ones compare their text.
    static bool same(const Item& item, std::uint64_t word, std::string_view uid)
    {
        return item.word == word && item.uid.size() == uid.size() && (uid.size() <= sizeof word || item.uid == uid);
    }
    std::size_t mask() const { return entries_.size() - 1; }
    std::size_t home(std::uint64_t word) const
    {
        return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15ull) >> 32) & mask();
    }
    std::vector<Item> entries_;
};

} // namespace

void FieldCharts::build(GameManager& gm, const Team& team)
{
    std::array<const std::vector<std::string>*, ChartCount> chartUids{};
    std::size_t entries = 0;
    for (std::size_t i = 0; i < chartUids.size(); ++i) {
        chartUids[i] = team.findChart(Team::depthChartPositions[i]);
        entries += chartUids[i] ? chartUids[i]->size() : 0;
    }
    // Every slot is a roster uid or a chart uid off the roster, so this is a state for each
    // of them, made before any entry keeps the address of one (the last few may go unused).
    const std::size_t most = team.roster.size() + entries;
    slots_.clear();
    slots_.reserve(team.roster.size());
    state_.assign(most, SlotState{});
    const auto newSlot = [this](Player* player) {
        slots_.push_back(player);
        return static_cast<std::uint32_t>(slots_.size() - 1);
    };
    roster_.clear();
    roster_.reserve(team.roster.size());
    RosterUids byUid(team.roster.size());
    for (const std::string& uid : team.roster) {
        if (Player* player = gm.playerManager ? gm.playerManager->getPlayer(uid) : nullptr) {
            // A uid listed twice is one player on the field: every entry takes the first
            // one's slot.
            const std::uint32_t slot = byUid.add(uid, newSlot(player));
            roster_.push_back({player, &state_[slot]});
        }
    }
    const auto rosterSlot = [&byUid](const std::string& uid) { return byUid.find(uid); };
    // Someone on a chart but not on the roster is looked up, with a slot of his own.
    std::vector<std::pair<std::string_view, std::uint32_t>> others;
    std::vector<Entry>& into = chartEntries_;
    into.clear();
    into.reserve(entries);
    std::array<std::size_t, ChartCount + 1> starts{};
    for (std::size_t i = 0; i < chartUids.size(); ++i) {
        starts[i] = into.size();
        rosterOveralls_[i].clear();
        if (!chartUids[i]) {
            continue;
        }
        for (const std::string& uid : *chartUids[i]) {
            if (const std::uint32_t* slot = rosterSlot(uid)) {
                into.push_back({slots_[*slot], &state_[*slot]});
                continue;
            }
            const auto other =
                std::find_if(others.begin(), others.end(), [&uid](const auto& item) { return item.first == uid; });
            if (other != others.end()) {
                into.push_back({slots_[other->second], &state_[other->second]});
            } else if (Player* player = gm.playerManager ? gm.playerManager->getPlayer(uid) : nullptr) {
                const std::uint32_t slot = newSlot(player);
                others.emplace_back(uid, slot);
                into.push_back({player, &state_[slot]});
            }
        }
    }
    starts[ChartCount] = into.size();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        chartStarts_[i] = into.data() + starts[i];
    }
    play_ = 1;
    unsheetedCount_ = 0;
}

int FieldCharts::injuredOnRoster() const
{
    int injured = 0;
    for (const Entry& entry : roster_) {
        if (entry.player->injuryLength > 0) {
            ++injured;
        }
    }
    return injured;
}

void FieldCharts::clearMarks()
{
    for (SlotState& state : state_) {
        state.mark = 0;
    }
    play_ = 1;
}

void FieldCharts::onField(std::span<Player* const> players)
{
    for (Player* player : players) {
        const auto found = std::find(slots_.begin(), slots_.end(), player);
        if (found != slots_.end()) {
            state_[static_cast<std::size_t>(found - slots_.begin())].mark = play_;
        }
    }
}

void FieldCharts::pick(Chart chart, int number, int offset, std::vector<Player*>& out)
{
    // Through the plays' own group pick, so that what this answers is what a play fields.
    PlayerList role;
    PlayerList all;
    const Pick picks[] = {{chart, number, offset}};
    pickGroup(picks, role, all);
    out.insert(out.end(), role.begin(), role.end());
}

void FieldCharts::settleSnaps()
{
    for (SlotState& state : state_) {
        if (state.sheet && state.snaps > 0) {
            // One by one, countSnap() adds 1 while the count is below INT32_MAX: the sum, held
            // at INT32_MAX.
            const std::int64_t total = std::int64_t{*state.sheet} + state.snaps;
            *state.sheet = static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
            state.snaps = 0;
        }
    }
}

std::ptrdiff_t FieldCharts::topUp(Chart chart, std::ptrdiff_t wanted, Player** into, Player** intoAll)
{
    std::ptrdiff_t added = 0;
    for (; added < wanted; ++added) {
        const Entry* best = bestOfRoster(chart);
        if (!best) {
            break;
        }
        take(*best);
        into[added] = best->player;
        intoAll[added] = best->player;
    }
    return added;
}

Player* FieldCharts::pickBestOfRoster(Chart chart)
{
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

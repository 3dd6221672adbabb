#pragma once
// Computer recruiting's star roll, and the draws it is rolled on. In a header of its own
// so that the tests can hold it against the roll drawn chance by chance through Rand.

#include "core/Rand.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace gd {

// The star roll: three chances from the left, each tried only when the prestige reaches
// its threshold; the first success passes. One-star prospects pass without a draw. A team
// rolls for every prospect of the class each week, so the thresholds its prestige reaches
// are worked out once per team.
//
// Each chance is a draw of rand(0, 100), and whether the next one is drawn depends on the
// last one's outcome: about one in two, which no branch predictor guesses. So the roll is
// not drawn chance by chance: the walk looks at the next three draws of the stream
// (StarDraws below), each told only by which of the chances 10, 25 and 50 it is under (its
// band), and a table of the roll gives whether it passed and how many of the three draws
// it took. The table is made by trying the chances one by one for every three bands, once
// for each first chance a roll can start from; a team's roll picks each star's row by the
// first chance its prestige reaches. The draws a roll does not take are the next rolls'
// draws.
class StarRoll {
public:
    static constexpr std::array<int, 3> kChances = {50, 25, 10}; // percent
    // A draw's band: 0 below 10, 1 below 25, 2 below 50, 3 from 50 on; it is below
    // kChances[k] when its band is below 3 - k.
    static constexpr std::uint8_t band(int draw) { return static_cast<std::uint8_t>((draw >= 10) + (draw >= 25) + (draw >= 50)); }
    // Where the row of a prospect's stars starts in the tables: the walk adds the bands to it.
    // Stars 1..5 have a row each; anything else shares row 0 (no draw, never passes).
    static std::uint16_t row(int stars)
    {
        return static_cast<std::uint16_t>((stars >= 1 && stars <= 5 ? stars : 0) * 64);
    }

    explicit StarRoll(float prestige)
    {
        for (int stars = 0; stars <= 5; ++stars) {
            // The first chance tried; kChances.size() for none.
            std::size_t k = kChances.size();
            if (stars >= 2) {
                // 5 stars: 95 / 85 / 75, each lower star ten points lower. The thresholds
                // fall chance by chance, so once one is reached the later ones are too.
                const float first = 95.0f - 10.0f * static_cast<float>(5 - stars);
                k = 0;
                while (k < kChances.size() && !(prestige >= first - 10.0f * static_cast<float>(k))) {
                    ++k;
                }
            }
            const std::size_t kind = stars == 1 ? kOneStar : k;
            std::copy(kKinds.passes[kind].begin(), kKinds.passes[kind].end(), passes_.begin() + row(stars));
            std::copy(kKinds.drawn[kind].begin(), kKinds.drawn[kind].end(), drawn_.begin() + row(stars));
        }
    }

    // Where the outcome of a roll of a prospect whose row() is `row` on the bands of the next
    // three draws of the stream lies in passes() and drawn().
    static unsigned at(unsigned row, unsigned bands) { return row + bands; }
    // Whether that roll passed (1) or not (0).
    unsigned passes(unsigned at) const { return passes_[at]; }
    // How many of the three draws it took.
    unsigned drawn(unsigned at) const { return drawn_[at]; }

private:
    // The kinds of roll by the three bands (the first draw's in the low two bits): whether
    // it passed and how many draws it took, in two tables, so that the walk adds each where
    // it goes without unpacking a packed byte. A roll depends only on the first chance it
    // tries, so there are four kinds of roll, made here once by trying the chances one by
    // one; the fourth (no chance reached) never passes and draws nothing. A fifth kind is
    // the one star's, which passes without a draw.
    static constexpr std::size_t kOneStar = kChances.size() + 1;
    struct Kinds {
        std::array<std::array<std::uint8_t, 64>, kOneStar + 1> passes;
        std::array<std::array<std::uint8_t, 64>, kOneStar + 1> drawn;
    };
    static constexpr Kinds kKinds = [] {
        Kinds kinds{};
        for (std::size_t k = 0; k <= kChances.size(); ++k) {
            for (unsigned bands = 0; bands < 64; ++bands) {
                bool passed = false;
                unsigned drawn = 0;
                for (std::size_t chance = k; chance < kChances.size() && !passed; ++chance, ++drawn) {
                    const unsigned drawBand = (bands >> (2 * drawn)) & 3u;
                    passed = drawBand < 3 - chance;
                }
                kinds.passes[k][bands] = passed;
                kinds.drawn[k][bands] = static_cast<std::uint8_t>(drawn);
            }
        }
        kinds.passes[kOneStar].fill(1);
        return kinds;
    }();

    // By row(stars) + the three bands: that star's roll of the kind its threshold gives.
    std::array<std::uint8_t, 6 * 64> passes_{};
    std::array<std::uint8_t, 6 * 64> drawn_{};
};

// The draws of rand(0, 100) of a walk that draws nothing else, as StarRoll's bands, worked
// out a few ahead of their use, so that a roll can look at the next three before it knows
// how many it takes. Rand's state is copied at the start and, at the end, set to the state
// after the last draw taken, so Rand goes on exactly as if each draw had been made in its
// turn. That state is found by drawing again from the state kept at the start of the block
// of draws the last one taken is in.
//
// rand(0, 100) is Lemire's multiply-and-reject on one 64-bit output (random_detail::below):
// an output whose low word of (output >> 32) * 100 is below 2^32 mod 100 = 96 is thrown
// away and the next is tried. Whether one output is thrown away depends on it alone, so the
// stream of rand(0, 100) values is the stream of outputs less those; they are skipped here
// in the same way.
class StarDraws {
public:
    StarDraws()
    {
        std::copy(std::begin(random_detail::state), std::end(random_detail::state), std::begin(s_));
        std::copy(std::begin(s_), std::end(s_), marks_[0].begin());
#ifndef NDEBUG
        ++random_detail::openBatches;
#endif
        fill(0);
    }
    ~StarDraws()
    {
        // The state after the draws taken: from the one before the first draw of the block
        // the next draw is in (the last block when all are taken), the same outputs again.
        const std::size_t block = std::min(pos_ / kBlock, marks_.size() - 1);
        random_detail::State state;
        std::copy(marks_[block].begin(), marks_[block].end(), std::begin(state));
        for (std::size_t taken = block * kBlock; taken < pos_;) {
            taken += static_cast<std::size_t>(accepted(draw(state)));
        }
        std::copy(std::begin(state), std::end(state), std::begin(random_detail::state));
#ifndef NDEBUG
        --random_detail::openBatches;
#endif
    }
    StarDraws(const StarDraws&) = delete;
    StarDraws& operator=(const StarDraws&) = delete;

    // Rolls `count` prospects (at most 64) in turn on the draws, prospect k's stars given by
    // rows[k] (StarRoll::row); bit k of the result is set when his roll passed. A walk rolls
    // its prospects in such pieces, each starting where the last one ended: the draws go on
    // from where it left them.
    //
    // The rolls go in runs of as many as the draws worked out can take whatever their
    // outcomes (three draws each at most), so that a roll does not ask whether a refill is
    // due and the run keeps its place in the draws in a register; the refill comes between
    // runs, when fewer than three draws are left, as it would come roll by roll.
    std::uint64_t passes(const StarRoll& starRoll, const std::uint16_t* rows, std::size_t count)
    {
        assert(count <= 64);
        // The passes, the latest roll in bit 0: one add a roll puts each in, where setting
        // bit k would take a shift by k; reversed into place at the end.
        std::uint64_t latestFirst = 0;
        for (std::size_t k = 0; k < count;) {
            if (pos_ + 3 > kAhead) {
                refill();
            }
            const std::size_t end = std::min(count, k + (kAhead - pos_) / 3);
            // ahead[j]: the bands of the draws j, j + 1 and j + 2 from the next one not taken.
            const std::uint8_t* const ahead = codes_.data() + pos_ + 2;
            std::size_t taken = 0;
            // Unrolled: the rolls of a run are counted, so most need no test of the count.
#pragma GCC unroll 8
            for (; k < end; ++k) {
                const unsigned at = StarRoll::at(rows[k], ahead[taken]);
                latestFirst = latestFirst * 2 + starRoll.passes(at);
                taken += starRoll.drawn(at);
            }
            pos_ += taken;
        }
        // Reversed, the first roll is in bit 63 and the last in bit 64 - count.
        return count == 0 ? 0 : reverseBits(latestFirst) >> (64 - count);
    }

private:
    static constexpr std::uint32_t kRange = 100;
    static constexpr std::uint32_t kThreshold = static_cast<std::uint32_t>(-kRange) % kRange;
    // A run of rolls ends where the draws worked out might not last, so the longer the
    // buffer, the fewer runs (and the fewer mispredicted ends of them).
    static constexpr std::size_t kAhead = 512;
    static constexpr std::size_t kBlock = 64; // draws from one kept state to the next
    // Each draw's band where it enters the window (put below): the newest draw's place.
    static constexpr std::array<std::uint8_t, kRange> kNewestBands = [] {
        std::array<std::uint8_t, kRange> bands{};
        for (int draw = 0; draw < static_cast<int>(kRange); ++draw) {
            bands[static_cast<std::size_t>(draw)] = static_cast<std::uint8_t>(StarRoll::band(draw) << 4);
        }
        return bands;
    }();

    // The bits of `x` in the opposite order: bytes swapped, then within each byte its
    // halves, quarters and bits.
    static std::uint64_t reverseBits(std::uint64_t x)
    {
        x = __builtin_bswap64(x);
        x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((x & 0x0F0F0F0F0F0F0F0Fu) << 4);
        x = ((x >> 2) & 0x3333333333333333u) | ((x & 0x3333333333333333u) << 2);
        return ((x >> 1) & 0x5555555555555555u) | ((x & 0x5555555555555555u) << 1);
    }

    static std::uint64_t draw(random_detail::State& state)
    {
        // The same product as below() takes. The range goes in through an empty asm so that
        // the compiler multiplies by a register (one instruction) rather than building the
        // constant's product out of three shifts and adds: the draws are most of the walk.
        std::uint64_t range = kRange;
        asm("" : "+r"(range));
        return (random_detail::next(state) >> 32) * range;
    }
    static bool accepted(std::uint64_t m) { return static_cast<std::uint32_t>(m) >= kThreshold; }

    // Keeps the (at most two) draws not taken yet, then draws up to kAhead.
    void refill()
    {
        // A refill comes only with pos_ >= kAhead - 2, so the state after the last draw
        // taken is among the last three kept.
        const auto& before = last_[pos_ - 1 - (kAhead - 3)];
        std::copy(before.begin(), before.end(), marks_[0].begin());
        // The draws kept become the first ones; their bands are still in window_.
        fill(kAhead - pos_);
    }

    // The draws from position `from` (the earlier ones in window_) up to kAhead, with the
    // states at the starts of the blocks after the first and after the last three draws.
    void fill(std::size_t from)
    {
        pos_ = 0;
        // The window in a local while drawing: the byte stores of codes_ could alias a
        // member, which would then go through memory on every draw.
        unsigned window = window_;
        std::size_t count = from;
        for (std::size_t block = 1; block < marks_.size(); ++block) {
            drawTo(block * kBlock, count, window);
            std::copy(std::begin(s_), std::end(s_), marks_[block].begin());
        }
        drawTo(kAhead - 3, count, window);
        while (count < kAhead) {
            if (put(draw(s_), count, window)) {
                std::copy(std::begin(s_), std::end(s_), last_[count - (kAhead - 3)].begin());
                ++count;
            }
        }
        window_ = window;
    }

    // The draws from position `count` up to `to`. An output is thrown away only 96 times in
    // 2^32, so the draws go as a counted loop (unrolled, without a test of the count per
    // draw) that stops early only at a thrown-away output, which is skipped.
    void drawTo(std::size_t to, std::size_t& count, unsigned& window)
    {
        while (count < to) {
#pragma GCC unroll 8
            for (; count < to; ++count) {
                if (!put(draw(s_), count, window)) {
                    break;
                }
            }
        }
    }

    // Puts the draw of output product `m` at position `count` unless it is thrown away;
    // whether it was kept.
    bool put(std::uint64_t m, std::size_t count, unsigned& window)
    {
        if (!accepted(m)) {
            return false; // thrown away, as below() does
        }
        // The window holds the bands of the last three draws, the oldest lowest: the bands
        // of the draw two back and its two followers, stored at that draw's position.
        window = (window >> 2) | kNewestBands[m >> 32];
        codes_[count] = static_cast<std::uint8_t>(window);
        return true;
    }

    random_detail::State s_;     // after the last draw worked out
    // marks_[b]: the state before the draw at position b * kBlock.
    std::array<std::array<std::uint64_t, 4>, kAhead / kBlock> marks_{};
    unsigned window_ = 0;
    // codes_[k + 2]: the bands of the draws at positions k, k + 1 and k + 2.
    std::array<std::uint8_t, kAhead + 2> codes_{};
    std::array<std::array<std::uint64_t, 4>, 3> last_{}; // the states after the last three draws
    std::size_t pos_ = 0;
};

} // namespace gd

#pragma once
// Helpers for the insertion-ordered maps the managers keep their records in.

#include <tsl/ordered_map.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gd {

// Hash of a record uid (six letters and digits in the game, any text in a doctored file):
// a few multiplies over the bytes instead of the library's general string hash, for the
// registries that every step of the season looks records up in.
struct UidHash {
    std::size_t operator()(std::string_view uid) const noexcept
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ uid.size();
        const char* p = uid.data();
        std::size_t n = uid.size();
        const auto mix = [&h](std::uint64_t word) {
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        };
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            mix(word);
        }
        if (n >= 4) {
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            mix(first | (std::uint64_t{last} << 32));
        } else if (n > 0) {
            mix(static_cast<unsigned char>(p[0]) | (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
                (std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16));
        }
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
};

// Equality of two record uids. The game's uids are six characters: for four to eight the
// first and the last four bytes together cover every byte, so two loads compare them without
// a call to memcmp; other lengths go to memcmp. The same answer as std::string's ==.
struct UidEqual {
    bool operator()(const std::string& a, const std::string& b) const noexcept
    {
        const std::size_t n = a.size();
        if (n != b.size()) {
            return false;
        }
        if (n < 4 || n > 8) {
            return std::memcmp(a.data(), b.data(), n) == 0;
        }
        std::uint32_t a0 = 0;
        std::uint32_t a1 = 0;
        std::uint32_t b0 = 0;
        std::uint32_t b1 = 0;
        std::memcpy(&a0, a.data(), 4);
        std::memcpy(&a1, a.data() + n - 4, 4);
        std::memcpy(&b0, b.data(), 4);
        std::memcpy(&b1, b.data() + n - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
};

// A manager's records by uid, in insertion order. The records live in their own
// allocations, so a record pointer stays valid while others are added; a reference into
// the map itself (a key) is good only until the next insertion.
template <class Record>
using RecordMap = tsl::ordered_map<std::string, std::unique_ptr<Record>, UidHash, UidEqual,
                                   std::allocator<std::pair<std::string, std::unique_ptr<Record>>>,
                                   std::vector<std::pair<std::string, std::unique_ptr<Record>>>>;

// Removes every entry for which `gone(key, value)` holds, keeping the order of the rest, in
// one pass. Erasing from an ordered map one key at a time moves everything behind it, so a
// batch deletion (an offseason's graduates, a recruiting class) goes through here.
template <class Map, class Predicate>
void eraseWhere(Map& map, Predicate gone)
{
    Map kept;
    kept.reserve(map.size());
    for (auto it = map.begin(); it != map.end(); ++it)
        if (!gone(it->first, it->second))
            kept.emplace(it->first, std::move(it.value()));
    map = std::move(kept);
}

} // namespace gd

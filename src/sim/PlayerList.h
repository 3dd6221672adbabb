#pragma once
// A play's list of players kept inline: the role lists of SimGetPlayers are filled on every
// play, and a std::vector's capacity checks and heap reads were a good part of picking. It
// offers the subset of std::vector the play routines use, with the same element order, so
// a sort or a walk over it sees exactly the sequence a vector would hold.
//
// A side never fields more than twelve in one play by the playbooks (a run's backs, line
// and tight end, the quarterback and the receivers), so the capacity leaves room. The
// pickers check the room once per chart and pick fewer when it runs out, as when a roster
// runs out; push_back() checks every time and throws rather than write past the end.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace gd {

class Player;

class PlayerList {
public:
    static constexpr std::size_t kCapacity = 16;

    using value_type = Player*;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = Player*&;
    using const_reference = Player* const&;
    using iterator = Player**;
    using const_iterator = Player* const*;

    PlayerList() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    static constexpr std::size_t capacity() { return kCapacity; }
    // How many more fit.
    std::size_t room() const { return kCapacity - size_; }

    Player*& operator[](std::size_t i)
    {
        assert(i < size_);
        return items_[i];
    }
    Player* operator[](std::size_t i) const
    {
        assert(i < size_);
        return items_[i];
    }
    Player*& front() { return (*this)[0]; }
    Player* front() const { return (*this)[0]; }
    Player*& back() { return (*this)[size_ - 1]; }
    Player* back() const { return (*this)[size_ - 1]; }

    Player** data() { return items_; }
    Player* const* data() const { return items_; }
    iterator begin() { return items_; }
    iterator end() { return items_ + size_; }
    const_iterator begin() const { return items_; }
    const_iterator end() const { return items_ + size_; }

    void clear() { size_ = 0; }
    // Appends, failing loudly when full.
    void push_back(Player* player)
    {
        if (size_ == kCapacity) {
            throw std::length_error("PlayerList: more players than a side can field");
        }
        items_[size_++] = player;
    }
    // The new end after the caller wrote up to room() more players from end() on through
    // data().
    void grownTo(Player** end)
    {
        assert(end >= items_ + size_ && end <= items_ + kCapacity);
        size_ = static_cast<std::size_t>(end - items_);
    }
    // Removes one element, keeping the order of the rest; returns the place after it.
    iterator erase(const_iterator at)
    {
        assert(at >= begin() && at < end());
        const auto i = static_cast<std::size_t>(at - items_);
        for (std::size_t j = i + 1; j < size_; ++j) {
            items_[j - 1] = items_[j];
        }
        --size_;
        return items_ + i;
    }

    operator std::span<Player* const>() const { return {items_, size_}; }
    operator std::span<Player*>() { return {items_, size_}; }
    // A copy as a vector, for callers that keep the list beyond the play.
    operator std::vector<Player*>() const { return {begin(), end()}; }

    friend bool operator==(const PlayerList& a, const PlayerList& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator==(const PlayerList& a, const std::vector<Player*>& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    Player* items_[kCapacity]{};
    std::size_t size_ = 0;
};

} // namespace gd

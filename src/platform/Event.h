#pragma once
// A list of listeners for one kind of event (a click, a value change). Main
// thread only. Listeners are runtime state: copies of a node start with none.

#include <functional>
#include <utility>
#include <vector>

namespace pf {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener called after those added before it; returns an id for remove().
    int add(Listener listener)
    {
        const int id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    // Drops the listener with that id; unknown ids are ignored.
    void remove(int id)
    {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    // Drops every listener; safe inside a listener (the running call finishes).
    void removeAll() { listeners_.clear(); }
    // Number of listeners.
    int count() const { return static_cast<int>(listeners_.size()); }

    // Calls the listeners present when the call began, in order, even those an earlier
    // listener removed meanwhile; listeners added during the call wait for the next one.
    void invoke(Args... args) const
    {
        if (listeners_.empty())
            return;
        const std::vector<std::pair<int, Listener>> running = listeners_;
        for (const auto& entry : running)
            if (entry.second)
                entry.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

} // namespace pf

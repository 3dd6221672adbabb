#pragma once
// A stack that holds at most maxSize() items: pushing onto a full stack drops
// the oldest item. The navigator keeps its screen history in one.

#include <algorithm>
#include <list>
#include <optional>

namespace gd {

template <class T>
class DropOutStack {
public:
    // An empty stack holding at most `maxSize` items (a negative size holds none).
    explicit DropOutStack(int maxSize) : maxSize_(std::max(maxSize, 0)) {}

    // Puts `item` on top; the oldest item goes when that makes more than maxSize().
    void Push(T item)
    {
        items_.push_back(std::move(item));
        while (static_cast<int>(items_.size()) > maxSize_)
            items_.pop_front();
    }
    // Takes the top item off and returns it; nullopt when empty.
    std::optional<T> Pop()
    {
        if (items_.empty())
            return std::nullopt;
        T top = std::move(items_.back());
        items_.pop_back();
        return top;
    }
    // The top item, left in place; nullopt when empty.
    std::optional<T> Peek() const
    {
        if (items_.empty())
            return std::nullopt;
        return items_.back();
    }
    // The top item to change in place; nullptr when empty. Valid until the next Push, Pop or Clear.
    T* top() { return items_.empty() ? nullptr : &items_.back(); }
    // Empties the stack.
    void Clear() { items_.clear(); }
    // Number of items.
    int Count() const { return static_cast<int>(items_.size()); }
    // The capacity given at construction.
    int maxSize() const { return maxSize_; }
    // The items, oldest first.
    const std::list<T>& list() const { return items_; }

private:
    std::list<T> items_;
    int maxSize_;
};

} // namespace gd

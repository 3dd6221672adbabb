#pragma once
// A text written whole on one thread and read on another, such as a worker
// job's progress text that the screen copies each frame.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace pf {

class TextCell {
public:
    // Replaces the text as a whole; readers see the old or the new one, never a mix.
    void set(std::string text);
    // A copy of the current text.
    std::string get() const;
    // Counts the sets so far (0 before the first); cheap, no lock.
    std::uint64_t version() const { return version_.load(std::memory_order_acquire); }
    // When the text changed since `seen`, copies it into `out`, moves `seen` to its
    // version and returns true; otherwise leaves both alone and returns false.
    bool readIfChanged(std::uint64_t& seen, std::string& out) const;

private:
    mutable std::mutex mutex_;
    std::string text_;
    std::atomic<std::uint64_t> version_{0};
};

} // namespace pf

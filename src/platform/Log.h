#pragma once
// Debug log: one line per call to stderr, or into the innermost LogCapture
// while one is alive. Safe to call from worker threads.

#include <string>
#include <string_view>
#include <vector>
#include <mutex>

namespace pf { void log(std::string_view line); }

namespace pf {

// RAII capture for tests: while alive, log lines go into it instead of stderr.
// Captures nest (the innermost one collects); destroy them in reverse order.
class LogCapture {
public:
    // Starts capturing on every thread.
    LogCapture();
    // Stops capturing; the enclosing capture, if any, collects again.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A copy of the lines captured so far, oldest first.
    std::vector<std::string> lines() const;
    // True when some captured line contains `part`.
    bool contains(std::string_view part) const;
    // Appends one line; called by pf::log, not meant for game code.
    void add(std::string_view line);

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    LogCapture* outer_ = nullptr;
};

} // namespace pf

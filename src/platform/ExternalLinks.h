#pragma once
// Opening an external address (a store page, the forum) in the user's browser.
// By default addresses are only recorded, so headless runs and tests launch
// nothing; the desktop game turns launching on. On Linux a launch starts
// `xdg-open ADDRESS` as a child process with an argument list (no shell), and
// does not wait for it. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace pf {

class ExternalLinks {
public:
    ExternalLinks() = default;
    // Reaps launched helpers that have finished.
    ~ExternalLinks();
    ExternalLinks(const ExternalLinks&) = delete;
    ExternalLinks& operator=(const ExternalLinks&) = delete;

    // True when `address` is one we hand to the browser: a scheme of letters, digits,
    // '+', '-' or '.' starting with a letter, then ':' and at least one more character,
    // with no blanks or control characters (so it can never read as an option).
    static bool acceptable(std::string_view address);
    // Records `address` and, when launching is on, starts the browser on it; false
    // (logged, nothing recorded) for an address that is not acceptable or a launch
    // that cannot start.
    bool open(std::string_view address);
    // Every address open() accepted, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }
    // Turns launching the browser on or off (off by default).
    void setLaunching(bool on) { launching_ = on; }
    // True when open() starts the browser.
    bool launching() const { return launching_; }

private:
    void reap();

    std::vector<std::string> opened_;
    std::vector<int> children_; // launched helpers not yet reaped
    bool launching_ = false;
};

} // namespace pf

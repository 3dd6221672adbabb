#pragma once

#include <cstdint>

namespace gd {

// The save timestamp.
class TimeManager {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated; 64 bits, so it stays right
    // past 2038. While a FixedEpoch is alive, its value instead.
    static std::int64_t epoch();

    // While alive, epoch() gives `seconds` on every thread, so two saves of one game can be
    // compared byte for byte (and tests can order saves). Create and destroy it while no
    // job runs; nested ones are destroyed in reverse order, each restoring the one before.
    class FixedEpoch {
    public:
        explicit FixedEpoch(std::int64_t seconds);
        ~FixedEpoch();
        FixedEpoch(const FixedEpoch&) = delete;
        FixedEpoch& operator=(const FixedEpoch&) = delete;

    private:
        bool hadPrevious_ = false;
        std::int64_t previous_ = 0;
    };
};

} // namespace gd

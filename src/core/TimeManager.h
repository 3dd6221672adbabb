#pragma once

#include <cstdint>

namespace gd {

// The save timestamp.
class TimeManager {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated; 64 bits, so it stays right
    // past 2038.
    static std::int64_t epoch();
};

} // namespace gd

#pragma once

#include <cstdint>
#include <string>

namespace gd {

// Size texts for the save lists ("3.50 MB").
class FileSize {
public:
    // Binary units: each is 1024 of the one before.
    enum class SizeUnits {
        Byte = 0, KB = 1, MB = 2, GB = 3, TB = 4, PB = 5, EB = 6, ZB = 7, YB = 8
    };

    // `value` bytes in `unit` with two decimals and the unit's name; a value below one
    // `unit` falls back to smaller units, so 512 bytes asked in MB give "512.00 B".
    static std::string ToSize(std::int64_t value, SizeUnits unit);
};

} // namespace gd

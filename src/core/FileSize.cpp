/*
 * Scales a byte count to the requested unit, then steps down until the amount reaches 1 or the
 * unit is bytes.
 */
#include "core/FileSize.h"

#include "core/Numbers.h"

#include <array>
#include <cmath>

namespace gd {

namespace {

constexpr std::array<const char*, 9> kUnitNames = {"B",  "KB", "MB", "GB", "TB",
                                                   "PB", "EB", "ZB", "YB"};

} // namespace

std::string FileSize::ToSize(std::int64_t value, SizeUnits unit)
{
    int index = static_cast<int>(unit);
    index = index < 0 ? 0 : (index > 8 ? 8 : index);
    // Shown in single precision, as the save lists always have.
    float amount = static_cast<float>(static_cast<double>(value) / std::pow(1024.0, index));
    // 1536 asked in MB is about 0.0015, so one step down gives "1.50 KB". Zero and negative values
    // always end in bytes.
    while (index > 0 && amount < 1.0f) {
        --index;
        amount = static_cast<float>(static_cast<double>(value) / std::pow(1024.0, index));
    }
    return formatFixed(amount, 2) + " " + kUnitNames[static_cast<std::size_t>(index)];
}

} // namespace gd

#include "core/TimeManager.h"

#include <chrono>

namespace gd {

std::int64_t TimeManager::epoch()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

} // namespace gd

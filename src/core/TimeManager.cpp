/*
 * Supplies the save timestamp from the system clock, or from a process-wide override held in two
 * atomics. The seconds are stored before the flag is released, so a thread that acquires the flag
 * as set also sees the seconds that go with it.
 */
#include "core/TimeManager.h"

#include <atomic>
#include <chrono>

namespace gd {

namespace {

// Read by save jobs on worker threads while the main thread may hold a FixedEpoch.
std::atomic<bool> fixedSet{false};
std::atomic<std::int64_t> fixedSeconds{0};

} // namespace

std::int64_t TimeManager::epoch()
{
    if (fixedSet.load(std::memory_order_acquire))
        return fixedSeconds.load(std::memory_order_relaxed);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

TimeManager::FixedEpoch::FixedEpoch(std::int64_t seconds)
    : hadPrevious_(fixedSet.load(std::memory_order_acquire)), previous_(fixedSeconds.load(std::memory_order_relaxed))
{
    fixedSeconds.store(seconds, std::memory_order_relaxed);
    fixedSet.store(true, std::memory_order_release);
}

TimeManager::FixedEpoch::~FixedEpoch()
{
    // With FixedEpoch(5) inside FixedEpoch(3), this puts 3 back and the flag stays set; destroying
    // the outer one clears it.
    fixedSeconds.store(previous_, std::memory_order_relaxed);
    fixedSet.store(hadPrevious_, std::memory_order_release);
}

} // namespace gd

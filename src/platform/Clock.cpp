#include "platform/Clock.h"

#include <cmath>

namespace pf {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::secondsSinceStart() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::secondsSince1970() const
{
    // system_clock counts from 1970 UTC on every platform we build for (C++20 makes it so).
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ManualClock::ManualClock(std::int64_t secondsSince1970)
    : epoch_(static_cast<double>(secondsSince1970))
{
}

std::int64_t ManualClock::secondsSince1970() const
{
    return static_cast<std::int64_t>(std::floor(epoch_.load()));
}

void ManualClock::advance(double seconds)
{
    if (!(seconds > 0))
        return;
    // Only one thread drives a manual clock; readers elsewhere see whole values.
    now_.store(now_.load() + seconds);
    epoch_.store(epoch_.load() + seconds);
}

void ManualClock::setSecondsSince1970(std::int64_t seconds)
{
    epoch_.store(static_cast<double>(seconds));
}

} // namespace pf

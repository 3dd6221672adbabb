#pragma once
// Time sources for the frame loop. Both clocks here may be read from any thread.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace pf {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started; never goes backwards.
    virtual double secondsSinceStart() const = 0;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t secondsSince1970() const = 0;
};

// The machine's clocks: a steady clock from construction and the wall clock.
class SystemClock : public Clock {
public:
    // Starts counting now.
    SystemClock();
    // Steady seconds since construction.
    double secondsSinceStart() const override;
    // The machine's wall clock.
    std::int64_t secondsSince1970() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told; for tests and the headless driver.
class ManualClock : public Clock {
public:
    // Starts at 0 seconds and at `secondsSince1970` on the wall clock.
    explicit ManualClock(std::int64_t secondsSince1970 = 1'546'300'800); // 2019-01-01 UTC
    // Seconds moved by advance() so far.
    double secondsSinceStart() const override { return now_.load(); }
    // The set wall clock plus what advance() added, truncated to whole seconds.
    std::int64_t secondsSince1970() const override;
    // Moves both clocks forward by `seconds` (negative values are ignored).
    void advance(double seconds);
    // Sets the wall clock; the start-relative clock is left alone.
    void setSecondsSince1970(std::int64_t seconds);

private:
    std::atomic<double> now_{0.0};
    std::atomic<double> epoch_; // wall clock as double so that advance() can add fractions
};

} // namespace pf

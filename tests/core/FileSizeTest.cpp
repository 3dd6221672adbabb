/*
 * Checks how byte counts are turned into text under a requested unit, and that the clock reading
 * is in whole 64-bit seconds. The size cases show that the unit argument is a ceiling, not a fixed
 * choice: a count is divided by 1024 until it drops below 1024 or reaches that unit, then printed
 * with two decimals.
 */
#include "core/FileSize.h"

#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include <chrono>

namespace gd {
namespace {

TEST(FileSize, SaveListSizesAskedInMegabytes)
{
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // 1023 and 1024 sit on either side of the first step. 5LL << 30 is 5 * 1024 MB, so the MB
    // ceiling holds it at 5120.00 MB.
    const Case cases[] = {{0, "0.00 B"},
                          {512, "512.00 B"},
                          {1 << 19, "512.00 KB"},
                          {1 << 20, "1.00 MB"},
                          {(1 << 20) * 7 / 2, "3.50 MB"},
                          {1023, "1023.00 B"},
                          {1024, "1.00 KB"},
                          {5LL << 30, "5120.00 MB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FileSize::ToSize(c.bytes, FileSize::SizeUnits::MB), c.text) << c.bytes;
    }
}

TEST(FileSize, EveryUnitHasItsName)
{
    EXPECT_EQ(FileSize::ToSize(3LL << 30, FileSize::SizeUnits::GB), "3.00 GB");
    EXPECT_EQ(FileSize::ToSize(1LL << 40, FileSize::SizeUnits::TB), "1.00 TB");
    EXPECT_EQ(FileSize::ToSize(1LL << 50, FileSize::SizeUnits::PB), "1.00 PB");
    EXPECT_EQ(FileSize::ToSize(1LL << 60, FileSize::SizeUnits::EB), "1.00 EB");
    // A ceiling above the value changes nothing: 2^60 divided by 1024 six times is 1.00, which
    // stops at EB.
    EXPECT_EQ(FileSize::ToSize(1LL << 60, FileSize::SizeUnits::YB), "1.00 EB");
    EXPECT_EQ(FileSize::ToSize(2048, FileSize::SizeUnits::Byte), "2048.00 B");
    EXPECT_EQ(FileSize::ToSize(1536, FileSize::SizeUnits::KB), "1.50 KB");
}

TEST(TimeManager, EpochIsWholeSecondsSince1970In64Bits)
{
    // Taken before the call, so it is a lower bound for the result; five seconds are allowed for a
    // slow machine.
    const std::int64_t before = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    const std::int64_t now = TimeManager::epoch();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    EXPECT_GT(now, 1500000000); // after 2017
    static_assert(sizeof(TimeManager::epoch()) == 8, "save times must outlive 2038");
}

} // namespace
} // namespace gd

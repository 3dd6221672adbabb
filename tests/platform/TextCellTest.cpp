// The progress text a worker job writes while the screen copies it each frame.

#include "platform/TextCell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/Numbers.h"

namespace pf {
namespace {

TEST(ProgressText, StartsEmptyAndReportsEachChangeOnce)
{
    TextCell status;
    std::uint64_t seen = 0;
    std::string shown = "unchanged";
    EXPECT_FALSE(status.readIfChanged(seen, shown));
    EXPECT_EQ(status.get(), "");

    status.set("Simulating Alabama vs Georgia...");
    status.set("Simulating Ohio State vs Michigan..."); // two in one frame: only the second shows
    EXPECT_TRUE(status.readIfChanged(seen, shown));
    EXPECT_EQ(shown, "Simulating Ohio State vs Michigan...");
    EXPECT_EQ(seen, 2u);
    EXPECT_FALSE(status.readIfChanged(seen, shown));

    status.set("Simulating Ohio State vs Michigan..."); // the same text again still counts as a write
    EXPECT_TRUE(status.readIfChanged(seen, shown));
}

TEST(ProgressText, AWorkerWritingTenThousandTextsWhileTheScreenReads)
{
    constexpr int writes = 10'000;
    TextCell status;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 1; i <= writes; ++i)
            status.set("Simulating game " + formatInt(i) + " of " + formatInt(writes) + "...");
        done.store(true, std::memory_order_release);
    });

    std::uint64_t seen = 0;
    std::string shown;
    int lastNumber = 0;
    bool inOrder = true;
    auto look = [&] {
        if (!status.readIfChanged(seen, shown))
            return;
        // "Simulating game N of 10000..." whole, never a mix of two texts, and N never goes back.
        const std::string prefix = "Simulating game ";
        const std::string suffix = " of 10000...";
        ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
        ASSERT_GT(shown.size(), prefix.size() + suffix.size()) << shown;
        ASSERT_EQ(shown.substr(shown.size() - suffix.size()), suffix) << shown;
        int n = 0;
        ASSERT_TRUE(parseInt(shown.substr(prefix.size(), shown.size() - prefix.size() - suffix.size()), n)) << shown;
        inOrder = inOrder && n >= lastNumber;
        lastNumber = n;
    };
    while (!done.load(std::memory_order_acquire))
        look();
    worker.join();
    look();

    EXPECT_TRUE(inOrder);
    EXPECT_EQ(shown, "Simulating game 10000 of 10000...");
    EXPECT_EQ(status.version(), static_cast<std::uint64_t>(writes));
}

} // namespace
} // namespace pf

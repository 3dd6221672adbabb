/*
 * Checks that a new record starts at 0-0 and that reset() brings 11-2 back to it.
 */
#include "league/Record.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(Record, StartsAndResetsAtOhAndOh)
{
    Record record;
    EXPECT_EQ(record.wins, 0);
    EXPECT_EQ(record.losses, 0);
    record.wins = 11;
    record.losses = 2;
    record.reset();
    EXPECT_EQ(record.wins, 0);
    EXPECT_EQ(record.losses, 0);
}

} // namespace
} // namespace gd

#include "core/ColorManager.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(ColorManager, ValidHexForTeamColours)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"#9E1B32", true},  {"#ffcc00", true},   {"#aBcDeF", true},
                          {"#9E1B32FF", true}, {"#FFF", false},    {"#FFFFF", false},
                          {"#FFFFFFF", false}, {"9E1B32F", false}, {"#9E1G32", false},
                          {"", false},         {"#", false},       {"#9E1B32 ", false},
                          {"##9E1B32", false}, {"#9E1B32FFF", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorManager::validHex(c.text), c.valid) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace gd

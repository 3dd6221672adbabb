// Corrupt save files and broken assets must give false or nothing, never a crash. Runs
// seeded random junk through every text reader (under the sanitizers in CI).
#include "core/AvatarManager.h"
#include "core/FileManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/StringParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd {
namespace {

// Junk biased toward the characters the formats care about.
std::string junkLine(int maxLength)
{
    static constexpr char kAlphabet[] = "[].,%-+eE0123456789 \t\r\nABCDF#sigfal\xEF\xBB\xBF\xff";
    std::string line;
    const int length = Rand::rand(0, maxLength);
    for (int k = 0; k < length; ++k) {
        line += kAlphabet[Rand::rand(0, static_cast<int>(sizeof(kAlphabet) - 1))];
    }
    return line;
}

TEST(GarbageInput, ParserRejectsOrAcceptsButNeverBreaks)
{
    Rand::seed(77);
    const char* patterns[] = {"%s,%i,%f,%g,%a,%ls", "%ls", "%a,%a", "TEAM,%d,%s", "%f", "", ","};
    std::vector<StringParser::Val> out;
    for (int round = 0; round < 20000; ++round) {
        const std::string line = junkLine(40);
        for (const char* pattern : patterns) {
            if (!StringParser::readLine(line, pattern, out)) {
                EXPECT_TRUE(out.empty());
            }
        }
        // A junk pattern against a junk line too.
        StringParser::readLine(line, ',', junkLine(20), out);
        std::int32_t i = 0;
        float f = 0;
        double d = 0;
        parseInt(line, i);
        parseFloat(line, f);
        parseDouble(line, d);
    }
}

TEST(GarbageInput, LineReadersAndArtLoaderSurviveJunk)
{
    Rand::seed(78);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = junkLine(300);
        const auto lines = FileManager::readLines(text);
        for (const auto& line : lines) {
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        }
        FileManager::loadTextAsset(text);
        AvatarManager art;
        EXPECT_FALSE(art.load(text));
        EXPECT_EQ(art.getSkin(0), nullptr);
    }
}

} // namespace
} // namespace gd

// Name filters, culture-aware name order and external links.

#include "PlatformTestSupport.h"

#include "platform/ExternalLinks.h"
#include "platform/Log.h"
#include "platform/Regex.h"
#include "platform/TextCompare.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pf {
namespace {

// Checks three text helpers: regular expressions, the order of names, and the gate for external
// links. The filter test rebuilds the way typed text becomes a pattern, the order tests check
// single comparisons as well as the laws a sort depends on, and the link tests look at the record
// of opened addresses. A bad pattern or a bad address shows up as a false result, not as an
// exception.
TEST(NameFilter, AWildcardPatternMatchesWholeNames)
{
    // The recruit filter: "*" + escaped text + "*", each typed '*' a wildcard, anchored.
    auto pattern = [](std::string_view typed) {
        // Escaping comes first, so typed brackets and dots lose their special meaning. For "H*n"
        // it gives "\*H\*n\*", and the loop turns each "\*" into ".*", ending at "^.*H.*n.*$".
        std::string escaped = Regex::escape("*" + std::string(typed) + "*");
        std::string out = "^";
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '\\' && i + 1 < escaped.size() && escaped[i + 1] == '*') {
                out += ".*";
                // The pair is two characters long, so the '*' must be skipped too; copied as well,
                // it would follow the ".*" as a second quantifier.
                ++i;
            } else {
                out += escaped[i];
            }
        }
        return Regex(out + "$");
    };
    EXPECT_TRUE(pattern("arm").fullMatch("Harmon"));
    EXPECT_TRUE(pattern("H*n").fullMatch("Harmon"));
    EXPECT_FALSE(pattern("harm").fullMatch("Harmon")) << "case-sensitive";
    EXPECT_TRUE(pattern("O'Neil (Jr.)").fullMatch("D. O'Neil (Jr.)")) << "brackets and dots are plain";
    EXPECT_FALSE(pattern("a.c").fullMatch("abc"));
}

TEST(NameFilter, ABadPatternIsFalseNotAThrow)
{
    Regex bad;
    EXPECT_FALSE(bad.compile("(unclosed"));
    EXPECT_FALSE(bad.valid());
    // The text equals the pattern, yet an expression that failed to compile matches nothing.
    EXPECT_FALSE(bad.fullMatch("(unclosed"));
    EXPECT_FALSE(bad.search("anything"));
    Regex caseless("^smith$", true);
    EXPECT_TRUE(caseless.fullMatch("SMITH"));
    // search is content with a match inside the text, where fullMatch needs all of it.
    EXPECT_TRUE(Regex("mit").search("Smith"));
}

TEST(NameOrder, CaseAndAccentsComeAfterTheLetters)
{
    std::vector<std::string> names = {"Evans", "baker", "Adams", "\xC3\x89lan", "adams", "elan", "Zed", "Baker", "\xC3\xA9lan"};
    std::sort(names.begin(), names.end(), TextLess());
    EXPECT_EQ(names, (std::vector<std::string>{"adams", "Adams", "baker", "Baker", "elan", "\xC3\xA9lan",
                                               "\xC3\x89lan", "Evans", "Zed"}));
    EXPECT_LT(compareText("SEC", "sun belt"), 0) << "not byte order, where 'S' < 's'";
    EXPECT_EQ(compareText("Big Ten", "Big Ten"), 0);
    EXPECT_LT(compareText("ACC", "ACCX"), 0);
    // The second letters, b and C, decide before the accent is reached. In bytes 'C' would come
    // before 'b'.
    EXPECT_LT(compareText("Ab\xC3\xA9z", "AC"), 0) << "a first difference before an accent decides";
    EXPECT_GT(compareText("Zo\xC3\xAB", "zoe"), 0) << "the accent, then the case";
    EXPECT_LT(compareText("zo\xC3\xAB", "Zo\xC3\xAB"), 0);
}

TEST(NameOrder, IsAStrictWeakOrder)
{
    // The names include ties that accent or case alone break, an empty string, and 0xFF, a byte
    // that valid UTF-8 never contains. std::sort has undefined behaviour if the order contradicts
    // itself on any input.
    const std::vector<std::string> names = {"a", "A", "\xC3\xA0", "\xC3\x80", "b", "", "ab", "aB", "\xC5\x81odz", "lodz", "\xFF"};
    for (const auto& a : names) {
        EXPECT_FALSE(TextLess()(a, a)) << a;
        for (const auto& b : names) {
            if (TextLess()(a, b)) {
                EXPECT_FALSE(TextLess()(b, a)) << a << " " << b;
            }
            // Trying all triples of the 11 names, 1331 in total, tests that the order is
            // transitive.
            for (const auto& c : names) {
                if (TextLess()(a, b) && TextLess()(b, c)) {
                    EXPECT_TRUE(TextLess()(a, c)) << a << " " << b << " " << c;
                }
            }
        }
    }
}

TEST(ExternalLinks, HeadlessLinksAreRecordedNotLaunched)
{
    ExternalLinks links;
    EXPECT_FALSE(links.launching());
    EXPECT_TRUE(links.open("https://gridiron-dynasty.example/forum"));
    EXPECT_TRUE(links.open("market://details?id=gridiron"));
    EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://gridiron-dynasty.example/forum",
                                                        "market://details?id=gridiron"}));
}

TEST(ExternalLinks, AddressesThatCouldReadAsOptionsOrCommandsAreRefused)
{
    ExternalLinks links;
    // An address needs a scheme that starts with a letter, something after the colon, and no
    // blanks or line breaks. The entries break these rules in different places.
    for (const char* bad : {"--help", "-x https://a.b", "no scheme", "https://a b", "1http://x", ":x", "http:",
                            "https://a\nb", "", "javascript alert"}) {
        LogCapture capture;
        EXPECT_FALSE(links.open(bad)) << bad;
        EXPECT_TRUE(capture.contains("external link refused")) << bad;
    }
    EXPECT_TRUE(links.opened().empty());
}

} // namespace
} // namespace pf

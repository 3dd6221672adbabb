// The one line splitter behind layouts, themes and preferences.

#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf {
namespace {

// Runs a table of texts through splitLines, which must treat LF, CR and CRLF alike.
TEST(TextLinesTest, SplitsOnEveryLineEndAndDropsAByteOrderMark)
{
    struct Case {
        std::string text;
        std::vector<std::string_view> lines;
    };
    // A line end closes a line and opens none, so "one\n" is one line. CRLF counts once:
    // "\n\r\n\r" holds three ends, hence two empty lines before "two". A byte order mark further
    // in stays as text.
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"one\n\r\n\rtwo", {"one", "", "", "two"}},
        {"one\n\n", {"one", ""}},
        {"\n", {""}},
        {"\xEF\xBB\xBFone\ntwo", {"one", "two"}},
        {"\xEF\xBB\xBF", {}},
        {"one\n\xEF\xBB\xBFtwo", {"one", "\xEF\xBB\xBFtwo"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

} // namespace
} // namespace pf

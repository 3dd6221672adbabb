/*
 * Runs StringParser::readLine over short lines and checks both its verdict and what it leaves in
 * the output vector. A line is cut at the separator, a comma unless the call names another, and
 * each piece is held against the pattern field in the same place. Typed fields append one Val
 * each, while literals must match but append nothing, so indexes into the output count typed
 * fields only. Most tests walk a table of tokens, using ASSERT on the verdict so that no value is
 * read after an unexpected mismatch. The output vector is replaced by each call and emptied by a
 * failed one, which the later tests rely on when they reuse it.
 */
#include "core/StringParser.h"

#include "core/Numbers.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace gd {
namespace {

using Vals = std::vector<StringParser::Val>;
using Strings = std::vector<std::string>;

TEST(StringParser, TrimsFieldsAndSkipsLiterals)
{
    Vals out;
    ASSERT_TRUE(StringParser::readLine("Crimson Tide, 12 ,SEC", "%s,%i,SEC", out));
    // Three pieces match but only two values come out, because the closing SEC is a literal. The
    // blanks around 12 are trimmed before the number is read, so they do not make it invalid.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].s, "Crimson Tide");
    EXPECT_EQ(out[1].i, 12);
    // Only the field of its own kind is set.
    EXPECT_EQ(out[0].i, 0);
    EXPECT_FALSE(out[0].a.has_value());
    EXPECT_FALSE(out[1].ls.has_value());
    EXPECT_EQ(out[1].s, "");
}

// A line with n separators has n + 1 fields, and the pattern is counted the same way. The counts
// must be equal even when the surplus field is empty.
TEST(StringParser, FieldCountsMustAgree)
{
    struct Case {
        const char* line;
        const char* pattern;
        bool matches;
    };
    // The empty line still counts as one empty field, so it matches "%s" but not "%s,%s", while
    // "," makes two empty fields. The last row shows that blanks around a pattern field are
    // ignored just like those around a line field.
    const Case cases[] = {
        {"Tigers,5,", "%s,%i", false},  // trailing separator is one field more
        {"Tigers,5", "%s,%i,%s", false},
        {"Tigers,5,", "%s,%i,%s", true}, // ... unless the pattern has the empty field too
        {"", "%s", true},
        {"", "%s,%s", false},
        {",", "%s,%s", true},
        {"  Tigers  ", "  %s  ", true},
    };
    for (const auto& c : cases) {
        Vals out;
        EXPECT_EQ(StringParser::readLine(c.line, c.pattern, out), c.matches)
            << '"' << c.line << "\" against \"" << c.pattern << '"';
    }
}

// A literal is compared with the whole trimmed field, not with its beginning: TEAMS fails against
// TEAM although it starts with it.
TEST(StringParser, LiteralsAreExactAndCaseSensitive)
{
    Vals out;
    EXPECT_TRUE(StringParser::readLine("TEAM, Auburn", "TEAM,%s", out));
    EXPECT_FALSE(StringParser::readLine("team,Auburn", "TEAM,%s", out));
    EXPECT_FALSE(StringParser::readLine("TEAMS,Auburn", "TEAM,%s", out));
    // An unknown pattern code is just a literal.
    EXPECT_TRUE(StringParser::readLine("%x,7", "%x,%i", out));
    // Being a literal, %x takes no place in the output, so the 7 of the second field is at index
    // 0.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].i, 7);
}

// Integers have to use up the whole token and fit an int. A value one past either limit must fail,
// not wrap or clamp: 2147483647 is read, 2147483648 is refused.
TEST(StringParser, IntegerFields)
{
    struct Case {
        const char* token;
        bool ok;
        int value;
    };
    // A single leading sign is accepted, a second one is not. Group separators are refused here,
    // unlike in float fields, so "1,000" is no integer even when the comma is not the line's
    // separator.
    const Case cases[] = {{"12", true, 12},           {"+12", true, 12},
                          {"-12", true, -12},         {"2147483647", true, INT_MAX},
                          {"-2147483648", true, INT_MIN}, {"2147483648", false, 0},
                          {"1.5", false, 0},          {"", false, 0},
                          {"1,000", false, 0},        {"12abc", false, 0},
                          {"+-3", false, 0}};
    // Both codes go through the same table, since %d and %i must behave alike.
    for (const char* pattern : {"%i", "%d"}) {
        for (const auto& c : cases) {
            Vals out;
            // The token sits between two others, so a group separator would change the count.
            const std::string line = std::string("QB|") + c.token + "|1";
            // For %i this gives "QB|%i|%i". QB is a literal, so the token under test lands in
            // out[0] and the trailing 1 in out[1].
            const std::string full = std::string("QB|") + pattern + "|%i";
            ASSERT_EQ(StringParser::readLine(line, '|', full, out), c.ok)
                << pattern << " " << c.token;
            if (c.ok) {
                EXPECT_EQ(out[0].i, c.value) << c.token;
            }
        }
    }
}

// Floats accept a sign, an exponent and group separators, so "1,234.5" becomes 1234.5. Words, NaN,
// an empty token and a second decimal point make the line fail.
TEST(StringParser, FloatFields)
{
    struct Case {
        const char* token;
        bool ok;
        float value;
    };
    const Case cases[] = {{"67.3", true, 67.3f},     {"-0.25", true, -0.25f}, {"+4", true, 4.0f},
                          {"1,234.5", true, 1234.5f}, {"2e2", true, 200.0f},  {"abc", false, 0},
                          {"", false, 0},            {"NaN", false, 0},      {"1.2.3", false, 0}};
    for (const auto& c : cases) {
        Vals out;
        // ';' as separator so a group separator stays inside its token.
        const std::string line = std::string("x;") + c.token;
        ASSERT_EQ(StringParser::readLine(line, ';', "x;%f", out), c.ok) << c.token;
        if (c.ok) {
            // The comparison is exact on purpose: the parser has to arrive at the same float as
            // the literal in the table, with no tolerance.
            EXPECT_EQ(out[0].f, c.value) << c.token;
            EXPECT_EQ(out[0].i, 0);
        }
    }
}

// A grade field stores its result in the integer member, whether the token was a letter grade or a
// plain number. B+ becomes 88, while 72 and -4 pass through unchanged.
TEST(StringParser, GradeFieldsTakeLettersOrNumbers)
{
    struct Case {
        const char* token;
        bool ok;
        int value;
    };
    // Letters are case sensitive and must fill the token, so "b+" and "B+x" fail. E is not among
    // the grades, although F is.
    const Case cases[] = {{"B+", true, 88}, {"A+", true, 98}, {"F", true, 52}, {"72", true, 72},
                          {"-4", true, -4}, {"b+", false, 0}, {"B+x", false, 0}, {"", false, 0},
                          {"E", false, 0}};
    for (const auto& c : cases) {
        Vals out;
        ASSERT_EQ(StringParser::readLine(c.token, "%g", out), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(out[0].i, c.value) << c.token;
        }
    }
}

// The brackets are required and removed, and the text between them is kept as it is. Blanks
// outside the brackets are trimmed away, those inside belong to the value.
TEST(StringParser, BracketedTextFields)
{
    struct Case {
        const char* token;
        bool ok;
        const char* inner;
    };
    // A lone "[" or "]" must fail: one character cannot serve as both the opening and the closing
    // bracket.
    const Case cases[] = {{"[]", true, ""},
                          {"[.]", true, "."},
                          {"[3.1.0]", true, "3.1.0"},
                          {"[ spaced ]", true, " spaced "},
                          {" [x] ", true, "x"},
                          {"[", false, ""},
                          {"]", false, ""},
                          {"3.1]", false, ""},
                          {"[3.1", false, ""},
                          {"", false, ""}};
    for (const auto& c : cases) {
        Vals out;
        ASSERT_EQ(StringParser::readLine(c.token, "%a", out), c.ok) << c.token;
        if (c.ok) {
            // The optional tells an empty text from no text: "[]" yields a present but empty
            // string.
            ASSERT_TRUE(out[0].a.has_value());
            EXPECT_EQ(*out[0].a, c.inner);
        }
    }
}

// The text between the brackets is split at each dot, and the items are neither trimmed nor
// dropped when empty. "[1..3]" therefore gives three items, the middle one empty.
TEST(StringParser, BracketedListFields)
{
    struct Case {
        const char* token;
        bool ok;
        Strings items;
    };
    // The empty list is the exception to counting dots: "[]" has no items at all, whereas "[.]"
    // has one dot and so two empty items.
    const Case cases[] = {{"[]", true, {}},
                          {"[.]", true, {"", ""}},
                          {"[QB]", true, {"QB"}},
                          {"[a1B2c3.x9Y8z7]", true, {"a1B2c3", "x9Y8z7"}},
                          {"[1..3]", true, {"1", "", "3"}},
                          {"[ a . b ]", true, {" a ", " b "}},
                          {"[1.2", false, {}},
                          {"1.2]", false, {}},
                          {"[", false, {}}};
    for (const auto& c : cases) {
        Vals out;
        ASSERT_EQ(StringParser::readLine(c.token, "%ls", out), c.ok) << c.token;
        if (c.ok) {
            ASSERT_TRUE(out[0].ls.has_value());
            EXPECT_EQ(*out[0].ls, c.items) << c.token;
            // A bracketed list would also satisfy %a, so this makes sure that the pattern code
            // alone decides which member is set.
            EXPECT_FALSE(out[0].a.has_value());
        }
    }
}

TEST(StringParser, FailureOnTheLastFieldLeavesNothing)
{
    Vals out;
    ASSERT_TRUE(StringParser::readLine("old,1", "%s,%i", out));
    ASSERT_EQ(out.size(), 2u);
    // The first four fields are valid and only the x fails as an integer. Neither those four
    // values nor the two of the earlier line may remain.
    EXPECT_FALSE(StringParser::readLine("Jones,QB,75,[1.2],x", "%s,%s,%i,%ls,%i", out));
    EXPECT_TRUE(out.empty());
}

TEST(StringParser, ReusedOutputCarriesNothingOver)
{
    // Loaders reuse one output for every line; a value of one line must never leak into
    // the next, whatever kinds the fields had before.
    Vals out;
    ASSERT_TRUE(StringParser::readLine("[a.b],[long inner text here],Tigers,7,1.5",
                                       "%ls,%a,%s,%i,%f", out));
    // Each of the five slots now gets another kind than before: list to integer, text to float,
    // string to text, integer to string and float to list. A member that was not reset would show
    // up in the checks below.
    ASSERT_TRUE(StringParser::readLine("3,2.5,[x],Lions,[]", "%i,%f,%a,%s,%ls", out));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].i, 3);
    EXPECT_FALSE(out[0].ls.has_value());
    EXPECT_EQ(out[1].f, 2.5f);
    EXPECT_FALSE(out[1].a.has_value());
    EXPECT_EQ(out[2].a, std::optional<std::string>("x"));
    EXPECT_EQ(out[2].s, "");
    EXPECT_EQ(out[2].i, 0);
    EXPECT_EQ(out[3].s, "Lions");
    EXPECT_EQ(out[3].f, 0.0f);
    // An empty list is still a present value, so the optional must hold zero items instead of
    // being unset.
    EXPECT_EQ(out[4].ls, std::optional<Strings>(Strings{}));
    ASSERT_TRUE(StringParser::readLine("[a.b.c]", "%ls", out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(*out[0].ls, (Strings{"a", "b", "c"}));
    // Going from three items to one checks that a list is replaced and not appended to.
    ASSERT_TRUE(StringParser::readLine("[z]", "%ls", out));
    EXPECT_EQ(*out[0].ls, (Strings{"z"}));
}

TEST(StringParser, ManyPatternsInTurn)
{
    // More patterns than the parser keeps ready must still each match their own lines.
    Vals out;
    // Twelve different patterns are used in turn and the whole series is repeated, so each one
    // comes back after eleven others were used.
    for (int round = 0; round < 3; ++round) {
        for (int width = 1; width <= 12; ++width) {
            std::string pattern = "%i";
            std::string line = "0";
            for (int k = 1; k < width; ++k) {
                pattern += ",%i";
                line += "," + formatInt(k);
            }
            ASSERT_TRUE(StringParser::readLine(line, pattern, out)) << pattern;
            ASSERT_EQ(out.size(), static_cast<std::size_t>(width));
            // For width 3 the pattern is "%i,%i,%i" and the line "0,1,2", so the last value is 2,
            // one less than the width.
            EXPECT_EQ(out.back().i, width - 1);
            // One field too many must fail right after the same pattern has matched.
            EXPECT_FALSE(StringParser::readLine(line + ",1", pattern, out));
        }
    }
}

TEST(StringParser, CustomSeparatorAndPlayerLikeLine)
{
    Vals out;
    ASSERT_TRUE(StringParser::readLine("Mike:Smith:B:[x.y]", ':', "%s:%s:%g:%ls", out));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].s, "Smith");
    EXPECT_EQ(out[2].i, 85);
    EXPECT_EQ(*out[3].ls, (Strings{"x", "y"}));

    const std::string line = "aB3dE6,Tom,Brady,0,12,3,0,[2.5.1.0.3.-1.-1.0.0.-1],A-,67.5";
    ASSERT_TRUE(StringParser::readLine(line, "%s,%s,%s,%i,%i,%i,%i,%ls,%g,%f", out));
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[0].s, "aB3dE6");
    EXPECT_EQ(out[4].i, 12);
    // The dots inside the brackets split the list, not the line, so this field alone holds ten
    // items. Counting from zero, the sixth of them is the first -1.
    EXPECT_EQ(out[7].ls->size(), 10u);
    EXPECT_EQ((*out[7].ls)[5], "-1");
    EXPECT_EQ(out[8].i, 91);
    EXPECT_EQ(out[9].f, 67.5f);
}

TEST(StringParser, GermanGlobalLocaleChangesNothing)
{
    // Must stay in scope until the last check, since the parsing below has to take place under the
    // German locale.
    test::GermanLocale german;
    GD_REQUIRE_GERMAN_LOCALE(german);
    Vals out;
    ASSERT_TRUE(StringParser::readLine("67.3;1,234.5;B+;-12", ';', "%f;%f;%g;%i", out));
    EXPECT_EQ(out[0].f, 67.3f);
    EXPECT_EQ(out[1].f, 1234.5f);
    EXPECT_EQ(out[2].i, 88);
    EXPECT_EQ(out[3].i, -12);
    // ',' stays a group separator, never a decimal comma.
    ASSERT_TRUE(StringParser::readLine("67,3", ';', "%f", out));
    // The comma is dropped as a group separator wherever it stands, which turns 67,3 into 673 and
    // not into 67.3.
    EXPECT_EQ(out[0].f, 673.0f);
    // In German notation this would be one thousand, but an integer field takes no dot under any
    // locale.
    EXPECT_FALSE(StringParser::readLine("1.000", "%i", out));
}

} // namespace
} // namespace gd

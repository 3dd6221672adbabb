/*
 * Checks the number helpers in both directions: text read into integers, floats and doubles, and
 * values written as shortest, seven-digit, grouped or fixed-decimal text. Most tests walk a table
 * of inputs and compare exact results, since the texts must match character for character and
 * parsed values bit for bit. Parsers report success through their return value and write the
 * result through a reference, which the refusal tests expect to stay untouched. The last test
 * repeats a sample of the checks under a German locale, where the C library swaps the decimal
 * mark.
 */
#include "core/Numbers.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

namespace gd {
namespace {

TEST(Numbers, ParseIntAcceptsSignsAndBlanks)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {{"0", 0},
                          {"12", 12},
                          {" 12 ", 12},
                          {"\t-7", -7},
                          {"+42", 42},
                          {"007", 7},
                          {"-0", 0},
                          {"2147483647", INT32_MAX},
                          {"-2147483648", INT32_MIN}};
    for (const auto& c : cases) {
        // No row expects 99, so a parser that returned true without writing would be caught.
        std::int32_t value = 99;
        EXPECT_TRUE(parseInt(c.text, value)) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(Numbers, ParseIntRefusesEverythingElse)
{
    // The range cases sit one step outside the limits, 2147483648 and -2147483649. The twenty
    // nines overflow 64 bits too, so a wider accumulator alone would not refuse them. Digits
    // outside ASCII are refused as well.
    for (const char* text : {"", " ", "+", "-", "+-5", "-+5", "--5", "++5", "- 5", "1.0", "1,000",
                             "12a", "a12", "0x1F", "2147483648", "-2147483649",
                             "99999999999999999999", "1e3", "١٢"}) {
        std::int32_t value = 99;
        EXPECT_FALSE(parseInt(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 99) << "a failed parse must not touch the value";
    }
}

TEST(Numbers, ParseInt64HoldsSaveTimesPast2038)
{
    std::int64_t value = 0;
    ASSERT_TRUE(parseInt64("4102444800", value)); // 2100-01-01
    EXPECT_EQ(value, 4102444800LL);
    // One above INT64_MAX: overflow is a failed parse, not a wrapped or clamped value.
    EXPECT_FALSE(parseInt64("9223372036854775808", value));
}

TEST(Numbers, ParseFloatEnUsForms)
{
    struct Case {
        const char* text;
        float value;
    };
    // Commas before the decimal point are skipped without checking groups of three, which is why
    // "12,34" reads as 1234.
    const Case cases[] = {{"67.3", 67.3f},       {"-0.5", -0.5f},    {"+2.5", 2.5f},
                          {".5", 0.5f},          {"5.", 5.0f},       {"1,234.5", 1234.5f},
                          {"1,000,000", 1e6f},   {"2.5e3", 2500.0f}, {"2.5E-1", 0.25f},
                          {"1e+2", 100.0f},      {" 3 ", 3.0f},      {"0", 0.0f},
                          {"12,34", 1234.0f}};
    for (const auto& c : cases) {
        float value = 99.0f;
        EXPECT_TRUE(parseFloat(c.text, value)) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(Numbers, ParseFloatRefusesEverythingElse)
{
    // A comma needs a digit before it (",5") and may not follow the point ("1.5,0"). 3.4e39 lies
    // above FLT_MAX, about 3.4e38, and must fail rather than become infinity.
    for (const char* text : {"", ".", "-", "+.", ",5", "1.2.3", "1.5,0", "1e", "1e+", "e5", "1 000",
                             "NaN", "nan", "inf", "Infinity", "0x10", "1,5f", "3.4e39", "--1"}) {
        float value = 99.0f;
        EXPECT_FALSE(parseFloat(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 99.0f) << "a failed parse must not touch the value";
    }
}

TEST(Numbers, ParseDoubleKeepsDoublePrecision)
{
    double value = 0;
    ASSERT_TRUE(parseDouble("1500.123456789", value));
    // A detour through float would keep only about seven digits and miss this exact comparison.
    EXPECT_EQ(value, 1500.123456789);
}

TEST(Numbers, ShortestFloatTextReadsBack)
{
    struct Case {
        float value;
        const char* text;
    };
    // Negative zero loses its sign. Small values stay positional at 1e-5 but switch to an exponent
    // of at least two digits at 1.5e-7.
    const Case cases[] = {{67.3f, "67.3"},    {99.0f, "99"},         {0.0f, "0"},
                          {-0.0f, "0"},       {-12.25f, "-12.25"},   {0.1f, "0.1"},
                          {1e-5f, "0.00001"}, {123456.0f, "123456"}, {1e20f, "1E+20"},
                          {1.5e-7f, "1.5E-07"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatShortest(c.value), c.text);
    }
    // The shortest text of FLT_MAX, 3.4028235E+38, is slightly above FLT_MAX itself, so the parser
    // must round to the nearest float before it judges overflow.
    for (float value : {67.3f, 0.1f, 1.0f / 3.0f, 88.8f, FLT_MAX, FLT_MIN, 1e-30f, -5.5e12f}) {
        float back = 0;
        ASSERT_TRUE(parseFloat(formatShortest(value), back)) << formatShortest(value);
        EXPECT_EQ(back, value) << formatShortest(value);
    }
}

TEST(Numbers, GeneralFloatTextHasAtMostSevenDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    // Floats just below 10 are about 1e-6 apart, so 9.9999999f is already 10 before it is
    // formatted.
    const Case cases[] = {{50.050003f, "50.05"},  {67.3f, "67.3"},          {99.0f, "99"},
                          {0.0f, "0"},            {12.345678f, "12.34568"}, {9.9999999f, "10"},
                          {1.0f / 3.0f, "0.3333333"}, {-2.71828183f, "-2.718282"}, {1e20f, "1E+20"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatGeneral(c.value), c.text) << formatShortest(c.value);
    }
    // Prestige moves by steps of a few hundredths. Wherever seven digits carry the value
    // its text is the shortest one, which reads back as the same float; otherwise it is
    // rounded to seven digits.
    const auto significant = [](const std::string& text) {
        // Counting starts at the first nonzero digit, so "0.05" has one significant digit and
        // "50.05" has four.
        const std::size_t first = text.find_first_of("123456789");
        return first == std::string::npos
                   ? 0
                   : std::count_if(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                                   [](char c) { return c >= '0' && c <= '9'; });
    };
    float prestige = 40.0f;
    int rounded = 0;
    for (int k = 0; k < 4000; ++k) {
        // Fifteen steps add 0.125 in total, so the walk climbs from 40 to about 73 and its texts
        // need no exponent.
        prestige += k % 3 == 0 ? -0.075f : 0.025f * static_cast<float>(k % 5);
        const std::string text = formatGeneral(prestige);
        const std::string shortest = formatShortest(prestige);
        if (significant(shortest) <= 7) {
            EXPECT_EQ(text, shortest);
            continue;
        }
        ++rounded;
        EXPECT_LE(significant(text), 7) << shortest << " gave " << text;
        float back = 0;
        ASSERT_TRUE(parseFloat(text, back)) << text;
        // With two digits before the point, seven digits leave five decimals. Rounding then moves
        // the value by about 5e-6, well inside the tolerance.
        EXPECT_NEAR(back, prestige, 1e-4f) << text;
    }
    EXPECT_GT(rounded, 0) << "the walk should reach values that need more than seven digits";
}

TEST(Numbers, ShortestDoubleText)
{
    EXPECT_EQ(formatShortest(0.1), "0.1");
    EXPECT_EQ(formatShortest(1500.5), "1500.5");
    // Widening 0.1f keeps its float error, and a double needs 17 digits to tell that value from
    // its neighbours.
    EXPECT_EQ(formatShortest(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(formatShortest(NAN), "NaN");
    EXPECT_EQ(formatShortest(-INFINITY), "-Infinity");
}

TEST(Numbers, IntegerText)
{
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(-45), "-45");
    // The magnitude of INT64_MIN does not fit in int64_t, so negating the value first would
    // overflow.
    EXPECT_EQ(formatInt(INT64_MIN), "-9223372036854775808");
}

TEST(Numbers, GroupedIntegerText)
{
    // The sign does not count as a digit: -999 gets no comma, -1234 does.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234, "-1,234"}, {-999, "-999"},
        {1234567, "1,234,567"}, {100000, "100,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatGrouped(value), text) << value;
}

TEST(Numbers, FixedDecimalsRoundHalfAwayOnTheShortestForm)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Rounding works on the decimal digits of the shortest form: 2.675 drops its 5 and gives 2.68.
    // Only the first dropped digit decides, so 0.45 to no decimals is 0, not 0.5 and then 1. A
    // result of zero carries no minus sign, carries may add a digit (9.995 to 10.00), and a
    // negative count of decimals acts like zero.
    const Case cases[] = {{201.0 / 8.0, 2, "25.13"}, // exactly 25.125
                          {2.675, 2, "2.68"},        // stored just below, shortest form 2.675
                          {1.005, 2, "1.01"},
                          {-25.125, 2, "-25.13"},
                          {3.5, 2, "3.50"},
                          {0.0, 2, "0.00"},
                          {9.995, 2, "10.00"},
                          {999.96, 1, "1000.0"},
                          {0.005, 2, "0.01"},
                          {0.004, 2, "0.00"},
                          {-0.004, 2, "0.00"},
                          {0.0004, 2, "0.00"},
                          {2.5, 0, "3"},
                          {-2.5, 0, "-3"},
                          {0.45, 0, "0"},
                          {0.5, 0, "1"},
                          {1234567.891, 2, "1234567.89"},
                          {1e20, 1, "100000000000000000000.0"},
                          {0.125, 5, "0.12500"},
                          {7.0, -1, "7"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    }
}

TEST(Numbers, FixedDecimalsOfAFloatUseTheFloatsShortestForm)
{
    // 2.675f is 2.67499995... as a double; rounding that would show "2.67".
    EXPECT_EQ(formatFixed(2.675f, 2), "2.68");
    EXPECT_EQ(formatFixed(3.5f, 2), "3.50");
    EXPECT_EQ(formatFixed(512.0f, 2), "512.00");
    EXPECT_EQ(formatFixed(NAN, 2), "NaN");
}

TEST(Numbers, GermanGlobalLocaleChangesNothing)
{
    test::GermanLocale german;
    GD_REQUIRE_GERMAN_LOCALE(german);
    // The C library now writes "3,50": our helpers must not follow it.
    char probe[16];
    std::snprintf(probe, sizeof(probe), "%.2f", 3.5);
    // Without this probe the checks below could pass merely because the locale never changed.
    EXPECT_STREQ(probe, "3,50") << "the German locale did not take effect";

    float f = 0;
    ASSERT_TRUE(parseFloat("1,234.5", f));
    EXPECT_EQ(f, 1234.5f);
    ASSERT_TRUE(parseFloat("67.3", f));
    EXPECT_EQ(f, 67.3f);
    std::int32_t i = 0;
    // German text would use this for one thousand; here the point still makes it no integer.
    EXPECT_FALSE(parseInt("1.000", i));
    EXPECT_EQ(formatFixed(201.0 / 8.0, 2), "25.13");
    EXPECT_EQ(formatShortest(67.3f), "67.3");
    EXPECT_EQ(formatInt(1234567), "1234567");
    EXPECT_EQ(formatGrouped(-1234567), "-1,234,567");
}

} // namespace
} // namespace gd

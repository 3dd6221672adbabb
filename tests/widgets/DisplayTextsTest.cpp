// The small texts and rules every screen shares: class years, records, per-game figures,
// the first letter of a name, the edit-name check, the closed recruiting weeks and the
// letter colour on a team badge.

#include "league/Player.h"
#include "league/Record.h"
#include "platform/Color.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NameCheck.h"
#include "widgets/RecruitingWeeks.h"
#include "widgets/TeamBadge.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// Years 0 to 3 are the only ones with a text; 4 and -1 give an empty string, and the redshirt
// value 2 given with -1 adds no mark to it. The values 1 and 2 both add the same "(RS)".
TEST(ClassYears, ShortAndLongWithTheRedshirtMark)
{
    struct Case {
        int year;
        int redshirt;
        const char* shortText;
        const char* longText;
    };
    const Case cases[] = {
        {0, 0, "FR", "Freshman"},       {1, 0, "SO", "Sophmore"},      {2, 0, "JR", "Junior"},
        {3, 0, "SR", "Senior"},         {1, 2, "SO (RS)", "Sophmore (RS)"}, // redshirting now
        {3, 1, "SR (RS)", "Senior (RS)"},                                   // redshirt used
        {4, 0, "", ""},                 {-1, 2, "", ""},
    };
    for (const Case& c : cases) {
        Player player;
        player.setYear(c.year, c.redshirt);
        EXPECT_EQ(classYearShort(player), c.shortText) << c.year << "/" << c.redshirt;
        EXPECT_EQ(classYearLong(player), c.longText) << c.year << "/" << c.redshirt;
    }
}

TEST(RecordTexts, SeasonAndConferenceRecords)
{
    Record season;
    season.wins = 8;
    season.losses = 4;
    Record conference;
    conference.wins = 5;
    conference.losses = 3;
    EXPECT_EQ(recordText(season), "8-4");
    EXPECT_EQ(recordText(season, conference), "8-4 (5-3)");
    EXPECT_EQ(recordText(Record{}), "0-0");
}

// 201 / 8 is exactly 25.125 in binary, so this case really tests the tie: rounding half to even
// would give 25.12.
TEST(PerGame, TotalsOverGamesInTheSharedFormatWithTheRank)
{
    EXPECT_EQ(perGame(201, 8), "25.13") << "25.125 rounds half away from zero";
    EXPECT_EQ(perGame(12, 0), "12.00") << "no game played divides by 1";
    EXPECT_EQ(perGame(-7, 2), "-3.50");
    EXPECT_EQ(perGame(1, 3), "0.33");
    EXPECT_EQ(perGameWithRank(3904, 12, 4), "325.33 (4)");
}

// A lead byte decides how many bytes belong to the letter, and a sequence that is incomplete or
// begins with a continuation byte gives an empty string. The literals are split before "cole"
// because a hex escape takes every hex digit that follows, so the c would become part of it.
TEST(FirstCharacter, TakesTheWholeFirstLetterOfAnyName)
{
    EXPECT_EQ(firstCharacter("Alabama"), "A");
    EXPECT_EQ(firstCharacter("\xC3\x89" "cole"), "\xC3\x89") << "two bytes";
    EXPECT_EQ(firstCharacter("\xE2\x98\x85 Stars"), "\xE2\x98\x85") << "three bytes";
    EXPECT_EQ(firstCharacter("\xF0\x9F\x8F\x88"), "\xF0\x9F\x8F\x88") << "four bytes";
    EXPECT_EQ(firstCharacter(""), "");
    EXPECT_EQ(firstCharacter("\xC3"), "") << "cut short";
    EXPECT_EQ(firstCharacter("\x89" "cole"), "") << "starts inside a character";
}

// The check has to decode UTF-8 and not just look at single bytes: C2 85 is the control U+0085 and
// is refused, while C2 A9 has the same lead byte and is an ordinary character. C0 AF is a two-byte
// spelling of the slash 2F, and ED A0 80 would be the surrogate U+D800; neither is valid UTF-8.
TEST(NameCheck, RefusesWhatWouldBreakASaveLine)
{
    struct Case {
        const char* what;
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"plain", "Jake", true},
        {"inner blank and accent", "Jos\xC3\xA9 Luis", true},
        {"apostrophe and hyphen", "O'Neil-Smith", true},
        {"empty", "", false},
        {"comma", "Smith, Jr", false},
        {"line end", "Jake\nSmith", false},
        {"carriage return", "Jake\r", false},
        {"tab", "Ja\tke", false},
        {"other C0 control", std::string("Ja\x01ke"), false},
        {"delete", "Jake\x7F", false},
        {"C1 control", "Jake\xC2\x85", false},
        {"line separator", "Jake\xE2\x80\xA8Smith", false},
        {"paragraph separator", "Jake\xE2\x80\xA9", false},
        {"a C2 letter is fine", "Jake\xC2\xA9", true},
        {"a stray continuation byte", "Ja\x80ke", false},
        {"a cut-off sequence", "Jake\xC3", false},
        {"an overlong slash", "Ja\xC0\xAFke", false},
        {"a surrogate", "Ja\xED\xA0\x80ke", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(validName(c.name), c.valid) << c.what;
}

// Blanks and tabs at the ends go before the name is judged, so a name of blanks alone counts as
// empty, while the comma inside the third one still refuses it. The accented name is four bytes
// but three characters and just fits a limit of 3.
TEST(NameCheck, ATypedNameIsTrimmedAndHeldToTheInputsLimit)
{
    EXPECT_EQ(typedName("  Zo\xC3\xAB \t"), "Zo\xC3\xAB");
    EXPECT_EQ(typedName("   "), std::nullopt);
    EXPECT_EQ(typedName(" Smith, Jr "), std::nullopt);
    EXPECT_EQ(typedName("Zo\xC3\xAB", 3), "Zo\xC3\xAB") << "the limit counts characters, not bytes";
    EXPECT_EQ(typedName("Zoey", 3), std::nullopt);
    EXPECT_EQ(typedName(std::string(300, 'a'), 0), std::string(300, 'a')) << "0: no limit";
}

// The loop runs past both ends of the closed span, so weeks -5 and 0 pin its edges as open.
TEST(RecruitingWeeks, ClosedFromTheSigningToTheNextSeason)
{
    for (int week = -5; week <= 17; ++week)
        EXPECT_EQ(recruitingClosed(week), week >= -4 && week <= -1) << week;
}

// The text colour is one of two fixed values, white on a dark background and a near black on a
// light one; gold already counts as light.
TEST(TeamBadge, TheLetterReadsOnDarkAndLightTeamColours)
{
    const pf::Color white{255, 255, 255, 255};
    const pf::Color nearBlack{0x11, 0x18, 0x27, 255};
    EXPECT_EQ(readableTextOn(pf::Color{0x9E, 0x1B, 0x32, 255}), white) << "crimson";
    EXPECT_EQ(readableTextOn(pf::Color{0x0C, 0x23, 0x40, 255}), white) << "navy";
    EXPECT_EQ(readableTextOn(pf::Color{0xFF, 0xC7, 0x2C, 255}), nearBlack) << "gold";
    EXPECT_EQ(readableTextOn(pf::Color{0xFF, 0xFF, 0xFF, 255}), nearBlack);
}

} // namespace
} // namespace gd

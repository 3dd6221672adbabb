// The one rule for save names that the new-dynasty and save screens and the save itself
// share: a name becomes a folder and the first field of the save header.

#include "core/SaveName.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace gd {
namespace {

struct NameCase {
    std::string_view name;
    SaveNameProblem problem;
};

const std::string kProtectedText =
    "Sorry, your save name is using either a protected suffix or prefix. Please change the save name.";

TEST(SaveName, TheTableOfNames)
{
    const std::string tooLong(maxSaveNameBytes + 1, 'A');
    const std::string longest(maxSaveNameBytes, 'A');
    const NameCase cases[] = {
        {"Crimson Tide Dynasty", SaveNameProblem::None},
        {"Bama 2019", SaveNameProblem::None},
        {"Gators' Revenge!", SaveNameProblem::None},
        {"Año del Toro", SaveNameProblem::None},               // UTF-8 text is fine
        {"Tide_AutoSave Era", SaveNameProblem::None},          // the suffix only counts at the end
        {"My SAVE_ file", SaveNameProblem::None},              // the prefix only counts at the start
        {"save_lowercase", SaveNameProblem::None},             // the prefix is compared with case
        {"..", SaveNameProblem::None},                         // "SAVE_.." is one plain folder
        {longest, SaveNameProblem::None},
        {"", SaveNameProblem::Empty},
        {"SAVE_Tide", SaveNameProblem::Protected},
        {"SAVE_", SaveNameProblem::Protected},
        {"Tide_AutoSave", SaveNameProblem::Protected},
        {"_AutoSave", SaveNameProblem::Protected},
        {"Tide_autosave", SaveNameProblem::Protected},         // any letter case
        {"Tide_AUTOSAVE", SaveNameProblem::Protected},
        {"Tide/Dynasty", SaveNameProblem::Protected},
        {"Tide\\Dynasty", SaveNameProblem::Protected},
        {"../escape", SaveNameProblem::Protected},
        {"Tide, Roll", SaveNameProblem::Comma},
        {",", SaveNameProblem::Comma},
        {" Tide", SaveNameProblem::EdgeBlanks},
        {"Tide ", SaveNameProblem::EdgeBlanks},
        {"\tTide", SaveNameProblem::EdgeBlanks},
        {" ", SaveNameProblem::EdgeBlanks},
        {"Tide\nRoll", SaveNameProblem::ControlCharacter},
        {"Tide\rRoll", SaveNameProblem::ControlCharacter},
        {"Tide\tRoll", SaveNameProblem::ControlCharacter},
        {std::string_view("Tide\0Roll", 9), SaveNameProblem::ControlCharacter},
        {"Tide\x7FRoll", SaveNameProblem::ControlCharacter},
        {"Tide\xC2\x85Roll", SaveNameProblem::ControlCharacter}, // U+0085, the C1 line end
        {"Tide\xFFRoll", SaveNameProblem::NotText},
        {"Tide\xC3", SaveNameProblem::NotText},                  // cut-off sequence
        {"\xC0\xAF", SaveNameProblem::NotText},                  // overlong "/"
        {"\xED\xA0\x80", SaveNameProblem::NotText},              // a lone surrogate
        {tooLong, SaveNameProblem::TooLong},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(saveNameProblem(c.name), c.problem) << "name: \"" << c.name << "\"";
        EXPECT_EQ(validSaveName(c.name), c.problem == SaveNameProblem::None) << "name: \"" << c.name << "\"";
    }
}

TEST(SaveName, TheScreensGetTheirOwnWords)
{
    std::string why = "left over";
    EXPECT_TRUE(validSaveName("Crimson Tide", &why));
    EXPECT_EQ(why, "");

    EXPECT_FALSE(validSaveName("", &why));
    EXPECT_EQ(why, "Sorry, you must enter a name for the save");
    for (std::string_view name : {"SAVE_Tide", "Tide_AutoSave", "Tide/Roll"}) {
        EXPECT_FALSE(validSaveName(name, &why));
        EXPECT_EQ(why, kProtectedText) << name;
    }
    // The other refusals each name what is wrong.
    for (std::string_view name : {"Tide, Roll", " Tide", "Tide\nRoll", "Tide\xFF"}) {
        why.clear();
        EXPECT_FALSE(validSaveName(name, &why));
        EXPECT_FALSE(why.empty()) << name;
        EXPECT_NE(why, kProtectedText) << name;
    }
}

} // namespace
} // namespace gd

#pragma once
// The one rule for save names, shared by every screen that takes one and by the save
// itself: a save name becomes the folder "SAVE_" + name and the first field of the
// comma-separated header of its game-info file, so it must survive both.

#include <cstddef>
#include <string>
#include <string_view>

namespace gd {

// The folder prefix of every save and the suffix of an autosave's folder name.
inline constexpr std::string_view savePrefix = "SAVE_";
inline constexpr std::string_view autoSaveSuffix = "_AutoSave";

// Why a save name cannot be stored; None for a usable one.
enum class SaveNameProblem : int {
    None = 0,
    Empty,            // nothing typed
    Protected,        // begins with "SAVE_", ends with "_AutoSave" in any letter case, or holds '/' or '\\'
    Comma,            // would split the save header into more fields
    EdgeBlanks,       // blanks at either end, which the header reader trims away
    ControlCharacter, // line ends, tabs and other control characters
    NotText,          // bytes that are not UTF-8 text
    TooLong,          // longer than maxSaveNameBytes
};

// The longest save name in bytes, so that the longest folder made of it (the autosave's
// staging and backup names) stays within the 255 bytes a file system allows.
inline constexpr std::size_t maxSaveNameBytes = 200;

// Whether two folder or save names are the same to a file system that ignores letter case
// (ASCII letters compared without case, every other byte as it is).
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The first problem of `name`, checked in the order of the enumeration.
SaveNameProblem saveNameProblem(std::string_view name);

// True when `name` can be stored as a save name. On false, `why` (when given) gets the
// message a screen shows for it: the protected-name and empty-name texts are the game's
// own words, the others say which character is refused.
bool validSaveName(std::string_view name, std::string* why = nullptr);

} // namespace gd

/*
 * Decides whether a text can serve as a save name and words the refusal. saveNameProblem returns
 * the first check that fails; validSaveName builds on it, so the verdict and the message cannot
 * disagree.
 */
#include "core/SaveName.h"

#include "core/Trim.h"
#include "core/Utf8.h"

namespace gd {


SaveNameProblem saveNameProblem(std::string_view name)
{
    if (name.empty())
        return SaveNameProblem::Empty;
    // Tested before the comma, so "SAVE_a,b" is reported as Protected.
    if (name.starts_with(savePrefix) || name.ends_with(autoSaveSuffix) ||
        name.find_first_of("/\\") != std::string_view::npos)
        return SaveNameProblem::Protected;
    if (name.find(',') != std::string_view::npos)
        return SaveNameProblem::Comma;
    // Trimming shortens the name only when an end holds blanks, so comparing sizes is enough.
    if (trim(name).size() != name.size())
        return SaveNameProblem::EdgeBlanks;
    bool control = false;
    const bool text = readUtf8(name, control);
    // Looked at before `text`, so a name with a control character gets that message even if
    // readUtf8 also returned false.
    if (control)
        return SaveNameProblem::ControlCharacter;
    if (!text)
        return SaveNameProblem::NotText;
    // Counts bytes, not characters: 100 two-byte letters make 200 and still pass.
    if (name.size() > maxSaveNameBytes)
        return SaveNameProblem::TooLong;
    return SaveNameProblem::None;
}

bool validSaveName(std::string_view name, std::string* why)
{
    const SaveNameProblem problem = saveNameProblem(name);
    if (why) {
        switch (problem) {
        case SaveNameProblem::None:
            // Emptied so that a message from an earlier call does not linger.
            why->clear();
            break;
        case SaveNameProblem::Empty:
            *why = "Sorry, you must enter a name for the save";
            break;
        case SaveNameProblem::Protected:
            *why = "Sorry, your save name is using either a protected suffix or prefix. Please change the save name.";
            break;
        case SaveNameProblem::Comma:
            *why = "Sorry, a save name cannot contain a comma.";
            break;
        case SaveNameProblem::EdgeBlanks:
            *why = "Sorry, a save name cannot begin or end with a blank.";
            break;
        case SaveNameProblem::ControlCharacter:
            *why = "Sorry, a save name cannot contain line breaks, tabs or other control characters.";
            break;
        case SaveNameProblem::NotText:
            *why = "Sorry, the save name is not readable text.";
            break;
        case SaveNameProblem::TooLong:
            *why = "Sorry, the save name is too long.";
            break;
        }
    }
    return problem == SaveNameProblem::None;
}

} // namespace gd

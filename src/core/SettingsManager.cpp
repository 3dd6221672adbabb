/*
 * Keeps the autosave switch and converts it to and from its one-field line.
 */
#include "core/SettingsManager.h"

#include "core/GameInfo.h"
#include "core/StringParser.h"

#include <vector>

namespace gd {

void SettingsManager::start()
{
    Helper::start();
    clear();
}

void SettingsManager::clear()
{
    autosave = false;
}

void SettingsManager::setAutosave(bool val)
{
    autosave = val;
    // Only this setter marks the game touched; load and clear change the switch without it.
    if (gameManager && gameManager->gameInfo)
        gameManager->gameInfo->updateTouched(true);
}

std::string SettingsManager::output() const
{
    return autosave ? "1" : "0";
}

bool SettingsManager::load(std::string_view str)
{
    std::vector<StringParser::Val> values;
    if (!StringParser::readLine(str, "%i", values))
        return false;
    // A successful read of the one-field pattern leaves one value, so index 0 exists.
    autosave = values[0].i != 0;
    return true;
}

} // namespace gd

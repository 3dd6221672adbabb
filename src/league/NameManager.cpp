/*
 * Keeps a pool of first names and a pool of last names, and draws from them at random to name
 * people. The loaders that start from an asset or a file hand their lines to the overload that
 * splits them, and it appends to the pools. start() empties both pools, so it has to run before a
 * load. Drawing takes nothing out, so a name can come up again.
 */
#include "league/NameManager.h"

#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/Trim.h"
#include "platform/Log.h"

#include <string_view>

namespace gd {

namespace {

std::string draw(const std::vector<std::string>& pool)
{
    if (pool.empty())
        return "";
    return pool[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(pool.size())))];
}

} // namespace

void NameManager::start()
{
    Helper::start();
    firstNames.clear();
    lastNames.clear();
}

std::string NameManager::getFirstName() const
{
    return draw(firstNames);
}

std::string NameManager::getLastName() const
{
    return draw(lastNames);
}

std::string NameManager::getFullname() const
{
    // Drawn in its own statement because the operands of + may be evaluated in either order; this
    // keeps the first name's draw ahead of the last name's.
    const std::string first = getFirstName();
    return first + " " + getLastName();
}

bool NameManager::loadNames()
{
    const DefaultManager* defaults = gameManager ? gameManager->defaultManager : nullptr;
    if (!defaults || !defaults->defaultNamesB) {
        pf::log("Default names asset is missing");
        return false;
    }
    if (!loadNames(FileManager::loadTextAsset(*defaults->defaultNamesB))) {
        pf::log("Default names asset lacks first or last names");
        return false;
    }
    return true;
}

bool NameManager::loadNames(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        const std::string_view text = line;
        const std::size_t comma = text.find(',');
        // Without a comma substr takes the whole line, so "Ann" adds a first name only, ",Lee" a
        // last name only, and "Ann,Lee,x" adds both and ignores the third field.
        const std::string_view first = trim(text.substr(0, comma));
        if (!first.empty())
            firstNames.emplace_back(first);
        if (comma == std::string_view::npos)
            continue;
        std::string_view rest = text.substr(comma + 1);
        const std::string_view last = trim(rest.substr(0, rest.find(',')));
        if (!last.empty())
            lastNames.emplace_back(last);
    }
    // Every generated player and coach draws from both pools.
    return !firstNames.empty() && !lastNames.empty();
}

bool NameManager::loadNames(const std::string& filename)
{
    if (!gameManager || !gameManager->fileManager)
        return false;
    const bool loaded = loadNames(gameManager->fileManager->loadFile(filename));
    // Logs the pool totals, not the lines just read: 3 first and 2 last names give "3_2".
    pf::log(formatInt(static_cast<std::int64_t>(firstNames.size())) + "_" +
            formatInt(static_cast<std::int64_t>(lastNames.size())));
    return loaded;
}

} // namespace gd

/*
 * Keeps the basic facts of the running dynasty and resets or edits them. start() runs the shared
 * Helper set-up and then the same reset as clearInfo(), so the two differ in what happens to
 * injuries. Help screens are remembered twice: as a stored preference, written by the check
 * itself, and in an ordered set that is turned into one comma-separated line and back.
 */
#include "core/GameInfo.h"

#include "platform/Preferences.h"

#include <algorithm>

namespace gd {

void GameInfo::start()
{
    Helper::start();
    injuries.clear();
    initialize();
}

void GameInfo::initialize()
{
    coachID.clear();
    saveName = "DefaultSave";
    season = 0;
    week = 0;
    version = 0;
    touched = false;
    helpScreens.clear();
    teamID.clear();
    originalMatchups.clear();
}

void GameInfo::clearInfo()
{
    initialize();
}

void GameInfo::setSaveName(const std::string& name)
{
    saveName = name;
    touched = true;
}

void GameInfo::setTeam(const std::string& teamUid)
{
    teamID = teamUid;
}

void GameInfo::updateTouched(bool value)
{
    touched = value;
}

void GameInfo::updateWeek(int value)
{
    week = value;
}

void GameInfo::updateWeek(int value, int seasonYear)
{
    week = value;
    season = seasonYear;
}

void GameInfo::addMatchup(std::shared_ptr<Matchup> matchup)
{
    if (matchup)
        originalMatchups.push_back(std::move(matchup));
}

void GameInfo::removeMatchup(const std::shared_ptr<Matchup>& matchup)
{
    // Shared pointers compare by address, which is why an equal-looking game is not matched.
    auto it = std::find(originalMatchups.begin(), originalMatchups.end(), matchup);
    if (matchup && it != originalMatchups.end())
        originalMatchups.erase(it);
}

void GameInfo::clearOriginalMatchups()
{
    originalMatchups.clear();
}

bool GameInfo::checkHelpScreen(const std::string& screen)
{
    pf::Preferences preferences = pf::Preferences::open();
    // Must be read before the setInt below, which creates the key and would make every screen look
    // seen.
    const bool seen = preferences.hasKey(screen) || helpScreens.contains(screen);
    preferences.setInt(screen, 1);
    return seen;
}

void GameInfo::updateHelpScreen(const std::string& screen)
{
    helpScreens.insert(screen);
}

std::string GameInfo::outputHelpScreens() const
{
    std::string line;
    bool first = true;
    // Names are joined unescaped, so a name containing a comma would come back from
    // loadHelpScreens as two.
    for (const std::string& screen : helpScreens) {
        if (!first)
            line += ',';
        line += screen;
        first = false;
    }
    return line;
}

bool GameInfo::loadHelpScreens(std::string_view line)
{
    helpScreens.clear();
    while (!line.empty()) {
        const std::size_t comma = line.find(',');
        // Without a comma, find gives npos and substr takes the whole rest: "a,,b" yields "a", an
        // empty piece that is skipped, then "b".
        const std::string_view piece = line.substr(0, comma);
        if (!piece.empty())
            helpScreens.insert(std::string(piece));
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return true;
}

} // namespace gd

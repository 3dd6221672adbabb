// TEMPORARY stand-in so that the offseason pipeline links on its own branch; the real
// season start replaces this file when the branches meet.

#include "core/GameInfo.h"
#include "core/GameManager.h"

namespace gd {

void GameManager::startSeason(int season)
{
    if (gameInfo) {
        gameInfo->updateWeek(0, season);
    }
}

} // namespace gd

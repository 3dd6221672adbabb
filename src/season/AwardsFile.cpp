// Reading the awards file. It ends with the MVP race, which needs the award scores of the
// season cycle, so the reader lives here rather than with the store.

#include "league/Award.h"

namespace gd {

bool AwardManager::loadAwards(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        Award award;
        if (!award.load(line) || !addAward(award)) {
            return false;
        }
    }
    updateMVP();
    return true;
}

} // namespace gd

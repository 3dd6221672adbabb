#include "widgets/ConferenceEntries.h"

#include "core/GameManager.h"
#include "league/Conference.h"
#include "platform/TextCompare.h"

#include <algorithm>

namespace gd {

std::vector<std::string> leagueConferences(const GameManager& gm, EntryOrder order)
{
    if (!gm.conferenceManager)
        return {};
    std::vector<std::string> entries = gm.conferenceManager->getNonFCS(false);
    if (order == EntryOrder::ByName)
        std::sort(entries.begin(), entries.end(), pf::TextLess{});
    return entries;
}

} // namespace gd

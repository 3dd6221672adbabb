/*
 * Builds the text entries of the conference filters: the caller's leading entries first, then the
 * abbreviations the conference manager returns for the chosen set. Sorting happens before the two
 * lists are joined, so the leading entries keep the caller's order whatever the sort gives.
 */
#include "widgets/ConferenceEntries.h"

#include "core/GameManager.h"
#include "league/Conference.h"
#include "platform/TextCompare.h"

#include <algorithm>

namespace gd {

std::vector<std::string> conferenceEntries(const GameManager& gm, ConferenceSet set,
                                           std::initializer_list<std::string> leading, EntryOrder order)
{
    std::vector<std::string> entries(leading);
    if (!gm.conferenceManager)
        return entries;
    std::vector<std::string> abbreviations;
    switch (set) {
    case ConferenceSet::All:
        abbreviations = gm.conferenceManager->getConferences();
        break;
    case ConferenceSet::TopDivision:
        abbreviations = gm.conferenceManager->getNonFCS(true);
        break;
    case ConferenceSet::TopDivisionNoIndependents:
        abbreviations = gm.conferenceManager->getNonFCS(false);
        break;
    }
    // Any other order keeps the sequence in which the manager returned the abbreviations.
    if (order == EntryOrder::ByName)
        std::sort(abbreviations.begin(), abbreviations.end(), pf::TextLess{});
    entries.insert(entries.end(), abbreviations.begin(), abbreviations.end());
    return entries;
}

std::vector<std::string> leagueConferences(const GameManager& gm, EntryOrder order)
{
    if (!gm.conferenceManager)
        return {};
    // The empty leading list leaves only abbreviations in the result.
    return conferenceEntries(gm, ConferenceSet::TopDivisionNoIndependents, {}, order);
}

} // namespace gd

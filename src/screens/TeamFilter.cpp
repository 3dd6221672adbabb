/*
 * Turns two dropdown choices into one report of a team uid. Choosing a conference rebuilds teams_,
 * and choosing a team reads teams_ to call teamChosen_. Positions carry the link: conferences_
 * matches its dropdown index for index, while teams_ has no slot for the blank team entry, so
 * dropdown position n stands for teams_[n - 1]. viewTeam runs the same path backwards, from a uid
 * to both positions, and reports once.
 */
#include "screens/TeamFilter.h"

#include "core/GameManager.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/TextCompare.h"
#include "widgets/Filters.h"

#include <algorithm>

namespace gd {

void TeamFilter::setUp(GameManager& gm, pf::Dropdown& conferenceDropdown, pf::Dropdown& teamDropdown,
                       Options options, std::function<void(const std::string&)> teamChosen)
{
    gm_ = &gm;
    conferenceDropdown_ = &conferenceDropdown;
    teamDropdown_ = &teamDropdown;
    options_ = options;
    teamChosen_ = std::move(teamChosen);
    // Needs gm_, options_ and the conference dropdown stored above; the listeners follow once the
    // entries exist.
    fillInConferences();
    listenTo(teamDropdown, [this](int index) { teamSelected(index); });
    listenTo(conferenceDropdown, [this](int index) { conferenceSelected(index); });
}

void TeamFilter::fillInConferences()
{
    conferences_.clear();
    if (!gm_)
        return;
    if (options_.allEntries)
        conferences_ = conferenceEntries(*gm_, options_.conferences, {allEntry});
    else if (options_.top25)
        conferences_ = conferenceEntries(*gm_, options_.conferences, {top25Entry});
    else
        conferences_ = conferenceEntries(*gm_, options_.conferences);
    // Until conferenceSelected runs, no conference counts as chosen and chosenConference() gives
    // "", although the dropdown shows entry 0.
    conference_ = -1;
    if (auto* dropdown = conferenceDropdown_.get())
        replaceOptions(*dropdown, conferences_);
}

void TeamFilter::conferenceSelected(int index)
{
    teams_.clear();
    if (!gm_ || index < 0 || index >= static_cast<int>(conferences_.size()))
        return;
    conference_ = index;
    const std::string& entry = conferences_[static_cast<std::size_t>(index)];
    // Every later push to teams_ has a matching push to names, which keeps names exactly one
    // longer. With allEntries and two teams, names is "", "All", A, B and teams_ is "", a, b.
    std::vector<std::string> names = {""};
    if (options_.allEntries) {
        teams_.push_back(""); // the "All" team entry
        names.push_back(allEntry);
    }
    std::vector<const Team*> members;
    if (gm_->teamManager) {
        // Position 0 is special only under top25 or allEntries; otherwise it is an ordinary
        // conference. The ranked list keeps its given order, so only the conference branch sorts.
        // The "All" conference adds no members.
        if (options_.top25 && index == 0) {
            for (const std::string& uid : gm_->teamManager->getTop25())
                if (const Team* team = gm_->teamManager->getTeamByID(uid))
                    members.push_back(team);
        } else if (!(options_.allEntries && index == 0) && gm_->conferenceManager) {
            if (const Conference* conference = gm_->conferenceManager->getConference(entry))
                for (const auto& member : conference->teams)
                    if (const Team* team = gm_->teamManager->getTeamByID(member.first))
                        members.push_back(team);
            std::sort(members.begin(), members.end(),
                      [](const Team* a, const Team* b) { return pf::compareText(a->name, b->name) < 0; });
        }
    }
    for (const Team* team : members) {
        teams_.push_back(team->uid);
        names.push_back(team->name);
    }
    if (auto* dropdown = teamDropdown_.get())
        replaceOptions(*dropdown, names);
}

void TeamFilter::teamSelected(int index)
{
    // The upper bound is inclusive because of the blank: three uids make positions 1 to 3 valid.
    if (index <= 0 || index > static_cast<int>(teams_.size()))
        return; // the blank entry
    if (teamChosen_)
        teamChosen_(teams_[static_cast<std::size_t>(index - 1)]);
}

void TeamFilter::viewTeam(const std::string& teamID)
{
    const Team* team = gm_ && gm_->teamManager ? gm_->teamManager->getTeamByID(teamID) : nullptr;
    if (team) {
        const auto conference = std::find(conferences_.begin(), conferences_.end(), team->conference);
        if (conference != conferences_.end()) {
            const int index = static_cast<int>(conference - conferences_.begin());
            if (auto* dropdown = conferenceDropdown_.get())
                dropdown->setValueWithoutNotify(index);
            // The silent dropdown change leaves the refill to this call, which must come before
            // teams_ is searched below.
            conferenceSelected(index);
        }
        const auto entry = std::find(teams_.begin(), teams_.end(), teamID);
        if (entry != teams_.end())
            if (auto* dropdown = teamDropdown_.get())
                dropdown->setValueWithoutNotify(static_cast<int>(entry - teams_.begin()) + 1);
    }
    // Runs even when teamID names no team; only the dropdown updates depend on the look-up.
    if (teamChosen_)
        teamChosen_(teamID);
}

std::string TeamFilter::chosenConference() const
{
    if (conference_ < 0 || conference_ >= static_cast<int>(conferences_.size()))
        return "";
    if ((options_.allEntries || options_.top25) && conference_ == 0)
        return "";
    return conferences_[static_cast<std::size_t>(conference_)];
}

} // namespace gd

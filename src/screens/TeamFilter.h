#pragma once
// The conference and team filter of the screens that show one team at a time:
// "Filter" > "ConferenceDropdown" offers conference entries (widgets/ConferenceEntries.h),
// "Filter" > "TeamDropdown" a blank entry and then the chosen conference's teams by name
// (culture-aware). Choosing a conference only refills the team entries, on the blank; the
// screen's list changes when a team entry is chosen; the blank does nothing.
//
// The variants, by their options:
//   offseason()    every conference, lower division included (leaving, progression, transfers)
//   roster()       "Top 25" (the ranked teams in rank order), then every conference
//   topDivision()  the top division's conferences, independents included (injuries, commits)
//   statistics()   "All", then every conference; the team entries "", "All", then the teams;
//                  the "All" team entry is reported as the team "" (every team of the chosen
//                  conference, or of the league when the conference entry is "All")
//
// Use, in the screen's set-up:
//
//   TeamFilter filter_;                                          // a member of the screen
//   filter_.setUp(*gameManager, *conferenceDropdown, *teamDropdown, TeamFilter::offseason(),
//                 [this](const std::string& teamID) { selectTeam(teamID); });
//   filter_.viewTeam(gameManager->gameInfo->teamID);             // also "ViewTeamButton"
//
// Teams are kept as uids and resolved when used. Main thread.

#include "platform/Handle.h"
#include "widgets/ConferenceEntries.h"

#include <functional>
#include <string>
#include <vector>

namespace pf {
class Dropdown;
}

namespace gd {

class GameManager;

class TeamFilter {
public:
    struct Options {
        ConferenceSet conferences = ConferenceSet::All;
        bool top25 = false;      // a "Top 25" conference entry first
        bool allEntries = false; // an "All" conference entry first and an "All" team entry
    };
    static Options offseason() { return {}; }
    static Options roster() { return {ConferenceSet::All, true, false}; }
    static Options topDivision() { return {ConferenceSet::TopDivision, false, false}; }
    static Options statistics() { return {ConferenceSet::All, false, true}; }

    static constexpr const char* top25Entry = "Top 25";
    static constexpr const char* allEntry = "All";

    TeamFilter() = default;
    // The dropdowns' listeners point at this object.
    TeamFilter(const TeamFilter&) = delete;
    TeamFilter& operator=(const TeamFilter&) = delete;

    // Fills the conference entries (fillInConferences) and points both dropdowns here; a
    // chosen team entry calls teamChosen(uid), "" for the "All" team entry.
    void setUp(GameManager& gm, pf::Dropdown& conferenceDropdown, pf::Dropdown& teamDropdown, Options options,
               std::function<void(const std::string& teamID)> teamChosen);

    // The conference entries afresh, on entry 0, without refilling the teams.
    void fillInConferences();
    // The team entries of conference entry `index` (the conference dropdown's listener);
    // the team dropdown on its blank entry; nothing is reported.
    void conferenceSelected(int index);
    // Both dropdowns to the team's conference and the team (an entry that cannot be found is
    // left as it is), then teamChosen(teamID) once.
    void viewTeam(const std::string& teamID);

    // The conference entries, in dropdown order.
    const std::vector<std::string>& conferences() const { return conferences_; }
    // The uids behind team entries 1, 2, ... ("" for the "All" team entry).
    const std::vector<std::string>& teams() const { return teams_; }
    // The conference whose teams the team entries offer; "" for "All" and "Top 25".
    std::string chosenConference() const;

private:
    void teamSelected(int index);

    GameManager* gm_ = nullptr;
    pf::Handle<pf::Dropdown> conferenceDropdown_;
    pf::Handle<pf::Dropdown> teamDropdown_;
    Options options_;
    std::function<void(const std::string&)> teamChosen_;
    std::vector<std::string> conferences_;
    std::vector<std::string> teams_;
    int conference_ = -1;
};

} // namespace gd

#pragma once
// The Stats page: buttons to the standings, the rankings and the statistics and award
// screens, and two cards that rotate through teams as their fades change: the user's
// division by conference standing ("Rankings" > "Conference") and the top 25 by national
// rank ("Rankings" > "Rankings"). Each card's fade holder (UIFade) calls the rotation when
// the card is faded out; the layout's animation sets the pace.
//
// Teams are kept by uid and looked up at each change; a team gone meanwhile shows empty
// texts. While a hub job changes or writes the league the rotations stand still.

#include "hub/HubTab.h"

#include <string>
#include <vector>

namespace gd {

class StatsTab : public HubTab {
public:
    // The user's division, best conference standing first.
    std::vector<std::string> conferenceTeams;
    // Index of the team the division card shows.
    int currentConference = 0;
    // The top 25, best national rank first.
    std::vector<std::string> rankingTeams;
    // Index of the team the top-25 card shows.
    int currentRanking = 0;

    // Once, from the hub's set-up: the fades' callbacks, then both cards filled.
    void setupTab();
    // Both cards filled again, each from its first team.
    void refresh() override;

    void setupConference();
    void setupRanking();
    void updateConferenceUI();
    void updateRankingUI();
    // The fades' callbacks: the next team (back to the first after the last), unless a hub
    // job is running.
    void updateConference();
    void updateRanking();

protected:
    void setupOnce() override;

private:
    // Draws the team `uid` on the card at `path` with `rank`; empty texts for no team.
    void drawCard(std::string_view path, const std::string* uid, bool conferenceRank);
    bool paused() const;
};

} // namespace gd

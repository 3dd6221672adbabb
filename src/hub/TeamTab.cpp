/*
 * Ties each button of the Team page to the scene it opens, once in the tab's set-up; button paths
 * are relative to the tab, and its two groups are Team and Recruiting.
 */
#include "hub/TeamTab.h"

#include "widgets/Screen.h"

namespace gd {

void TeamTab::setupOnce()
{
    bindSceneButton(*this, "Team/DepthChartButton", "DepthChartScreen");
    bindSceneButton(*this, "Team/RosterButton", "RosterScreen");
    bindSceneButton(*this, "Team/InjuryButton", "InjuryScreen");
    bindSceneButton(*this, "Team/GameplanButton", "GameplanScreen");
    bindSceneButton(*this, "Recruiting/RecruitButton", "ScoutScreen");
    bindSceneButton(*this, "Recruiting/StandingsButton", "RecruitingStandings");
    bindSceneButton(*this, "Recruiting/CommitsButton", "CommitsScreen");
}

} // namespace gd

#pragma once
// The Team page: the team-management screens (depth chart, roster, injuries, game plan)
// and the recruiting screens (scouting, recruiting standings, commitments).

#include "hub/HubTab.h"

namespace gd {

class TeamTab : public HubTab {
protected:
    void setupOnce() override;
};

} // namespace gd

#pragma once
// The team statistics (scene "TeamStats", layout assets/layouts/TeamStats.layout): the
// team statistics table (TeamStatsContainer) for every top-division team or one
// conference, the team panel of the tapped row, its team card and the team edit. A visit
// starts on the user's conference with the user's team in the panel; an edit fills the
// table again from its first page and keeps the edited team in the panel. Main thread.

#include "screens/TeamTableScreen.h"
#include "widgets/TeamStatsContainer.h"

namespace gd {

class TeamStatsScreen : public TeamTableOf<TeamStatsContainer> {
public:
    TeamStatsScreen() : TeamTableOf(true) {}
};

} // namespace gd

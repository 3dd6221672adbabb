#pragma once
// The News panel ("LeagueInfo" > "News"): one button to the players of the week.

#include "hub/HubTab.h"

namespace gd {

class NewsTab : public HubTab {
protected:
    void setupOnce() override;
};

} // namespace gd

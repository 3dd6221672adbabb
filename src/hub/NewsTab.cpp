/*
 * Wires the tab's one button to the weekly winners screen.
 */
#include "hub/NewsTab.h"

#include "widgets/Screen.h"

namespace gd {

void NewsTab::setupOnce()
{
    bindSceneButton(*this, "WeeklyButton", "WeeklyScreen");
}

} // namespace gd

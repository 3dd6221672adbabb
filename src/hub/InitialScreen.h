#pragma once
// The start-up screen: the component the launch adds to the first scene (hub/Launch.h).
// It covers the window with "Loading", activates the stored theme variant, reads the
// states, names and default league on a worker, and then opens the main menu, which says
// so when that load failed (DefaultManager::defaultLeagueLoaded).

#include "core/Helper.h"

namespace gd {

class InitialScreen : public Helper {
public:
    // True while the start-up job runs.
    bool loading = false;

    // Activates the stored theme variant ("Light" when none is stored).
    void updateTheme();
    // The default-data copies, then the start-up job; once per launch.
    void startLoading();
    // The job's completion: drops the copies, records the outcome, opens the main menu.
    void loadingDone(bool result);

protected:
    void start() override;

private:
    bool started_ = false;
};

} // namespace gd

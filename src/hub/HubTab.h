#pragma once
// The base of the hub's tab components: the Dynasty panel, the task list, the schedule,
// the News panel and the Stats, Team and Settings pages. Each is a Helper on its page or
// panel of the hub (MainGameScreen) with a one-time set-up and a redraw.
//
// The hub runs every tab's set-up itself (prepare) before its own tab set-up and its first
// refresh: a tab lies below the hub, so it would start only after it (and a tab on a
// hidden node not at all). A tab that starts on its own runs the same set-up once.
//
//   class NewsTab : public HubTab {
//   protected:
//       void setupOnce() override { bindSceneButton(*this, "WeeklyButton", "WeeklyScreen"); }
//   };

#include "core/Helper.h"

namespace gd {

class MainGameScreen;

class HubTab : public Helper {
public:
    // Helper::init, then setupOnce(); a later call does nothing.
    void prepare();
    // True once prepare() ran.
    bool prepared() const { return prepared_; }
    // Redraws what depends on the dynasty; the hub calls it on every refresh. Main thread,
    // between jobs.
    virtual void refresh() {}
    // The live hub, found by its object name "MainGameScreen"; nullptr when there is none.
    MainGameScreen* hub() const;

protected:
    // The tab's own set-up: find its controls, bind its buttons.
    virtual void setupOnce() {}
    void start() override { prepare(); }

private:
    bool prepared_ = false;
};

} // namespace gd

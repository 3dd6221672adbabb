#pragma once
// The base of the hub screen (MainGameScreen, on the scene object
// "MainGameScreen" under "Canvas"): the selected tab the navigator restores and
// the progress text that worker jobs write while the hub's "Wait" prompt is open.
// Jobs never touch the hub itself: they call ScreenManager::setWaitStatus, which
// reaches waitStatus only while the hub lives.

#include "core/Helper.h"
#include "platform/TextCell.h"

#include <cstdint>
#include <memory>

namespace gd {

class HubScreen : public Helper {
public:
    // The selected hub tab, 0-based; the navigator saves it when the hub is left.
    int currentTab = 0;
    // The progress text, "" when the screen is made; shared with the navigator so that a job
    // writing it never depends on the screen still being there. Main thread reads only.
    std::shared_ptr<pf::TextCell> waitStatus = std::make_shared<pf::TextCell>();

    // Opens the hub's "Warn" prompt asking whether to leave; the back key calls it while no
    // prompt is open on the hub.
    virtual void exitWarn() = 0;

protected:
    // Helper::start(), then takes the tab the navigator asks for (ScreenManager::tabValue,
    // unless -1) into currentTab; a derived hub shows currentTab after calling this.
    void start() override;
    // Call once per frame from update(): while "Wait" is the current prompt and waitStatus
    // changed since last shown, copies it into the prompt's "Content" > "Status"; true when it did.
    bool showWaitStatus();

private:
    std::uint64_t shownStatus_ = 0; // waitStatus version last copied
};

} // namespace gd

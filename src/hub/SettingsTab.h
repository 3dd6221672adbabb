#pragma once
// The Settings page: the quick-save button with the name and size of the dynasty's own
// save, and the save-as and settings screens. The hub binds the page's quick-save, home
// and theme buttons itself.

#include "hub/HubTab.h"

namespace gd {

class SettingsTab : public HubTab {
public:
    void refresh() override { updateSaveUI(); }
    // "QuickSaveButton" > "SaveName" and "SaveSize" from the save's folder; both "" while
    // the dynasty was never saved under its name.
    void updateSaveUI();

protected:
    void setupOnce() override;
};

} // namespace gd

#pragma once
// The one per-save setting, autosave, kept as line 5 of the game-info file.
// Lives on the registry's child "SettingsManager".

#include "core/GameManager.h"
#include "core/Helper.h"

#include <string>
#include <string_view>

namespace gd {

class SettingsManager : public Helper, public RegistryEntry {
public:
    // Save after every simulated week; off when the component starts and after clear().
    bool autosave = false;

    void bind(GameManager& gm) override { gm.settingsManager = this; }

    // Turns autosave off.
    void clear();
    // The settings screen's switch: sets autosave and marks the game touched.
    void setAutosave(bool val);
    // The settings line: "1" when autosave is on, else "0".
    std::string output() const;
    // Reads a settings line: one integer, autosave := value != 0. False, with nothing
    // changed, for anything else.
    bool load(std::string_view str);

protected:
    void start() override;
};

} // namespace gd

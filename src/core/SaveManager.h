#pragma once
// Saving, loading, listing and deleting dynasties. Loading and saving drive every
// subsystem, which core cannot see: they are virtual here, and the season layer
// registers the SaveManager that implements them (season/SaveFiles.h). This one is
// the null version for a world without the league model.

#include "core/GameManager.h"
#include "core/Helper.h"
#include "platform/TextCell.h"

#include <atomic>

namespace gd {

class SaveManager : public Helper, public RegistryEntry {
public:
    // True while a save job writes; the back key is ignored meanwhile. Set by the job's thread.
    std::atomic<bool> saving{false};
    // True while a load job reads; the back key is ignored meanwhile. Set by the job's thread.
    std::atomic<bool> loading{false};
    // The load's progress text, written by the load job, copied by the menus each frame.
    pf::TextCell status;

    void bind(GameManager& gm) override { gm.saveManager = this; }

    // Clears the league and rebuilds the default one from DefaultManager's byte copies
    // (initializeDefaults must come first); false when any default loader fails.
    virtual bool loadDefaults();
};

} // namespace gd

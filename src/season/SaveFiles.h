#pragma once
// The SaveManager of the game: loading and saving over every manager of the model.

#include "core/SaveManager.h"

namespace gd {

class LeagueSaveManager : public SaveManager {
public:
    // Empties every manager of the league in its fixed order; states, cities and names stay.
    void clear();
    bool loadDefaults() override;
};

} // namespace gd

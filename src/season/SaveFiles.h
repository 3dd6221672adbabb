#pragma once
// The SaveManager of the game: loading and saving over every manager of the model.

#include "core/SaveManager.h"

namespace gd {

class LeagueSaveManager : public SaveManager {
public:
    bool loadDefaults() override;
};

} // namespace gd

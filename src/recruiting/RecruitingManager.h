#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <string>
#include <vector>

namespace gd {

// The recruiting class and every team's recruiting board.
class RecruitingManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.recruitingManager = this; }

    // Empties the class and every board (before a load or a new dynasty).
    void clear() {} // stand-in
    // The lines of "/recruiting.kvr".
    std::vector<std::string> output() const { return {}; } // stand-in
    // Reads the lines of "/recruiting.kvr"; false for a line that does not read.
    bool load(const std::vector<std::string>& /*lines*/) { return true; } // stand-in
};

} // namespace gd

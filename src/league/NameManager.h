#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"

#include <string>
#include <vector>

namespace gd {

// The first and last names new players and coaches are named from.
class NameManager : public Helper, public RegistryEntry {
public:
    std::vector<std::string> firstNames; // stand-in
    std::vector<std::string> lastNames;  // stand-in

    void bind(GameManager& gm) override { gm.nameManager = this; }

    // A uniformly drawn first name ("" from an empty pool).
    std::string getFirstName() // stand-in
    {
        return firstNames.empty() ? std::string()
                                  : firstNames[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(firstNames.size())))];
    }

    // A uniformly drawn last name ("" from an empty pool).
    std::string getLastName() // stand-in
    {
        return lastNames.empty() ? std::string()
                                 : lastNames[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(lastNames.size())))];
    }
};

} // namespace gd

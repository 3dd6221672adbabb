#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

namespace gd {

// Every conference, keyed by abbreviation.
class ConferenceManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.conferenceManager = this; }
};

} // namespace gd

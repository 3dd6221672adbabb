#pragma once
// The common base of the game's scene components (managers, screens, tabs,
// tables, prompt components): the link to the registry and the data path.
// A derived component that overrides start() calls Helper::start() first.

#include "platform/Component.h"

#include <string>

namespace gd {

class GameManager;

class Helper : public pf::Component {
public:
    // The registry, found by init(); nullptr before it or when there is none.
    GameManager* gameManager = nullptr;
    // The persistent data directory.
    std::string dataPath;
    // Set once init() has run.
    bool initiated2 = false;

    // The common set-up; a second call does nothing.
    void init();

protected:
    void start() override { init(); }
};

} // namespace gd

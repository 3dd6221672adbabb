#pragma once
// A home-state badge on a card: a copy of the state's outline (State::thumbnail, kept
// hidden by StateManager) placed in a holder of the card. The holder comes from the layout
// holding one sample badge (a node with an "Image" child); its image's colour and theme
// label are what every copied badge is drawn in, so a card decides how its badge looks.
//
//   StateBadge badge;                       // a member of the card
//   badge.show(*holder, gm.stateManager->getState(player.state));
//
// The sample's look is noted at the first show and kept here, so a holder emptied by one
// show still colours the next copy. Main thread.

#include "platform/Color.h"

#include <optional>
#include <string>

namespace pf {
class Node;
}

namespace gd {

class State;

class StateBadge {
public:
    // Replaces the holder's badge with a copy of `state`'s, at local position 0 and scale 1,
    // in the noted look. A null state, or one without a badge object, leaves the holder as
    // it is. True when a copy was placed.
    bool show(pf::Node& holder, const State* state);

private:
    // The look of the layout's sample badge, noted the first time a holder had one.
    std::optional<pf::Color> color_;
    std::string theme_;
};

} // namespace gd

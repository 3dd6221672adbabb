#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the season layer's component types for layouts.
void registerSeasonComponents(pf::ComponentRegistry& registry);

// Registers every component type of the game's model layers (core to season).
void registerAllComponents(pf::ComponentRegistry& registry);

} // namespace gd

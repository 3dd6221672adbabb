#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the screen layer's component types for layouts (the team, league, statistics,
// recruiting and offseason screens, as they are built).
void registerScreenComponents(pf::ComponentRegistry& registry);

// Registers every component type of the game: the model layers (registerAllComponents of
// season/Components.h) and the four UI layers, widgets to screens. The window and the
// tests call this once on their World before the first scene is loaded; a new component
// type goes into its own layer's function, never here.
void registerGameComponents(pf::ComponentRegistry& registry);

} // namespace gd

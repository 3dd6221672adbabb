#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the hub layer's component types for layouts (the hub, its tabs, the menus and
// season screens, as they are built).
void registerHubComponents(pf::ComponentRegistry& registry);

} // namespace gd

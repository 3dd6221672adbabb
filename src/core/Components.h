#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the core layer's component types for layouts.
void registerCoreComponents(pf::ComponentRegistry& registry);

} // namespace gd

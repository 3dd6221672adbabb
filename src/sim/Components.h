#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the sim layer's component types for layouts.
void registerSimComponents(pf::ComponentRegistry& registry);

} // namespace gd

#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the recruiting layer's component types for layouts.
void registerRecruitingComponents(pf::ComponentRegistry& registry);

} // namespace gd

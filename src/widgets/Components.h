#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the widget layer's component types for layouts.
void registerWidgetComponents(pf::ComponentRegistry& registry);

} // namespace gd

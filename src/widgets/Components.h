#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the widget layer's component types for layouts: the page bar, paired scroll
// views, tooltip sliders, switches, fade holders, backgrounds, confetti, the team picker,
// and the widget and face showcase scenes.
void registerWidgetComponents(pf::ComponentRegistry& registry);

} // namespace gd

#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the league layer's component types for layouts.
void registerLeagueComponents(pf::ComponentRegistry& registry);

} // namespace gd

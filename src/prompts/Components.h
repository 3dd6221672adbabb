#pragma once

namespace pf {
class ComponentRegistry;
}

namespace gd {

// Registers the prompt layer's component types for layouts (the information cards and
// edit prompts, as they are built).
void registerPromptComponents(pf::ComponentRegistry& registry);

} // namespace gd

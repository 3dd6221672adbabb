#pragma once
// The platform's own component types for layouts: "Text", "Image", "Button".

#include "platform/ComponentRegistry.h"

namespace pf {

// Registers Text, Image and Button; World's constructor does this for its registry.
void registerControls(ComponentRegistry& registry);

} // namespace pf

#pragma once
// The platform's own component types for layouts: "Text", "Image",
// "RoundedImage", "GroupAlpha", "Button", "Dropdown", "InputField", "Slider",
// "Toggle", "ScrollView", "PageView", "ReorderList", "ColorPicker",
// "Animation" and "ParticleSystem". LAYOUTS.md lists their settings.

#include "platform/ComponentRegistry.h"

namespace pf {

// Registers every platform control; World's constructor does this for its registry.
void registerControls(ComponentRegistry& registry);

} // namespace pf

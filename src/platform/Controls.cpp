/*
 * Ties the names used in layouts to the C++ types that implement them. Each call stores a factory
 * that default-constructs its type, so a control listed here needs a default constructor. The
 * registry refuses names already taken, so calling this twice on one registry changes nothing and
 * logs a line for each name. The order here is the order names() reports.
 */
#include "platform/Controls.h"

#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Dropdown.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PageView.h"
#include "platform/ParticleSystem.h"
#include "platform/ReorderList.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace pf {

void registerControls(ComponentRegistry& registry)
{
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<RoundedImage>("RoundedImage");
    registry.add<GroupAlpha>("GroupAlpha");
    registry.add<Button>("Button");
    registry.add<Dropdown>("Dropdown");
    registry.add<InputField>("InputField");
    registry.add<Slider>("Slider");
    registry.add<Toggle>("Toggle");
    registry.add<ScrollView>("ScrollView");
    registry.add<PageView>("PageView");
    registry.add<ReorderList>("ReorderList");
    registry.add<ColorPicker>("ColorPicker");
    registry.add<Animation>("Animation");
    registry.add<ParticleSystem>("ParticleSystem");
}

} // namespace pf

#include "platform/Controls.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace pf {

void registerControls(ComponentRegistry& registry)
{
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
}

} // namespace pf

#include "widgets/Components.h"

#include "platform/ComponentRegistry.h"
#include "widgets/Background.h"
#include "widgets/Confetti.h"
#include "widgets/FaceShowcase.h"
#include "widgets/Pagination.h"
#include "widgets/ScrollRectPair.h"
#include "widgets/SliderTooltip.h"
#include "widgets/TeamPicker.h"
#include "widgets/ToggleController.h"
#include "widgets/UIFade.h"
#include "widgets/WidgetShowcase.h"

namespace gd {

void registerWidgetComponents(pf::ComponentRegistry& registry)
{
    registry.add<Pagination>("Pagination");
    registry.add<ScrollRectPair>("ScrollRectPair");
    registry.add<ScrollRectPairValues>("ScrollRectPairValues");
    registry.add<SliderTooltip>("SliderTooltip");
    registry.add<ToggleController>("ToggleController");
    registry.add<UIFade>("UIFade");
    registry.add<Background>("Background");
    registry.add<Confetti>("Confetti");
    registry.add<TeamPicker>("TeamPicker");
    registry.add<WidgetShowcase>("WidgetShowcase");
    registry.add<FaceShowcase>("FaceShowcase");
}

} // namespace gd

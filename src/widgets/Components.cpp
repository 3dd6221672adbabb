/*
 * Registers the widget classes with the component registry, each under the text name by which a
 * layout asks for it, as in [CoachStatsContainer pagination=../Pages]. A new widget needs its
 * header included above and its own line in the function.
 */
#include "widgets/Components.h"

#include "platform/ComponentRegistry.h"
#include "widgets/Background.h"
#include "widgets/CoachStatsContainer.h"
#include "widgets/Confetti.h"
#include "widgets/FaceShowcase.h"
#include "widgets/Pagination.h"
#include "widgets/PipelineStateContainer.h"
#include "widgets/PositionBreakdown.h"
#include "widgets/RecruitingStatsContainer.h"
#include "widgets/RosterUI.h"
#include "widgets/ScrollRectPair.h"
#include "widgets/SliderTooltip.h"
#include "widgets/StatsContainer.h"
#include "widgets/TableShowcase.h"
#include "widgets/TeamStatsContainer.h"
#include "widgets/TeamPicker.h"
#include "widgets/ToggleController.h"
#include "widgets/UIFade.h"
#include "widgets/WidgetShowcase.h"

namespace gd {

void registerWidgetComponents(pf::ComponentRegistry& registry)
{
    registry.add<Pagination>("Pagination");
    registry.add<ScrollRectPair>("ScrollRectPair");
    // This class has no include of its own name; it comes in through one of the headers above.
    registry.add<ScrollRectPairValues>("ScrollRectPairValues");
    registry.add<SliderTooltip>("SliderTooltip");
    registry.add<ToggleController>("ToggleController");
    registry.add<UIFade>("UIFade");
    registry.add<Background>("Background");
    registry.add<Confetti>("Confetti");
    registry.add<TeamPicker>("TeamPicker");
    registry.add<StatsContainer>("StatsContainer");
    registry.add<TeamStatsContainer>("TeamStatsContainer");
    // The name is a separate string, so renaming the class does not change it; if the string
    // changes, the layouts that use it must change too.
    registry.add<CoachStatsContainer>("CoachStatsContainer");
    registry.add<RecruitingStatsContainer>("RecruitingStatsContainer");
    registry.add<PipelineStateContainer>("PipelineStateContainer");
    registry.add<RosterUI>("RosterUI");
    registry.add<PositionBreakdown>("PositionBreakdown");
    registry.add<WidgetShowcase>("WidgetShowcase");
    registry.add<TableShowcase>("TableShowcase");
    registry.add<FaceShowcase>("FaceShowcase");
}

} // namespace gd

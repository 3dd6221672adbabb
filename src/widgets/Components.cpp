#include "widgets/Components.h"

#include "platform/ComponentRegistry.h"
#include "widgets/FaceShowcase.h"

namespace gd {

void registerWidgetComponents(pf::ComponentRegistry& registry)
{
    registry.add<FaceShowcase>("FaceShowcase");
}

} // namespace gd

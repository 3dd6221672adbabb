#include "prompts/Components.h"

#include "platform/ComponentRegistry.h"

namespace gd {

void registerPromptComponents(pf::ComponentRegistry& registry)
{
    (void)registry; // no prompt components yet
}

} // namespace gd

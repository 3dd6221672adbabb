#include "prompts/Components.h"

#include "platform/ComponentRegistry.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/GamePromptUI.h"
#include "prompts/PlayerPromptUI.h"
#include "prompts/PromptShowcase.h"
#include "prompts/TeamPromptUI.h"

namespace gd {

void registerPromptComponents(pf::ComponentRegistry& registry)
{
    registry.add<GamePromptUI>("GamePromptUI");
    registry.add<PlayerPromptUI>("PlayerPromptUI");
    registry.add<TeamPromptUI>("TeamPromptUI");
    registry.add<CoachPromptUI>("CoachPromptUI");
    registry.add<PromptShowcase>("PromptShowcase");
}

} // namespace gd

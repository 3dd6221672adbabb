/*
 * Binds each prompt component class to a string name in the registry, all in one call, so that
 * layouts can create the components by name.
 */
#include "prompts/Components.h"

#include "platform/ComponentRegistry.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/EditCoachPrompt.h"
#include "prompts/EditPlayerPrompt.h"
#include "prompts/EditTeamPrompt.h"
#include "prompts/FilterPrompt.h"
#include "prompts/GamePromptUI.h"
#include "prompts/PipelinePrompt.h"
#include "prompts/PlayerPromptUI.h"
#include "prompts/PromptShowcase.h"
#include "prompts/RecruitPrompt.h"
#include "prompts/TeamPromptUI.h"

namespace gd {

void registerPromptComponents(pf::ComponentRegistry& registry)
{
    // The string is the key layouts use and the template argument is the class built for it.
    // Renaming a class leaves layouts working only while its string stays the same.
    registry.add<GamePromptUI>("GamePromptUI");
    registry.add<PlayerPromptUI>("PlayerPromptUI");
    registry.add<TeamPromptUI>("TeamPromptUI");
    registry.add<CoachPromptUI>("CoachPromptUI");
    registry.add<PromptShowcase>("PromptShowcase");
    registry.add<EditPlayerPrompt>("EditPlayerPrompt");
    registry.add<EditCoachPrompt>("EditCoachPrompt");
    registry.add<EditTeamPrompt>("EditTeamPrompt");
    registry.add<RecruitPrompt>("RecruitPrompt");
    registry.add<FilterPrompt>("FilterPrompt");
    registry.add<PipelinePrompt>("PipelinePrompt");
}

} // namespace gd

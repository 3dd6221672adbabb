/*
 * Finds the registered panel and passes a team to its table, repeating the set-up on each update.
 */
#include "prompts/PipelinePrompt.h"
#include "prompts/PromptOf.h"

#include "platform/Node.h"
#include "widgets/PipelineStateContainer.h"

namespace gd {

PipelinePrompt* PipelinePrompt::of(Helper& screen)
{
    return promptOf<PipelinePrompt>(screen, "Pipeline");
}

void PipelinePrompt::setUp()
{
    init();
    initiated = true;
}

PipelineStateContainer* PipelinePrompt::statsContainer() const
{
    return node().findComponent<PipelineStateContainer>("Content/StatsContainer");
}

void PipelinePrompt::update(const Team* shown)
{
    // Unlike InfoCard::setUp this has no guard, so init runs again here.
    setUp();
    if (PipelineStateContainer* table = statsContainer())
        table->update(shown);
}

} // namespace gd

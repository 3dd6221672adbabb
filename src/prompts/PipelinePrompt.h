#pragma once
// The pipeline prompt "Pipeline": the recruiting-pipeline table by state for one team
// (widgets/PipelineStateContainer.h) in a prompt; the scouting screen opens it for the
// user's team, its cancel closes it.
//
// 1. The layout part: Prompts active=false include=RecruitPrompt|FilterPrompt|PipelinePrompt
//    (assets/layouts/PipelinePrompt.layout: "Content" > "StatsContainer" holds the table).
// 2. Registration: addPrompt("Pipeline", {}, [this] { closePrompts(); });
// 3. Opening: openPrompt("Pipeline", ""); if (auto* p = PipelinePrompt::of(*this))
//    p->update(gameManager->gameInfo->team());
//
// Main thread.

#include "core/Helper.h"

namespace gd {

class Helper;
class PipelineStateContainer;
class Team;

class PipelinePrompt : public Helper {
public:
    // Set-up done.
    bool initiated = false;

    // The component of `screen`'s registered "Pipeline" panel, or nullptr.
    static PipelinePrompt* of(Helper& screen);

    // Set-up, then the table filled afresh for the team (sorted by state, page 1).
    void update(const Team* shown);
    // The table ("Content" > "StatsContainer"), or nullptr.
    PipelineStateContainer* statsContainer() const;

protected:
    void start() override { setUp(); }

private:
    void setUp();
};

} // namespace gd

#pragma once
// The team screens on the seeded dynasty (seed 1, the first league team): a screen opened
// with its first-visit help closed, as the user reads it, and the prompts it opens.

#include "hub/HubScreens.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Team.h"

#include <string>

namespace gd::test {

template <class Component>
class TeamScreenTest : public ScreenTest<Component> {
protected:
    using ScreenTest<Component>::ScreenTest;
    using ScreenTest<Component>::game;

    // The dynasty at `week`, the screen opened and its first-visit help closed.
    void start(int week)
    {
        load(week);
        show();
    }
    // The dynasty at `week`, to be changed before the screen opens.
    void load(int week) { ASSERT_TRUE(loadSeededDynasty(game, SeededDynasty::at(1, week))); }
    // The screen opened afresh on the league as it is, its first-visit help closed.
    void show()
    {
        this->reopen();
        if (promptShown("Help")) {
            ASSERT_TRUE(game.driver.click(promptsPath + "HelpPrompt/Footer/AcceptButton"));
        }
        ASSERT_FALSE(promptShown("Help"));
    }
    Team& team() { return *this->gm().gameInfo->team(); }
    bool touched() { return this->gm().gameInfo->touched; }
    pf::Node* prompt(const std::string& name) { return game.world.find(promptsPath + name + "Prompt"); }
    bool promptShown(const std::string& name)
    {
        const pf::Node* panel = prompt(name);
        return panel && panel->activeInHierarchy();
    }
    std::string promptButton(const std::string& name, const std::string& button)
    {
        return promptsPath + name + "Prompt/Footer/" + button;
    }
};

} // namespace gd::test

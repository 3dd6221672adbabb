#pragma once
// The offseason task screens on the seeded dynasty (seed 1, the first league team): a
// fixture per screen (hub/HubScreens.h's ScreenTest) with the lists' rows, the prompts and
// a save written and read back.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "hub/HubScreens.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "season/HeadlessGame.h"
#include "season/Startup.h"

#include <string>
#include <vector>

namespace gd::test {

template <class Component>
class OffseasonScreenTest : public ScreenTest<Component> {
protected:
    using ScreenTest<Component>::ScreenTest;
    using ScreenTest<Component>::game;
    using ScreenTest<Component>::screen;
    using ScreenTest<Component>::component;

    // Opens the screen at `week` with the first-visit help closed.
    void openAt(int week)
    {
        this->open(week);
        component->closePrompts();
    }
    // The rows of the list `list` ("Players").
    pf::Node& rows(const std::string& list = "Players") { return *screen->find(list + "/Scroll View/Viewport/Content"); }
    // One text of every row, in order.
    std::vector<std::string> rowTexts(const std::string& child, const std::string& list = "Players")
    {
        std::vector<std::string> out;
        pf::Node& content = rows(list);
        for (int i = 0; i < content.childCount(); ++i)
            out.push_back(textAt(*content.childAt(i), child));
        return out;
    }
    // The row of the player called `name`, or nullptr.
    pf::Node* rowOf(const std::string& name, const std::string& list = "Players")
    {
        pf::Node& content = rows(list);
        for (int i = 0; i < content.childCount(); ++i)
            if (textAt(*content.childAt(i), "Name") == name)
                return content.childAt(i);
        return nullptr;
    }
    std::vector<std::string> names(const std::vector<std::string>& playerIDs)
    {
        std::vector<std::string> out;
        for (const std::string& uid : playerIDs)
            out.push_back(this->gm().playerManager->getPlayer(uid)->getName());
        return out;
    }
    // A prompt panel of the screen.
    pf::Node& prompt(const std::string& name) { return *component->getPrompt(name); }
    bool promptShown(const std::string& name)
    {
        const pf::Node* panel = component->getPrompt(name);
        return panel && panel->activeInHierarchy();
    }
    bool clickPrompt(const std::string& name, const std::string& button)
    {
        return game.driver.click(promptsPath + name + "Prompt/Footer/" + button);
    }
    Team& userTeam() { return *this->gm().gameInfo->team(); }
    bool touched() { return this->gm().gameInfo->touched; }

    // Writes the dynasty's save and loads it again, as the save and load screens do.
    bool saveAndReload(int week)
    {
        GameManager& gm = this->gm();
        const JobRunner run = [this](std::function<bool()> body) {
            return runHeadlessJob(this->gm(), game.driver, std::move(body));
        };
        return run([&gm] { return gm.saveManager->saveFile(); }) &&
               loadSaveWithStartupData(gm, SeededDynasty::at(1, week).saveName, run);
    }
};

} // namespace gd::test

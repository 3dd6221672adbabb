#pragma once
// The menus, the saves screens and the new-dynasty screen on the shipped layouts, for the
// menu tests: saves made from the seed-1 dynasty with the times the tests give them, then
// the default league back in memory, as the menus always have it.

#include "core/DefaultManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "core/ScreenManager.h"
#include "core/ThreadManager.h"
#include "core/TimeManager.h"
#include "hub/MenuSupport.h"
#include "league/Team.h"
#include "season/Startup.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gd::test {

inline const std::string overlayPrompts = "Overlay/Prompts/Prompts/";

class MenuGame {
public:
    explicit MenuGame(TestGame::Scenes scenes = TestGame::Scenes::WithSceneStandIns) : game(scenes) {}

    TestGame game;

    GameManager& gm() { return game.gm(); }
    pf::HeadlessDriver& driver() { return game.driver; }
    std::filesystem::path dataPath() { return game.gm().saveManager->dataPath; }

    // One save to make: its name, whether it is the autosave of that name, and its time.
    struct SaveSpec {
        std::string name;
        bool autoSave = false;
        std::int64_t timestamp = 1'600'000'000;
    };
    // Loads the seed-1 dynasty at `week` without leaving its save folder behind.
    bool loadDynasty(int week)
    {
        if (!loadSeededDynasty(game, SeededDynasty::at(1, week)))
            return false;
        std::filesystem::remove_all(dataPath() / "SAVE_SeededDynasty");
        return true;
    }

    // Writes the seed-1 dynasty (week 0) as each save, then rebuilds the default league.
    // The data directory then holds these saves only.
    bool makeSaves(const std::vector<SaveSpec>& saves)
    {
        if (!loadDynasty(0))
            return false;
        for (const SaveSpec& save : saves) {
            const TimeManager::FixedEpoch at(save.timestamp);
            gm().gameInfo->saveName = save.name;
            const bool written = save.autoSave ? gm().saveManager->autoSave() : gm().saveManager->saveFile();
            if (!written) {
                ADD_FAILURE() << "the save " << save.name << " was not written";
                return false;
            }
        }
        return restoreDefaultLeague(gm());
    }

    // The states, names and default league as start-up loads them, on this thread.
    bool loadDefaults()
    {
        return loadDefaultLeague(gm(), [](std::function<bool()> body) { return body(); });
    }

    // Opens a screen through the navigator (two frames) and runs one more for its layout.
    bool visit(const std::string& screen)
    {
        const bool shown = game.visit(screen);
        driver().runFrames(1);
        return shown;
    }
    // Runs frames until no job is left.
    bool finishJobs() { return gm().threadManager->runUntilIdle(driver(), std::chrono::minutes(5)); }

    pf::Node* find(const std::string& path) const
    {
        const std::size_t slash = path.find('/');
        pf::Node* root = game.world.find(path.substr(0, slash));
        return root && slash != std::string::npos ? root->find(path.substr(slash + 1)) : root;
    }
    std::string text(const std::string& path) const
    {
        pf::Node* node = find(path);
        auto* label = node ? node->getComponent<pf::Text>() : nullptr;
        return label ? label->text() : "";
    }
    bool shown(const std::string& path) const
    {
        pf::Node* node = find(path);
        return node && node->activeInHierarchy();
    }
    bool interactable(const std::string& path) const
    {
        pf::Node* node = find(path);
        auto* button = node ? node->getComponent<pf::Button>() : nullptr;
        return button && button->interactable();
    }
    // The open prompt's panel name ("" none) and its message.
    std::string openPrompt() const
    {
        pf::Node* prompts = find("Overlay/Prompts/Prompts");
        for (int i = 0; prompts && i < prompts->childCount(); ++i)
            if (prompts->childAt(i)->activeInHierarchy()) {
                const std::string name = prompts->childAt(i)->name();
                return name.substr(0, name.size() - 6); // "...Prompt"
            }
        return "";
    }
    std::string promptMessage(const std::string& prompt) const
    {
        return text(overlayPrompts + prompt + "Prompt/Content/Message");
    }
    bool accept(const std::string& prompt) { return driver().click(overlayPrompts + prompt + "Prompt/Footer/AcceptButton"); }
    bool cancel(const std::string& prompt) { return driver().click(overlayPrompts + prompt + "Prompt/Footer/CancelButton"); }

    // The names of the children of a node (the rows of a list).
    std::vector<std::string> children(const std::string& path) const
    {
        std::vector<std::string> names;
        if (pf::Node* node = find(path))
            for (int i = 0; i < node->childCount(); ++i)
                names.push_back(node->childAt(i)->name());
        return names;
    }
    bool folderExists(const std::string& folder) { return std::filesystem::is_directory(dataPath() / folder); }
};

} // namespace gd::test

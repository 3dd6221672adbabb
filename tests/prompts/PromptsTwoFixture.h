#pragma once
// The edit and recruiting prompts on a seeded default-league dynasty (seed 1, the first
// league team), in the prompt showcase, which registers them as their screens do. Each test
// loads its own copy of the dynasty, since the prompts write to it.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/OverlayUI.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "prompts/PromptShowcase.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gd::test {

class PromptsOnDynasty : public testing::Test {
protected:
    // The dynasty's week; a suite that needs another overrides it.
    virtual SeededDynasty dynasty() const { return SeededDynasty::at(1, 0); }

    void SetUp() override
    {
        game = std::make_unique<TestGame>();
        ASSERT_TRUE(loadSeededDynasty(*game, dynasty()));
        ASSERT_TRUE(game->visit("PromptShowcase"));
        pf::Node* canvas = game->world.find("Canvas");
        showcase = canvas ? canvas->getComponent<PromptShowcase>() : nullptr;
        ASSERT_NE(showcase, nullptr);
        ASSERT_NE(gm().gameInfo->team(), nullptr);
    }

    GameManager& gm() { return game->gm(); }
    Team& userTeam() { return *gm().gameInfo->team(); }
    pf::HeadlessDriver& driver() { return game->driver; }

    // The path of a node of a prompt's panel, as the driver finds it ("Edit", "Content/X").
    static std::string at(const std::string& prompt, const std::string& path)
    {
        return "Overlay/Prompts/Prompts/" + prompt + "Prompt/" + path;
    }
    pf::Node& panel(const std::string& prompt) { return *showcase->getPrompt(prompt); }
    // The text at `path` below a prompt's panel ("" and a failure when there is none).
    std::string text(const std::string& prompt, const std::string& path)
    {
        auto* t = panel(prompt).findComponent<pf::Text>(path);
        if (!t) {
            ADD_FAILURE() << prompt << " has no text at " << path;
            return "";
        }
        return t->text();
    }
    // Whether the node at `path` below the panel is shown (itself; its parents aside).
    bool shown(const std::string& prompt, const std::string& path)
    {
        pf::Node* node = panel(prompt).find(path);
        if (!node)
            ADD_FAILURE() << prompt << " has no node " << path;
        return node && node->activeSelf();
    }
    bool click(const std::string& prompt, const std::string& path) { return driver().click(at(prompt, path)); }
    // Saves the dynasty and loads it back, as the save and load screens do.
    bool saveAndReload();

    std::unique_ptr<TestGame> game;
    PromptShowcase* showcase = nullptr;
};

} // namespace gd::test

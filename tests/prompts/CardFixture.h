#pragma once
// The information cards on the seed-1 dynasty played through the national championship
// (week 17), in the card showcase (assets/layouts/PromptShowcase.layout), which registers
// and links the four cards as every league screen does. The dynasty is loaded once per
// suite: tests read it, and the few that change a record for a case put it back with
// Restore before they end.

#include "core/GameManager.h"
#include "core/OverlayUI.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "prompts/PromptShowcase.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace gd::test {

// Puts a value back when the case ends, however it ends.
template <class T>
class Restore {
public:
    explicit Restore(T& value) : value_(value), saved_(value) {}
    ~Restore() { value_ = std::move(saved_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& value_;
    T saved_;
};

class CardsOnDynasty : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (shared.load(SeededDynasty::at(1, 17)) && !shared.game().visit("PromptShowcase"))
            ADD_FAILURE() << "the card showcase does not open";
    }
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(shared.loaded());
        pf::Node* canvas = shared.game().world.find("Canvas");
        showcase = canvas ? canvas->getComponent<PromptShowcase>() : nullptr;
        ASSERT_NE(showcase, nullptr);
        showcase->closePrompts();
    }

    TestGame& game() { return shared.game(); }
    GameManager& gm() { return shared.game().gm(); }
    CardLinks& cards() { return showcase->cards; }

    // The panel of a registered card ("GameInfo" gives "GameInfoPrompt").
    pf::Node& panel(const std::string& prompt) { return *showcase->getPrompt(prompt); }
    // The node at `path` below a card's panel, active or not.
    pf::Node* at(const std::string& prompt, const std::string& path) { return panel(prompt).find(path); }
    // The text at `path` below a card's panel ("" and a failure when there is none).
    std::string text(const std::string& prompt, const std::string& path)
    {
        auto* t = panel(prompt).findComponent<pf::Text>(path);
        if (!t) {
            ADD_FAILURE() << prompt << " has no text at " << path;
            return "";
        }
        return t->text();
    }
    // Clicks the button at `path` below a card's panel as a player does.
    bool click(const std::string& prompt, const std::string& path)
    {
        return game().driver.click("Overlay/Prompts/Prompts/" + prompt + "Prompt/" + path);
    }
    // Whether the blur is on.
    bool dimmed() { return gm().overlayUI->blur->activeSelf(); }
    // How many card panels are shown.
    int shownCards()
    {
        int shown = 0;
        for (const char* name : CardLinks::cardNames)
            shown += panel(name).activeSelf();
        return shown;
    }

    static inline SharedDynasty shared;
    PromptShowcase* showcase = nullptr;
};

} // namespace gd::test

#pragma once
// The widget showcase scene (assets/layouts/WidgetShowcase.layout) on the seed-1 dynasty
// at week 3, the shipped home of the page bar, the picker, the switch, the tooltip slider
// and the confetti, for the widget tests that drive them as a player does.

#include "platform/Node.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"
#include "widgets/WidgetShowcase.h"

#include <gtest/gtest.h>

#include <string>

namespace gd::test {

class ShowcaseTest : public testing::Test {
protected:
    TestGame game;
    WidgetShowcase* showcase = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(loadSeededDynasty(game, SeededDynasty::at(1, 3)));
        ASSERT_TRUE(game.visit("WidgetShowcase"));
        pf::Node* canvas = game.world.find("Canvas");
        ASSERT_NE(canvas, nullptr);
        showcase = canvas->getComponent<WidgetShowcase>();
        ASSERT_NE(showcase, nullptr);
    }

    // The node at `path` below the showcase's "Canvas" (active or not), or nullptr.
    pf::Node* at(const std::string& path) const { return game.world.find("Canvas")->find(path); }
    // Its component T, or nullptr.
    template <class T>
    T* component(const std::string& path) const
    {
        pf::Node* node = at(path);
        return node ? node->getComponent<T>() : nullptr;
    }
};

} // namespace gd::test

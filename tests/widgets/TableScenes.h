#pragma once
// The tables, the roster lists and the position breakdown in their shipped test scenes
// (widgets/TableShowcase.h) on the seed-1 dynasty at week 9, as a player sees them: rows
// read back from the drawn cells, header taps and page turns through the controls.

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "support/SeededDynasty.h"
#include "support/TestGame.h"
#include "widgets/StatsTable.h"

#include <gtest/gtest.h>

#include <string>

namespace gd::test {

// The text of the "Stat" of the row's child `k` ("" when it has none).
inline std::string statText(const pf::Node& row, int k)
{
    const pf::Node* cell = row.childAt(k);
    const auto* text = cell ? cell->findComponent<pf::Text>("Stat") : nullptr;
    return text ? text->text() : "";
}

// The text of the node at `path` below `from` ("" when there is none).
inline std::string textAt(const pf::Node& from, const std::string& path)
{
    const auto* text = from.findComponent<pf::Text>(path);
    return text ? text->text() : "";
}

// The colour of the node's image.
inline pf::Color imageColor(const pf::Node& node)
{
    const auto* image = node.getComponent<pf::Image>();
    return image ? image->color() : pf::Color{};
}

// Taps header button `k` of a table, as the player does.
inline bool tapHeader(StatsTable& table, int k)
{
    pf::Node* buttons = table.headerButtons();
    pf::Node* button = buttons ? buttons->childAt(k) : nullptr;
    auto* tap = button ? button->getComponent<pf::Button>() : nullptr;
    return tap && tap->click();
}

// A scene of one widget, opened afresh on a game holding a dynasty.
class WidgetScene {
public:
    explicit WidgetScene(TestGame& game) : game_(game) {}

    // Loads `scene` anew (also when it is the current one) and starts it.
    bool open(const std::string& scene)
    {
        if (!game_.world.loadScene(scene))
            return false;
        game_.driver.runFrames(2);
        return at("") != nullptr;
    }
    // The node at `path` below the scene's "Canvas" ("" the canvas), or nullptr.
    pf::Node* at(const std::string& path) const
    {
        pf::Node* canvas = game_.world.find("Canvas");
        return !canvas || path.empty() ? canvas : canvas->find(path);
    }
    template <class T>
    T* component(const std::string& path) const
    {
        pf::Node* node = at(path);
        return node ? node->getComponent<T>() : nullptr;
    }

private:
    TestGame& game_;
};

// Suites on the dynasty at week 9 that only read it: one load per suite.
class DynastyAtWeek9 : public testing::Test {
protected:
    static void SetUpTestSuite() { shared.load(SeededDynasty::at(1, 9)); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline SharedDynasty shared;

    void SetUp() override { ASSERT_TRUE(shared.loaded()); }
    TestGame& game() { return shared.game(); }
    GameManager& gm() { return shared.game().gm(); }
};

// Puts the "Light" variant back when a test that switched themes ends, however it ends.
class LightThemeAfter {
public:
    explicit LightThemeAfter(pf::World& world) : world_(world) {}
    ~LightThemeAfter() { world_.themes().activate("Theme", "Light"); }
    LightThemeAfter(const LightThemeAfter&) = delete;
    LightThemeAfter& operator=(const LightThemeAfter&) = delete;

private:
    pf::World& world_;
};

} // namespace gd::test

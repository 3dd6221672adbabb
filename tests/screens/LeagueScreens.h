#pragma once
// The league and statistics screens on a seeded dynasty (seed 1, the first league team):
// a suite shares one loaded dynasty of one week and opens its screen afresh in each test;
// a test that changes the league restores it or loads its own copy (hub/HubScreens.h
// ScreenTest).

#include "hub/HubScreens.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Conference.h"
#include "league/Record.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gd::test {

template <class Component, int Week = 9>
class OnSharedDynasty : public testing::Test {
protected:
    static void SetUpTestSuite() { shared_.load(SeededDynasty::at(1, Week)); }
    static void TearDownTestSuite() { shared_.reset(); }

    // Opens `scene` afresh on the league as it is now; its screen is the node
    // "Canvas/<node>" ("" for the scene's name).
    void open(const std::string& scene, const std::string& node = "")
    {
        ASSERT_TRUE(shared_.loaded());
        sceneName = node.empty() ? scene : node;
        ASSERT_TRUE(openScreen(game(), scene));
        screen = screenNode(game(), sceneName);
        ASSERT_NE(screen, nullptr);
        component = screen->template getComponent<Component>();
        ASSERT_NE(component, nullptr);
    }
    TestGame& game() { return shared_.game(); }
    GameManager& gm() { return shared_.game().gm(); }
    Team& userTeam() { return *gm().gameInfo->team(); }
    Team* team(const std::string& uid) { return gm().teamManager->getTeamByID(uid); }
    // The driver's path of a control below the screen's node.
    std::string pathOf(const std::string& below) const { return "Canvas/" + sceneName + "/" + below; }
    pf::Dropdown& dropdown(const std::string& path) { return *screen->findComponent<pf::Dropdown>(path); }
    // Chooses the entry `option` of the dropdown at `path` as the player does.
    bool choose(const std::string& path, const std::string& option)
    {
        const std::vector<std::string>& options = dropdown(path).options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i] == option)
                return game().driver.choose(pathOf(path), static_cast<int>(i));
        ADD_FAILURE() << "no entry " << option << " at " << path;
        return false;
    }

    std::string sceneName;
    pf::Node* screen = nullptr;
    Component* component = nullptr;

    static inline SharedDynasty shared_;
};

// The rows of a pooled list's content.
inline std::vector<pf::Node*> rowsOf(pf::Node& content)
{
    std::vector<pf::Node*> rows;
    for (int i = 0; i < content.childCount(); ++i)
        rows.push_back(content.childAt(i));
    return rows;
}

// Whether record `a` of a team ranked `rankA` may stand right above record `b` in the
// lists' record order: teams with games first, then the win fraction in single precision,
// more wins, fewer losses, the better rank (ranks are unique, so this is strict).
inline bool recordFirst(const Record& a, int rankA, const Record& b, int rankB)
{
    const int ga = a.wins + a.losses;
    const int gb = b.wins + b.losses;
    if (ga == 0 || gb == 0)
        return gb == 0 && (ga > 0 || rankA < rankB);
    const float fa = static_cast<float>(a.wins) / static_cast<float>(ga);
    const float fb = static_cast<float>(b.wins) / static_cast<float>(gb);
    if (fa != fb)
        return fa > fb;
    if (a.wins != b.wins)
        return a.wins > b.wins;
    if (a.losses != b.losses)
        return a.losses < b.losses;
    return rankA < rankB;
}

inline pf::Color colorAt(const pf::Node& from, const std::string& path)
{
    const auto* image = from.findComponent<pf::Image>(path);
    return image ? image->ownColor() : pf::Color{};
}

} // namespace gd::test

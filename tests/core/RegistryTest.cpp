/*
 * Checks that the game's managers are found at start-up, that an absent one is reported by name,
 * and that the default copies can be cleared repeatedly. Two tests take a ready game from a
 * fixture and reach the managers through its GameManager. The third assembles a small world by
 * hand: it registers the components, builds a layout text, ticks once and only then asks whether
 * start-up succeeded.
 */
#include "core/GameManager.h"
#include "core/AvatarManager.h"
#include "core/DefaultManager.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "season/Components.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gd {
namespace {

TEST(Registry, StartUpFindsEveryManagerAndTheDataDirectory)
{
    test::TestGame game;
    GameManager& gm = game.gm();
    ASSERT_TRUE(gm.ready());
    // The managers have unrelated types, so their addresses are gathered as plain pointers for one
    // loop. EXPECT_NE lets the loop go on after a null.
    const void* all[] = {gm.teamManager,      gm.playerManager,   gm.conferenceManager, gm.injuryManager,
                         gm.stateManager,     gm.nameManager,     gm.matchupManager,    gm.bowlManager,
                         gm.rivalryManager,   gm.statManager,     gm.gameInfo,          gm.awardManager,
                         gm.playbookManager,  gm.coachManager,    gm.avatarManager,     gm.recruitingManager,
                         gm.offseasonManager, gm.settingsManager, gm.screenManager,     gm.overlayUI,
                         gm.saveManager,      gm.fileManager,     gm.defaultManager,    gm.threadManager};
    for (const void* manager : all)
        EXPECT_NE(manager, nullptr);
    EXPECT_EQ(gm.fileManager->dataPath(), pf::dataDirectory());
    EXPECT_GT(gm.avatarManager->skinTones().size(), 0u);
}

TEST(Registry, AMissingManagerChildFailsStartUpNamingIt)
{
    pf::World world;
    registerAllComponents(world.registry());
    const std::string layout = "GameManager [GameManager]\n"
                               "  TeamManager [TeamManager]\n"
                               "Overlay [OverlayUI]\n"
                               "  Blur [Image]\n"
                               "  Prompts\n";
    // Capturing starts before the layout is built, so a message from either the build or the tick
    // is caught.
    pf::LogCapture log;
    ASSERT_TRUE(world.buildLayoutText(layout, "Broken.layout", nullptr));
    world.tick();
    GameManager* gm = world.find("GameManager")->getComponent<GameManager>();
    EXPECT_FALSE(gm->ready());
    EXPECT_TRUE(log.contains("the child \"PlayerManager\" is missing"));
}

TEST(Registry, ClearingTheDefaultCopiesTwiceIsHarmless)
{
    test::TestGame game;
    DefaultManager& defaults = *game.gm().defaultManager;
    std::optional<std::string>* copies[] = {
        &defaults.defaultNamesB,   &defaults.defaultStatesB,  &defaults.defaultTeamsB,
        &defaults.defaultConferencesB, &defaults.defaultCoachesB, &defaults.defaultPlayersB,
        &defaults.defaultRivalriesB, &defaults.defaultBowlsB};
    for (auto* copy : copies)
        *copy = "ALA,Alabama,Crimson Tide\n";
    // Every copy holds text at this point, so the first call has something to clear and the second
    // meets optionals that are already empty.
    defaults.clearDefaults();
    defaults.clearDefaults();
    for (auto* copy : copies)
        EXPECT_FALSE(copy->has_value());
}

} // namespace
} // namespace gd

#include "support/TestGame.h"

#include "platform/Node.h"
#include "season/Components.h"

#include <gtest/gtest.h>

namespace gd::test {

TestGame::TestGame()
{
    registerAllComponents(world.registry());
    EXPECT_TRUE(world.loadScene("Initial"));
    driver.runFrames(2); // the scene is attached at the end of the first frame, started in the second
    pf::Node* registry = world.find("GameManager");
    gm_ = registry ? registry->getComponent<GameManager>() : nullptr;
    if (!gm_ || !gm_->ready()) {
        ADD_FAILURE() << "the registry did not start";
        static GameManager* none = nullptr;
        gm_ = gm_ ? gm_ : none;
    }
}

} // namespace gd::test

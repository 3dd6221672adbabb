#include "core/Helper.h"

#include "core/GameManager.h"
#include "platform/DataDirectory.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace gd {

void Helper::init()
{
    if (initiated2)
        return;
    initiated2 = true;
    if (pf::Node* registry = world().find("GameManager"))
        gameManager = registry->getComponent<GameManager>();
    dataPath = (gameManager && gameManager->fileManager) ? gameManager->fileManager->dataPath().string()
                                                         : pf::dataDirectory().string();
}

} // namespace gd

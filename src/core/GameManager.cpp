/*
 * Fills the registry at start-up by walking a fixed list of child nodes and letting the components
 * on them file themselves. The overlay comes from the scene instead of a child, and the
 * FileManager is created here from the data directory. Problems go through fail(), which logs and
 * lowers ready_ without stopping, so one run reports everything that is missing. A final pass
 * checks that the children found also filled their slots.
 */
#include "core/GameManager.h"

#include "core/OverlayUI.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

#include <string>
#include <utility>

namespace gd {

void GameManager::declareFields(pf::FieldList& fields)
{
    fields.add("version", version);
}

// Does not end start-up: callers that cannot go on must return themselves, as bindChild does.
void GameManager::fail(std::string_view message)
{
    pf::log(std::string("GameManager: ") + std::string(message));
    ready_ = false;
}

void GameManager::bindChild(std::string_view name)
{
    pf::Node* child = node().child(name);
    if (!child) {
        fail("the child \"" + std::string(name) + "\" is missing");
        return;
    }
    // Binds each entry on the child, so a node may carry several; a child with none passes
    // silently here and is caught by the slot check in start().
    for (RegistryEntry* entry : child->getComponents<RegistryEntry>())
        entry->bind(*this);
}

void GameManager::start()
{
    world().keepAcrossScenes(node());
    // Set before the lookups because fail() can only lower it; setting it afterwards would wipe
    // out earlier failures.
    ready_ = true;

    // The order of the lookups is the registry's contract; a missing child is named.
    for (std::string_view name :
         {"TeamManager", "PlayerManager", "ConferenceManager", "InjuryManager", "StateManager",
          "NameManager", "MatchupManager", "BowlManager", "RivalryManager", "StatManager", "GameInfo",
          "AwardManager", "PlaybookManager", "CoachManager", "AvatarManager", "RecruitingManager",
          "OffseasonManager", "SettingsManager", "ScreenManager"})
        bindChild(name);

    if (pf::Node* overlay = world().find("Overlay"))
        overlayUI = overlay->getComponent<OverlayUI>();
    if (!overlayUI)
        fail("no object \"Overlay\" with an OverlayUI");

    // Bound before the FileManager is created, so a bind() up to this point still sees a null
    // fileManager.
    bindChild("SaveManager");

    const std::filesystem::path data = pf::dataDirectory();
    if (data.empty()) {
        fail("no usable data directory");
    } else {
        ownedFileManager_ = std::make_unique<FileManager>(data);
        fileManager = ownedFileManager_.get();
    }

    bindChild("DefaultManager");
    bindChild("ThreadManager");

    // The flags are computed when the table is built, so it has to come after the last bindChild
    // call.
    const std::pair<const char*, bool> slots[] = {
        {"TeamManager", teamManager != nullptr},
        {"PlayerManager", playerManager != nullptr},
        {"ConferenceManager", conferenceManager != nullptr},
        {"InjuryManager", injuryManager != nullptr},
        {"StateManager", stateManager != nullptr},
        {"NameManager", nameManager != nullptr},
        {"MatchupManager", matchupManager != nullptr},
        {"BowlManager", bowlManager != nullptr},
        {"RivalryManager", rivalryManager != nullptr},
        {"StatManager", statManager != nullptr},
        {"GameInfo", gameInfo != nullptr},
        {"AwardManager", awardManager != nullptr},
        {"PlaybookManager", playbookManager != nullptr},
        {"CoachManager", coachManager != nullptr},
        {"AvatarManager", avatarManager != nullptr},
        {"RecruitingManager", recruitingManager != nullptr},
        {"OffseasonManager", offseasonManager != nullptr},
        {"SettingsManager", settingsManager != nullptr},
        {"ScreenManager", screenManager != nullptr},
        {"SaveManager", saveManager != nullptr},
        {"DefaultManager", defaultManager != nullptr},
        {"ThreadManager", threadManager != nullptr},
    };
    // A child that does not exist was already logged by bindChild; testing for it here avoids a
    // second message.
    for (const auto& [name, found] : slots)
        if (!found && node().child(name))
            fail("the child \"" + std::string(name) + "\" carries no " + name);
}

} // namespace gd

#include "core/ScreenManager.h"

#include "core/DefaultManager.h"
#include "core/HubScreen.h"
#include "core/OverlayUI.h"
#include "core/Prompt.h"
#include "core/SaveManager.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace gd {
namespace {

constexpr const char* hubScreen = "MainGameScreen";
constexpr const char* mainMenu = "MainMenuScreen";
constexpr const char* firstScreen = "Initial";

} // namespace

void ScreenManager::start()
{
    Helper::start();
    dropHub();
    // Normally already kept as a child of the registry.
    if (!node().persistent())
        world().keepAcrossScenes(node());
    history = DropOutStack<History>(100);
    currentScreen = firstScreen;
    if (sceneListener_ == 0)
        sceneListener_ =
            world().addSceneChangedListener([this](const std::string&, const std::string&) { sceneChanged(); });
    sceneChanged();
    tabValue = 0;
}

void ScreenManager::onDestroy()
{
    if (sceneListener_ != 0)
        world().removeSceneChangedListener(sceneListener_);
    sceneListener_ = 0;
    dropHub();
}

void ScreenManager::update()
{
    SaveManager* saves = gameManager ? gameManager->saveManager : nullptr;
    const bool busy = saves && (saves->loading.load() || saves->saving.load());
    if (world().input().backReleased() && !busy)
        back();

    if (!mgs)
        dropHub(); // the hub was destroyed: jobs drop their texts from now on
    if (!mgs && currentScreen == hubScreen) {
        pf::Node* hubNode = world().find(hubScreen);
        if (HubScreen* hub = hubNode ? hubNode->getComponent<HubScreen>() : nullptr) {
            mgs = hub;
            std::lock_guard lock(hubWaitStatusMutex_);
            hubWaitStatus_ = hub->waitStatus;
        }
    }
}

bool ScreenManager::loadScene(const std::string& name)
{
    if (name == currentScreen)
        return false;
    // Asked first so that a screen whose layout does not load changes nothing.
    if (!world().loadScene(name))
        return false;
    tabValue = -1;
    if (currentScreen == hubScreen) {
        pf::Node* hubNode = world().find(std::string("Canvas/") + hubScreen);
        HubScreen* hub = hubNode ? hubNode->getComponent<HubScreen>() : nullptr;
        if (History* own = history.top(); own && hub)
            own->value = hub->currentTab;
    }
    if (name == hubScreen) {
        history.Clear();
    } else if (name == mainMenu) {
        if (currentScreen == hubScreen && gameManager && gameManager->defaultManager && gameManager->saveManager) {
            // The menu shows the default league again; the result is not looked at.
            gameManager->defaultManager->initializeDefaults();
            gameManager->saveManager->loadDefaults();
            gameManager->defaultManager->clearDefaults();
        }
        history.Clear();
    }
    updateHistory(name);
    currentScreen = name;
    return true;
}

void ScreenManager::back()
{
    if (gameManager && gameManager->overlayUI)
        if (Prompt* prompt = gameManager->overlayUI->activePrompt()) {
            prompt->back(); // a prompt without callbacks swallows the back action
            return;
        }
    if (currentScreen == hubScreen) {
        pf::Node* hubNode = world().find(hubScreen);
        if (HubScreen* hub = hubNode ? hubNode->getComponent<HubScreen>() : nullptr) {
            hub->exitWarn();
            return;
        }
    }
    if (history.Count() > 1) {
        std::optional<History> current = history.Pop();
        std::optional<History> previous = history.Pop();
        back(previous);
        if (currentScreen != previous->screen) {
            // The previous screen did not load: stay, with the history as it was.
            history.Push(*previous);
            history.Push(*current);
        }
    }
}

void ScreenManager::back(const std::optional<History>& entry)
{
    if (!entry)
        return;
    loadScene(entry->screen);
    if (entry->screen == hubScreen)
        tabValue = entry->value;
}

void ScreenManager::updateHistory(const std::string& screen)
{
    if (screen == firstScreen)
        history.Clear();
    else
        history.Push(History{screen, 0});
}

void ScreenManager::sceneChanged()
{
    dropHub(); // the old hub, if any, went with the old scene
    if (gameManager && gameManager->overlayUI)
        gameManager->overlayUI->clearPrompts();
}

void ScreenManager::setWaitStatus(std::string text)
{
    std::function<void(const std::string&)> observer;
    {
        std::lock_guard lock(hubWaitStatusMutex_);
        observer = waitStatusObserver_;
    }
    if (observer)
        observer(text);
    // The cell is shared: it stays whole even when the hub goes while the text is written.
    if (std::shared_ptr<pf::TextCell> cell = waitStatusCell())
        cell->set(std::move(text));
}

std::shared_ptr<pf::TextCell> ScreenManager::waitStatusCell() const
{
    std::lock_guard lock(hubWaitStatusMutex_);
    return hubWaitStatus_;
}

void ScreenManager::setWaitStatusObserver(std::function<void(const std::string&)> observer)
{
    std::lock_guard lock(hubWaitStatusMutex_);
    waitStatusObserver_ = std::move(observer);
}

void ScreenManager::dropHub()
{
    mgs = nullptr;
    std::shared_ptr<pf::TextCell> old;
    std::lock_guard lock(hubWaitStatusMutex_);
    old.swap(hubWaitStatus_); // freed after the lock is let go (old is declared first)
}

} // namespace gd

/*
 * Lists the saves as rows copied from a template and runs delete, load and save on them. The base
 * class builds the rows and handles deletion; each derived screen adds its own button through
 * bindRowAction. Row clicks put the folder id in `selectedFile`, which the prompt handlers and
 * jobs then work from. Loading and saving each raise a flag, open a progress prompt and start a
 * worker job, whose completion on the main thread lowers the flag and shows the outcome.
 */
#include "hub/SaveScreens.h"

#include "core/GameInfo.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "core/ScreenManager.h"
#include "hub/MenuSupport.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace gd {
namespace {

constexpr std::string_view rowsPath = "Scroll View/Viewport/Content";

void setText(pf::Node& row, std::string_view path, std::string text)
{
    if (pf::Text* shown = row.findComponent<pf::Text>(path))
        shown->setText(std::move(text));
}

// The one listener of a pooled row's button.
void bindButton(pf::Node& row, std::string_view path, std::function<void()> action)
{
    if (pf::Button* button = row.findComponent<pf::Button>(path)) {
        // Dropping the old listeners first keeps a button that is bound twice from firing two
        // actions.
        button->removeAllListeners();
        button->addListener(std::move(action));
    }
}

} // namespace

// ---- Both screens -------------------------------------------------------------------------

void SaveListScreen::registerPrompts()
{
    // The first handler is the accept, the second the cancel. Nothing is deleted until the accept
    // runs.
    addPrompt("DeleteWarn", [this] { deleteSelected(); }, [this] { closePrompts(); });
    addPrompt("Error", [this] { closePrompts(); });
}

void SaveListScreen::setupScreen()
{
    if (!gameManager)
        return;
    selectedFile.clear();
    // The three steps depend on each other: the rows are made from the list read here, and
    // checkSaves counts the rows.
    gameManager->saveManager->getSaves();
    initializeRows();
    checkSaves();
}

pf::Node* SaveListScreen::rows() const
{
    return node().find(rowsPath);
}

void SaveListScreen::initializeRows()
{
    clearRows();
    for (const Save& save : gameManager->saveManager->saves)
        createRow(save);
}

void SaveListScreen::clearRows()
{
    pf::Node* holder = rows();
    // The loop counts on destroy taking the child out at once; if the removal were delayed,
    // childCount would never reach 0. checkSaves relies on the same after a deletion.
    while (holder && holder->childCount() > 0)
        world().destroy(*holder->childAt(holder->childCount() - 1));
}

pf::Node* SaveListScreen::createRow(const Save& save, bool top)
{
    pf::Node* holder = rows();
    pf::Node* rowTemplate = saveRow.resolve(node());
    // Without a holder or a template no row can be made; callers here ignore the null result.
    if (!holder || !rowTemplate)
        return nullptr;
    const std::string id = save.folderName();
    // Overwriting a save would otherwise leave two rows with one id. The full rebuild skips this
    // because clearRows has already emptied the holder.
    if (top)
        deleteRow(id);
    pf::Node* row = world().copy(*rowTemplate, holder);
    if (!row)
        return nullptr;
    // The node's name is the key by which deleteRow finds the row again.
    row->setName(id);
    row->setLocalPosition({0, 0, 0});
    row->setLocalScale({1, 1, 1});
    // The copy is made under the holder first and then moved to the front, where the newest save
    // belongs.
    if (top)
        row->setSiblingIndex(0);

    setText(*row, "Header/Text", save.saveName + (save.autoSave ? " (AutoSave)" : ""));
    if (pf::Node* avatar = row->find("Avatar"))
        showSavePortrait(*gameManager, *avatar, save);
    setText(*row, "Name", save.firstName + " " + save.lastName);
    setText(*row, "Record", std::to_string(save.record.wins) + "-" + std::to_string(save.record.losses));
    setText(*row, "TeamName", save.teamName);
    setText(*row, "Season", std::to_string(save.season));
    setText(*row, "Size", save.saveSize);
    setText(*row, "Version", "Version: " + std::to_string(save.version));
    // The id is captured by value, so the button does not depend on `save`, which may be a
    // temporary, as in gameSaved.
    bindButton(*row, "DeleteButton", [this, id] { deleteSaveClick(id); });
    bindRowAction(*row, id);
    return row;
}

void SaveListScreen::deleteRow(const std::string& id)
{
    if (pf::Node* holder = rows())
        if (pf::Node* row = holder->child(id))
            world().destroy(*row);
}

void SaveListScreen::checkSaves()
{
    pf::Node* holder = rows();
    if (pf::Node* none = node().find("NoSaves"))
        none->setActive(!holder || holder->childCount() == 0);
}

void SaveListScreen::deleteSaveClick(const std::string& id)
{
    selectedFile = id;
    Helper::openPrompt("DeleteWarn", std::string(deleteMessage));
}

void SaveListScreen::deleteSelected()
{
    // The question is closed before the deletion, so a failure can open "Error" in its place.
    closePrompts();
    if (!gameManager->saveManager->deleteSave(selectedFile)) {
        Helper::openPrompt("Error", std::string(deleteErrorMessage));
        return;
    }
    // Reached only after the folder was deleted; on failure the row stays, as its save may still
    // exist.
    deleteRow(selectedFile);
    checkSaves();
}

// ---- Load screen --------------------------------------------------------------------------

void LoadGameScreen::registerPrompts()
{
    SaveListScreen::registerPrompts();
    addPrompt("Loading");
}

void LoadGameScreen::bindRowAction(pf::Node& row, const std::string& id)
{
    bindButton(row, "LoadButton", [this, id] {
        // Tested before `selectedFile` is written, so a tap during a load does not change the
        // selection.
        if (loading)
            return;
        selectedFile = id;
        loadDynasty();
    });
}

void LoadGameScreen::update()
{
    std::string text;
    // readIfChanged works with `statusSeen_`, this screen's own marker, so reading here does not
    // use up the change for another reader.
    if (gameManager && gameManager->saveManager->status.readIfChanged(statusSeen_, text) && text != status) {
        status = text;
        if (pf::Node* prompt = getPrompt("Loading"))
            setText(*prompt, "Content/Status", status);
    }
}

void LoadGameScreen::loadDynasty()
{
    if (loading)
        return;
    loading = true;
    openPrompt("Loading", "");
    GameManager* gm = gameManager;
    // Copied for the worker, because later row clicks may change `selectedFile` on the main
    // thread.
    const std::string folder = selectedFile;
    startScreenJob<LoadGameScreen>(*this, [gm, folder] { return gm->saveManager->loadSave(folder); },
                                   [](LoadGameScreen& screen, bool result) { screen.dynastyLoaded(result); });
}

void LoadGameScreen::dynastyLoaded(bool result)
{
    // Lowered before the outcome is handled, so another row can be tried after an error.
    loading = false;
    openHubOrReport(*this, result, loadErrorMessage);
}

// ---- Save screen --------------------------------------------------------------------------

void SaveGameScreen::registerPrompts()
{
    SaveListScreen::registerPrompts();
    addPrompt("Saving");
    addPrompt("Success", [this] { closePrompts(); });
    // Accepting the warning goes straight to saveFile, while accepting "Save" passes through the
    // checks in saveGame, which may lead to this warning.
    addPrompt("SaveWarn", [this] { saveFile(); }, [this] { closePrompts(); });
    addPrompt("Save", [this] { saveGame(); }, [this] { closePrompts(); });
}

void SaveGameScreen::setupScreen()
{
    // The base setup comes first, as it clears the selection and fills the list.
    SaveListScreen::setupScreen();
    if (pf::Button* button = node().findComponent<pf::Button>("NewSaveButton"))
        button->addListener([this] { openPrompt("Save", ""); });
}

void SaveGameScreen::bindRowAction(pf::Node& row, const std::string& id)
{
    bindButton(row, "OverwriteButton", [this, id] { saveClick(id); });
}

void SaveGameScreen::openPrompt(const std::string& prompt, const std::string& message)
{
    // Hides the inherited function of the same name, so the base version is called by its class
    // name. The input is filled after opening.
    Helper::openPrompt(prompt, message);
    if (prompt == "Save")
        if (pf::Node* panel = getPrompt("Save"))
            if (auto* input = panel->findComponent<pf::InputField>("Content/SaveName"))
                input->setText(gameManager->gameInfo->saveName);
}

void SaveGameScreen::saveGame()
{
    if (saving)
        return;
    pf::Node* panel = getPrompt("Save");
    auto* input = panel ? panel->findComponent<pf::InputField>("Content/SaveName") : nullptr;
    selectedFile = input ? input->text() : "";
    std::string why;
    if (!validSaveName(selectedFile, &why)) {
        openPrompt("Error", why);
        return;
    }
    // Looks for the folder on disk as well as in the save manager, and for the autosave name as
    // well as the plain one. One hit is enough to ask; `selectedFile` keeps the typed name for
    // saveFile.
    if (saveFolderTaken(dataPath, selectedFile) || gameManager->saveManager->getInfo(selectedFile) ||
        gameManager->saveManager->getInfo(selectedFile + std::string(autoSaveSuffix))) {
        openPrompt("SaveWarn", std::string(overwriteMessage));
        return;
    }
    saveFile();
}

void SaveGameScreen::saveClick(const std::string& id)
{
    selectedFile = id;
    if (saving)
        return;
    std::string why;
    // A row's id is a folder name that need not have passed through saveGame, so it is checked
    // here too.
    if (!validSaveName(id, &why)) {
        openPrompt("Error", why);
        return;
    }
    openPrompt("SaveWarn", std::string(overwriteMessage));
}

void SaveGameScreen::saveFile()
{
    if (saving)
        return;
    saving = true;
    openPrompt("Saving", "");
    GameInfo& info = *gameManager->gameInfo;
    // Both values must be taken before setSaveName, since gameSaved puts them back when the save
    // fails.
    previousName_ = info.saveName;
    previousTouched_ = info.touched;
    // The job passes no name to SaveManager::saveFile, so the new one has to be in place before
    // the worker starts.
    info.setSaveName(selectedFile);
    GameManager* gm = gameManager;
    startScreenJob<SaveGameScreen>(*this, [gm] { return gm->saveManager->saveFile(); },
                                   [](SaveGameScreen& screen, bool result) { screen.gameSaved(result); });
}

void SaveGameScreen::gameSaved(bool result)
{
    saving = false;
    GameInfo& info = *gameManager->gameInfo;
    if (!result) {
        // Nothing was written: the dynasty keeps the name it had, and its unsaved mark.
        info.saveName = previousName_;
        info.updateTouched(previousTouched_);
        openPrompt("Error", std::string(saveFailedMessage));
        return;
    }
    if (const std::optional<Save> saved = gameManager->saveManager->getInfo(selectedFile))
        createRow(*saved, true);
    // The first save adds the first row, and "NoSaves" must then go.
    checkSaves();
    info.updateTouched(false);
    openPrompt("Success", std::string(savedMessage));
}

} // namespace gd

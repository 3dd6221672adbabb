/*
 * Lists and deletes save folders, and answers with failure where loading or saving would need a
 * league. getSaves passes each directory name to getInfo, which checks the name and the line
 * lengths before handing the lines to the virtual readInfo; the version here yields nothing, so
 * summaries come from an override. deleteSave removes a folder first and its entry in the shared
 * `saves` list second.
 */
#include "core/SaveManager.h"

#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/SaveFolder.h"
#include "platform/Log.h"

#include <algorithm>

namespace gd {

std::string Save::folderName() const
{
    return autoSave ? saveName + std::string(autoSaveSuffix) : saveName;
}

void SaveManager::start()
{
    Helper::start();
    saves.clear();
    // Recovery works through the file manager, so it is skipped without one. The list stays empty
    // until getSaves fills it.
    if (gameManager && gameManager->fileManager)
        recoverSaveFolders(*gameManager->fileManager);
}

bool SaveManager::loadDefaults()
{
    pf::log("SaveManager: no league model to load the default league into");
    return false;
}

bool SaveManager::saveFile()
{
    // The string overload is virtual, so an override of it also serves this call and autoSave.
    return saveFile(gameManager->gameInfo->saveName);
}

bool SaveManager::autoSave()
{
    return saveFile(gameManager->gameInfo->saveName + std::string(autoSaveSuffix));
}

bool SaveManager::saveFile(const std::string& filename)
{
    pf::log("SaveManager: no league model to save " + filename + " from");
    return false;
}

bool SaveManager::loadSave(const std::string& filename)
{
    pf::log("SaveManager: no league model to load " + filename + " into");
    return false;
}

std::optional<Save> SaveManager::readInfo(const std::string&, const std::vector<std::string>&) const
{
    return std::nullopt;
}

bool SaveManager::singleFolderName(std::string_view name)
{
    // The explicit length 3 keeps the zero byte in the set; a view built from the bare literal
    // would end before it. "a/b" is refused, and so is an empty name.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<Save> SaveManager::getInfo(const std::string& saveName) const
{
    if (!singleFolderName(saveName))
        return std::nullopt;
    const FileManager& files = *gameManager->fileManager;
    const std::string file = std::string(savePrefix) + saveName + "/gameInfo.kvr";
    if (!files.exists(file))
        return std::nullopt;
    const std::vector<std::string> lines = files.loadFile(file);
    // Checked before readInfo so that no parser sees an oversized line; one such line rejects the
    // whole file.
    if (!linesOfSaveLength(lines)) {
        pf::log("Saves: " + file + " holds a line longer than any the game writes");
        return std::nullopt;
    }
    return readInfo(saveName, lines);
}

bool SaveManager::linesOfSaveLength(const std::vector<std::string>& lines, std::size_t maxBytes)
{
    return std::all_of(lines.begin(), lines.end(), [maxBytes](const std::string& line) { return line.size() <= maxBytes; });
}

void SaveManager::getSaves()
{
    saves.clear();
    for (const std::string& name : gameManager->fileManager->getDirectories()) {
        if (std::optional<Save> save = getInfo(name))
            saves.push_back(std::move(*save));
    }
    sortSaves();
}

void SaveManager::sortSaves()
{
    std::sort(saves.begin(), saves.end(), [](const Save& a, const Save& b) {
        if (a.timestamp != b.timestamp)
            return a.timestamp > b.timestamp;
        if (a.saveName != b.saveName)
            return a.saveName < b.saveName;
        // Reached only for equal times and names. Two identical entries give false both ways, as
        // std::sort's strict ordering requires.
        return !a.autoSave && b.autoSave;
    });
}

bool SaveManager::deleteSave(const std::string& saveName)
{
    if (!singleFolderName(saveName))
        return false;
    // Not in the middle of another program's save of it; the wait is short, as the player
    // waits on it.
    SaveFolderLock lock(*gameManager->fileManager, saveName);
    // Only Busy stops the deletion; any other result goes on to it.
    if (lock.lockExclusive(deleteLockWait) == SaveFolderLock::Result::Busy) {
        pf::log("Saves: another program is saving " + std::string(savePrefix) + saveName + "; it was not deleted");
        return false;
    }
    if (!gameManager->fileManager->deleteDirectory(std::string(savePrefix) + saveName))
        return false;
    // The folder is gone by now, and what follows touches only the list in memory.
    lock.unlock();
    // Only the suffix marks an autosave: "_AutoSave" inside the save name stays.
    const bool autoSaveEntry = saveName.ends_with(autoSaveSuffix);
    // "Rivals_AutoSave" has 15 bytes and the suffix 9, so the first 6 remain: "Rivals", matched
    // with autoSave true.
    const std::string name = autoSaveEntry ? saveName.substr(0, saveName.size() - autoSaveSuffix.size()) : saveName;
    const auto entry = std::find_if(saves.begin(), saves.end(), [&](const Save& save) {
        return save.saveName == name && save.autoSave == autoSaveEntry;
    });
    if (entry == saves.end())
        return false;
    saves.erase(entry);
    return true;
}

} // namespace gd

#pragma once
// The two list screens over the save folders: LoadGameScreen (scene "LoadGameScreen", from
// the main menu) loads or deletes a save, SaveGameScreen (scene "SaveGameScreen", from the
// hub's Settings page) saves the loaded dynasty under a new name or over a save, and
// deletes saves. Both list every save newest first, one row per save folder, each row
// named by its id: the folder's name after "SAVE_" (Save::folderName), so an autosave row,
// or a folder copied under another name, acts on its own folder.
//
//   <Screen> [LoadGameScreen saveRow=Offscreen/SaveRow]
//     Header (> BackButton), NoSaves, "Scroll View" > Viewport > Content (the rows),
//     Offscreen active=false > SaveRow include=SaveRow (+ LoadButton or OverwriteButton)
//
// Row children: "Header" > "Text", "Avatar", "Name", "Record", "TeamName", "Season", "Size",
// "Version", "DeleteButton", and "LoadButton" or "OverwriteButton". Main thread; the load
// and the save run as worker jobs behind "Loading" and "Saving".

#include "hub/MenuSupport.h"
#include "platform/NodeRef.h"
#include "widgets/Screen.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gd {

class Save;

// What both screens share: the rows and the delete.
class SaveListScreen : public Screen {
public:
    static constexpr std::string_view deleteMessage =
        "Are you sure you want to delete this file? This canont be undone";
    static constexpr std::string_view deleteErrorMessage = "There was an error deleting this save";

    // The row template.
    pf::NodeRef saveRow{pf::NodeRef::Kind::Hidden};
    // The id of the row chosen last; "" at start.
    std::string selectedFile;

    // The rows again from SaveManager::saves, in list order.
    void initializeRows();
    // Destroys every row.
    void clearRows();
    // A row for `save`, last, or first with `top`; a row of the same id goes first.
    pf::Node* createRow(const Save& save, bool top = false);
    // Destroys the first row named `id`.
    void deleteRow(const std::string& id);
    // "NoSaves" shows exactly when no row is left.
    void checkSaves();
    // A row's delete button: asks first.
    void deleteSaveClick(const std::string& id);
    // The delete prompt's accept: deletes selectedFile's folder and row.
    void deleteSelected();
    // The rows' holder.
    pf::Node* rows() const;

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override { fields.add("saveRow", saveRow); }
    // Wires the row's own action button for the save `id`.
    virtual void bindRowAction(pf::Node& row, const std::string& id) = 0;
};

class LoadGameScreen : public SaveListScreen {
public:
    static constexpr std::string_view loadErrorMessage = "There was an error loading this save";

    bool loading = false;
    // The progress text last shown in "Loading".
    std::string status;

    // Loads selectedFile as a job behind "Loading"; ignored while one runs.
    void loadDynasty();
    // The hub, or "Error" with the default league rebuilt.
    void dynastyLoaded(bool result);

protected:
    void registerPrompts() override;
    void update() override;
    void bindRowAction(pf::Node& row, const std::string& id) override;

private:
    std::uint64_t statusSeen_ = 0;
};

class SaveGameScreen : public SaveListScreen {
public:
    static constexpr std::string_view overwriteMessage = overwriteSaveMessage;
    static constexpr std::string_view savedMessage = "Game was successfully saved!";
    static constexpr std::string_view saveFailedMessage =
        "Your dynasty could not be saved. Nothing was written; check the free space on your device and try again.";

    bool saving = false;

    // Opens a prompt; "Save" also gets the dynasty's save name in its input.
    void openPrompt(const std::string& prompt, const std::string& message);
    // The "Save" prompt's accept: checks the typed name, asks before overwriting.
    void saveGame();
    // A row's overwrite button.
    void saveClick(const std::string& id);
    // Writes the dynasty as selectedFile in a job behind "Saving".
    void saveFile();
    // The save's completion: the row first and "Success", or "Error" with the name back.
    void gameSaved(bool result);

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void bindRowAction(pf::Node& row, const std::string& id) override;

private:
    // The dynasty's save name before the save started, given back when it fails.
    std::string previousName_;
    bool previousTouched_ = false;
};

} // namespace gd

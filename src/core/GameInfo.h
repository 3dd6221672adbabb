#pragma once
// The loaded dynasty as a whole: which save it is, whose coach and team the user
// is (by uid, resolved through the managers when used), the calendar, unsaved
// changes, the user team's injuries of the week, the out-of-conference games
// displaced by custom scheduling, and the help screens seen. Lives on the
// registry's child "GameInfo" for the whole run.
//
// It also reads and writes the game-info file "/gameInfo.kvr" of a save, seven lines:
// 0 the save-format number; 1 the header the save lists show (save name, timestamp, the
// coach's names, the team's full name, the coach's career wins and losses, the team's
// colours, the coach's face); 2 coach uid, season, week; 3 the user team's depth charts;
// 4 the displaced games; 5 the autosave setting; 6 the help screens seen. The operations
// that need the league (marked below) are defined in season/GameInfoFile.cpp: call them
// from the season layer or above.
//
// Threads: the weekly and offseason jobs change week, touched and injuries; screens
// read them between jobs, never while one runs.

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/SaveManager.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_set.h>

namespace gd {

class Coach;
class Matchup;
class Team;

class GameInfo : public Helper, public RegistryEntry {
public:
    // Uid of the user's coach; "" for none.
    std::string coachID;
    // The save name: the dynasty saves into the folder "SAVE_" + saveName (its autosave
    // "SAVE_" + saveName + "_AutoSave"). A loaded dynasty has the name of the folder it was
    // loaded from (without "_AutoSave" for an autosave), never the name its header holds,
    // so a copied save folder is saved back into the copy.
    std::string saveName = "DefaultSave";
    // Current season year (a new dynasty starts in 2019).
    int season = 0;
    // Current week: -5 to -1 offseason, 0 preseason, 1 to 17 season.
    int week = 0;
    // Save-format number read from a save; stored and shown, never compared.
    int version = 0;
    // Unsaved changes exist.
    bool touched = false;
    // Help screens seen, as stored in this save, in the order added.
    tsl::ordered_set<std::string> helpScreens;
    // Uid of the user's team; "" for none.
    std::string teamID;
    // Uids of the user team's players injured in this week's games; not saved, and left
    // alone by clearInfo (the weekly pipeline empties it).
    std::vector<std::string> injuries;
    // Out-of-conference games displaced by custom scheduling, newest last; no longer in the
    // schedule, kept to re-create them.
    std::vector<std::shared_ptr<Matchup>> originalMatchups;

    void bind(GameManager& gm) override { gm.gameInfo = this; }

    // Back to the values above, with no help screens and no displaced games; injuries stay.
    void initialize();
    // Same as initialize(); called whenever the league is cleared.
    void clearInfo();
    // Save-as: sets saveName and marks touched.
    void setSaveName(const std::string& name);
    // Makes the team with uid `teamUid` the user's (the coach took another job).
    void setTeam(const std::string& teamUid);
    // Sets touched.
    void updateTouched(bool value);
    // Sets the week.
    void updateWeek(int value);
    // Sets the week and the season.
    void updateWeek(int value, int seasonYear);
    // Keeps a displaced game (appended); a null game is ignored.
    void addMatchup(std::shared_ptr<Matchup> matchup);
    // Removes that very game (the same object) from the displaced games; another game with
    // the same teams stays, and a game not in the list changes nothing.
    void removeMatchup(const std::shared_ptr<Matchup>& matchup);
    // Forgets every displaced game (start of a season).
    void clearOriginalMatchups();
    // True when the help of `screen` was shown before (a stored preference of that name, or
    // listed in helpScreens); stores the preference either way. A screen that gets false
    // opens its "Help" prompt. Main thread.
    bool checkHelpScreen(const std::string& screen);
    // Adds `screen` to helpScreens.
    void updateHelpScreen(const std::string& screen);

    // ---- The game-info file ----------------------------------------------------------

    // Line 6: the help screens joined by ","; "" when none.
    std::string outputHelpScreens() const;
    // Reads line 6: empties helpScreens, then adds every non-empty piece between commas.
    // Always true.
    bool loadHelpScreens(std::string_view line);

    // ---- The game-info file and the user's coach and team (season layer) -----------------

    // The user's coach, looked up by coachID each call; nullptr when none has that uid.
    Coach* coach() const;
    // The user's team, looked up by teamID each call; nullptr when none has that uid.
    Team* team() const;
    // Makes the user's coach's current team the user's team (teamID). False, with a log
    // line and teamID unchanged, when the coach or his team is missing.
    bool updateInfo();
    // New dynasty: the save name and the user's coach (call updateInfo() after it).
    void updateInfo(const std::string& name, const Coach& userCoach);
    // With a summary: saveName, season, version and coachID from it, touched cleared. With
    // nullptr: only saveName back to "DefaultSave".
    void updateSave(const Save* save);
    // Line 4: "[" + the displaced games joined by "." + "]", each "away|home|week|season".
    std::string outputOriginalMatchups() const;
    // Reads the pieces of line 4 into new out-of-conference games, replacing the list; no
    // pieces or one empty piece is none. False at the first piece that is not
    // "away|home|week|season" (the games before it stay).
    bool loadOriginalMatchups(const std::vector<std::string>& items);
    // The seven lines, stamped TimeManager::epoch(). In a week after 0 the displaced games
    // are forgotten first (the live list too). nullopt, with a log line, when the user's
    // coach or his team is missing or a header text holds a comma (the header would not
    // read back): the save must then fail.
    std::optional<std::vector<std::string>> output(GameManager& gameManager);
    // Reads a whole file into the live game: version, save name (the header's, which
    // updateSave replaces with the folder's), coach, calendar, then the user's team resolved
    // (updateInfo), its depth charts, the displaced games, the settings and the help
    // screens; a file of six lines has no help screens (its empty last line was cut off).
    // False at the first line that does not read, a number out of its range (a week
    // outside -5 to 17, say) or when the coach or his team is missing; what was read
    // before stays.
    bool loadInfo(const std::vector<std::string>& lines);
    // The save-list summary in the lines of the folder "SAVE_" + `name` (an autosave's name
    // ends in "_AutoSave"), with the folder's size; its saveName is the folder's (see
    // Save::saveName). nullopt for fewer than five lines, a header that does not read, a
    // number out of its range or a face that does not load.
    std::optional<Save> getInfo(const std::string& name, const std::vector<std::string>& lines) const;

protected:
    void start() override;
};

} // namespace gd

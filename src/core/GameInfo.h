#pragma once
// The loaded dynasty as a whole: which save it is, whose coach and team the user
// is (by uid, resolved through the managers when used), the calendar, unsaved
// changes, the user team's injuries of the week, the out-of-conference games
// displaced by custom scheduling, and the help screens seen. Lives on the
// registry's child "GameInfo" for the whole run.
//
// Threads: the weekly and offseason jobs change week, touched and injuries; screens
// read them between jobs, never while one runs.

#include "core/GameManager.h"
#include "core/Helper.h"

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_set.h>

namespace gd {

class Matchup;

class GameInfo : public Helper, public RegistryEntry {
public:
    // Uid of the user's coach; "" for none.
    std::string coachID;
    // The save name; the folder is "SAVE_" + saveName.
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

protected:
    void start() override;
};

} // namespace gd

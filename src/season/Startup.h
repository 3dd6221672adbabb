#pragma once
// What the first screen does at launch, without the screen: the default-data byte copies
// on the main thread, then one worker job that reads the states and cities, the names
// and the default league.

#include <functional>
#include <string>

namespace gd {

class GameManager;

// Runs a worker job's body to its end and gives its result: HeadlessGame::runJob (a worker
// thread, frames ticking until its completion ran), or the body called at once on the
// calling thread where no frame runs meanwhile (the window's set-up).
using JobRunner = std::function<bool(std::function<bool()>)>;

// The start-up job's body: StateManager.loadStates, NameManager.loadNames, then
// SaveManager.loadDefaults. The byte copies must exist (DefaultManager::initializeDefaults).
// False at the first step that fails, with a debug-log line naming it; what was read
// before stays.
bool loadStartupData(GameManager& gm);

// The launch as a whole: the default-data byte copies, loadStartupData run through
// `runJob`, then the copies dropped. False when the job failed (logged).
bool loadDefaultLeague(GameManager& gm, const JobRunner& runJob);

// Loading a save as the load screen does it after a launch: the states, cities and names
// from the shipped data (the byte copies made and dropped around the job), the league
// from the save "SAVE_" + `saveName`, all in one job through `runJob`. False when the job
// failed (the save's status names the step).
bool loadSaveWithStartupData(GameManager& gm, const std::string& saveName, const JobRunner& runJob);

} // namespace gd

#pragma once
// What the first screen does at launch, without the screen: the default-data byte copies
// on the main thread, then one worker job that reads the states and cities, the names
// and the default league.

namespace gd {

class GameManager;

// The start-up job's body: StateManager.loadStates, NameManager.loadNames, then
// SaveManager.loadDefaults. The byte copies must exist (DefaultManager::initializeDefaults).
// False at the first step that fails, with a debug-log line naming it; what was read
// before stays.
bool loadStartupData(GameManager& gm);

} // namespace gd

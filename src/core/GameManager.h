#pragma once
// The registry through which every part of the game reaches every manager.
// It sits on the persistent node "GameManager" of the first scene; each of its
// children carries one manager, which files itself under its property when the
// registry starts (RegistryEntry::bind). The registry owns only the FileManager;
// the managers live on their nodes for the whole run.

#include "core/FileManager.h"
#include "platform/Component.h"

#include <memory>
#include <string_view>

namespace gd {

class TeamManager;
class PlayerManager;
class ConferenceManager;
class InjuryManager;
class StateManager;
class NameManager;
class MatchupManager;
class BowlManager;
class RivalryManager;
class StatManager;
class GameInfo;
class AwardManager;
class PlaybookManager;
class CoachManager;
class AvatarManager;
class RecruitingManager;
class OffseasonManager;
class SettingsManager;
class ScreenManager;
class OverlayUI;
class SaveManager;
class DefaultManager;
class ThreadManager;
class GameManager;

// A manager component that the registry finds on one of its children.
class RegistryEntry {
public:
    virtual ~RegistryEntry() = default;
    // Files this component under its property of `gm` (gm.teamManager = this).
    virtual void bind(GameManager& gm) = 0;
};

class GameManager : public pf::Component {
public:
    // Save-format number written as the first line of the game-info file; set by the layout.
    int version = 1;

    // The managers, set once by start-up and never changed afterwards (never owned here).
    TeamManager* teamManager = nullptr;
    PlayerManager* playerManager = nullptr;
    ConferenceManager* conferenceManager = nullptr;
    InjuryManager* injuryManager = nullptr;
    StateManager* stateManager = nullptr;
    NameManager* nameManager = nullptr;
    MatchupManager* matchupManager = nullptr;
    BowlManager* bowlManager = nullptr;
    RivalryManager* rivalryManager = nullptr;
    StatManager* statManager = nullptr;
    GameInfo* gameInfo = nullptr;
    AwardManager* awardManager = nullptr;
    PlaybookManager* playbookManager = nullptr;
    CoachManager* coachManager = nullptr;
    AvatarManager* avatarManager = nullptr;
    RecruitingManager* recruitingManager = nullptr;
    OffseasonManager* offseasonManager = nullptr;
    SettingsManager* settingsManager = nullptr;
    ScreenManager* screenManager = nullptr;
    OverlayUI* overlayUI = nullptr;
    SaveManager* saveManager = nullptr;
    FileManager* fileManager = nullptr;
    DefaultManager* defaultManager = nullptr;
    ThreadManager* threadManager = nullptr;

    // True once start-up found every manager and the data directory; when false the
    // debug log names what was missing and nothing should run on this registry.
    bool ready() const { return ready_; }

    // Resets the league for the season `season`: calendar, statistics, schedule, ranks,
    // bowls, recruiting class and every team's season data. Runs inside a worker job.
    // Defined with the season cycle, since it drives every subsystem.
    void startSeason(int season);

protected:
    void start() override;
    void declareFields(pf::FieldList& fields) override;

private:
    void bindChild(std::string_view name);
    void fail(std::string_view message);

    std::unique_ptr<FileManager> ownedFileManager_;
    bool ready_ = false;
};

} // namespace gd

/*
 * Maps the week number to a task, decides whether that task may start, and hands it to the code
 * that does the work. A caller gives the week to taskForWeek and the task to checkTask, then calls
 * runTask only on an empty answer, because runTask repeats none of the checks. Play without
 * screens asks headlessCheckTask instead, which can change the dynasty: it may accept a job offer
 * before it answers.
 */
#include "season/Calendar.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"
#include "season/OffseasonManager.h"
#include "season/WeekSimulator.h"

#include <algorithm>

namespace gd {

CalendarTaskTexts taskTexts(CalendarTask task)
{
    switch (task) {
    case CalendarTask::StartSeason:
        return {"StartSeason", "Please wait while the start of the season is setup", "Starting Season"};
    case CalendarTask::Season:
        return {"Season", "Please wait while the all this week's games are simulated", "Simulating Week"};
    case CalendarTask::StartOffseason:
        return {"StartOffseason", "Please wait while the offseason is setup", "Start Offseason"};
    case CalendarTask::Offseason:
        return {"Offseason", "Please wait while the offseason week is simulated", "Advancing Week"};
    }
    return {};
}

std::optional<CalendarTask> taskForWeek(int week)
{
    if (week == 0)
        return CalendarTask::StartSeason;
    if (week >= 1 && week <= 16)
        return CalendarTask::Season;
    if (week == 17)
        return CalendarTask::StartOffseason;
    if (week >= -5 && week <= -1)
        return CalendarTask::Offseason;
    return std::nullopt;
}

std::string checkTask(GameManager& gm, CalendarTask task)
{
    if (task == CalendarTask::Season) {
        const Team* team = gm.gameInfo->team();
        // A missing team is refused with the same message as a short roster.
        if (!team || !team->checkRequirements(gm))
            return std::string(rosterRequirementsMessage);
    }
    // canStartOffseason wants a contract above 1, so a coach in his last season (1) is refused
    // like one with none (-1).
    if (task == CalendarTask::StartOffseason && !gm.offseasonManager->canStartOffseason(gm))
        return std::string(OffseasonManager::noContractMessage);
    return "";
}

bool startSeasonFunction(GameManager& gm)
{
    WeekSimulator::updateGameplans(gm);
    gm.recruitingManager->weeklyUpdate();
    gm.matchupManager->scheduleOutOfConference(gm.gameInfo->season);
    gm.gameInfo->clearOriginalMatchups();
    gm.teamManager->autoRedshirt();
    // The week moves only now, so the steps above still run at week 0.
    gm.gameInfo->updateWeek(1);
    gm.gameInfo->updateTouched(true);
    return true;
}

bool runTask(GameManager& gm, CalendarTask task)
{
    switch (task) {
    case CalendarTask::StartSeason:
        return startSeasonFunction(gm);
    case CalendarTask::Season:
        return WeekSimulator::simulateWeek(gm);
    case CalendarTask::StartOffseason:
        gm.offseasonManager->startOffseason();
        return true;
    case CalendarTask::Offseason:
        return WeekSimulator::simulateOffseason(gm);
    }
    return false;
}

bool acceptFirstOffer(GameManager& gm)
{
    OffseasonManager& offseason = *gm.offseasonManager;
    if (offseason.jobOffers.empty())
        return false;
    // His own team's offer wins wherever it stands; otherwise the front one is the most
    // prestigious vacancy, as setCoachChanges appends those in descending order.
    const auto own = std::find_if(offseason.jobOffers.begin(), offseason.jobOffers.end(),
                                  [&](const OffseasonManager::JobOffer& offer) { return offer.team == gm.gameInfo->teamID; });
    const std::string teamID = own != offseason.jobOffers.end() ? own->team : offseason.jobOffers.front().team;
    Team* team = gm.teamManager->getTeamByID(teamID);
    return team && offseason.acceptOffer(*team);
}

std::string headlessCheckTask(GameManager& gm, CalendarTask task)
{
    std::string refusal = checkTask(gm, task);
    // Accepting renews the contract, hence the second check: a vacancy of length 3 reaches
    // updateContract as 4, which is above 1. With no offer left, the first refusal stands.
    if (!refusal.empty() && task == CalendarTask::StartOffseason && acceptFirstOffer(gm))
        refusal = checkTask(gm, task);
    return refusal;
}

} // namespace gd

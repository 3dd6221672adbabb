#pragma once
// The hub's four time-advancing tasks, driven without the hub: which task the calendar
// offers, whether the hub would let it run, and its worker body. The hub screen runs each
// body as one worker job behind its "Wait" prompt; gridiron-sim and the tests run them the
// same way through HeadlessGame::runJob.
//
//   week 0        StartSeason     week 0 -> 1
//   weeks 1..16   Season          one week of games, leaving 2..17
//   week 17       StartOffseason  17 -> -5
//   weeks -5..-1  Offseason       one step; the one reaching 0 starts the next season

#include <optional>
#include <string>
#include <string_view>

namespace gd {

class GameManager;

enum class CalendarTask { StartSeason, Season, StartOffseason, Offseason };

struct CalendarTaskTexts {
    std::string_view state;   // the hub's state word, "StartSeason" ...
    std::string_view message; // the "Wait" prompt's message while the job runs
    std::string_view title;   // its title
};

// The texts the hub shows for a task.
CalendarTaskTexts taskTexts(CalendarTask task);

// The task the calendar offers at `week`; none for a week outside -5..17.
std::optional<CalendarTask> taskForWeek(int week);

// The hub's refusal of "SimulateWeek" when the user's team cannot field its charts.
inline constexpr std::string_view rosterRequirementsMessage =
    "You do not have enough active players. Please go check your roster requirements and remove redshirts "
    "until you meet the minimum requirements.";

// "" when the hub lets the task run now, else the message of its "Error" prompt: a season
// week needs the user's team to meet its roster requirements; the offseason needs the
// user's coach under contract for next season (or an accepted offer). Main thread, between
// jobs.
std::string checkTask(GameManager& gm, CalendarTask task);

// The week-0 body: game plans, the recruiting week, the rest of the out-of-conference
// games, the displaced games forgotten, computer redshirts, then week 1. Always true.
bool startSeasonFunction(GameManager& gm);

// The worker body of a task; the result the hub's completion gets.
bool runTask(GameManager& gm, CalendarTask task);

// A user who plays on without the screens, at week 17 without a contract: he accepts his
// own team's extension when offered, else the first offer. False when no offer is left
// (the dynasty is over). Main thread, between jobs.
bool acceptFirstOffer(GameManager& gm);

// checkTask for that user: refused the offseason for want of a contract, he accepts an
// offer first (acceptFirstOffer) and the task is checked again. "" when it may run.
std::string headlessCheckTask(GameManager& gm, CalendarTask task);

} // namespace gd

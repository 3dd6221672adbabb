/*
 * Builds a repeatable dynasty by seeding Rand, loading the default league, creating the dynasty
 * and running calendar tasks until the wanted week. The stages must keep this order, since
 * anything drawn before the seeding would change the result. A failure ends the run at once and
 * leaves the registry where it stopped.
 */
#include "season/SeededDynasty.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "platform/Log.h"
#include "season/Calendar.h"
#include "season/HeadlessUser.h"
#include "season/NewDynasty.h"

#include <charconv>
#include <optional>

namespace gd {
namespace {

bool failed(const std::string& why)
{
    pf::log("Seeded dynasty: " + why);
    return false;
}

} // namespace

bool validSeededWeek(int week)
{
    // The two ranges meet, so -5 to 17 passes without a gap, while -6 and 18 do not.
    return (week >= 0 && week <= 17) || (week >= -5 && week <= -1);
}

bool parseSeed(std::string_view text, std::uint64_t& out)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12x" parses as 12 but stops before the end, "-1" is no unsigned number, and 2^64 is out of
    // range; all three are refused.
    if (text.empty() || ec != std::errc() || ptr != end)
        return false;
    out = value;
    return true;
}

bool playSeededDynasty(GameManager& gm, const SeededDynasty& dynasty, const JobRunner& runJob)
{
    if (!validSeededWeek(dynasty.week))
        return failed("no week " + formatInt(dynasty.week) + " (0 to 17, or -5 to -1)");
    Rand::seed(dynasty.seed);
    if (!loadDefaultLeague(gm, runJob))
        return failed("the default league did not load");
    if (!runJob([&] { return createDefaultDynasty(gm, dynasty.saveName, dynasty.team, false); }))
        return failed("no dynasty at team \"" + dynasty.team + "\"");

    // A new dynasty stands at week 0 of its first season; every week of the season and of
    // the offseason after it comes once before the next season's week 0.
    while (gm.gameInfo->week != dynasty.week) {
        // Read anew each round, because the task moves the week; for target week 0 the loop never
        // runs.
        const int week = gm.gameInfo->week;
        const std::optional<CalendarTask> task = taskForWeek(week);
        if (!task)
            return failed("the calendar stands at week " + formatInt(week));
        if (dynasty.userRecruits)
            recruitAsHeadlessUser(gm);
        // An empty string means the task may run; any other text is the reason it may not.
        if (const std::string refusal = headlessCheckTask(gm, *task); !refusal.empty())
            return failed("week " + formatInt(week) + " refused: " + refusal);
        if (!runJob([&gm, task] { return runTask(gm, *task); }))
            return failed("the step from week " + formatInt(week) + " failed");
    }
    return true;
}

} // namespace gd

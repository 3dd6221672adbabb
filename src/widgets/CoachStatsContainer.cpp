/*
 * Turns a list of coach uids into table rows and hands them to the shared table. updateCoaches()
 * looks up each coach and his team, coachRow() builds the cells with their sort values and
 * finished texts, and cellText() later only reads those texts back. A row starts with the coach's
 * uid, which has no column, so cells sit one place further right than their columns.
 */
#include "widgets/CoachStatsContainer.h"

#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Record.h"
#include "league/Team.h"
#include "widgets/DisplayTexts.h"

namespace gd {
namespace {

// The value goes into the integer field because the columns fed from here are declared INTEGER;
// record() fills the float field for the FLOAT ones.
CoachStat count(int value)
{
    CoachStat s;
    s.i = value;
    s.output = formatInt(value);
    return s;
}

CoachStat record(const Record& r)
{
    CoachStat s;
    s.f = CoachStatsContainer::recordValue(r);
    s.output = recordText(r);
    return s;
}

} // namespace

CoachStatsContainer::CoachStatsContainer()
    : StatsTableOf<CoachStat>(TableTraits{.maxRows = MAX_ROWS,
                                          .initialSortBy = 1,
                                          .themeColors = TableTraits::ThemeColors::AtSetUp,
                                          .usesShort = false,
                                          .usesMid = true})
{
}

std::vector<StatDescription> CoachStatsContainer::coachColumns()
{
    // The order here must match the order of pushes in coachRow(), or texts and sort values land
    // under the wrong heading.
    return {
        {"Name", LONG, TEXT, true},
        {"Team Rk", MID, INTEGER, true},
        {"Prestige", MID, FLOAT, false},
        {"Season Rec", MID, FLOAT, false},
        {"Total Rec", MID, FLOAT, false},
        {"Bowl Rec", MID, FLOAT, false},
        {"Rivalry Rec", MID, FLOAT, false},
        {"Conf Championships", MID, INTEGER, false},
        {"Playoff Appearances", MID, INTEGER, false},
        {"Championships", MID, INTEGER, false},
    };
}

float CoachStatsContainer::recordValue(const Record& r)
{
    const float games = static_cast<float>(r.wins + r.losses);
    // A record of 8-4 gives 8 / 12 * 12, about 8, and 7-0 gives 7. Without the test for no games,
    // 0-0 would divide zero by zero and give NaN, which has no place in a sort order.
    return games == 0 ? 0.0f : static_cast<float>(r.wins) / games * games;
}

std::vector<CoachStat> CoachStatsContainer::coachRow(const Coach& coach, const Team* team)
{
    std::vector<CoachStat> row;
    // Ten columns and the uid in front.
    row.reserve(11);
    CoachStat id;
    id.str = coach.uid;
    row.push_back(std::move(id));
    CoachStat name;
    name.str = coach.getName();
    name.output = name.str;
    row.push_back(std::move(name));
    row.push_back(count(team ? team->nationalRank : 0));
    CoachStat prestige;
    prestige.f = coach.prestige;
    // The letter of the prestige cut to a whole number: 86.9 is still a "B".
    prestige.output = Grade::getLetterGrade(static_cast<int>(coach.prestige));
    row.push_back(std::move(prestige));
    row.push_back(record(team ? team->seasonRecord : Record{}));
    row.push_back(record(coach.careerRecord));
    row.push_back(record(coach.bowlRecord));
    row.push_back(record(coach.rivalRecord));
    row.push_back(count(coach.confChamps));
    row.push_back(count(coach.playoffAppearances));
    row.push_back(count(coach.champs));
    return row;
}

void CoachStatsContainer::updateCoaches(GameManager& gm, const std::vector<std::string>& coaches)
{
    initiate();
    std::vector<Row> newRows;
    newRows.reserve(coaches.size());
    for (const std::string& uid : coaches) {
        // A vacant post passes "" and a stale list a coach since gone: neither makes a row.
        const Coach* coach = uid.empty() ? nullptr : gm.coachManager->getCoach(uid);
        if (!coach)
            continue;
        // A null team is allowed from here on: coachRow() then puts in rank 0 and an empty season
        // record.
        const Team* team = coach->teamID.empty() ? nullptr : gm.teamManager->getTeamByID(coach->teamID);
        newRows.push_back(coachRow(*coach, team));
    }
    fill(coachColumns(), std::move(newRows), 1);
}

std::string CoachStatsContainer::cellText(int row, int column) const
{
    // The added 1 steps over the uid: column 0, the name, is cell 1 of the row.
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column) + 1].output;
}

bool CoachStatsContainer::highlighted(int row) const
{
    return rowIsUsersCoach(row);
}

} // namespace gd

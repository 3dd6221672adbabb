/*
 * Ranks the incoming class of every league team and shows the teams it is given as table rows. The
 * set-up step counts committed recruits per team, scores each class and stores its rank in the
 * shared map. Later calls to updateTeams and getTeam only read that map, so set-up has to come
 * first. Each row starts with a cell for the team's uid that is not a column, which shifts the
 * displayed cells by one.
 */
#include "widgets/RecruitingStatsContainer.h"

#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Team.h"
#include "recruiting/RecruitingManager.h"

#include <algorithm>

namespace gd {
namespace {

// Fills both halves of a cell, since the table sorts by the number while cellText shows the text.
RecruitingStat count(int value)
{
    RecruitingStat s;
    s.i = value;
    s.text = formatInt(value);
    return s;
}

} // namespace

RecruitingStatsContainer::RecruitingStatsContainer()
    : StatsTableOf<RecruitingStat>(TableTraits{.maxRows = MAX_ROWS,
                                               .initialSortBy = 1,
                                               .themeColors = TableTraits::ThemeColors::AfterDraw,
                                               .paint = TableTraits::Paint::TextsOnly,
                                               .setsWidth = false,
                                               .initStatsDraws = false,
                                               .usesMid = true})
{
}

std::vector<StatDescription> RecruitingStatsContainer::classColumns()
{
    return {
        {"Team", LONG, TEXT, true},   {"Rank", MID, INTEGER, true}, {"5*", SHORT, INTEGER, false},
        {"4*", SHORT, INTEGER, false}, {"3*", SHORT, INTEGER, false}, {"2*", SHORT, INTEGER, false},
        {"1*", SHORT, INTEGER, false}, {"Total", SHORT, INTEGER, false},
    };
}

double RecruitingStatsContainer::classScore(const Info& info)
{
    // One five-star, two four-star and three three-star prospects give 45 + 40 + 24 = 109, just
    // ahead of two five-stars with 90.
    return 45.0 * info.star5 + 20.0 * info.star4 + 8.0 * info.star3 + 2.0 * info.star2 + 0.5 * info.star1;
}

void RecruitingStatsContainer::setUpTable()
{
    initTeams();
}

void RecruitingStatsContainer::initTeams()
{
    // Cleared before the manager check, so without a game manager the ranking is empty and getTeam
    // gives nullptr for any team.
    teams.clear();
    if (!gameManager)
        return;
    std::vector<std::string> order;
    for (const auto& [uid, team] : gameManager->teamManager->allTeams) {
        Info info;
        info.teamID = uid;
        teams.insert({uid, info});
        order.push_back(uid);
    }
    for (const auto& [uid, recruit] : gameManager->recruitingManager->recruits) {
        if (recruit->committed.empty())
            continue;
        // A commitment to a team the league no longer holds counts in no class.
        auto it = teams.find(recruit->committed);
        if (it == teams.end())
            continue;
        // The map's iterators give read-only access to the element through second; value() is the
        // way to change it in place.
        Info& info = it.value();
        ++info.total;
        switch (recruit->stars) {
        case 1: ++info.star1; break;
        case 2: ++info.star2; break;
        case 3: ++info.star3; break;
        case 4: ++info.star4; break;
        case 5: ++info.star5; break;
        default: break;
        }
    }
    const TeamManager& teamManager = *gameManager->teamManager;
    // Scores are worked out once per team here, so the sort below compares stored numbers instead
    // of computing them at each comparison.
    std::vector<std::pair<double, int>> keys; // score, national rank, by the order's index
    keys.reserve(order.size());
    for (const std::string& uid : order) {
        const Team* team = teamManager.getTeamByID(uid);
        keys.emplace_back(classScore(teams.at(uid)), team ? team->nationalRank : 0);
    }
    std::vector<std::size_t> index(order.size());
    for (std::size_t i = 0; i < index.size(); ++i)
        index[i] = i;
    // Sorts indices, not teams, so keys and order stay aligned. The higher score comes first, and
    // on equal scores the lower national rank: 109 with rank 12 goes ahead of 109 with rank 30.
    std::sort(index.begin(), index.end(), [&keys](std::size_t a, std::size_t b) {
        if (keys[a].first != keys[b].first)
            return keys[a].first > keys[b].first;
        return keys[a].second < keys[b].second;
    });
    for (std::size_t place = 0; place < index.size(); ++place)
        teams[order[index[place]]].rank = static_cast<int>(place) + 1;
}

const RecruitingStatsContainer::Info* RecruitingStatsContainer::getTeam(const Team& team) const
{
    const auto it = teams.find(team.uid);
    return it == teams.end() ? nullptr : &it->second;
}

void RecruitingStatsContainer::updateTeams(const std::vector<Team*>& list)
{
    // Must run before getTeam below, because the set-up is what fills the map.
    initiate();
    std::vector<Row> newRows;
    newRows.reserve(list.size());
    for (const Team* team : list) {
        if (!team)
            continue;
        const Info* info = getTeam(*team);
        // A team outside the ranking still gets a row, with zeros for its rank and counts. This
        // object has to outlive the reference bound to it on the next line.
        const Info none;
        const Info& c = info ? *info : none;
        Row row;
        // Nine cells: the uid and the eight columns of classColumns.
        row.reserve(9);
        RecruitingStat id;
        id.str = team->uid;
        row.push_back(std::move(id));
        RecruitingStat name;
        name.str = team->name;
        name.text = team->name;
        row.push_back(std::move(name));
        // The order must match classColumns from "Rank" on, because cells are tied to headings by
        // place alone.
        for (int value : {c.rank, c.star5, c.star4, c.star3, c.star2, c.star1, c.total})
            row.push_back(count(value));
        newRows.push_back(std::move(row));
    }
    fill(classColumns(), std::move(newRows), 1);
}

std::string RecruitingStatsContainer::cellText(int row, int column) const
{
    // Cell 0 holds the uid, so column 0, "Team", is read from cell 1.
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column) + 1].text;
}

bool RecruitingStatsContainer::highlighted(int row) const
{
    return rowIsUsersTeam(row);
}

} // namespace gd

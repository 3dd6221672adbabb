/*
 * Stores games, converts them to and from comma-separated save lines, and keeps the registry that
 * owns them. A matchup starts out scheduled, gets its result from updateScore, and is written in a
 * short or long form depending on its scores. MatchupManager owns the records by uid while teams
 * list only uids, so registering or removing a game has to touch both sides. load() checks one
 * line and loadMatchups registers the result, which needs the teams to be in place first.
 */
#include "league/Matchup.h"

#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/SaveRanges.h"
#include "core/StringParser.h"
#include "league/Conference.h"
#include "league/Team.h"

#include <utility>

namespace gd {

namespace {

constexpr std::string_view kScheduledPattern = "%s,%i,%i,%i,%s,%s";
// After the six shared fields come five away quarters at indexes 6 to 10, five home quarters at 11
// to 15, overtime at 16, away rank at 17 and home rank at 18. output() and load() both depend on
// this order, so the three have to change together.
constexpr std::string_view kPlayedPattern =
    "%s,%i,%i,%i,%s,%s,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i";

int sum(const std::array<int, 5>& quarters)
{
    int total = 0;
    for (const int points : quarters) {
        total += points;
    }
    return total;
}

// Gives nullptr when there is no team manager, so callers test one pointer instead of two.
Team* teamOf(GameManager& gm, const std::string& uid)
{
    return gm.teamManager ? gm.teamManager->getTeamByID(uid) : nullptr;
}

} // namespace

Matchup::Matchup()
{
    initialize();
}

Matchup::Matchup(std::string awayTeam, std::string homeTeam, MatchupType type, int week, int season)
{
    // Has to run before the assignments, because it clears the team uids and resets type, week and
    // season.
    initialize();
    this->awayTeam = std::move(awayTeam);
    this->homeTeam = std::move(homeTeam);
    this->type = type;
    this->week = week;
    this->season = season;
}

void Matchup::initialize()
{
    type = MatchupType::Division;
    homeRank = 0;
    awayRank = 0;
    awayScore = 0;
    homeScore = 0;
    uid.clear();
    week = 0;
    season = 0;
    homeTeam.clear();
    awayTeam.clear();
    awayScoreQuarter.fill(0);
    homeScoreQuarter.fill(0);
    overtime = 0;
}

void Matchup::swap()
{
    std::swap(homeTeam, awayTeam);
}

void Matchup::updateScore(GameManager& gm, const FinalScore& game)
{
    awayScore = game.scoreA;
    homeScore = game.scoreH;
    awayScoreQuarter = game.quarterScoreA;
    homeScoreQuarter = game.quarterScoreH;
    // A counter of 2 or 3 gives 1 period, and 4 gives 2.
    overtime = game.overtime / 2;
    const Team* away = teamOf(gm, awayTeam);
    const Team* home = teamOf(gm, homeTeam);
    // A team that is not found gets rank 0, the same value as an unranked one.
    awayRank = away ? away->nationalRank : 0;
    homeRank = home ? home->nationalRank : 0;
}

std::string Matchup::output() const
{
    std::string line = uid + "," + formatInt(static_cast<int>(type)) + "," + formatInt(season) +
                       "," + formatInt(week) + "," + awayTeam + "," + homeTeam;
    // With no points on either side the line stops at six fields, and load() reads it back as
    // scheduled. One score above 0 is enough for the long form, as in 3 to 0.
    if (awayScore <= 0 && homeScore <= 0) {
        return line;
    }
    for (const int points : awayScoreQuarter) {
        line += "," + formatInt(points);
    }
    for (const int points : homeScoreQuarter) {
        line += "," + formatInt(points);
    }
    line += "," + formatInt(overtime) + "," + formatInt(awayRank) + "," + formatInt(homeRank);
    return line;
}

bool Matchup::load(GameManager& gm, std::string_view line)
{
    std::vector<StringParser::Val> values;
    // The short form is tried first. Which one matched decides what may be read: indexes from 6 up
    // belong to the long form only.
    const bool scheduled = StringParser::readLine(line, kScheduledPattern, values);
    if (!scheduled && !StringParser::readLine(line, kPlayedPattern, values)) {
        return false;
    }
    const int kind = values[1].i;
    // Checked before the cast further down, so that type holds one of the enum's values 1 to 6.
    if (kind < static_cast<int>(MatchupType::Division) ||
        kind > static_cast<int>(MatchupType::NationalChampionship)) {
        return false;
    }
    // The range checks all come before the first assignment, so a line they refuse leaves the
    // matchup as it was.
    if (!saveRange::season.has(values[2].i) || !saveRange::week.has(values[3].i)) {
        return false;
    }
    if (!scheduled) {
        // The quarters are added up into the score here, and scores into season points later.
        for (std::size_t k = 6; k < 17; ++k) {
            // The loop ends at index 16, the overtime count, which is thus held to the same range
            // as the ten quarter values.
            if (!saveRange::quarterPoints.has(values[k].i)) {
                return false;
            }
        }
        if (!saveRange::rank.has(values[17].i) || !saveRange::rank.has(values[18].i)) {
            return false;
        }
    }
    uid = values[0].s;
    type = static_cast<MatchupType>(kind);
    season = values[2].i;
    week = values[3].i;
    awayTeam = values[4].s;
    homeTeam = values[5].s;
    // A scheduled line does not reset an earlier result, so load() expects a new or initialized
    // matchup.
    if (!scheduled) {
        for (std::size_t k = 0; k < 5; ++k) {
            awayScoreQuarter[k] = values[6 + k].i;
            homeScoreQuarter[k] = values[11 + k].i;
        }
        overtime = values[16].i;
        awayRank = values[17].i;
        homeRank = values[18].i;
        // Quarters of 7, 3, 0 and 14 with no overtime points give back 24.
        awayScore = sum(awayScoreQuarter);
        homeScore = sum(homeScoreQuarter);
    }
    return teamOf(gm, awayTeam) && teamOf(gm, homeTeam);
}

void MatchupManager::start()
{
    Helper::start();
    // Empties the registry alone; the lists of teams and conferences are left to clearMatchups.
    matchups.clear();
}

Matchup* MatchupManager::getMatchup(const std::string& uid) const
{
    const auto found = matchups.find(uid);
    return found == matchups.end() ? nullptr : found->second.get();
}

std::string MatchupManager::createMatchup(const std::string& awayTeam, const std::string& homeTeam,
                                          Matchup::MatchupType type, int week, int season)
{
    auto matchup = std::make_unique<Matchup>(awayTeam, homeTeam, type, week, season);
    std::string uid = Rand::getID(6);
    // Draws again while the uid is taken, since insert keeps the entry already under a key and the
    // new game would be lost.
    while (matchups.find(uid) != matchups.end()) {
        uid = Rand::getID(6);
    }
    matchup->setUid(uid);
    matchups.insert({uid, std::move(matchup)});
    // A team that is not found is skipped without refusing the game: it stays registered and its
    // uid is returned.
    if (gameManager) {
        if (Team* away = teamOf(*gameManager, awayTeam)) {
            away->addMatchup(uid);
        }
        if (Team* home = teamOf(*gameManager, homeTeam)) {
            home->addMatchup(uid);
        }
    }
    return uid;
}

void MatchupManager::removeMatchup(const std::string& matchupID)
{
    const auto found = matchups.find(matchupID);
    if (found == matchups.end()) {
        return;
    }
    // The lists are updated first, because the team uids are read from the record that the erase
    // destroys.
    if (gameManager) {
        if (Team* away = teamOf(*gameManager, found->second->awayTeam)) {
            away->removeMatchup(matchupID);
        }
        if (Team* home = teamOf(*gameManager, found->second->homeTeam)) {
            home->removeMatchup(matchupID);
        }
    }
    // Erasing from the ordered map keeps the order of the games that stay.
    matchups.erase(found);
}

void MatchupManager::clearMatchups()
{
    matchups.clear();
    if (!gameManager) {
        return;
    }
    // The lists are emptied whole instead of game by game through removeMatchup, which does not
    // touch the conferences' lists.
    if (gameManager->teamManager) {
        for (auto it = gameManager->teamManager->allTeams.begin();
             it != gameManager->teamManager->allTeams.end(); ++it) {
            it.value()->clearMatchups();
        }
    }
    if (gameManager->conferenceManager) {
        for (auto it = gameManager->conferenceManager->conferences.begin();
             it != gameManager->conferenceManager->conferences.end(); ++it) {
            it.value()->clearMatchups();
        }
    }
}

std::vector<std::string> MatchupManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(matchups.size());
    for (const auto& entry : matchups) {
        lines.push_back(entry.second->output());
    }
    return lines;
}

bool MatchupManager::loadMatchups(const std::vector<std::string>& lines)
{
    if (!gameManager) {
        return false;
    }
    for (const std::string& line : lines) {
        auto matchup = std::make_unique<Matchup>();
        // load() has to come first, as it sets the uid that the other two tests read. A repeated
        // uid must stop here: insert would ignore the second game while the teams' lists still
        // received its uid.
        if (!matchup->load(*gameManager, line) || matchup->uid.empty() ||
            matchups.find(matchup->uid) != matchups.end()) {
            return false;
        }
        // Kept apart because the record has moved into the registry by the time the lists need the
        // uid, and the same goes for the two team lookups.
        const std::string uid = matchup->uid;
        Team* away = teamOf(*gameManager, matchup->awayTeam);
        Team* home = teamOf(*gameManager, matchup->homeTeam);
        matchups.insert({uid, std::move(matchup)});
        // Neither pointer is null here: load() returned true only after finding both teams.
        away->addMatchup(uid);
        home->addMatchup(uid);
    }
    // Looks at the registry, not at the lines: with no lines the result is false on an empty
    // registry and true if games were already there.
    return !matchups.empty();
}

} // namespace gd

/*
 * Keeps the bowls by uid and gives them their games from the national ranking. Rank order carries
 * the meaning: the first bowl is the championship, the next two are the semifinals, and the rest
 * pair the teams below the top four. loadBowls enforces the ranks that assignBowls depends on. Up
 * to week 15 the assignment drops the old games and pairs anew; in week 16 it reads the semifinal
 * results and creates the final.
 */
#include "season/Bowl.h"

#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/StringParser.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Log.h"

#include <algorithm>

namespace gd {

std::string Bowl::output() const
{
    // The field order has to match the saved-game format that load reads.
    return uid + "," + name + "," + Grade::getLetterGrade(prestige) + "," + formatInt(rank) + "," + matchupID;
}

// A saved line carries all five fields. A default line has only name and prestige: the rank comes
// from its position, the uid from loadBowls and the game from assignBowls.
bool Bowl::load(std::string_view line, bool saveGame, int lineRank)
{
    std::vector<StringParser::Val> v;
    if (saveGame) {
        if (!StringParser::readLine(line, "%s,%s,%g,%i,%s", v))
            return false;
        uid = v[0].s;
        name = v[1].s;
        prestige = v[2].i;
        rank = v[3].i;
        matchupID = v[4].s;
        return true;
    }
    if (!StringParser::readLine(line, "%s,%g", v))
        return false;
    name = v[0].s;
    prestige = v[1].i;
    rank = lineRank;
    return true;
}

void BowlManager::start()
{
    Helper::start();
    bowls.clear();
}

Bowl* BowlManager::getBowl(const std::string& uid) const
{
    auto it = bowls.find(uid);
    return it == bowls.end() ? nullptr : it->second.get();
}

Bowl* BowlManager::getBowlByMatchup(const std::string& matchupID) const
{
    for (const auto& [uid, bowl] : bowls)
        if (bowl->matchupID == matchupID)
            return bowl.get();
    return nullptr;
}

// Without remove the bowls only forget their games, and the matchups themselves stay in the
// schedule.
void BowlManager::resetBowls(bool remove)
{
    for (auto& [uid, bowl] : bowls) {
        // A bowl may name no game or one that is already gone; removing those does nothing.
        if (remove && !bowl->matchupID.empty() && gameManager->matchupManager->getMatchup(bowl->matchupID))
            gameManager->matchupManager->removeMatchup(bowl->matchupID);
        bowl->matchupID.clear();
    }
}

// The sort does not keep the order of equal ranks, which is why loadBowls refuses them.
std::vector<Bowl*> BowlManager::byRank() const
{
    std::vector<Bowl*> ordered;
    for (const auto& [uid, bowl] : bowls)
        ordered.push_back(bowl.get());
    std::sort(ordered.begin(), ordered.end(), [](const Bowl* a, const Bowl* b) { return a->rank < b->rank; });
    return ordered;
}

void BowlManager::assignBowls()
{
    GameManager& gm = *gameManager;
    const int week = gm.gameInfo->week;
    const int season = gm.gameInfo->season;
    const std::vector<Bowl*> ordered = byRank();
    MatchupManager& schedule = *gm.matchupManager;

    if (week == 16) {
        // The final needs its own bowl and both semifinals.
        if (ordered.size() < 3)
            return;
        // Seeds: the winner of semifinal 1 is seed 1 as its host, else 4; of semifinal 2, 2 or 3.
        struct Winner {
            std::string team;
            int seed = 0;
        };
        // Equal scores count as a win for the home team. A game that cannot be found gives an
        // empty team, which stops the final from being created below.
        const auto winnerOf = [&](const Bowl& bowl, int homeSeed, int awaySeed) -> Winner {
            const Matchup* game = schedule.getMatchup(bowl.matchupID);
            if (!game)
                return {};
            if (game->awayScore > game->homeScore)
                return {game->awayTeam, awaySeed};
            return {game->homeTeam, homeSeed};
        };
        const Winner first = winnerOf(*ordered[1], 1, 4);
        const Winner second = winnerOf(*ordered[2], 2, 3);
        if (first.team.empty() || second.team.empty())
            return;
        // The better seed hosts. If seed 4 wins the first semifinal and seed 2 the second, seed 2
        // is home and seed 4 away.
        const Winner& home = first.seed < second.seed ? first : second;
        const Winner& away = first.seed < second.seed ? second : first;
        ordered[0]->matchupID =
            schedule.createMatchup(away.team, home.team, Matchup::MatchupType::NationalChampionship, 16, season);
        return;
    }
    if (week > 15)
        return;

    // Removing the earlier pairings first lets this run again as the ranking changes, without
    // leaving old bowl games in the schedule.
    resetBowls(true);
    std::vector<Team*> teams = gm.teamManager->getTeams(gm.teamManager->getNonFCS());
    std::sort(teams.begin(), teams.end(),
              [](const Team* a, const Team* b) { return a->nationalRank < b->nationalRank; });
    // t(n) is the n-th team by rank, counting from 1; a short league pairs what it can.
    const auto t = [&](std::size_t n) -> Team* { return n >= 1 && n <= teams.size() ? teams[n - 1] : nullptr; };
    // If either rank is beyond the end of the league, the bowl keeps the empty matchupID that
    // resetBowls gave it.
    const auto pair = [&](Bowl& bowl, std::size_t awayRank, std::size_t homeRank) {
        Team* away = t(awayRank);
        Team* home = t(homeRank);
        if (away && home)
            bowl.matchupID = schedule.createMatchup(away->uid, home->uid, Matchup::MatchupType::Bowl, 15, season);
    };
    // The final at index 0 gets no game here, as its teams are not known until the semifinals are
    // played.
    if (ordered.size() >= 2)
        pair(*ordered[1], 4, 1);
    if (ordered.size() >= 3)
        pair(*ordered[2], 3, 2);
    // Pairings made before week 15 may still be replaced, so appearances are counted only in that
    // week.
    if (week == 15 && teams.size() >= 4) {
        for (std::size_t n = 1; n <= 4; ++n)
            if (Coach* coach = gm.coachManager->getCoach(t(n)->coachID))
                coach->updatePlayoffAppearances();
    }
    // Index 3 pairs rank 6 at rank 5, index 4 rank 8 at rank 7, and so on; ranks 1 to 4 are
    // already in the semifinals.
    for (std::size_t i = 3; i < ordered.size(); ++i)
        pair(*ordered[i], 2 * i, 2 * i - 1);
}

// Adds to the bowls already held, so a caller wanting a fresh set must clear first, as loadDefault
// does. On failure the bowls added so far remain.
bool BowlManager::loadBowls(const std::vector<std::string>& lines, bool saveGame)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto bowl = std::make_unique<Bowl>();
        if (!bowl->load(lines[i], saveGame, static_cast<int>(i)))
            return false;
        if (!saveGame) {
            std::string id;
            // Default lines bring no uid, so ids are drawn until one is unused.
            do
                id = Rand::getID(6);
            while (bowls.contains(id));
            bowl->uid = id;
        }
        if (bowl->uid.empty() || bowls.contains(bowl->uid))
            return false;
        // Copied so that the key does not depend on the bowl being moved in the same call.
        const std::string uid = bowl->uid;
        bowls.emplace(uid, std::move(bowl));
    }
    if (bowls.empty())
        return false;
    // The pairing takes the bowls in rank order: the first must be the national
    // championship, and no two bowls may share a place.
    const std::vector<Bowl*> ordered = byRank();
    if (ordered.front()->rank != 0) {
        pf::log("BowlManager: no bowl has the rank 0 of the national championship (the lowest is " +
                formatInt(ordered.front()->rank) + ", " + ordered.front()->name + ")");
        return false;
    }
    // In sorted order equal ranks are neighbours, so comparing each bowl with the one before finds
    // every clash.
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        if (ordered[i]->rank == ordered[i - 1]->rank) {
            pf::log("BowlManager: " + ordered[i - 1]->name + " and " + ordered[i]->name + " share the rank " +
                    formatInt(ordered[i]->rank));
            return false;
        }
    }
    return true;
}

bool BowlManager::loadDefault()
{
    // Clearing comes before the asset test, so a missing asset leaves no bowls instead of the old
    // ones.
    clearBowls();
    const auto& bytes = gameManager->defaultManager->defaultBowlsB;
    if (!bytes) {
        pf::log("BowlManager: the default bowls asset is not loaded");
        return false;
    }
    return loadBowls(FileManager::loadTextAsset(*bytes), false);
}

// The order of the lines does not matter for loading, because each carries its rank.
std::vector<std::string> BowlManager::output() const
{
    std::vector<std::string> lines;
    lines.reserve(bowls.size());
    for (const auto& [uid, bowl] : bowls)
        lines.push_back(bowl->output());
    return lines;
}

} // namespace gd

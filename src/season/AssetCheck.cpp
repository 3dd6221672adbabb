/*
 * Loads the default assets one after another into the given registry and collects a text for each
 * rule a line breaks, going on after a bad line instead of stopping. The order of the steps
 * matters: states come before conferences and teams, and teams before the coaches, rivalries,
 * players and bowls that refer to them. Each step leaves its records in the registry's managers or
 * only tests them in a local object, and all of them add to one shared problem list. Only if that
 * list is still empty is the whole default league loaded and scheduled for a run of seasons.
 */
#include "season/AssetCheck.h"

#include "core/AvatarManager.h"
#include "core/ColorManager.h"
#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/SaveManager.h"
#include "core/StringParser.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/NameManager.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "season/Bowl.h"
#include "season/LeagueChecks.h"

#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace gd {
namespace {

// How many seasons of schedules the check builds; each must leave no league team short.
constexpr int kScheduleSeasons = 20;

// Holds the state of one run: the registry being filled and the problems found so far. The steps
// are written to be called in the order run() uses, because later ones look up what earlier ones
// stored.
class Checker {
public:
    explicit Checker(GameManager& gm) : gm_(gm) {}

    std::vector<std::string> run()
    {
        // The copied asset bytes have to be in place before this point; an asset without them is
        // reported as missing, not loaded here.
        const DefaultManager& data = *gm_.defaultManager;
        // A missing asset is reported once and then read as no lines, so the later steps still
        // run. A step that needs at least one record adds its own problem, so a missing
        // conferences asset yields both "missing" and "no conference".
        const auto lines = [&](const std::optional<std::string>& bytes, const std::string& asset) {
            if (!bytes)
                problem(asset + ": missing");
            return bytes ? FileManager::loadTextAsset(*bytes) : std::vector<std::string>{};
        };
        gm_.stateManager->loadStates();
        // Takes the raw bytes instead of going through the lambda, so that a missing asset ends
        // the step before every state is tested for cities.
        checkCities(data.defaultStatesB, data.defaultStates);
        checkNames(lines(data.defaultNamesB, data.defaultNames), data.defaultNames);
        // checkNames parses into a manager of its own; this call is the one that loads the
        // registry's names.
        gm_.nameManager->loadNames();
        checkConferences(lines(data.defaultConferencesB, data.defaultConferences), data.defaultConferences);
        checkTeams(lines(data.defaultTeamsB, data.defaultTeams), data.defaultTeams);
        // Shapes and reach are judged over all teams together, so both wait until the last team
        // line has been added.
        checkShapes();
        checkReach();
        checkCoaches(lines(data.defaultCoachesB, data.defaultCoaches), data.defaultCoaches);
        checkRivalries(lines(data.defaultRivalriesB, data.defaultRivalries), data.defaultRivalries);
        checkPlayers(lines(data.defaultPlayersB, data.defaultPlayers), data.defaultPlayers);
        checkBowls(lines(data.defaultBowlsB, data.defaultBowls), data.defaultBowls);
        checkArt();
        // The full load would trip over the same bad lines again, so it runs only when the line
        // checks found nothing.
        if (problems_.empty())
            checkWholeLeague();
        return problems_;
    }

private:
    void problem(std::string text) { problems_.push_back(std::move(text)); }
    static std::string at(const std::string& asset, std::size_t index, const std::string& line)
    {
        return asset + " line " + formatInt(static_cast<std::int64_t>(index + 1)) + " (" + line + ")";
    }

    void checkCities(const std::optional<std::string>& bytes, const std::string& asset)
    {
        if (!bytes)
            return problem(asset + ": missing");
        const std::vector<std::string> lines = FileManager::loadTextAsset(*bytes);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::vector<StringParser::Val> v;
            // The fields in v are read only after readLine has succeeded; the order of these
            // conditions keeps v[0] and v[1] from being used on a line that did not parse.
            if (!StringParser::readLine(lines[i], "%s,%s", v) || v[0].s.empty())
                problem(at(asset, i, lines[i]) + ": expected city,state");
            else if (!gm_.stateManager->getState(v[1].s))
                problem(at(asset, i, lines[i]) + ": unknown state " + v[1].s);
        }
        // Line checks cannot see a state that no line mentions, so every state is visited here as
        // well.
        for (const auto& [abbreviation, state] : gm_.stateManager->states)
            if (state->cities.empty())
                problem(asset + ": " + abbreviation + " has no city");
    }

    void checkNames(const std::vector<std::string>& lines, const std::string& asset)
    {
        // A local manager keeps the test apart from the names the registry holds.
        NameManager names;
        names.loadNames(lines);
        if (names.firstNames.empty() || names.lastNames.empty())
            problem(asset + ": needs first names and last names");
    }

    void checkConferences(const std::vector<std::string>& lines, const std::string& asset)
    {
        // addConference refusing a record is reported as a duplicate, so conferences left from an
        // earlier load must go first or sound lines would be reported as listed twice.
        gm_.conferenceManager->clearConferences();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto conference = std::make_unique<Conference>();
            if (!conference->load(lines[i])) {
                problem(at(asset, i, lines[i]) + ": not a conference line");
                continue;
            }
            // Copied before the move, since the pointer is empty afterwards and the message below
            // still needs the abbreviation.
            const std::string abbreviation = conference->abbreviation;
            if (!gm_.conferenceManager->addConference(std::move(conference)))
                problem(at(asset, i, lines[i]) + ": conference " + abbreviation + " listed twice");
        }
        if (gm_.conferenceManager->conferences.empty())
            problem(asset + ": no conference");
    }

    void checkTeams(const std::vector<std::string>& lines, const std::string& asset)
    {
        // Cleared for the same reason as the conferences: a team left over would make its own line
        // look like a duplicate.
        gm_.teamManager->clearTeams();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto team = std::make_unique<Team>();
            const std::string where = at(asset, i, lines[i]);
            // The load is given the registry, and a refused line is explained by teamLineFault,
            // which looks up the home state and conference there. Both must therefore be loaded by
            // now.
            if (!team->load(gm_, lines[i], false)) {
                problem(where + ": " + teamLineFault(lines[i]));
                continue;
            }
            const std::string abbreviation = team->abbreviation;
            if (!gm_.teamManager->addTeam(std::move(team)))
                problem(where + ": team " + abbreviation + " listed twice");
        }
        if (gm_.teamManager->allTeams.empty())
            problem(asset + ": no team");
    }

    // Why a default teams line does not load, naming the team.
    std::string teamLineFault(const std::string& line) const
    {
        // Parses the line again and tests one rule at a time, returning the first that fails, so a
        // line with two faults shows the second only once the first is corrected.
        std::vector<StringParser::Val> v;
        if (!StringParser::readLine(line, "%s,%s,%s,%s,%i,%s,%g,%g,%g,%s,%s,%g,%g,%g", v))
            return "not a teams line of 14 fields";
        const std::string team = "team " + v[2].s;
        const Conference* conference = gm_.conferenceManager->getConference(v[3].s);
        if (!gm_.stateManager->getState(v[5].s))
            return team + " has an unknown home state " + v[5].s;
        // Must stay ahead of the division test, which dereferences the conference.
        if (!conference)
            return team + " names an unknown conference " + v[3].s;
        // Divisions count from 0: a conference with 2 divisions takes 0 and 1, and a 2 is
        // reported.
        if (v[4].i < 0 || v[4].i >= conference->divisions)
            return team + " has division " + formatInt(v[4].i) + " of a conference with " +
                   formatInt(conference->divisions);
        if (!ColorManager::validHex(v[9].s) || !ColorManager::validHex(v[10].s))
            return team + " has a colour that is not #RRGGBB or #RRGGBBAA";
        // Reached when the load refused the line for a reason none of the tests above covers.
        return team + " does not load";
    }

    void checkShapes()
    {
        // The reasons are asked for only when fillInTeams fails, and each conference with a shape
        // error gets its own problem.
        if (!gm_.conferenceManager->fillInTeams())
            for (const auto& [abbreviation, conference] : gm_.conferenceManager->conferences)
                if (const std::string why = conference->scheduleShapeError(); !why.empty())
                    problem("conference " + abbreviation + " cannot be scheduled: " + why);
    }

    // Every prospect's home state needs a league team in it or next to it.
    void checkReach()
    {
        // Collects the home states of the league teams once, so each state below needs only set
        // lookups.
        std::set<std::string> homes;
        for (const std::string& uid : gm_.teamManager->getNonFCS())
            homes.insert(gm_.teamManager->getTeamByID(uid)->location);
        for (const auto& [abbreviation, state] : gm_.stateManager->states) {
            // Reach goes one border far. A team in state A covers A and the states listed as
            // adjacent to A, but not a state that touches only those neighbours.
            bool reached = homes.contains(abbreviation);
            for (const StateNode& next : state->adjacentStates)
                reached = reached || homes.contains(next.state);
            if (!reached)
                problem("state " + abbreviation + " has no league team in it or next to it");
        }
    }

    void checkCoaches(const std::vector<std::string>& lines, const std::string& asset)
    {
        // Remembers the teams already given a coach. insert reports false in its second member
        // when the name is there, which marks the later line and not the first.
        std::set<std::string> coached;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Coach coach;
            if (!coach.load(lines[i], false)) {
                problem(at(asset, i, lines[i]) + ": not a coaches line");
                continue;
            }
            // In the default lines teamID is matched against team names, not uids, hence
            // getTeamByName.
            if (!gm_.teamManager->getTeamByName(coach.teamID))
                problem(at(asset, i, lines[i]) + ": coach of an unknown team " + coach.teamID);
            else if (!coached.insert(coach.teamID).second)
                problem(at(asset, i, lines[i]) + ": a second coach for " + coach.teamID);
        }
    }

    void checkRivalries(const std::vector<std::string>& lines, const std::string& asset)
    {
        std::set<std::pair<std::string, std::string>> pairs;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Rivalry rivalry("", "");
            if (!rivalry.load(gm_, lines[i], false)) {
                problem(at(asset, i, lines[i]) + ": not two known team abbreviations");
                continue;
            }
            // Puts the two teams in a fixed order, so that "A,B" and "B,A" become the same pair
            // and the second is found as a repeat. The result refers to the strings inside
            // rivalry, which lives until the end of this pass; the set stores copies.
            const auto pair = std::minmax(rivalry.teamA, rivalry.teamB);
            if (rivalry.teamA == rivalry.teamB)
                problem(at(asset, i, lines[i]) + ": a team cannot be its own rival");
            else if (!pairs.insert({pair.first, pair.second}).second)
                problem(at(asset, i, lines[i]) + ": rivalry listed twice");
        }
        // A team paired with itself is never inserted, so an asset holding only such lines also
        // ends up here.
        if (pairs.empty())
            problem(asset + ": no rivalry");
    }

    void checkPlayers(const std::vector<std::string>& lines, const std::string& asset)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Player player;
            if (!player.load(gm_, lines[i], false))
                problem(at(asset, i, lines[i]) + ": not a players line");
            else if (!player.teamID.empty() && !gm_.teamManager->getTeamByName(player.teamID))
                problem(at(asset, i, lines[i]) + ": player of an unknown team " + player.teamID);
        }
    }

    void checkBowls(const std::vector<std::string>& lines, const std::string& asset)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Bowl bowl;
            // The line's position becomes the bowl's rank, so the order of the asset decides which
            // bowl is the championship and which are the semifinals.
            if (!bowl.load(lines[i], false, static_cast<int>(i)))
                problem(at(asset, i, lines[i]) + ": not a bowls line");
        }
        // The pairing fills the semifinals and every bowl from the league teams by rank.
        const std::size_t leagueTeams = gm_.teamManager->getNonFCS().size();
        // Testing the small sizes first also keeps the unsigned 2 * size - 2 below from wrapping
        // around when there are no lines.
        if (lines.size() < 3)
            problem(asset + ": needs the national championship, two semifinals and more");
        else if (2 * lines.size() - 2 > leagueTeams)
            problem(asset + ": " + formatInt(static_cast<std::int64_t>(lines.size())) + " bowls need " +
                    formatInt(static_cast<std::int64_t>(2 * lines.size() - 2)) + " league teams, there are " +
                    formatInt(static_cast<std::int64_t>(leagueTeams)));
    }

    // The pictures the league shows: every face part of the portrait catalogue (checked when
    // the registry started) and a badge for every state.
    void checkArt()
    {
        // The avatar manager is optional here; without one the portrait check is skipped.
        if (gm_.avatarManager)
            for (const std::string& why : gm_.avatarManager->artProblems())
                problem("portrait art: " + why);
        for (const std::string& abbreviation : gm_.stateManager->statesList) {
            const State* state = gm_.stateManager->getState(abbreviation);
            // Each step of the chain passes a null on, so a missing state, badge, child or
            // component all end in the one message below.
            const pf::Node* badge = state ? state->thumbnail.get() : nullptr;
            const pf::Node* image = badge ? badge->child("Image") : nullptr;
            const pf::Image* picture = image ? image->getComponent<pf::Image>() : nullptr;
            if (!picture)
                problem("state badges: no \"Image\" badge for " + abbreviation);
            else if (!badge->world().vectors().has(picture->sprite()))
                problem("state badges: " + abbreviation + " shows the missing picture \"" + picture->sprite() + "\"");
        }
    }

    // The league as start-up builds it, and seasons of schedules on it.
    void checkWholeLeague()
    {
        // Loads through the save manager's own path instead of reusing the records gathered above,
        // so the check covers that path too.
        if (!gm_.saveManager->loadDefaults()) {
            problem("the default league does not load (see the log)");
            return;
        }
        for (const std::string& fault : checkLeague(gm_))
            problem(fault);
        // Seasons 2019 to 2038 are tried, because schedule takes the season as input and one good
        // year does not prove the next.
        for (int season = 2019; season < 2019 + kScheduleSeasons; ++season) {
            // Without clearing, the games of the season before would still be there when the next
            // one is scheduled and counted.
            gm_.matchupManager->clearMatchups();
            gm_.matchupManager->schedule(season);
            for (const std::string& fault : checkSchedule(gm_, season))
                problem("season " + formatInt(season) + ": " + fault);
            if (const int missing = gm_.matchupManager->missingGames(season, false); missing > 0)
                problem("season " + formatInt(season) + ": " + formatInt(missing) + " games missing");
        }
        // Leaves the league loaded but without the trial games.
        gm_.matchupManager->clearMatchups();
    }

    // Borrowed, so the registry has to outlive the checker.
    GameManager& gm_;
    // Kept in the order found; being empty is also the condition for the whole-league check.
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> checkAssets(GameManager& gm)
{
    return Checker(gm).run();
}

} // namespace gd

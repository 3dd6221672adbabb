/*
 * Lets the user edit his team's regular-season schedule, one row per week, and grades its
 * strength. A row's button opens the ChangeMatchup prompt for its week, and the choices there lead
 * to addMatchup or removeMatchup. These two and swapHomeAway change the matchup manager first and
 * redraw the rows and the grade only when it reports success; otherwise they open the Error prompt
 * and leave the display as it was. Button actions hold weeks and uids, not records.
 */
#include "hub/CustomSchedule.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "league/Matchup.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "widgets/DisplayTexts.h"
#include "widgets/TeamBadge.h"

#include <vector>

namespace gd {
namespace {

constexpr std::string_view schedulePath = "Schedule/Viewport/Content";
constexpr int weeks = MatchupManager::REGULAR_SEASON_WEEKS;

// The shares of the league in the strength bands, best first; the last band takes the rest.
constexpr std::array<float, 5> bandShares = {0.15f, 0.25f, 0.25f, 0.15f, 0.20f};
// The worth of a game in each band: at the opponent's place, and at the user's.
constexpr std::array<int, 5> atOpponent = {110, 95, 80, 70, 60};
// Each entry is 5 below its neighbour in atOpponent, so the same opponent counts for more when the
// user travels.
constexpr std::array<int, 5> atUser = {105, 90, 75, 65, 55};

void setText(pf::Node& from, std::string_view path, const std::string& text)
{
    if (auto* t = from.findComponent<pf::Text>(path))
        t->setText(text);
}

void show(pf::Node& from, std::string_view path, bool active)
{
    if (pf::Node* n = from.find(path))
        n->setActive(active);
}

// Drops the button's listeners, then gives it `action` when there is one.
void relink(pf::Node& row, std::string_view path, std::function<void()> action)
{
    auto* button = row.findComponent<pf::Button>(path);
    if (!button)
        return;
    button->removeAllListeners();
    if (action)
        button->addListener(std::move(action));
}

void showRivalry(pf::Node& row, bool rivals)
{
    show(row, "Rivalry", rivals);
    show(row, "RivalryBackground", rivals);
}

// The week block: its background colour, and "Week" written readably on it.
void drawWeek(pf::Node& row, const pf::Color& background, int week)
{
    if (auto* image = row.findComponent<pf::Image>("WeekBackground"))
        image->setColor(background);
    if (auto* text = row.findComponent<pf::Text>("Week")) {
        text->setText("Week " + formatInt(week));
        text->setColor(readableTextOn(background));
    }
}

} // namespace

// A non-null result also proves that gameManager is set, which is why callers test only the team
// before they use the manager.
Team* CustomSchedule::userTeam() const
{
    return gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
}

int CustomSchedule::season() const
{
    return gameManager && gameManager->gameInfo ? gameManager->gameInfo->season : 0;
}

void CustomSchedule::registerPrompts()
{
    addPrompt("Error", [this] { closePrompts(); });
    addPrompt("Success", [this] { closePrompts(); });
    addPrompt("ChangeMatchup", [this] { closePrompts(); });
    cards.registerCards(*this);
}

void CustomSchedule::setupScreen()
{
    updateSchedule();
    updateSOS();
}

void CustomSchedule::updateSchedule()
{
    Team* team = userTeam();
    pf::Node* content = node().find(schedulePath);
    pf::Node* rowTemplate = scheduleRow.resolve(node());
    pf::Node* pool = schedulePool.resolve(node());
    if (!team || !content || !rowTemplate || !pool)
        return;
    const std::vector<Matchup*> games = team->getMatchups(*gameManager);
    setupRows(*content, *rowTemplate, {0.95f, 0.95f, 1}, *pool, weeks, true);
    std::size_t next = 0;
    // Walks weeks and games side by side, which needs the games in ascending week order; one
    // listed after a later week would get no row. With games in weeks 1, 3, 3 and 4, week 2 is
    // drawn open, week 3 takes the first of its two games, and week 4 skips the second before
    // taking its own.
    for (int week = 1; week <= weeks; ++week) {
        // Week 1 is child 0; this relies on setupRows having left at least `weeks` children.
        pf::Node& row = *content->childAt(week - 1);
        row.setActive(true);
        while (next < games.size() && games[next]->week < week)
            ++next; // two games in one week: only the first has a row
        if (next < games.size() && games[next]->week == week)
            updateRow(row, *games[next++], week);
        else
            updateRowOpen(row, week);
    }
}

void CustomSchedule::updateRow(pf::Node& row, const Matchup& matchup, int week)
{
    const Team* user = userTeam();
    const bool home = user && matchup.homeTeam == user->uid;
    const Team* opponent = gameManager->teamManager->getTeamByID(home ? matchup.awayTeam : matchup.homeTeam);
    // A game whose opponent can't be found is drawn like an open week, so the row keeps no details
    // of an earlier opponent.
    if (!user || !opponent) {
        updateRowOpen(row, week);
        return;
    }
    // Games within the user's own conference are fixed: their buttons are hidden here and get no
    // action below.
    const bool locked = opponent->conference == user->conference;
    drawWeek(row, ColorManager::hexToColor(opponent->primaryColor), week);
    show(row, "Lock", locked);
    show(row, "UpdateButton", !locked);
    show(row, "HomeAwayButton", !locked);

    // Away at a top-25 team, say Lions at rank 7, this gives "@ #7 Lions"; away at an unranked
    // one, "@Lions".
    std::string text = home ? "" : "@";
    if (inTop25(opponent->nationalRank))
        text += " #" + formatInt(opponent->nationalRank) + " ";
    setText(row, "Team", text + opponent->name);
    showRivalry(row, gameManager->rivalryManager &&
                         gameManager->rivalryManager->checkRivalry(opponent->uid, user->uid));

    // Both stay empty for a locked row, and relink then only removes the listeners left from what
    // the row showed before.
    std::function<void()> change;
    std::function<void()> swap;
    if (!locked) {
        change = [this, week] { changeMatchupUI(week); };
        swap = [this, week] { swapHomeAway(week); };
    }
    relink(row, "UpdateButton", std::move(change));
    relink(row, "HomeAwayButton", std::move(swap));
    relink(row, "TeamInfoButton", [this, uid = opponent->uid] { cards.viewTeamInfo(uid); });
}

// Resets every part that updateRow can set, because rows are reused and this one may have shown a
// game until now.
void CustomSchedule::updateRowOpen(pf::Node& row, int week)
{
    drawWeek(row, ColorManager::hexToColor(openColor), week);
    show(row, "Lock", false);
    show(row, "HomeAwayButton", false);
    show(row, "UpdateButton", true);
    relink(row, "UpdateButton", [this, week] { changeMatchupUI(week); });
    relink(row, "HomeAwayButton", {});
    setText(row, "Team", "Open");
    showRivalry(row, false);
    relink(row, "TeamInfoButton", {});
}

void CustomSchedule::changeMatchupUI(int week)
{
    openPrompt("ChangeMatchup", "");
    const Team* user = userTeam();
    // getPrompt is asked only for a registered name; without the prompt, `content` stays null and
    // the function stops below.
    pf::Node* prompt = allPrompts.contains("ChangeMatchup") ? getPrompt("ChangeMatchup") : nullptr;
    pf::Node* content = prompt ? prompt->find("Content/Teams/Viewport/Content") : nullptr;
    pf::Node* rowTemplate = teamRow.resolve(node());
    pf::Node* pool = teamPool.resolve(node());
    if (!user || !content || !rowTemplate || !pool)
        return;

    // The null entry stands for the open date, and updateTeamRow gives its row removeMatchup as
    // action. Uids without a team are left out, so the list has at least this one row.
    std::vector<const Team*> choices = {nullptr}; // the open date first
    if (gameManager->matchupManager)
        for (const std::string& uid : gameManager->matchupManager->getCustomScheduleMatchups(user->uid, season(), week))
            if (const Team* team = gameManager->teamManager->getTeamByID(uid))
                choices.push_back(team);
    // One list serves all weeks, so the motion and position left from its last use are reset.
    // `prompt` can't be null here, since `content` was found through it.
    if (auto* scroll = prompt->findComponent<pf::ScrollView>("Content/Teams")) {
        scroll->setVelocity(0, 0);
        scroll->setVerticalNormalizedPosition(1);
    }
    setupRows(*content, *rowTemplate, {1, 1, 1}, *pool, static_cast<int>(choices.size()), true);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        pf::Node& row = *content->childAt(static_cast<int>(i));
        row.setActive(true);
        updateTeamRow(row, choices[i], week);
    }
}

// Both branches set the name, colour, rivalry mark and button, so a reused row keeps nothing of
// the team it showed before.
void CustomSchedule::updateTeamRow(pf::Node& row, const Team* team, int week)
{
    if (!team) {
        setText(row, "Team", "Open");
        if (auto* color = row.findComponent<pf::Image>("Color"))
            color->setColor({0, 0, 0, 255});
        showRivalry(row, false);
        relink(row, "ChooseTeamButton", [this, week] { removeMatchup(week); });
        return;
    }
    const Team* user = userTeam();
    setText(row, "Team", rankedName(team->nationalRank, team->name));
    if (auto* color = row.findComponent<pf::Image>("Color"))
        color->setColor(ColorManager::hexToColor(team->primaryColor));
    showRivalry(row, user && gameManager->rivalryManager &&
                         gameManager->rivalryManager->checkRivalry(team->uid, user->uid));
    relink(row, "ChooseTeamButton", [this, uid = team->uid, week] { addMatchup(uid, week); });
}

void CustomSchedule::addMatchup(const std::string& opponentID, int week)
{
    const Team* user = userTeam();
    // The edit itself runs inside this condition, and only with a user team. The redraw comes
    // after it because the row's opponent, lock and button actions date from the previous drawing.
    if (!user || !gameManager->matchupManager->addMatchup(user->uid, opponentID, season(), week)) {
        openPrompt("Error", std::string(addError));
        return;
    }
    updateSchedule();
    updateSOS();
    openPrompt("Success", std::string(addSuccess));
}

void CustomSchedule::removeMatchup(int week)
{
    const Team* user = userTeam();
    // The open date can also be picked for a week that is already open; the manager's result then
    // decides which prompt appears.
    if (!user || !gameManager->matchupManager->removeMatchup(user->uid, season(), week)) {
        openPrompt("Error", std::string(removeError));
        return;
    }
    updateSchedule();
    updateSOS();
    openPrompt("Success", std::string(removeSuccess));
}

void CustomSchedule::swapHomeAway(int week)
{
    const Team* user = userTeam();
    if (!user || !gameManager->matchupManager->swapHomeAway(user->uid, season(), week)) {
        openPrompt("Error", std::string(swapError));
        return;
    }
    // No Success prompt here: the "@" that comes or goes in the redrawn row shows the change. The
    // grade is redrawn too, since a game's worth depends on where it is played.
    updateSchedule();
    updateSOS();
}

void CustomSchedule::updateSOS()
{
    const Team* team = userTeam();
    auto* value = node().findComponent<pf::Text>("StrengthOfSchedule/Value");
    if (!team || !value)
        return;
    const int v = getStrengthOfSchedule(*team);
    value->setText(Grade::getLetterGrade(v));
    value->setColor(ColorManager::getGradeColor(v));
}

// Averages the worth of the team's games, dropping the fraction: 110 and 75 give 92. Opponents
// that can't be found count neither in the sum nor in the number of games, and with no games left
// the result is 0 instead of a division by zero.
int CustomSchedule::getStrengthOfSchedule(const Team& team) const
{
    float sum = 0;
    int games = 0;
    for (const Matchup* game : team.getMatchups(*gameManager)) {
        const bool opponentHome = game->awayTeam == team.uid;
        const Team* opponent = gameManager->teamManager->getTeamByID(opponentHome ? game->homeTeam : game->awayTeam);
        if (!opponent)
            continue;
        sum += static_cast<float>(getStrength(*opponent, opponentHome));
        ++games;
    }
    return games == 0 ? 0 : static_cast<int>(sum / static_cast<float>(games));
}

int CustomSchedule::getStrength(const Team& opponent, bool home) const
{
    // With a league size of 0 all bands start at rank 1, so every rank from 1 up gets the worth of
    // the last band.
    const int leagueSize = gameManager && gameManager->teamManager
                               ? static_cast<int>(gameManager->teamManager->allTeams.size())
                               : 0;
    return strength(opponent.nationalRank, home, leagueSize);
}

// Gives the first rank of each band. Every width is cut to a whole number and the last share is
// not read, so the remainder falls to the last band: 130 teams give widths 19, 32, 32 and 19,
// hence starts 1, 20, 52, 84 and 103.
std::array<int, 5> CustomSchedule::bandStarts(int leagueSize)
{
    std::array<int, 5> starts{};
    starts[0] = 1;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        starts[i + 1] = starts[i] + static_cast<int>(bandShares[i] * static_cast<float>(leagueSize));
    return starts;
}

int CustomSchedule::strength(int nationalRank, bool opponentHome, int leagueSize)
{
    const std::array<int, 5> starts = bandStarts(leagueSize);
    const std::array<int, 5>& worth = opponentHome ? atOpponent : atUser;
    // Searches from the weakest band up, so the first start that is not above the rank marks its
    // band. With 130 teams, rank 25 passes 103, 84 and 52 and stops at 20: worth 95 at the
    // opponent's place, 90 at the user's.
    for (int band = static_cast<int>(starts.size()) - 1; band >= 0; --band)
        if (nationalRank >= starts[static_cast<std::size_t>(band)])
            return worth[static_cast<std::size_t>(band)];
    // Reached only by a rank below 1, because the best band starts at 1.
    return 60;
}

} // namespace gd

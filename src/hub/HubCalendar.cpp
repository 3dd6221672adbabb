// The hub's calendar steps and saves: each as a worker job behind "Wait", the autosave
// after a step, and the result prompts a step queues (MainGameScreen.h).

#include "core/ColorManager.h"
#include "core/CustomThread.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "core/SettingsManager.h"
#include "core/ThreadManager.h"
#include "hub/MainGameScreen.h"
#include "hub/SettingsTab.h"
#include "league/Injury.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "recruiting/RecruitingManager.h"
#include "season/Bowl.h"
#include "season/Calendar.h"
#include "season/OffseasonManager.h"
#include "widgets/Confetti.h"
#include "widgets/NodeTexts.h"
#include "widgets/NotFound.h"
#include "widgets/Portrait.h"
#include "widgets/TeamBadge.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace gd {
namespace {

// The tasks taskOf can find; simulateWeek ignores the state word of a task that is not listed
// here.
constexpr CalendarTask allTasks[] = {CalendarTask::StartSeason, CalendarTask::Season, CalendarTask::StartOffseason,
                                     CalendarTask::Offseason};

// Looks the word up through taskTexts, so the state words are not spelled out a second time here.
// An unknown word gives nullopt.
std::optional<CalendarTask> taskOf(std::string_view stateWord)
{
    for (CalendarTask task : allTasks)
        if (taskTexts(task).state == stateWord)
            return task;
    return std::nullopt;
}

// "Week" for exactly one week, else "Weeks".
std::string weeksText(int weeks)
{
    return formatInt(weeks) + (weeks == 1 ? " Week" : " Weeks");
}

} // namespace

void MainGameScreen::openWait(std::string_view message, std::string_view title)
{
    openPrompt("Wait", std::string(message), std::string(title));
    // Emptied on opening, so that a status left by an earlier job is not shown for this one.
    if (pf::Node* wait = getPrompt("Wait"))
        setTextAt(*wait, "Content/Status", "");
}

// Hands `body` to the thread manager and passes its result to `done`. The hub reaches `done` as an
// argument, so callers need not capture `this`; `body` must not use the hub either, which may go
// while the job runs.
void MainGameScreen::startJob(std::function<bool()> body, std::function<void(MainGameScreen&, bool)> done)
{
    // The completion reaches the hub only while it lives; a hub gone with its scene takes
    // its flags and prompts with it.
    gameManager->threadManager->addThread(std::make_unique<CustomThread>(
        std::move(body), [self = pf::Handle<MainGameScreen>(this), done = std::move(done)](bool result) {
            if (MainGameScreen* hub = self.get())
                done(*hub, result);
        }));
}

// Starts one calendar step. The path goes on through simulateWeekDone, which may put an autosave
// in between, to simulateWeekFinal, which redraws the hub and queues the results.
void MainGameScreen::simulateWeek(const std::string& stateWord)
{
    // A second request while a step is running is dropped; simulateWeekDone lifts the flag.
    if (updating)
        return;
    const std::optional<CalendarTask> task = taskOf(stateWord);
    if (!task)
        return;
    // Kept until simulateWeekFinal, which chooses the result prompts by this word.
    state = stateWord;
    updating = true;
    const CalendarTaskTexts texts = taskTexts(*task);
    openWait(texts.message, texts.title);
    // The job captures the game manager's pointer and a copy of the step, not the hub.
    GameManager* gm = gameManager;
    startJob([gm, step = *task] { return runTask(*gm, step); },
             [](MainGameScreen& hub, bool result) { hub.simulateWeekDone(result); });
}

void MainGameScreen::simulateWeekDone(bool result)
{
    updating = false;
    // Only a step that succeeded is autosaved; a failed one goes straight to simulateWeekFinal
    // with `save` false.
    if (result && gameManager->settingsManager->autosave) {
        saving = true;
        openWait(savingMessage, savingTitle);
        GameManager* gm = gameManager;
        // The step's result can be passed as a plain true, since this branch is reached only on
        // success; `saved` carries the outcome of the autosave apart from it.
        startJob([gm] { return gm->saveManager->autoSave(); },
                 [](MainGameScreen& hub, bool saved) { hub.simulateWeekFinal(true, true, saved); });
        return;
    }
    simulateWeekFinal(result, false);
}

// Only adds to the queue; the caller still has to call nextPrompt.
void MainGameScreen::queueError(std::string_view message)
{
    promptList.push_back({"Error", std::string(message), "Error"});
}

// Ends a step: finishes the autosave if there was one, redraws, then queues the results. `result`
// is the step's outcome and `saved` the autosave's, which counts only when `save` is true.
void MainGameScreen::simulateWeekFinal(bool result, bool save, bool saved)
{
    // Takes the word and empties the state in one go, so the finished step does not linger in the
    // hub.
    const std::string finished = std::exchange(state, "");
    // Cleared before the save is dealt with, because a failed autosave queues its error just below
    // and that must survive. The error then stands ahead of the step's results.
    promptList.clear();
    if (save) {
        saving = false;
        if (SettingsTab* settings = settingsTab())
            settings->updateSaveUI();
        // A failed autosave keeps the unsaved mark, so leaving still asks.
        if (saved)
            gameManager->gameInfo->updateTouched(false);
        else
            queueError(saveFailedMessage);
    }
    refresh();
    if (!result) {
        // Whatever the step left half done, nothing of it is reported as a result.
        queueError(stepFailedMessage);
        nextPrompt();
        return;
    }
    // Any other step that succeeded has no prompt of its own here and can bring only the commits.
    if (finished == "StartSeason")
        promptList.push_back({"Success", "Welcome to the " + formatInt(gameManager->gameInfo->season) + " season!", ""});
    else if (finished == "Season")
        queueGameResults();
    addCommits();
    nextPrompt();
}

// Queues what the week just played brought, in the order it is to be seen: a title or bowl win,
// the game itself, the injuries, then the dismissal.
void MainGameScreen::queueGameResults()
{
    GameManager& gm = *gameManager;
    const GameInfo& info = *gm.gameInfo;
    const int week = info.week; // the calendar has moved on already
    const std::string season = formatInt(info.season);
    const std::string& user = info.teamID;
    // With the week now at 15, for example, the game looked up is that of week 14. Without a user
    // team there is no game of his own to find.
    Matchup* game = user.empty() ? nullptr : gm.matchupManager->getMatchup(user, info.season, week - 1);
    // After week 16 a user who did not play still gets a game to look at: the first one of that
    // week.
    if (!game && week == 17) {
        const std::vector<Matchup*> final = gm.matchupManager->getMatchupsByWeek(16);
        if (!final.empty())
            game = final.front();
    }
    if (game) {
        // Both are false for a game between other teams, so `won` is false as well and the
        // fallback game above cannot bring congratulations.
        const bool away = !user.empty() && game->awayTeam == user;
        const bool home = !user.empty() && game->homeTeam == user;
        const bool won = (away && game->awayScore > game->homeScore) || (home && game->homeScore > game->awayScore);
        const std::string opening = "Congratulations! You have won the \n" + season + " ";
        if (won && week == 15) {
            const Team* team = info.team();
            const std::string conference = team ? team->conference : "";
            promptList.push_back({"Win", opening + conference + " Conference Championship!",
                                  conference + " Conference Champions"});
        } else if (won && week == 16) {
            // If no bowl belongs to this matchup, the win prompt is left out, but the game's own
            // prompt still follows.
            if (const Bowl* bowl = gm.bowlManager->getBowlByMatchup(game->uid))
                promptList.push_back({"Win", opening + bowl->name + "!", bowl->name + " Winners"});
        } else if (won && week == 17) {
            promptList.push_back({"Win", opening + "National Championship!", "National Champions"});
            dropConfetti();
        }
        // Queued after any win prompt, so the congratulations come before the details of the game.
        promptList.push_back({"GameInfo", game->uid, ""});
    }
    if (!info.injuries.empty())
        promptList.push_back({"Injury", "", ""});
    if (week == 17 && gm.offseasonManager->fired)
        promptList.push_back({"Error", std::string(firedMessage), "Fired"});
}

// Collects the recruits who committed in the current week and concern the user, and queues one
// prompt for all of them. viewCommits later reads the ids stored in `commits`.
void MainGameScreen::addCommits()
{
    // Emptied before the early returns, so a week without news does not keep the former list.
    commits.clear();
    GameManager& gm = *gameManager;
    const std::string& user = gm.gameInfo->teamID;
    const int week = gm.gameInfo->week;
    if (user.empty())
        return;
    struct Entry {
        std::string uid;
        bool own;
        int stars;
    };
    std::vector<Entry> entries;
    // The user's own commits are sought among all recruits, whether or not they are on his target
    // board.
    for (const auto& [uid, recruit] : gm.recruitingManager->recruits)
        if (recruit->committed == user && recruit->commitWeek == week)
            entries.push_back({uid, true, recruit->stars});
    // Commits to other teams count only for recruits on the user's board. Those who chose the user
    // are left out here, since the loop above has already taken them.
    if (const TeamRecruiting* board = gm.recruitingManager->getRecruiting(user))
        for (const std::string& uid : board->targetBoard) {
            const Recruit* recruit = gm.recruitingManager->getPlayer(uid);
            if (recruit && !recruit->committed.empty() && recruit->committed != user && recruit->commitWeek == week)
                entries.push_back({uid, false, recruit->stars});
        }
    if (entries.empty())
        return;
    // Own commits come first whatever their stars, then more stars before fewer: an own three-star
    // recruit stands above a five-star one lost to another team. The order among equals is not
    // fixed.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.own != b.own)
            return a.own;
        return a.stars > b.stars;
    });
    for (const Entry& entry : entries)
        commits.push_back(entry.uid);
    promptList.push_back({"Commits", "", ""});
}

// Opens a list prompt and lays out `count` rows in it. Returns the node holding the rows, for the
// caller to fill, or nullptr when a part of the layout is absent.
pf::Node* MainGameScreen::fillListPrompt(const std::string& prompt, pf::Node* rowTemplate, const std::string& pool,
                                         int count)
{
    openPrompt(prompt, "");
    pf::Node* panel = getPrompt(prompt);
    if (!panel)
        return nullptr;
    // Set at each opening, so the list does not stay where the player last scrolled it.
    if (auto* scroll = panel->findComponent<pf::ScrollView>("Content/Scroll View"))
        scroll->setVerticalNormalizedPosition(1);
    pf::Node* content = panel->find("Content/Scroll View/Viewport/Content");
    pf::Node* offscreen = panel->find("Content/Offscreen/" + pool);
    // Checked here because setupRows below is given all three as references.
    if (!content || !offscreen || !rowTemplate) {
        pf::log("MainGameScreen: the \"" + prompt + "\" list has no rows, pool or row template");
        return nullptr;
    }
    setupRows(*content, *rowTemplate, {0.9f, 0.9f, 1}, *offscreen, count, true);
    if (pf::Node* list = panel->child("Content"))
        updateNotFound(*list, count > 0);
    return content;
}

void MainGameScreen::viewCommits()
{
    // Filtered by the same lookups updateCommitCard makes, so the number of rows matches the cards
    // that can be filled and no row is left with old contents.
    std::vector<const Recruit*> shown;
    for (const std::string& uid : commits) {
        const Recruit* recruit = gameManager->recruitingManager->getPlayer(uid);
        if (recruit && gameManager->playerManager->getPlayer(recruit->playerID) &&
            gameManager->teamManager->getTeamByID(recruit->committed))
            shown.push_back(recruit);
    }
    pf::Node* content =
        fillListPrompt("Commits", commitCard.resolve(node()), "CommitCard", static_cast<int>(shown.size()));
    if (!content)
        return;
    // Row i belongs to shown[i]; this relies on fillListPrompt having laid out exactly
    // shown.size() rows.
    for (std::size_t i = 0; i < shown.size(); ++i)
        updateCommitCard(*content->childAt(static_cast<int>(i)), *shown[i]);
}

void MainGameScreen::viewInjuries()
{
    // A player who is not found, or whose team is not, gets no row, because updateInjuryCard would
    // refuse to fill it.
    std::vector<const Player*> shown;
    for (const std::string& uid : gameManager->gameInfo->injuries) {
        const Player* player = gameManager->playerManager->getPlayer(uid);
        if (player && gameManager->teamManager->getTeamByID(player->teamID))
            shown.push_back(player);
    }
    pf::Node* content =
        fillListPrompt("Injury", injuryCard.resolve(node()), "InjuryCard", static_cast<int>(shown.size()));
    if (!content)
        return;
    for (std::size_t i = 0; i < shown.size(); ++i)
        updateInjuryCard(*content->childAt(static_cast<int>(i)), *shown[i]);
}

// Returns false with the row untouched when the player or the team he chose cannot be found.
bool MainGameScreen::updateCommitCard(pf::Node& row, const Recruit& recruit)
{
    const Player* player = gameManager->playerManager->getPlayer(recruit.playerID);
    const Team* team = gameManager->teamManager->getTeamByID(recruit.committed);
    if (!player || !team)
        return false;
    row.setName(player->uid);
    setTextAt(row, "Name", player->getName());
    setTextAt(row, "Description", "Committed to " + team->getFullName());
    if (pf::Node* avatar = row.child("Avatar")) {
        updatePortrait(*gameManager, *avatar, *player);
        updatePortraitColors(*avatar, team->primaryColor, team->secondaryColor);
    }
    if (pf::Node* badge = row.find("Team/Thumbnail"))
        drawTeamBadge(*badge, *team);
    setTextAt(row, "Position", PlayerHelper::positionString(player->position));
    // Commits to the user's team get the darker background, which sets them apart from recruits
    // lost to others.
    if (auto* background = row.findComponent<pf::Image>("Background"))
        background->setColor(ColorManager::hexToColor(recruit.committed == gameManager->gameInfo->teamID ? "#4A4A4A"
                                                                                                  : "#747474"));
    // Each star is switched on or off explicitly, as the row may have shown another recruit
    // before: 3 stars light Star1 to Star3 and put out the other two.
    for (int i = 1; i <= 5; ++i)
        if (pf::Node* star = row.find("ActiveStars/Star" + formatInt(i)))
            star->setActive(recruit.stars >= i);
    return true;
}

bool MainGameScreen::updateInjuryCard(pf::Node& row, const Player& player)
{
    if (!gameManager->teamManager->getTeamByID(player.teamID))
        return false;
    row.setName(player.uid);
    setTextAt(row, "Name", player.getName());
    const std::vector<InjuryManager::Injury>& catalogue = gameManager->injuryManager->injuries;
    // The type is used as an index, so it is checked against both ends first. With a catalogue of
    // 10 entries, 9 is the last known type; -1 and 10 both read "Injury".
    const bool known = player.injuryType >= 0 && player.injuryType < static_cast<int>(catalogue.size());
    const std::string injury = known ? catalogue[static_cast<std::size_t>(player.injuryType)].name : "Injury";
    setTextAt(row, "InjuryInfo", injury + ": " + weeksText(player.injuryLength));
    if (pf::Node* avatar = row.child("Avatar"))
        updatePortrait(*gameManager, *avatar, player); // in his team's colours
    setTextAt(row, "Position", PlayerHelper::positionString(player.position));
    return true;
}

void MainGameScreen::dropConfetti()
{
    if (auto* confetti = node().findComponent<Confetti>("Confetti")) {
        // The colours are set before the play starts, so the burst begins in those of the user's
        // team.
        confetti->setColors(gameManager->gameInfo->team());
        confetti->play();
    }
}

// Only asks whether to overwrite; the saving itself is done by quickSave.
void MainGameScreen::quickSaveClick()
{
    if (!saving)
        openPrompt("SaveWarn", std::string(overwriteMessage));
}

void MainGameScreen::quickSave()
{
    // Asked again although quickSaveClick has checked it, since a save may have begun while the
    // warning stood open.
    if (saving)
        return;
    // Set before the job starts and lifted in saveDone, so a second call in between does nothing.
    saving = true;
    openWait(savingMessage, savingTitle);
    GameManager* gm = gameManager;
    startJob([gm] { return gm->saveManager->saveFile(); }, [](MainGameScreen& hub, bool saved) { hub.saveDone(saved); });
}

void MainGameScreen::saveDone(bool result)
{
    saving = false;
    if (SettingsTab* settings = settingsTab())
        settings->updateSaveUI();
    // Drops whatever was still queued, leaving the outcome of this save as the only prompt.
    promptList.clear();
    if (result) {
        // Reached only after a save that worked, so a failed one leaves the game marked as
        // unsaved.
        gameManager->gameInfo->updateTouched(false);
        promptList.push_back({"Success", std::string(savedMessage), ""});
    } else {
        queueError(saveFailedMessage);
    }
    nextPrompt();
}

} // namespace gd

/*
 * Opens each prompt on a sample record from the user's team. registerPrompts adds the four cards
 * and the six other prompts with the actions that close them, and setupScreen connects the
 * buttons. A button press goes through openSample, which asks sampleFor for a fitting uid, opens
 * the prompt and loads the record into it. Target and scout requests from the recruit card change
 * the team's recruiting board and then refresh the card.
 */
#include "prompts/PromptShowcase.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "prompts/EditCoachPrompt.h"
#include "prompts/EditPlayerPrompt.h"
#include "prompts/EditTeamPrompt.h"
#include "prompts/FilterPrompt.h"
#include "prompts/PipelinePrompt.h"
#include "prompts/RecruitPrompt.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/NotFound.h"

namespace gd {
namespace {

// The button of each card on the showcase.
constexpr std::pair<const char*, const char*> buttons[] = {{"Cards/GameButton", "GameInfo"},
                                                           {"Cards/PlayerButton", "Info"},
                                                           {"Cards/TeamButton", "TeamInfo"},
                                                           {"Cards/CoachButton", "CoachInfo"},
                                                           {"Edits/EditButton", "Edit"},
                                                           {"Edits/EditCoachButton", "EditCoach"},
                                                           {"Edits/EditTeamButton", "EditTeam"},
                                                           {"Edits/RecruitButton", "Recruit"},
                                                           {"Edits/FilterButton", "Filter"},
                                                           {"Edits/PipelineButton", "Pipeline"}};

} // namespace

void PromptShowcase::registerPrompts()
{
    cards.registerCards(*this);
    addPrompt(
        "Edit",
        [this] {
            // The edit is handed on before the prompts close; the cancel action below skips this
            // and only closes. The coach and team prompts follow the same pattern.
            if (auto* edit = EditPlayerPrompt::of(*this))
                edit->updatePlayer();
            closePrompts();
        },
        [this] { closePrompts(); });
    addPrompt(
        "EditCoach",
        [this] {
            if (auto* edit = EditCoachPrompt::of(*this))
                edit->updateCoach();
            closePrompts();
        },
        [this] { closePrompts(); });
    addPrompt(
        "EditTeam",
        [this] {
            if (auto* edit = EditTeamPrompt::of(*this))
                edit->updateTeam();
            closePrompts();
        },
        [this] { closePrompts(); });
    addPrompt("Recruit", {}, [this] { closePrompts(); });
    // Must follow addPrompt, because RecruitPrompt::of finds the component only on a registered
    // panel.
    if (auto* card = RecruitPrompt::of(*this)) {
        card->setTargetCallback([this](const std::string& uid) { toggleTarget(uid); });
        card->setScoutCallback([this](const std::string& uid) { scout(uid); });
    }
    // There is no separate confirm action: closing the filter is what calls updateValues, and it
    // does so before the prompts close.
    addPrompt("Filter", {}, [this] {
        if (auto* filter = FilterPrompt::of(*this))
            filter->updateValues();
        closePrompts();
    });
    addPrompt("Pipeline", {}, [this] { closePrompts(); });
}

void PromptShowcase::toggleTarget(const std::string& uid)
{
    TeamRecruiting* board = gameManager && gameManager->recruitingManager && gameManager->gameInfo
                                ? gameManager->recruitingManager->getRecruiting(gameManager->gameInfo->teamID)
                                : nullptr;
    // removeTarget doubles as the test: false means the uid was not a target, so it is added. A
    // second call with the same uid therefore takes it off again.
    if (board && !board->removeTarget(uid))
        board->addTarget(uid);
    // Runs even without a board, so the card is redrawn from the current state in either case.
    if (auto* card = RecruitPrompt::of(*this))
        card->updateUI();
}

void PromptShowcase::scout(const std::string& uid)
{
    TeamRecruiting* board = gameManager && gameManager->recruitingManager && gameManager->gameInfo
                                ? gameManager->recruitingManager->getRecruiting(gameManager->gameInfo->teamID)
                                : nullptr;
    if (board)
        board->scoutPlayer(uid);
    if (auto* card = RecruitPrompt::of(*this))
        card->updateUI();
}

void PromptShowcase::setupScreen()
{
    // All three steps are needed: without a team there is nothing to take samples from, so the
    // notice shows in place of the button lists.
    const bool loaded = gameManager && gameManager->gameInfo && gameManager->gameInfo->team();
    updateNotFound(node(), loaded);
    for (const char* panel : {"Cards", "Edits"})
        if (pf::Node* list = node().child(panel))
            list->setActive(loaded);
    // The scouting screen resets its filter once, when it starts.
    if (auto* filter = FilterPrompt::of(*this); filter && loaded)
        filter->update(gameManager->gameInfo->team());
    // Listeners are added whether or not a team is loaded; without one sampleFor returns "" and
    // openSample opens nothing. Each listener holds its own copy of the prompt name.
    for (const auto& [path, prompt] : buttons)
        if (auto* button = node().findComponent<pf::Button>(path))
            button->addListener([this, name = std::string(prompt)] { openSample(name); });
}

std::string PromptShowcase::sampleFor(const std::string& prompt) const
{
    const Team* team = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    if (!team)
        return "";
    // For "Filter" the uid serves only as a sign that a team exists; openSample does not load it
    // into the prompt.
    if (prompt == "TeamInfo" || prompt == "EditTeam" || prompt == "Filter" || prompt == "Pipeline")
        return team->uid;
    if (prompt == "CoachInfo" || prompt == "EditCoach")
        return team->coachID;
    if (prompt == "Recruit") {
        const std::vector<Recruit*> scouted =
            gameManager->recruitingManager ? gameManager->recruitingManager->getScoutedRecruits(team->uid)
                                           : std::vector<Recruit*>{};
        // Gives the recruit's player uid, because openSample looks him up in the player manager.
        return scouted.empty() ? "" : scouted.front()->playerID;
    }
    if (prompt == "Info" || prompt == "Edit") {
        // The first name on the quarterback chart serves both the player card and the player
        // editor; a missing or empty chart gives no sample.
        const std::vector<std::string>* chart = team->findChart("QB");
        return chart && !chart->empty() ? chart->front() : "";
    }
    if (prompt == "GameInfo") {
        const std::vector<Matchup*> games = team->getMatchups(*gameManager);
        // Starts from the first game, so a team that has not scored or been scored on still gets a
        // sample. Each game with points then replaces it, and the last one in list order wins:
        // scores of 21-14, 0-0, 7-3 and 0-0 pick the third game.
        const Matchup* latest = games.empty() ? nullptr : games.front();
        for (const Matchup* game : games)
            if (game->awayScore > 0 || game->homeScore > 0)
                latest = game;
        return latest ? latest->uid : "";
    }
    return "";
}

bool PromptShowcase::openSample(const std::string& prompt)
{
    // "Recruit/Top": the recruit prompt on one of its tabs.
    if (prompt.starts_with("Recruit/")) {
        // Opens the plain prompt first through a nested call, since the tabs can be checked only
        // on its card.
        if (!openSample("Recruit"))
            return false;
        RecruitPrompt* card = RecruitPrompt::of(*this);
        // "Recruit/" is 8 characters long, so "Recruit/Top" leaves "Top". An unknown tab name
        // returns false, but the prompt opened above stays open.
        const std::string tab = prompt.substr(8);
        if (!card || !card->tabs().content(tab))
            return false;
        card->switchTab(tab);
        return true;
    }
    setUpScreen();
    const std::string uid = sampleFor(prompt);
    // Covers a missing team, a prompt name sampleFor does not know and a team without a fitting
    // record; all of them end here before a prompt opens.
    if (uid.empty())
        return false;
    // These six are opened here, ahead of their load. The four information cards are left out
    // because the view calls on cards open them as well as load them.
    if (prompt == "Edit" || prompt == "EditCoach" || prompt == "EditTeam" || prompt == "Recruit" ||
        prompt == "Filter" || prompt == "Pipeline")
        openPrompt(prompt, "");
    if (prompt == "Edit") {
        if (auto* edit = EditPlayerPrompt::of(*this))
            edit->loadPlayer(uid);
    } else if (prompt == "EditCoach") {
        if (auto* edit = EditCoachPrompt::of(*this))
            edit->loadCoach(uid);
    } else if (prompt == "EditTeam") {
        if (auto* edit = EditTeamPrompt::of(*this))
            edit->loadTeam(gameManager->teamManager->getTeamByID(uid));
    } else if (prompt == "Recruit") {
        if (auto* card = RecruitPrompt::of(*this))
            card->updateUI(gameManager->playerManager->getPlayer(uid));
    } else if (prompt == "Pipeline") {
        if (auto* pipeline = PipelinePrompt::of(*this))
            pipeline->update(gameManager->teamManager->getTeamByID(uid));
    } else if (prompt == "Filter") {
        // Opened as the scouting screen does: the model stays as the screen left it.
    } else if (prompt == "GameInfo")
        cards.viewGameInfo(uid);
    else if (prompt == "Info")
        cards.viewPlayerInfo(uid);
    else if (prompt == "TeamInfo")
        cards.viewTeamInfo(uid);
    else
        cards.viewCoachInfo(uid);
    // Reports what is really open, so a prompt that did not become the current one counts as a
    // failure. Only "CoachInfo" reaches the last branch above, as unknown names have already
    // returned.
    return currentPrompt == prompt;
}

} // namespace gd

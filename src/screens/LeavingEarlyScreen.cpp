/*
 * Lists the players leaving the shown team and lets the user spend recruiting time on a call to
 * keep one of his own. selectPlayer stores the uid and sets the slider's range from the time left,
 * each slider move redraws the prompt's texts, and call() reads the slider again, pays the time
 * and rolls for the result. selectedPlayer and the slider's position are all that carries over
 * from one step to the next. The prompt and the roll both use getChance, so the percentage shown
 * is the one played.
 */
#include "screens/LeavingEarlyScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/PlayerRow.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/SliderTooltip.h"

#include <algorithm>
#include <cmath>

namespace gd {
namespace {

// Relative to the "Call" prompt; the tooltip and the slider itself are both looked up at this
// path.
constexpr std::string_view sliderPath = "Content/Time/Slider";

std::string typeText(int type)
{
    switch (type) {
    case OffseasonManager::PlayerLeaving::Graduating:
        return "Graduating";
    case OffseasonManager::PlayerLeaving::Draft:
        return "Declaring Early for Pro Draft";
    case OffseasonManager::PlayerLeaving::Transferring:
        return "Transfering Out - Playing Time";
    default:
        // An unknown type leaves the text empty but keeps the row.
        return "";
    }
}

} // namespace

void LeavingEarlyScreen::registerPrompts()
{
    registerCards();
    addPrompt("Returning", [this] { closePrompts(); });
    addPrompt("Leaving", [this] { closePrompts(); });
    addPrompt("Call", [this] { call(); }, [this] { closePrompts(); });
    registerBreakdown();
}

void LeavingEarlyScreen::setupScreen()
{
    setUpTeamFilter();
    if (pf::Node* prompt = getPrompt("Call"))
        if (auto* slider = prompt->findComponent<SliderTooltip>(sliderPath)) {
            slider->onValueChanged().add([this](float) { updateCallUI(); });
            // The slider counts steps, so the tooltip gets the minutes of one step as its
            // multiplier.
            slider->multiplier = stepMinutes;
        }
    setUpBreakdownButton();
}

TeamRecruiting* LeavingEarlyScreen::board() const
{
    if (!gameManager || !gameManager->recruitingManager)
        return nullptr;
    // Looked up by the user's team, not the team the filter shows, since the user pays for the
    // call.
    return gameManager->recruitingManager->getRecruiting(userTeamID());
}

void LeavingEarlyScreen::updateLeavingUI()
{
    std::vector<std::pair<OffseasonManager::PlayerLeaving, const Player*>> rows;
    if (gameManager && gameManager->offseasonManager && gameManager->playerManager)
        for (const auto& leaving : gameManager->offseasonManager->getPlayersLeaving(selectedTeam))
            if (const Player* player = gameManager->playerManager->getPlayer(leaving.player))
                rows.emplace_back(leaving, player);
    PooledList list{node().find("Players"), leavingRow.resolve(node()), node().find("Offscreen/LeavingRow")};
    list.fill(*this, static_cast<int>(rows.size()), [&](pf::Node& row, int i) {
        const auto& [leaving, player] = rows[static_cast<std::size_t>(i)];
        drawRow(row, leaving, *player);
    });
}

void LeavingEarlyScreen::drawRow(pf::Node& row, const OffseasonManager::PlayerLeaving& leaving, const Player& player)
{
    drawPlayerRow(*gameManager, row, player, [this](const std::string& uid) { cards.viewPlayerInfo(uid); },
                  {.portrait = "Avatar", .upperCasePosition = true, .stats = false});
    setTextAt(row, "Type", typeText(leaving.type));
    // Graduates cannot be called, nor can anyone already talked to. The empty check stops a player
    // without a team from matching an empty user team.
    const bool callable = !player.teamID.empty() && player.teamID == userTeamID() &&
                          (leaving.type == OffseasonManager::PlayerLeaving::Draft ||
                           leaving.type == OffseasonManager::PlayerLeaving::Transferring) &&
                          !gameManager->offseasonManager->talkedTo(player);
    setActiveAt(row, "CallButton", callable);
    bindRowButton(row, "CallButton", [this, uid = player.uid] { selectPlayer(uid); });
}

int LeavingEarlyScreen::stepsFor(int minutes)
{
    // Integer division drops a part step: 50 minutes give 3 steps, 200 give 13 and are cut to 8,
    // and a negative time ends at 0.
    return std::clamp(minutes / stepMinutes, 0, maxSteps);
}

void LeavingEarlyScreen::selectPlayer(const std::string& playerID)
{
    selectedPlayer = playerID;
    openPrompt("Call", "");
    if (pf::Node* prompt = getPrompt("Call"))
        if (auto* slider = prompt->findComponent<pf::Slider>(sliderPath)) {
            const TeamRecruiting* recruiting = board();
            // The slider is set without notifying, so the texts are drawn by the updateCallUI call
            // at the end. With no board the range is 0 steps.
            slider->setValueWithoutNotify(0);
            slider->setMaxValue(static_cast<float>(stepsFor(recruiting ? recruiting->timeRemaining : 0)));
            slider->setValueWithoutNotify(0);
        }
    updateCallUI();
}

int LeavingEarlyScreen::stepsChosen() const
{
    pf::Node* prompt = const_cast<LeavingEarlyScreen*>(this)->getPrompt("Call");
    const auto* slider = prompt ? prompt->findComponent<pf::Slider>(sliderPath) : nullptr;
    // Only whole steps count, so 2.9 gives 2. A missing prompt or slider gives 0, which call()
    // refuses.
    return slider ? static_cast<int>(std::trunc(slider->value())) : 0;
}

void LeavingEarlyScreen::updateCallUI()
{
    pf::Node* prompt = getPrompt("Call");
    if (!prompt)
        return;
    const TeamRecruiting* recruiting = board();
    // This is the time left on the board; the steps chosen on the slider are not taken off it.
    setTextAt(*prompt, "Content/TimeRemaining/Value", recruiting ? recruiting->getTime() : std::string("0m"));
    setTextAt(*prompt, "Content/Percent/Value", formatFixed(getChance(stepsChosen()), 2) + "%");
}

// The better the player, the less a step is worth. At 95 or more, 8 steps reach only 72 percent;
// at 90 they would give 120, which getChance cuts to 100.
int LeavingEarlyScreen::ratePerStep(int overall)
{
    if (overall >= 95)
        return 9;
    if (overall >= 90)
        return 15;
    if (overall >= 80)
        return 19;
    if (overall >= 70)
        return 24;
    if (overall >= 60)
        return 33;
    return 45;
}

float LeavingEarlyScreen::getChance(int steps) const
{
    const Player* player =
        gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(selectedPlayer) : nullptr;
    if (!player)
        return 0.0f;
    // An overall of 72 earns 24 a step: 4 steps give 96, and 5 would give 120 but stop at 100.
    return std::min(static_cast<float>(ratePerStep(player->overall)) * static_cast<float>(steps), 100.0f);
}

void LeavingEarlyScreen::call()
{
    Player* player =
        gameManager && gameManager->playerManager ? gameManager->playerManager->getPlayer(selectedPlayer) : nullptr;
    TeamRecruiting* recruiting = board();
    const int steps = stepsChosen();
    const int minutes = steps * stepMinutes;
    // A player gone since the prompt opened, no time bought or more than is left: no call.
    if (!player || !gameManager->offseasonManager || !recruiting || minutes <= 0 ||
        minutes > recruiting->timeRemaining) {
        closePrompts();
        return;
    }
    const float roll = Rand::randF(0, 100);
    const float chance = getChance(steps);
    // The time is spent before the result is known, so a failed call costs as much as a successful
    // one.
    recruiting->spendTime(minutes);
    OffseasonManager& offseason = *gameManager->offseasonManager;
    // With 3 steps at 19 each, a roll up to 57 keeps the player.
    if (roll <= chance) {
        offseason.removePlayer(*player);
        openPrompt("Returning", "Congratulations, " + player->getName() + " has decided to return for another year!");
    } else {
        // A failed call is recorded for the player; drawRow asks talkedTo before it offers the
        // call button.
        offseason.updateTalkedTo(*player);
        openPrompt("Leaving",
                   "You tried your best, but " + player->getName() + " has made up his mind about leaving.");
    }
    // Redrawn after either result, so the list reflects what the call changed.
    updateLeavingUI();
    if (gameManager->gameInfo)
        gameManager->gameInfo->updateTouched(true);
}

} // namespace gd

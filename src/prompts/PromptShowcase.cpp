#include "prompts/PromptShowcase.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "widgets/NotFound.h"

namespace gd {
namespace {

// The button of each card on the showcase.
constexpr std::pair<const char*, const char*> buttons[] = {{"Cards/GameButton", "GameInfo"},
                                                           {"Cards/PlayerButton", "Info"},
                                                           {"Cards/TeamButton", "TeamInfo"},
                                                           {"Cards/CoachButton", "CoachInfo"}};

} // namespace

void PromptShowcase::setupScreen()
{
    const bool loaded = gameManager && gameManager->gameInfo && gameManager->gameInfo->team();
    updateNotFound(node(), loaded);
    if (pf::Node* list = node().child("Cards"))
        list->setActive(loaded);
    for (const auto& [path, prompt] : buttons)
        if (auto* button = node().findComponent<pf::Button>(path))
            button->addListener([this, name = std::string(prompt)] { openSample(name); });
}

std::string PromptShowcase::sampleFor(const std::string& prompt) const
{
    const Team* team = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    if (!team)
        return "";
    if (prompt == "TeamInfo")
        return team->uid;
    if (prompt == "CoachInfo")
        return team->coachID;
    if (prompt == "Info") {
        const std::vector<std::string>* chart = team->findChart("QB");
        return chart && !chart->empty() ? chart->front() : "";
    }
    if (prompt == "GameInfo") {
        const std::vector<Matchup*> games = team->getMatchups(*gameManager);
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
    setUpScreen();
    const std::string uid = sampleFor(prompt);
    if (uid.empty())
        return false;
    if (prompt == "GameInfo")
        cards.viewGameInfo(uid);
    else if (prompt == "Info")
        cards.viewPlayerInfo(uid);
    else if (prompt == "TeamInfo")
        cards.viewTeamInfo(uid);
    else
        cards.viewCoachInfo(uid);
    return currentPrompt == prompt;
}

} // namespace gd

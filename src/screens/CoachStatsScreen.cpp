/*
 * Shows a table of coaches filtered by conference, next to a card for one selected coach. Choosing
 * a conference rebuilds the coach list and hands it to the table; clicking a row sends that
 * coach's uid to selectCoach, which stores it and redraws the card. The prompts and card buttons
 * look the coach up from that stored uid when used, so they follow the current selection. Setup
 * must fill the conference list before viewTeam searches it for the user's conference.
 */
#include "screens/CoachStatsScreen.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "screens/PooledList.h"
#include "widgets/CoachStatsContainer.h"
#include "widgets/ConferenceEntries.h"
#include "widgets/DisplayTexts.h"
#include "widgets/Filters.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"
#include "widgets/TeamBadge.h"

#include <algorithm>

namespace gd {
namespace {

const Team* teamOf(const GameManager& gm, const Coach& coach)
{
    return gm.teamManager ? gm.teamManager->getTeamByID(coach.teamID) : nullptr;
}

} // namespace

void CoachStatsScreen::registerPrompts()
{
    cards.registerCards(*this);
    addPrompt("EditCoach", [this] { editCoach(); }, [this] { closePrompts(); });
    // The cards get functions instead of values, so a card opened later sees the coach selected at
    // that moment.
    cards.selectedCoach = [this] { return selectedCoach; };
    cards.selectedTeam = [this] {
        const Coach* coach = selected();
        return coach ? coach->teamID : std::string();
    };
}

void CoachStatsScreen::setupScreen()
{
    // The thumbnail's own colour is saved before the first badge is drawn over it; selectCoach
    // needs it again for a coach without a team.
    if (auto* thumbnail = node().findComponent<pf::Image>("CoachCard/Team/Thumbnail"))
        thumbnailColor_ = thumbnail->ownColor();
    initUI();
    selectedCoach = gameManager && gameManager->gameInfo ? gameManager->gameInfo->coachID : std::string();
    if (CoachStatsContainer* table = statsContainer())
        table->addRowCallback([this](const std::string& uid) { selectCoach(uid); });
    if (auto* button = node().findComponent<pf::Button>("ViewTeamButton")) {
        // Old listeners are cleared first, so running the setup again does not make one click act
        // twice.
        button->removeAllListeners();
        button->addListener([this] { viewTeam(); });
    }
    // The screen opens in the same state the button returns to: the user's conference and the
    // user's coach.
    viewTeam();
}

void CoachStatsScreen::initUI()
{
    fillInConferences();
    if (auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        listenTo(*filter, [this](int x) { conferenceSelected(x); });
    if (pf::Node* card = node().child("CoachCard")) {
        bindRowButton(*card, "InfoButton", [this] { cards.viewCoachInfo(""); });
        bindRowButton(*card, "CoachInfoButton", [this] { cards.viewCoachInfo(""); });
        // A coach without a team has no team card to open.
        bindRowButton(*card, "TeamInfoButton", [this] {
            const Coach* coach = selected();
            if (coach && gameManager && teamOf(*gameManager, *coach))
                cards.viewTeamInfo("");
        });
        bindRowButton(*card, "EditButton", [this] { openEdit(); });
    }
}

void CoachStatsScreen::fillInConferences()
{
    // "All" comes first in both cases, and conferenceSelected relies on that by treating index 0
    // as no filter.
    conferences = gameManager ? conferenceEntries(*gameManager, ConferenceSet::All, {"All"})
                              : std::vector<std::string>{"All"};
    if (auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
        replaceOptions(*filter, conferences);
}

CoachStatsContainer* CoachStatsScreen::statsContainer() const
{
    return node().findComponent<CoachStatsContainer>("StatsContainer");
}

Coach* CoachStatsScreen::selected() const
{
    // The coach is looked up by uid each time and no pointer is kept, so callers must handle null
    // when the uid names nobody.
    return gameManager && gameManager->coachManager ? gameManager->coachManager->getCoach(selectedCoach) : nullptr;
}

void CoachStatsScreen::conferenceSelected(int index)
{
    // A bad index or a missing manager leaves the table, the list and the selected conference as
    // they were.
    if (index < 0 || index >= static_cast<int>(conferences.size()) || !gameManager || !gameManager->teamManager ||
        !gameManager->coachManager)
        return;
    coaches.clear();
    std::vector<const Team*> teams;
    if (index == 0) {
        selectedConference.clear();
        for (const auto& [uid, team] : gameManager->teamManager->allTeams)
            teams.push_back(team.get());
    } else {
        selectedConference = conferences[static_cast<std::size_t>(index)];
        // An unknown conference leaves the team list empty, so the table is updated with no rows
        // instead of keeping the old ones.
        if (const Conference* conference =
                gameManager->conferenceManager ? gameManager->conferenceManager->getConference(selectedConference)
                                               : nullptr)
            for (const auto& [uid, division] : conference->teams)
                if (const Team* team = gameManager->teamManager->getTeamByID(uid))
                    teams.push_back(team);
    }
    // A vacant post or a uid naming no coach would reach the table as a row of nobody.
    for (const Team* team : teams)
        if (gameManager->coachManager->getCoach(team->coachID))
            coaches.push_back(team->coachID);
    // Logs the coaches listed through their teams against all coaches known; coaches whom no team
    // names make the second number larger.
    if (index == 0)
        pf::log(formatInt(static_cast<std::int64_t>(coaches.size())) + " vs " +
                formatInt(static_cast<std::int64_t>(gameManager->coachManager->coaches.size())));
    if (CoachStatsContainer* table = statsContainer())
        table->updateCoaches(*gameManager, coaches);
}

void CoachStatsScreen::viewTeam()
{
    const Team* user = gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
    if (user) {
        // The search skips the "All" entry at index 0. The test for an empty list keeps the start
        // from stepping past the end.
        const auto found =
            std::find(conferences.begin() + (conferences.empty() ? 0 : 1), conferences.end(), user->conference);
        if (found != conferences.end()) {
            const int index = static_cast<int>(found - conferences.begin());
            // The dropdown is set silently because conferenceSelected is called directly below; a
            // notification would rebuild the table a second time.
            if (auto* filter = node().findComponent<pf::Dropdown>("Filter/ConferenceDropdown"))
                filter->setValueWithoutNotify(index);
            conferenceSelected(index);
        }
    }
    // This stands outside the team check, so the user's coach is still selected when his team or
    // its conference isn't found.
    if (gameManager && gameManager->gameInfo)
        selectCoach(gameManager->gameInfo->coachID);
}

// An unknown uid or a missing card returns before anything changes, so the previous selection and
// its card stay together.
void CoachStatsScreen::selectCoach(const std::string& coachID)
{
    const Coach* coach = gameManager && gameManager->coachManager ? gameManager->coachManager->getCoach(coachID) : nullptr;
    pf::Node* card = node().child("CoachCard");
    if (!coach || !card)
        return;
    selectedCoach = coach->uid;
    const Team* team = teamOf(*gameManager, *coach);
    if (pf::Node* thumbnail = card->find("Team/Thumbnail")) {
        if (team) {
            drawTeamBadge(*thumbnail, *team);
            setTextAt(*thumbnail, "Name", upperCase(firstCharacter(team->name)));
        } else {
            // The card is reused for each coach, so the saved colour and an empty letter must
            // replace the last team's badge.
            if (auto* image = thumbnail->getComponent<pf::Image>())
                image->setColor(thumbnailColor_);
            setTextAt(*thumbnail, "Name", "");
        }
    }
    if (pf::Node* avatar = card->child("Avatar")) {
        updatePortrait(*gameManager, *avatar, coach->avatar);
        // The portrait gets colours in both cases, since otherwise a coach without a team would
        // keep the jersey of the one shown before.
        if (team)
            updatePortraitColors(*avatar, team->primaryColor, team->secondaryColor);
        else
            updatePortraitColors(*avatar, kNeutralJersey, kNeutralNumber);
    }
    setTextAt(*card, "Name", coach->getName());
    setTextAt(*card, "Year", "Year " + formatInt(coach->year));
    // The name is written even when there is no team, to blank out the previous coach's.
    setTextAt(*card, "TeamName", team ? team->getFullName() : std::string());
}

} // namespace gd

/*
 * Fills the team card from league records and forwards its coach button to a callback. updateUI
 * resolves the team first and stores only its uid; team() looks that uid up again on each call, so
 * no team pointer is kept between them. A missing coach, state or playbook gives empty text, which
 * overwrites what the team shown before left there.
 */
#include "prompts/TeamPromptUI.h"

#include "core/GameManager.h"
#include "league/Coach.h"
#include "league/Playbook.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "prompts/TeamStatLines.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/TeamBadge.h"

namespace gd {

void TeamPromptUI::setUpCard()
{
    // Until updateUI stores a uid, team() returns nullptr and a coach click does nothing.
    teamID.clear();
    onClick("Header/CoachButton", [this] { coachClick(); });
}

Team* TeamPromptUI::team() const
{
    return gameManager && gameManager->teamManager && !teamID.empty() ? gameManager->teamManager->getTeamByID(teamID)
                                                                      : nullptr;
}

void TeamPromptUI::updateUI(const std::string& teamUid)
{
    setUp();
    const Team* shown = gameManager && gameManager->teamManager ? gameManager->teamManager->getTeamByID(teamUid)
                                                                : nullptr;
    if (!shown) {
        closeOwnerPrompts();
        return;
    }
    // A team was found, so gameManager is set from here on and is not tested again; the other
    // managers still are.
    teamID = shown->uid;
    const Coach* coach = gameManager->coachManager ? gameManager->coachManager->getCoach(shown->coachID) : nullptr;
    const State* home = gameManager->stateManager ? gameManager->stateManager->getState(shown->location) : nullptr;

    // Each node is looked up before use, so a layout without one loses only that part of the card.
    if (pf::Node* header = node().child("Header")) {
        setTextAt(*header, "Name", shown->getFullName());
        setTextAt(*header, "Conference", shown->conference);
        setTextAt(*header, "Location", home ? home->name : "");
        if (pf::Node* portrait = header->child("Avatar"))
            portrait_.draw(*gameManager, *portrait, coach, shown);
        if (pf::Node* badge = header->find("Team/Thumbnail"))
            drawTeamBadge(*badge, *shown);
        setTextAt(*header, "Record", recordText(shown->seasonRecord, shown->conferenceRecord));
        if (pf::Node* holder = header->find("State/Thumbnail/State"))
            stateBadge_.show(*holder, home);
    }

    if (pf::Node* lines = node().find("Content/Team")) {
        setTextAt(*lines, "Coach/Stat", coach ? coach->getName() : "");
        setTextAt(*lines, "CoachRecord/Stat", coach ? recordText(coach->careerRecord) : "");
        writeTeamStatLines(*lines, *shown, shown->nationalRank);
        const PlaybookManager* playbooks = gameManager->playbookManager;
        const OffensivePlaybook* offense = playbooks ? playbooks->getOffensive(shown->offensivePlaybook) : nullptr;
        const DefensivePlaybook* defense = playbooks ? playbooks->getDefensive(shown->defensivePlaybook) : nullptr;
        setTextAt(*lines, "OffensiveScheme/Stat", offense ? offense->name : "");
        setTextAt(*lines, "DefensiveScheme/Stat", defense ? defense->name : "");
    }
}

// Looks the team up anew, so a coach changed since the card was drawn is the one passed on.
void TeamPromptUI::coachClick()
{
    // A vacant post has no coach card.
    if (const Team* shown = team(); coachCallback && shown && !shown->coachID.empty())
        coachCallback(shown->coachID);
}

} // namespace gd

/*
 * Fills the card's header and statistic lines from one coach and passes his team's uid on when the
 * team button is clicked. The card keeps only the coach's uid between calls; updateUI stores it,
 * and teamClick looks the coach and his team up again through the managers. The button therefore
 * follows his team at the time of the click.
 */
#include "prompts/CoachPromptUI.h"

#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "platform/Node.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/TeamBadge.h"

namespace gd {

void CoachPromptUI::setUpCard()
{
    coachID.clear();
    onClick("Header/TeamInfoButton", [this] { teamClick(); });
}

Coach* CoachPromptUI::coach() const
{
    return gameManager && gameManager->coachManager && !coachID.empty() ? gameManager->coachManager->getCoach(coachID)
                                                                        : nullptr;
}

void CoachPromptUI::updateUI(const std::string& coachUid)
{
    // setUpCard clears coachID, so the set-up has to be finished before the new uid is stored
    // below.
    setUp();
    const Coach* shown = gameManager && gameManager->coachManager ? gameManager->coachManager->getCoach(coachUid)
                                                                  : nullptr;
    // Leaves before coachID changes, so after an unknown uid the card still refers to the coach it
    // showed before.
    if (!shown) {
        closeOwnerPrompts();
        return;
    }
    coachID = shown->uid;
    const Team* team = gameManager->teamManager ? gameManager->teamManager->getTeamByID(shown->teamID) : nullptr;

    if (pf::Node* header = node().child("Header")) {
        setTextAt(*header, "Name", shown->getName());
        setTextAt(*header, "TeamName", team ? team->getFullName() : "");
        setTextAt(*header, "Year", "Year " + formatInt(shown->year));
        if (pf::Node* portrait = header->child("Avatar"))
            portrait_.draw(*gameManager, *portrait, shown, team);
        // Switched on every load, because a card reused for a coach without a team would otherwise
        // keep the last team's badge.
        setActiveAt(*header, "Team/Thumbnail", team != nullptr);
        if (pf::Node* badge = header->find("Team/Thumbnail"); badge && team)
            drawTeamBadge(*badge, *team);
    }

    if (pf::Node* lines = node().find("Content/Coach")) {
        const auto line = [lines](const char* name, std::string text) {
            setTextAt(*lines, std::string(name) + "/Stat", std::move(text));
        };
        line("Age", formatInt(shown->age));
        line("ContractLeft", formatInt(shown->contract));
        // The cast drops any fraction before grading: 89.9 is graded as 89.
        line("Prestige", Grade::getLetterGrade(static_cast<int>(shown->prestige)));
        line("SeasonRecord", team ? recordText(team->seasonRecord, team->conferenceRecord) : "");
        line("CoachRecord", recordText(shown->careerRecord));
        line("RivalRecord", recordText(shown->rivalRecord));
        line("Top25Record", recordText(shown->top25Record));
        line("BowlRecord", recordText(shown->bowlRecord));
        line("ConfChamps", formatInt(shown->confChamps));
        line("PlayoffAppearances", formatInt(shown->playoffAppearances));
        line("Champs", formatInt(shown->champs));
    }
}

void CoachPromptUI::teamClick()
{
    const Coach* shown = coach();
    // A coach was found, so gameManager is not null here; coach() has already checked it.
    if (!teamCallback || !shown || !gameManager->teamManager || !gameManager->teamManager->getTeamByID(shown->teamID))
        return;
    teamCallback(shown->teamID);
}

} // namespace gd

/*
 * Draws one team into the panel's named nodes and keeps the panel tied to a selected uid.
 * registerPrompts lets the card links read the selection, bindPanel connects the buttons to those
 * links and to the edit, and selectTeam changes the selection and redraws. An edit passes through
 * applyTeamEdit, the list's redraw and a fresh selection, in that order.
 */
#include "screens/TeamPanel.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Helper.h"
#include "core/Numbers.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Themes.h"
#include "screens/PooledList.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"

#include <string_view>

namespace gd {
namespace {

// Text and grade value are separate so that a letter can be shown in the colour of its number. A
// panel without the node at `path` is skipped.
void gradedStat(pf::Node& panel, std::string_view path, std::string text, int value)
{
    if (auto* stat = panel.findComponent<pf::Text>(path)) {
        stat->setText(std::move(text));
        stat->setColor(ColorManager::getGradeColor(value));
    }
}

} // namespace

std::string nationalRankText(const Team& team)
{
    return "#" + formatInt(team.nationalRank);
}

std::string standingsRankText(const Team& team)
{
    return "#" + formatInt(team.confRank) + " (#" + formatInt(team.nationalRank) + ")";
}

void drawTeamPanel(pf::Node& panel, const Team& team, const std::string& rank)
{
    if (auto* badge = panel.findComponent<pf::Image>("Logo/Background"))
        badge->setColor(ColorManager::hexToColor(team.primaryColor));
    setTextAt(panel, "Logo/Abbreviation", upperCase(firstCharacter(team.name)));
    setTextAt(panel, "Name", team.name);
    setTextAt(panel, "Nickname", team.nickname);
    setTextAt(panel, "Rank", rank);
    setTextAt(panel, "Record", recordText(team.seasonRecord, team.conferenceRecord));
    gradedStat(panel, "Stats/Stat0/Stat", formatInt(team.overall), team.overall);
    gradedStat(panel, "Stats/Stat1/Stat", formatInt(team.offenseOverall), team.offenseOverall);
    gradedStat(panel, "Stats/Stat2/Stat", formatInt(team.defenseOverall), team.defenseOverall);
    gradedStat(panel, "Stats/Stat3/Stat", formatInt(team.stOverall), team.stOverall);
    // The cast drops any fraction once, so letter and colour come from the same whole number.
    const int prestige = static_cast<int>(team.programPrestige);
    gradedStat(panel, "Stats/Stat4/Stat", Grade::getLetterGrade(prestige), prestige);
}

void drawCoachPortrait(GameManager& gm, pf::Node& panel, const Team& team)
{
    pf::Node* avatar = panel.child("Avatar");
    if (!avatar)
        return;
    const Coach* coach = gm.coachManager ? gm.coachManager->getCoach(team.coachID) : nullptr;
    // Set in both directions, so an avatar hidden for one team comes back for the next team that
    // has a coach. A missing coachManager counts as having no coach.
    avatar->setActive(coach != nullptr);
    if (!coach)
        return;
    updatePortrait(gm, *avatar, coach->avatar);
    updatePortraitColors(*avatar, team.primaryColor, team.secondaryColor);
}

void bindTeamPanel(pf::Node& panel, const std::function<void()>& showTeam, const std::function<void()>& showCoach,
                   const std::function<void()>& edit)
{
    // The pairs hold pointers to the caller's functions, which avoids copying them; two buttons
    // share showTeam.
    for (const auto& [path, action] : {std::pair{"InfoButton", &showTeam}, std::pair{"TeamInfoButton", &showTeam},
                                       std::pair{"CoachInfoButton", &showCoach}, std::pair{"EditButton", &edit}}) {
        // Calling an empty std::function would throw, so such a button is not bound, and the other
        // branch strips listeners left by an earlier bind.
        if (*action)
            bindRowButton(panel, path, *action);
        else if (auto* button = panel.findComponent<pf::Button>(path))
            button->removeAllListeners();
    }
}

void RowColors::loadTheme(const pf::Themes& themes)
{
    if (const auto c = themes.color("Row1"))
        row1 = *c;
    if (const auto c = themes.color("Row2"))
        row2 = *c;
    if (const auto c = themes.color("RowHighlight"))
        highlight = *c;
}

void TeamPanelScreen::registerPrompts()
{
    cards.registerCards(*this);
    if (editsTeams_)
        addPrompt("EditTeam", [this] { editTeam(); }, [this] { closePrompts(); });
    // These callbacks read the selection when called, so a later selectTeam needs no new
    // registration.
    cards.selectedTeam = [this] { return selectedTeam; };
    cards.selectedCoach = [this] {
        const Team* team = selected();
        return team ? team->coachID : std::string();
    };
}

void TeamPanelScreen::bindPanel()
{
    pf::Node* panel = node().child("TeamInfo");
    if (!panel)
        return;
    // Stays empty on screens that don't edit teams, which makes bindTeamPanel clear "EditButton".
    std::function<void()> edit;
    if (editsTeams_)
        edit = [this] { openEdit(); };
    // The empty uid makes the card links fall back on the selectedTeam and selectedCoach callbacks
    // set in registerPrompts.
    bindTeamPanel(*panel, [this] { cards.viewTeamInfo(""); }, [this] { cards.viewCoachInfo(""); }, edit);
}

Team* TeamPanelScreen::selected() const
{
    return gameManager && gameManager->teamManager ? gameManager->teamManager->getTeamByID(selectedTeam) : nullptr;
}

void TeamPanelScreen::selectTeam(const std::string& teamID)
{
    const Team* team = gameManager && gameManager->teamManager ? gameManager->teamManager->getTeamByID(teamID) : nullptr;
    if (!team)
        return;
    // Assigned only after the look-up succeeds, and even when there is no panel to draw. teamID
    // may refer to selectedTeam itself, as from editTeam, so the code below uses `team` instead.
    selectedTeam = team->uid;
    if (pf::Node* panel = node().child("TeamInfo"))
        drawTeamPanel(*panel, *team, panelRank(*team));
    drawPanelExtras(*team);
}

void TeamPanelScreen::openEdit()
{
    openTeamEdit(*this, selected());
}

void TeamPanelScreen::editTeam()
{
    // The uid is held locally because the redraw may move the selection, as when a refilled table
    // reports its first row. Selecting comes last to put the edited team back; an empty uid
    // selects whatever selectedTeam holds after the redraw.
    const std::string uid = applyTeamEdit(*this);
    redrawAfterEdit();
    selectTeam(uid.empty() ? selectedTeam : uid);
}

} // namespace gd

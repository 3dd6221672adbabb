/*
 * Fills the dynasty panel from GameInfo's team and coach, either of which may be null, and binds
 * its buttons. The static functions turn plain numbers into words, colours and mark names without
 * touching a node; updateDynastyUI passes the values in and writes what comes back to the layout.
 * The texts are written on each redraw even when team or coach is null, so a former team's name or
 * record is not left standing. The buttons are bound last, with the ids of the team and coach just
 * drawn.
 */
#include "hub/DynastyTab.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "hub/MainGameScreen.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "widgets/DisplayTexts.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"
#include "widgets/Screen.h"
#include "widgets/TeamBadge.h"

#include <cmath>

namespace gd {
namespace {


// A path without a text component is skipped, so text and colour are set together or not at all.
void setColoredText(pf::Node& from, std::string_view path, const std::string& text, const pf::Color& color)
{
    if (auto* label = from.findComponent<pf::Text>(path)) {
        label->setText(text);
        label->setColor(color);
    }
}

// The button at `path` with its earlier listeners dropped and `action` as its one action.
void rebind(pf::Node& from, std::string_view path, std::function<void()> action)
{
    if (auto* button = from.findComponent<pf::Button>(path)) {
        // Redraws bind the same button again; without this, each redraw would add one more action
        // to a single click.
        button->removeAllListeners();
        button->addListener(std::move(action));
    }
}

} // namespace

std::string DynastyTab::securityString(float jobSecurity)
{
    // Tested from the highest bound down, so each test needs only its lower limit: 84.5 fails
    // here, passes 70 and reads "Good".
    if (jobSecurity >= 85)
        return "Great";
    if (jobSecurity >= 70)
        return "Good";
    if (jobSecurity >= 50)
        return "Bad";
    return "Hot Seat";
}

pf::Color DynastyTab::getSecurityColor(float jobSecurity)
{
    // These bounds must stay equal to those of securityString, or the word and its colour would
    // disagree; 72 is "Good" in the grade colour of 85.
    if (jobSecurity >= 85)
        return ColorManager::getGradeColor(100);
    if (jobSecurity >= 70)
        return ColorManager::getGradeColor(85);
    if (jobSecurity >= 50)
        return ColorManager::getGradeColor(65);
    return ColorManager::getGradeColor(40);
}

std::string DynastyTab::yearText(int year, int contract)
{
    return "Year " + formatInt(year) + " - Contract: " + formatInt(contract) + (contract == 1 ? " year" : " years") +
           " left";
}

std::string DynastyTab::weekText(int week)
{
    if (week < 0)
        return "Offseason";
    if (week == 0)
        return "Preseason";
    return "Week " + formatInt(week);
}

std::string DynastyTab::streakText(int streak)
{
    if (streak >= 1)
        return formatInt(streak) + " Win Streak";
    // Widened before the sign is turned, because negating the smallest int would overflow; -3
    // gives "3 Loss Streak".
    if (streak < 0)
        return formatInt(-static_cast<std::int64_t>(streak)) + " Loss Streak";
    return "No Streak";
}

std::string DynastyTab::trendMark(int rank, int lastRank)
{
    // The test for 0 has to come before the comparison: with rank 5 and lastRank 0 the line below
    // would answer "TrendDown".
    if (lastRank == rank || lastRank == 0)
        return "TrendEven";
    // A smaller number is the better rank, so a move from 12 to 8 is "TrendUp".
    return lastRank > rank ? "TrendUp" : "TrendDown";
}

void DynastyTab::updateDynastyUI()
{
    if (!gameManager || !gameManager->gameInfo)
        return;
    pf::Node& panel = node();
    const GameInfo& info = *gameManager->gameInfo;
    const Team* team = info.team();
    const Coach* coach = info.coach();

    setTextAt(panel, "TeamThumbnail/TeamName", team ? team->name : "");
    setTextAt(panel, "TeamThumbnail/TeamNickname", team ? team->nickname : "");
    setTextAt(panel, "TeamThumbnail/Record", team ? recordText(team->seasonRecord, team->conferenceRecord) : "");
    // The colour and badge are touched only with a team; without one the background keeps what it
    // had.
    if (pf::Node* background = panel.find("TeamThumbnail/Background"); background && team) {
        if (auto* image = background->getComponent<pf::Image>())
            image->setColor(ColorManager::hexToColor(team->primaryColor));
        drawTeamBadge(*background, *team); // and its letter, when the badge has one
    }

    pf::Node* card = panel.child("CoachCard");
    if (card) {
        if (pf::Node* portrait = card->find("Avatar/Avatar")) {
            portrait->setActive(coach != nullptr);
            if (coach) {
                updatePortrait(*gameManager, *portrait, coach->avatar);
                if (team)
                    updatePortraitColors(*portrait, team->primaryColor, team->secondaryColor);
            }
        }
        setTextAt(*card, "Name", coach ? coach->getName() : "");
        setTextAt(*card, "Year", coach ? yearText(coach->year, coach->contract) : "");
        // The fraction is cut off before grading, so letter and colour come from the same integer:
        // 89.9 is graded as 89.
        const int prestige = coach ? static_cast<int>(std::trunc(coach->prestige)) : 0;
        setColoredText(*card, "Prestige", coach ? Grade::getLetterGrade(prestige) : "",
                       ColorManager::getGradeColor(prestige));
        // Without a coach the colour is still worked out, from 0, but the text it would tint is
        // empty.
        const float security = coach ? coach->jobSecurity : 0;
        setColoredText(*card, "Security", coach ? securityString(security) : "", getSecurityColor(security));
        setTextAt(*card, "Stats/Record/Stat", coach ? recordText(coach->careerRecord) : "");
        setTextAt(*card, "Stats/Rivalry/Stat", coach ? recordText(coach->rivalRecord) : "");
        setTextAt(*card, "Stats/Top25/Stat", coach ? recordText(coach->top25Record) : "");
        setTextAt(*card, "Stats/Bowls/Stat", coach ? recordText(coach->bowlRecord) : "");
        setTextAt(*card, "Stats/Championship/Stat", coach ? formatInt(coach->champs) : "");
    }

    setTextAt(panel, "WeekThumbnail/Week", weekText(info.week));
    setTextAt(panel, "RankThumbnail/Rank", team ? "Rank " + formatInt(team->nationalRank) : "");
    const std::string trend = team ? trendMark(team->nationalRank, team->lastNationalRank) : "TrendEven";
    // The trend equals exactly one of these names, so setting all three switches the former mark
    // off as the new one comes on.
    for (const char* mark : {"TrendUp", "TrendDown", "TrendEven"})
        if (pf::Node* shown = panel.find(std::string("RankThumbnail/") + mark))
            shown->setActive(trend == mark);
    setTextAt(panel, "StreakThumbnail/Streak", streakText(coach ? coach->streak : 0));

    bindSceneButton(*this, "RankThumbnail/RankButton", "RankingsScreen");
    bindSceneButton(*this, "WeekThumbnail/WeekButton", "ScoresScreen");
    // The ids are copied into the actions, so a later click does not depend on the team and coach
    // pointers of this redraw. The hub is looked up at the click, and without one nothing happens.
    const std::string teamID = team ? team->uid : "";
    const std::string coachID = coach ? coach->uid : "";
    const auto openTeam = [this, teamID] {
        if (MainGameScreen* h = hub())
            h->viewTeamInfo(teamID);
    };
    const auto openCoach = [this, coachID] {
        if (MainGameScreen* h = hub())
            h->viewCoachInfo(coachID);
    };
    rebind(panel, "TeamThumbnail/TeamInfoButton", openTeam);
    rebind(panel, "CoachCard/CoachInfoButton", openCoach);
    rebind(panel, "CoachCard/InfoButton", openCoach);
}

} // namespace gd

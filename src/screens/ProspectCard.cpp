// The prospect card of the Players and Targets tabs: what the user's scouting knows of
// the prospect, how he stands with the user's team, and the card's buttons.

#include "screens/ScoutingScreen.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "prompts/RecruitPrompt.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"

#include <algorithm>
#include <array>

namespace gd {
namespace {

// What is not known yet, and a band the hint cannot name.
constexpr std::string_view unknownColor = "#4A4A4A";
// The target mark: on the board, or not.
constexpr std::string_view targetedColor = "#C2FF00";
constexpr std::string_view untargetedColor = "#BCBCBC";
// An uncommitted prospect's portrait.
constexpr std::string_view openPrimary = "#DDDDDD";
constexpr std::string_view openSecondary = "#BCBCBC";

// The letter band of a scouting hint, with the rating whose grade colour it is drawn in.
struct Band {
    // What the card prints for a rating known only roughly; the neighbouring rating is never
    // printed, it only goes to getGradeColor for the colour of the text.
    std::string_view text;
    int rating;
};
// Ordered by a skill's range, which counts from 1: range 1 is the first entry, "A-B" in the colour
// of a 100, and range 4 the last, "D-F" in the colour of a 65. Reordering the entries changes what
// each range reads.
constexpr std::array<Band, 4> bands = {{{"A-B", 100}, {"B-C", 85}, {"C-D", 75}, {"D-F", 65}}};

// The interest tag of the user's place p in a prospect's top ten: the "TOP k" it reads and
// its colour.
struct InterestTag {
    int top;
    std::string_view color;
};

// Rounds the place up to the next of the steps 1, 3, 5, 7 and 10: place 3 reads "TOP 3", place 4
// "TOP 5", place 8 "TOP 10". The first test that fits wins, so the tests must stay in rising
// order. A place below 1 would also read "TOP 1", which is why the caller asks only from place 1
// on.
InterestTag interestTag(int place)
{
    if (place <= 1)
        return {1, "#FFE800"};
    if (place <= 3)
        return {3, "#FF2600"};
    if (place <= 5)
        return {5, "#EF00FF"};
    if (place <= 7)
        return {7, "#00E7FF"};
    return {10, "#95FF00"};
}

void setColorAt(const pf::Node& from, std::string_view path, const pf::Color& color)
{
    if (auto* text = from.findComponent<pf::Text>(path))
        text->setColor(color);
}

void tintAt(const pf::Node& from, std::string_view path, std::string_view hex)
{
    if (auto* image = from.findComponent<pf::Image>(path))
        image->setColor(ColorManager::hexToColor(hex));
}

} // namespace

// Fills the card in two parts: first what every prospect shows (name, stars, ratings, button
// actions), then either the committed look, which returns early, or the open one. Cards are reused
// for other prospects, so whatever one branch hides or recolours the other has to set again. A
// prospect without a player record leaves the card as it was.
void ScoutingScreen::updatePlayerCard(pf::Node& card, const Recruit& recruit)
{
    const Player* player = gameManager->playerManager->getPlayer(recruit.playerID);
    TeamRecruiting* recruiting = board();
    const Team* team = userTeam();
    if (!player)
        return;
    // The button actions below keep this copy of the uid and look the player up again when
    // pressed, so they hold no reference to the recruit or the player drawn now.
    const std::string uid = recruit.playerID;

    setTextAt(card, "Name", player->firstName + " " + player->lastName);
    setTextAt(card, "Position", PlayerHelper::positionString(player->position));
    // Lights the stars from the left: a prospect with 3 stars shows Star1 to Star3 and hides Star4
    // and Star5.
    for (int i = 1; i <= 5; ++i)
        setActiveAt(card, "ActiveStars/Star" + formatInt(i), recruit.stars >= i);
    pf::Node* portrait = card.find("Avatar/Avatar");
    if (portrait)
        updatePortrait(*gameManager, *portrait, *player);

    const Scouting* scouting = recruiting ? recruiting->getPlayer(uid) : nullptr;
    // Shifted by one so that 0 can stand for no scouting record. A record at level 0 counts as 1
    // here, which names the ratings but keeps their "?"; 2 shows letter bands and 3 or more the
    // exact grades.
    const int level = scouting ? scouting->level + 1 : 0;
    const int cost = recruiting ? recruiting->playerScoutCost(uid) : 0;
    setTextAt(card, "ScoutButton/Text", "SCOUT: " + RecruitingManager::time(cost));

    const pf::Color unknown = ColorManager::hexToColor(unknownColor);
    // The card has three fixed slots. One beyond the prospect's skills, or any slot while the
    // level is 0, keeps the defaults set here: "-", "?" and the grey of the unknown.
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "Stats/Stat" + formatInt(i);
        std::string label = "-";
        std::string stat = "?";
        pf::Color color = unknown;
        if (i < static_cast<int>(recruit.skills.size()) && level > 0) {
            const RecruitSkill& skill = recruit.skills[static_cast<std::size_t>(i)];
            label = PlayerHelper::getSkillCategory(skill.category);
            if (level == 2) {
                stat.clear();
                // Guards the index into the bands. A range outside 1 to 4 leaves the text empty
                // and the colour grey.
                if (skill.range >= 1 && skill.range <= 4) {
                    const Band& band = bands[static_cast<std::size_t>(skill.range - 1)];
                    stat = band.text;
                    color = ColorManager::getGradeColor(band.rating);
                }
            } else if (level >= 3) {
                // From level 3 on the hint's range is no longer used: letter and colour both come
                // from the player's real rating.
                const int rating = player->getSkill(skill.category);
                stat = Grade::getLetterGrade(rating);
                color = ColorManager::getGradeColor(rating);
            }
        }
        setTextAt(card, slot + "/Label", label);
        setTextAt(card, slot + "/Stat", stat);
        setColorAt(card, slot + "/Stat", color);
    }

    tintAt(card, "TargetButton", recruiting && recruiting->targeted(uid) ? targetedColor : untargetedColor);

    bindRowButton(card, "ScoutButton", [this, uid] { scoutPlayer(uid); });
    // The prompt is opened before it is filled, and the tab is switched last. The two info buttons
    // fill the same prompt but leave its tab alone.
    bindRowButton(card, "RecruitButton", [this, uid] {
        openPrompt("Recruit", "");
        if (RecruitPrompt* prompt = RecruitPrompt::of(*this)) {
            prompt->updateUI(gameManager->playerManager->getPlayer(uid));
            prompt->switchTab("Recruit");
        }
    });
    bindRowButton(card, "TargetButton", [this, uid] { toggleTarget(uid); });
    const auto showInPrompt = [this, uid] {
        openPrompt("Recruit", "");
        if (RecruitPrompt* prompt = RecruitPrompt::of(*this))
            prompt->updateUI(gameManager->playerManager->getPlayer(uid));
    };
    bindRowButton(card, "InfoButton", showInPrompt);
    bindRowButton(card, "PlayerInfoButton", showInPrompt);
    // While closed() holds, these three stay in sight but cannot be pressed; the info buttons are
    // left out and keep working.
    for (std::string_view path : {"ScoutButton", "RecruitButton", "TargetButton"})
        if (auto* button = card.findComponent<pf::Button>(path))
            button->setInteractable(!closed());

    // Runs after the common part, so the portrait colours set here replace what updatePortrait
    // drew. "TargetButton" is not among the nodes hidden below, so a committed prospect keeps his
    // target mark.
    if (!recruit.committed.empty()) {
        // A committed team that is gone leaves him in neutral colours and no status.
        const Team* committed = gameManager->teamManager->getTeamByID(recruit.committed);
        if (portrait)
            updatePortraitColors(*portrait, committed ? std::string_view(committed->primaryColor) : kNeutralJersey,
                                 committed ? std::string_view(committed->secondaryColor) : kNeutralNumber);
        setTextAt(card, "Status", committed ? "Committed: " + committed->getFullName() : std::string());
        for (std::string_view path : {"ScoutButton", "RecruitButton", "Called", "Tags/Interest", "Tags/Scholarship",
                                      "Tags/Visit"})
            setActiveAt(card, path, false);
        return;
    }

    if (portrait)
        updatePortraitColors(*portrait, openPrimary, openSecondary);
    setTextAt(card, "Status", "");
    // Hidden once the level reaches 3, when the slots above already show exact grades.
    setActiveAt(card, "ScoutButton", level < 3);
    setActiveAt(card, "RecruitButton", true);

    // Without a user team the place is -1, which hides the tag just as a place below 1 does. The
    // visit week below works the same way.
    const int place = team ? recruit.getInterest(team->uid) : -1;
    setActiveAt(card, "Tags/Interest", place >= 1);
    if (place >= 1) {
        const InterestTag tag = interestTag(place);
        setTextAt(card, "Tags/Interest/Top", "TOP " + formatInt(tag.top));
        tintAt(card, "Tags/Interest/Background", tag.color);
    }
    setActiveAt(card, "Called", recruiting && recruiting->weeklyCalls.contains(uid));
    setActiveAt(card, "Tags/Scholarship", recruiting && recruiting->scholarships.contains(uid));
    const int visitWeek = team ? recruit.getVisitWeek(team->uid) : -1;
    setActiveAt(card, "Tags/Visit", visitWeek > 0);
    if (visitWeek > 0)
        setTextAt(card, "Tags/Visit/Text", "WK " + formatInt(visitWeek));
}

} // namespace gd

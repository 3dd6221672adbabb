/*
 * Drives the recruiting dialog for one prospect: a header plus the Scout, Recruit and Top tabs,
 * drawn from the user's team board and the prospect's class record. The uid in player is the
 * shared state; lookups resolve it again on each call, so no record pointer is kept between
 * clicks. updateUI sets that uid, redraws the header and tabs, then hides whatever a commitment or
 * the end of recruiting rules out. Pitches, scholarships and visits go straight to the recruiting
 * manager, redraw the parts they affect and then tell the owner through recruitCallback, while
 * targeting and scouting are left to the owner's own callbacks.
 */
#include "prompts/RecruitPrompt.h"
#include "prompts/PromptOf.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Rivalry.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "recruiting/RecruitingManager.h"
#include "widgets/NodeTexts.h"
#include "widgets/Portrait.h"
#include "widgets/RecruitingWeeks.h"
#include "widgets/SliderTooltip.h"
#include "widgets/TeamBadge.h"

#include <algorithm>
#include <array>

namespace gd {
namespace {

// These names double as node names under Content/Tabs, so a renamed tab must change in the layout
// and in the paths used below too.
constexpr std::array<const char*, 3> tabNames = {"Scout", "Recruit", "Top"};
// One slider step of the pitch minutes.
constexpr int minutesPerStep = 10;
// The fixed tints of the "Top" rows and the target button.
constexpr std::string_view userRowTint = "#FFF369";
constexpr std::string_view otherRowTint = "#FFFFFF";
constexpr std::string_view targetedTint = "#C2FF00";
constexpr std::string_view untargetedTint = "#BCBCBC";

// Like the other path helpers here, does nothing when the node or component is not in the layout,
// so callers need no check of their own.
void tint(const pf::Node& from, std::string_view path, std::string_view hex)
{
    if (auto* image = from.findComponent<pf::Image>(path))
        image->setColor(ColorManager::hexToColor(hex));
}

void setTextColor(const pf::Node& from, std::string_view path, std::string text, const pf::Color& color)
{
    if (auto* t = from.findComponent<pf::Text>(path)) {
        t->setText(std::move(text));
        t->setColor(color);
    }
}

// Replaces the button's listeners with `click`.
void bindButton(const pf::Node& from, std::string_view path, std::function<void()> click)
{
    if (auto* button = from.findComponent<pf::Button>(path)) {
        button->removeAllListeners();
        button->addListener(std::move(click));
    }
}

void setInteractable(const pf::Node& from, std::string_view path, bool on)
{
    if (auto* button = from.findComponent<pf::Button>(path))
        button->setInteractable(on);
}

void scrollToTop(const pf::Node& from, std::string_view path)
{
    if (auto* scroll = from.findComponent<pf::ScrollView>(path))
        scroll->setVerticalNormalizedPosition(1);
}

// Turns a skill's scouted range, 1 to 4, into the two neighbouring letters shown at the middle
// scouting level, so range 2 reads "B-C". Other values give an empty text.
std::string bandText(int range)
{
    switch (range) {
    case 1:
        return "A-B";
    case 2:
        return "B-C";
    case 3:
        return "C-D";
    case 4:
        return "D-F";
    default:
        return "";
    }
}

std::string minutesLeftText(int left)
{
    return formatInt(left) + " minutes left this week";
}

} // namespace

RecruitPrompt* RecruitPrompt::of(Helper& screen)
{
    return promptOf<RecruitPrompt>(screen, "Recruit");
}

// A caller may reach updateUI or switchTab before the scene starts this node. Both call setUp
// themselves, and its guard makes whichever comes first do the work once.
void RecruitPrompt::start()
{
    Helper::start();
    setUp();
}

Player* RecruitPrompt::shownPlayer() const
{
    return gameManager && gameManager->playerManager && !player.empty() ? gameManager->playerManager->getPlayer(player)
                                                                        : nullptr;
}

// The prospect's class record, which is separate from his Player. It can be null while shownPlayer
// still finds him, and updateUI treats that case as nothing to show.
Recruit* RecruitPrompt::recruit() const
{
    return gameManager && gameManager->recruitingManager && !player.empty()
               ? gameManager->recruitingManager->getPlayer(player)
               : nullptr;
}

// The board of the user's own team, read through the current teamID. A non-null result also proves
// that gameManager, its gameInfo and its recruitingManager are set, and several methods below rely
// on that instead of checking again.
TeamRecruiting* RecruitPrompt::board() const
{
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    return info && gameManager->recruitingManager ? gameManager->recruitingManager->getRecruiting(info->teamID)
                                                  : nullptr;
}

pf::Node* RecruitPrompt::recruitTab() const
{
    return node().find("Content/Tabs/Recruit");
}

// Shifts the stored level up by one so that 0 can mean "not on the board". A stored level of 0
// gives 1 (skill names shown), 1 gives 2 (letter bands) and 2 gives 3 (exact grades, nothing left
// to scout).
int RecruitPrompt::scoutLevel() const
{
    const TeamRecruiting* b = board();
    const Scouting* scouting = b ? b->getPlayer(player) : nullptr;
    return scouting ? scouting->level + 1 : 0;
}

// Each place takes 80 percent of what the places above it left over. Place 1 gives 80; for place
// 2, s is 0.8 and a is 0.2 * 0.8, giving 16; for place 3, s is 0.96, giving 3.2. The result
// depends on the rank alone, not on how far apart the points are.
float RecruitPrompt::chance(int place)
{
    if (place <= 1)
        return 80.0f;
    float s = 0.0f;
    float a = 0.8f;
    for (int i = 1; i < place; ++i) {
        s = s + a;
        a = (1.0f - s) * 0.8f;
    }
    return a * 100.0f;
}

void RecruitPrompt::setUp()
{
    if (initiated)
        return;
    // Set before the work starts, so a call that comes back here during setup returns at once
    // instead of binding everything twice.
    initiated = true;
    init();
    // Setup forgets the shown prospect, which is why updateUI must call setUp before it stores the
    // new uid.
    player.clear();
    pf::Node* bar = node().find("Content/Bar");
    pf::Node* tabs = node().find("Content/Tabs");
    if (bar && tabs) {
        tabs_.init(*bar, *tabs, {tabNames.begin(), tabNames.end()});
        tabs_.switchTab("Scout");
    }
    // The owner does the work and redraws the prompt inside its callback.
    bindButton(node(), "Header/Target/TargetButton", [this] {
        if (targetCallback)
            targetCallback(player);
    });
    bindButton(node(), "Content/Tabs/Scout/ScoutButton", [this] {
        if (scoutCallback)
            scoutCallback(player);
    });

    if (pf::Node* tab = recruitTab()) {
        // The slider counts steps, not minutes: position 3 stands for 30 minutes. The tooltip gets
        // the same multiplier so that both show the same number. The maximum of 6 is a starting
        // value that updateTime replaces with what the week still allows.
        if (auto* time = tab->findComponent<pf::Slider>("Topic/Time/Slider")) {
            if (auto* tooltip = dynamic_cast<SliderTooltip*>(time))
                tooltip->multiplier = minutesPerStep;
            time->setMaxValue(6);
            time->onValueChanged().removeAll();
            // Dragging passes false, which keeps the slider's position and the result text; true
            // would throw the slider back to 0 on each move.
            time->onValueChanged().add([this](float) { updateTime(false); });
        }
        bindButton(*tab, "Topic/PitchButton", [this] { pitch(); });
        bindButton(*tab, "Repeat/RepeatButton", [this] { repeatCall(); });
        bindButton(*tab, "Scholarship/OfferButton", [this] { offerScholarship(); });
        bindButton(*tab, "Scholarship/RescindButton", [this] { rescindScholarship(); });
    }
    initTopicUI();
}

// Builds one row per entry of Recruit::topics. The row index is the topic id from here on:
// selectTopic, updateTopicUI and pitch all use it, so the rows must keep the order of that array.
void RecruitPrompt::initTopicUI()
{
    pf::Node* tab = recruitTab();
    pf::Node* content = tab ? tab->find("Topic/Scroll View/Viewport/Content") : nullptr;
    pf::Node* row = topicCard.resolve(node());
    pf::Node* pool = node().find("Offscreen/TopicCard");
    if (!content || !row || !pool)
        return;
    setupRows(*content, *row, {1, 1, 1}, *pool, static_cast<int>(Recruit::topics.size()), true);
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    for (int i = 0; i < content->childCount(); ++i) {
        pf::Node& card = *content->childAt(i);
        // Each row has a name of its own, so every toggle can be reached by its path.
        card.setName("Topic" + formatInt(i));
        setTextAt(card, "Topic", std::string(Recruit::topics[static_cast<std::size_t>(i)]));
        setTextAt(card, "RecruitGrade", "");
        // No prospect is shown yet, so the grade is asked for with an empty uid; updateTopicUI
        // asks again with the real one. A grade of 0 counts as unknown and shows "?".
        const int grade = gameManager && gameManager->recruitingManager && info
                              ? gameManager->recruitingManager->getTeamGrade("", info->teamID, i)
                              : 0;
        if (grade != 0)
            setTextColor(card, "TeamGrade", Grade::getLetterGrade(grade), ColorManager::getGradeColor(grade));
        else
            setTextColor(card, "TeamGrade", "?", pf::Color{0, 0, 0, 255});
        if (auto* toggle = card.findComponent<pf::Toggle>("Toggle")) {
            toggle->onValueChanged().removeAll();
            // Makes the toggles behave as a radio group: switching one on moves the selection, and
            // switching off the selected one is undone without notifying, so this listener does
            // not run again.
            toggle->onValueChanged().add([this, i, toggle](bool on) {
                if (on)
                    selectTopic(i);
                else if (topic == i)
                    toggle->setIsOnWithoutNotify(true); // the selected topic stays selected
            });
        }
    }
    selectTopic(0);
}

// Selects one topic and switches the other toggles off. An id of -1 matches no row, so it leaves
// all toggles off, and pitch then refuses until a topic is picked. The toggles are set without
// notifying, since a notification would call back into this method.
void RecruitPrompt::selectTopic(int id)
{
    pf::Node* tab = recruitTab();
    if (!tab)
        return;
    setActiveAt(*tab, "Topic/SelectTopic", false);
    topic = id;
    if (pf::Node* content = tab->find("Topic/Scroll View/Viewport/Content"))
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* toggle = content->childAt(i)->findComponent<pf::Toggle>("Toggle"))
                toggle->setIsOnWithoutNotify(i == id);
}

void RecruitPrompt::switchTab(const std::string& name)
{
    setUp();
    tabs_.switchTab(name);
}

// Redraws the current prospect without resetting scroll positions or the topic choice. When no
// prospect is set, shownPlayer gives null and the owner's prompts are closed.
void RecruitPrompt::updateUI()
{
    updateUI(shownPlayer(), false);
}

void RecruitPrompt::updateUI(const Player* shown, bool reset)
{
    if (!shown) {
        closeOwnerPrompts();
        return;
    }
    setUp();
    // From here on the lookups resolve to the new prospect, so this must come before the calls to
    // recruit and board and before the redraws.
    player = shown->uid;
    Recruit* record = recruit();
    if (!record || !board()) {
        // No class record (recruiting has ended) or a user team without a board.
        player.clear();
        closeOwnerPrompts();
        return;
    }
    // The redraws come before the visibility block below. updateScoutUI switches the scout button
    // on without looking at the week, and the block then overrides it once recruiting is closed.
    updateHeader();
    updateScoutUI(reset);
    updateRecruitUI(reset);
    updateTopUI(reset);

    const int week = gameManager->gameInfo ? gameManager->gameInfo->week : 0;
    const bool closed = recruitingClosed(week);
    // Gives three exclusive states: open shows the working sections, a commitment before the close
    // shows "Signed", and a closed week shows "Over" whether or not he committed.
    const bool open = !closed && record->committed.empty();
    if (pf::Node* scout = node().find("Content/Tabs/Scout")) {
        for (const char* skill : {"Skill0", "Skill1", "Skill2"})
            setActiveAt(*scout, skill, open);
        // A fully scouted prospect has nothing left to scout.
        setActiveAt(*scout, "ScoutButton", open && scoutLevel() < 3);
        setActiveAt(*scout, "Signed", !open && !closed);
        setActiveAt(*scout, "Over", closed);
    }
    if (pf::Node* tab = recruitTab()) {
        for (const char* section : {"Topic", "Visit", "Scholarship"})
            setActiveAt(*tab, section, open);
        setActiveAt(*tab, "Signed", !open && !closed);
        setActiveAt(*tab, "Over", closed);
    }
    // Depends on the week alone, so a prospect who has committed can still be targeted or
    // untargeted until recruiting closes.
    setInteractable(node(), "Header/Target/TargetButton", !closed);
}

void RecruitPrompt::updateHeader()
{
    const Player* shown = shownPlayer();
    const Recruit* record = recruit();
    const TeamRecruiting* b = board();
    pf::Node* header = node().child("Header");
    if (!shown || !record || !header || !gameManager)
        return;
    setTextAt(*header, "Name", shown->firstName + " " + shown->lastName);
    setTextAt(*header, "Position", PlayerHelper::positionString(shown->position));
    setTextAt(*header, "Location", shown->city + "," + shown->state);
    pf::Node* portrait = header->child("Avatar");
    if (portrait) {
        updatePortrait(*gameManager, *portrait, shown->avatar);
        setTextAt(*portrait, "Character/Number", ""); // a prospect has no number yet
    }
    if (pf::Node* holder = header->find("State/Thumbnail/State"))
        stateBadge_.show(*holder, gameManager->stateManager ? gameManager->stateManager->getState(shown->state)
                                                            : nullptr);
    // Lights the stars up to the rating: a three-star prospect has Star1 to Star3 on and the last
    // two off.
    for (int i = 1; i <= 5; ++i)
        setActiveAt(*header, "ActiveStars/Star" + std::to_string(i), record->stars >= i);
    // Stays null both for an uncommitted prospect and for a team uid that is not found, and either
    // case gets the neutral colors and no team badge.
    const Team* committed = record->committed.empty() || !gameManager->teamManager
                                ? nullptr
                                : gameManager->teamManager->getTeamByID(record->committed);
    if (committed) {
        if (portrait)
            updatePortraitColors(*portrait, committed->primaryColor, committed->secondaryColor);
        setActiveAt(*header, "Team", true);
        if (pf::Node* badge = header->find("Team/Thumbnail"))
            drawTeamBadge(*badge, *committed);
    } else {
        if (portrait)
            updatePortraitColors(*portrait, "#DDDDDD", "#BCBCBC");
        setActiveAt(*header, "Team", false);
    }
    tint(*header, "Target/TargetButton", b && b->targeted(player) ? targetedTint : untargetedTint);
}

// Reveals the three skills step by step: level 0 shows "-" and "?", level 1 names the skill, level
// 2 adds the letter band and level 3 replaces the band with the grade of the player's real skill.
// A record with fewer than three skills leaves the remaining rows at "-" and "?".
void RecruitPrompt::updateScoutUI(bool /*reset*/)
{
    const Player* shown = shownPlayer();
    const Recruit* record = recruit();
    const TeamRecruiting* b = board();
    pf::Node* tab = node().find("Content/Tabs/Scout");
    if (!shown || !record || !b || !tab)
        return;
    const int level = scoutLevel();
    const int cost = b->playerScoutCost(player);
    setTextAt(*tab, "ScoutButton/Text", "SCOUT: " + RecruitingManager::time(cost));
    // Scouting is paid from the team's remaining time, so the button stays visible but goes dead
    // when the cost is higher than that.
    setInteractable(*tab, "ScoutButton", cost <= b->timeRemaining);
    setActiveAt(*tab, "ScoutButton", record->committed.empty() && level < 3);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string row = "Skill" + std::to_string(i);
        const RecruitSkill* skill = i < record->skills.size() ? &record->skills[i] : nullptr;
        std::string label = "-";
        std::string grade = "?";
        if (skill && level >= 1)
            label = PlayerHelper::getSkillCategory(skill->category);
        if (skill && level == 2)
            grade = bandText(skill->range);
        if (skill && level >= 3)
            grade = Grade::getLetterGrade(shown->getSkill(skill->category));
        setTextAt(*tab, row + "/Skill", label);
        setTextAt(*tab, row + "/Grade", grade);
    }
}

// Lists the prospect's top teams by points, adding the user's team at the end when it has points
// with him but is not among them. That extra row always shows a chance of 0.0%, because its
// position in the list is not its real rank.
void RecruitPrompt::updateTopUI(bool reset)
{
    Recruit* record = recruit();
    pf::Node* content = node().find("Content/Tabs/Top/Scroll View/Viewport/Content");
    pf::Node* row = interestCard.resolve(node());
    pf::Node* pool = node().find("Offscreen/TeamInterestCard");
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    if (!record || !content || !row || !pool || !info || !gameManager->teamManager)
        return;
    // Recomputed before the copy below, so points earned since the last redraw count.
    // updateScholarship and updateSchedule read the same top10 list.
    record->updateTop10();
    const std::string& user = info->teamID;
    std::vector<std::string> teams = record->top10;
    const bool userOutside = record->getInterest(user) == -1 && record->recruitPoints.contains(user);
    if (userOutside)
        teams.push_back(user);
    setupRows(*content, *row, {1, 1, 1}, *pool, static_cast<int>(teams.size()), true);
    // The first row reads "LEAD" and the others show their distance to it, so with a leader at
    // 1200 a team at 950 shows a difference of -250.
    const int leader = teams.empty() ? 0 : record->pointsOf(teams.front());
    for (int i = 0; i < content->childCount() && i < static_cast<int>(teams.size()); ++i) {
        pf::Node& card = *content->childAt(i);
        const std::string& uid = teams[static_cast<std::size_t>(i)];
        const Team* team = gameManager->teamManager->getTeamByID(uid);
        const bool extra = userOutside && i == static_cast<int>(teams.size()) - 1;
        tint(card, "MainBlock", uid == user ? userRowTint : otherRowTint);
        if (team) {
            if (pf::Node* badge = card.find("Team/Thumbnail"))
                drawTeamBadge(*badge, *team);
            setTextAt(card, "Name", team->name);
            setTextAt(card, "Nickname", team->nickname);
        }
        setTextAt(card, "Points", i == 0 ? "LEAD" : formatGrouped(record->pointsOf(uid) - leader));
        setTextAt(card, "Chance", formatFixed(extra ? 0.0f : chance(i + 1), 1) + "%");
        const int week = record->getVisitWeek(uid);
        setActiveAt(card, "Visit", week > 0);
        setTextAt(card, "Visit/Week", "WK " + formatInt(week));
        const TeamRecruiting* theirs = gameManager->recruitingManager->getRecruiting(uid);
        // Read from that team's own board, whereas updateScholarship reads the offer from the
        // prospect's record.
        setActiveAt(card, "Scholarship", theirs && theirs->scholarships.contains(player));
    }
    if (reset)
        scrollToTop(node(), "Content/Tabs/Top/Scroll View");
}

// The minutes this one prospect can still be called this week: the weekly maximum less what his
// call has used, or the full maximum when there is no call yet. This limit is separate from the
// board's timeRemaining, and updateTime applies both.
int RecruitPrompt::minutesLeft() const
{
    const TeamRecruiting* b = board();
    if (!b || player.empty())
        return TeamRecruiting::MAX_WEEKLY_TIME;
    const auto call = b->weeklyCalls.find(player);
    return TeamRecruiting::MAX_WEEKLY_TIME - (call != b->weeklyCalls.end() ? call->second.timeSpent : 0);
}

void RecruitPrompt::updateRecruitUI(bool reset)
{
    pf::Node* tab = recruitTab();
    const TeamRecruiting* b = board();
    if (!tab || !b)
        return;
    if (reset) {
        scrollToTop(*tab, "Topic/Scroll View");
        scrollToTop(*tab, "Visit/Scroll View");
        const auto call = b->weeklyCalls.find(player);
        // Starts on the first topic unless it was already pitched this week. In that case nothing
        // is selected, because its toggle will be disabled.
        selectTopic(call != b->weeklyCalls.end() && call->second.categories.contains(0) ? -1 : 0);
    } else {
        setActiveAt(*tab, "Topic/SelectTopic", false);
    }
    updateTime(true);
    updateScholarship();
    updateSchedule();
    updateTopicUI();
}

void RecruitPrompt::updateTopicUI()
{
    pf::Node* tab = recruitTab();
    const TeamRecruiting* b = board();
    const Recruit* record = recruit();
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    pf::Node* content = tab ? tab->find("Topic/Scroll View/Viewport/Content") : nullptr;
    if (!content || !b || !record || !info)
        return;
    const auto call = b->weeklyCalls.find(player);
    const auto points = b->recruitPoints.find(player);
    for (int i = 0; i < content->childCount(); ++i) {
        pf::Node& card = *content->childAt(i);
        // A topic can be pitched once per weekly call, so the ones already in this week's call are
        // locked.
        if (auto* toggle = card.findComponent<pf::Toggle>("Toggle"))
            toggle->setInteractable(!(call != b->weeklyCalls.end() && call->second.categories.contains(i)));
        setTextAt(card, "Topic", std::string(Recruit::topics[static_cast<std::size_t>(i)]));
        setTextAt(card, "RecruitGrade", "");
        const int grade = gameManager->recruitingManager->getTeamGrade(player, info->teamID, i);
        if (grade != 0)
            setTextColor(card, "TeamGrade", Grade::getLetterGrade(grade), ColorManager::getGradeColor(grade));
        // The prospect's own interest in a topic stays "?" until the user's team has a points
        // entry for it, so pitching a topic is what uncovers it. The size check guards the index
        // into interests.
        const bool known = points != b->recruitPoints.end() && points->second.categories.contains(i) &&
                           static_cast<std::size_t>(i) < record->interests.size();
        if (known) {
            // Clamped because the interest is used as an index into interestHelper: a value below
            // 0 takes the first entry, one past the end takes the last.
            const int level = std::clamp(record->interests[static_cast<std::size_t>(i)].interest, 0,
                                         static_cast<int>(Recruit::interestHelper.size()) - 1);
            const int rating = Recruit::interestHelper[static_cast<std::size_t>(level)];
            setTextColor(card, "RecruitGrade", Grade::getLetterGrade(rating), ColorManager::getGradeColor(rating));
        } else {
            setTextColor(card, "RecruitGrade", "?", pf::Color{0, 0, 0, 255});
        }
    }
    setInteractable(*tab, "Repeat/RepeatButton", gameManager->recruitingManager->getCallLog(player) != nullptr);
}

// Fits the slider to the time left and returns the prospect's remaining minutes. With reset it
// also returns the slider to 0 and replaces the result text with those minutes.
int RecruitPrompt::updateTime(bool reset)
{
    const int left = minutesLeft();
    pf::Node* tab = recruitTab();
    const TeamRecruiting* b = board();
    if (!tab || !b)
        return left;
    auto* time = tab->findComponent<pf::Slider>("Topic/Time/Slider");
    if (reset) {
        setTextAt(*tab, "Topic/Result", minutesLeftText(left));
        if (time)
            time->setValueWithoutNotify(0);
    }
    if (time) {
        // The tighter of the two limits counts, rounded down to whole steps: 40 minutes left for
        // the prospect but 25 on the board gives 2 steps, so the slider ends at 20 minutes.
        const int steps = std::max(0, std::min(left, b->timeRemaining)) / minutesPerStep;
        // Clamped silently: this redraw already shows the clamped value.
        time->setValueWithoutNotify(std::min(time->value(), static_cast<float>(steps)));
        time->setMaxValue(static_cast<float>(steps));
    }
    setInteractable(*tab, "Topic/PitchButton", left > 0 && b->timeRemaining > 0);
    const int minutes = time ? static_cast<int>(time->value() * minutesPerStep) : 0;
    setTextAt(*tab, "Topic/Minutes", formatInt(minutes) + " min");
    return left;
}

// Redraws after a call that spent time. The time is updated without reset, so the result line is
// written once, by the text below. updateTopUI comes before the schedule and scholarship because
// it refreshes the top10 list that decides whether their buttons are usable.
void RecruitPrompt::pitched(int points)
{
    const int left = updateTime(false);
    updateTopicUI();
    updateTopUI(false);
    updateSchedule();
    updateScholarship();
    if (pf::Node* tab = recruitTab())
        setTextAt(*tab, "Topic/Result", "+" + formatInt(points) + " points! " + minutesLeftText(left));
    // The pitched topic is now locked for the week, so the selection is cleared and the user has
    // to pick another.
    selectTopic(-1);
}

void RecruitPrompt::pitch()
{
    pf::Node* tab = recruitTab();
    TeamRecruiting* b = board();
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    auto* time = tab ? tab->findComponent<pf::Slider>("Topic/Time/Slider") : nullptr;
    const int minutes = time ? static_cast<int>(time->value() * minutesPerStep) : 0;
    const int left = minutesLeft();
    // Minutes above 0 mean the slider was found, and with it the tab, so the error branch may
    // dereference tab.
    if (b && info && minutes > 0 && minutes <= left && topic != -1) {
        const int before = b->timeRemaining;
        const int points = gameManager->recruitingManager->pitch(player, info->teamID, topic, minutes);
        // A pitch that spent its minutes counts even when it earned nothing; only a
        // refusal spends none.
        if (b->timeRemaining != before)
            pitched(points);
        else
            setTextAt(*tab, "Topic/Result", "Error pitching topic");
    }
    // Runs even when nothing was pitched, so the owner must not take it as a sign of success.
    if (recruitCallback)
        recruitCallback(player);
}

// Lets the manager repeat the logged call, and judges success as pitch does, by whether the
// board's time went down. The points alone cannot tell a refusal from a call that earned nothing.
void RecruitPrompt::repeatCall()
{
    TeamRecruiting* b = board();
    if (b && gameManager->recruitingManager) {
        const int before = b->timeRemaining;
        const int points = gameManager->recruitingManager->repeatCall(player);
        if (b->timeRemaining != before)
            pitched(points);
        else if (pf::Node* tab = recruitTab())
            setTextAt(*tab, "Topic/Result", "Error pitching topic");
    }
    if (recruitCallback)
        recruitCallback(player);
}

void RecruitPrompt::updateScholarship()
{
    pf::Node* tab = recruitTab();
    const Recruit* record = recruit();
    const TeamRecruiting* b = board();
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    if (!tab || !record || !b || !info)
        return;
    const bool offered = record->scholarships.contains(info->teamID);
    setActiveAt(*tab, "Scholarship/OfferButton", !offered);
    setActiveAt(*tab, "Scholarship/RescindButton", offered);
    if (!offered) {
        // A new offer needs a free scholarship and a place in the prospect's top ten. Rescinding
        // has neither condition, so an offer can be withdrawn after the team drops out.
        const bool inTen = std::find(record->top10.begin(), record->top10.end(), info->teamID) != record->top10.end();
        setInteractable(*tab, "Scholarship/OfferButton",
                        static_cast<int>(b->commits.size()) < TeamRecruiting::MAX_SCHOLARSHIPS && inTen);
    }
}

void RecruitPrompt::offerScholarship()
{
    if (const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr; info && gameManager->recruitingManager)
        gameManager->recruitingManager->offerScholarship(info->teamID, player);
    updateScholarship();
    updateTopUI(false);
    if (recruitCallback)
        recruitCallback(player);
}

void RecruitPrompt::rescindScholarship()
{
    if (const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr; info && gameManager->recruitingManager)
        gameManager->recruitingManager->removeScholarship(info->teamID, player);
    updateScholarship();
    updateTopUI(false);
    if (recruitCallback)
        recruitCallback(player);
}

// Lists the weeks in which a visit is possible, in order, with one button or label per row
// depending on the booking. It is drawn again after each booking or removal, since one booking
// changes all the rows.
void RecruitPrompt::updateSchedule()
{
    pf::Node* tab = recruitTab();
    const Recruit* record = recruit();
    const TeamRecruiting* b = board();
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    pf::Node* content = tab ? tab->find("Visit/Scroll View/Viewport/Content") : nullptr;
    pf::Node* row = visitCard.resolve(node());
    pf::Node* pool = node().find("Offscreen/VisitCard");
    if (!record || !b || !info || !content || !row || !pool)
        return;
    const std::string& user = info->teamID;
    std::vector<int> weeks = b->mutualWeeks(*gameManager, player);
    const int booked = record->getVisitWeek(user);
    // A booked week may no longer be among the mutual weeks. It is added back so that the visit
    // still appears and can be removed.
    if (booked > 0 && std::find(weeks.begin(), weeks.end(), booked) == weeks.end())
        weeks.push_back(booked);
    std::sort(weeks.begin(), weeks.end());
    const bool inTen = std::find(record->top10.begin(), record->top10.end(), user) != record->top10.end();
    const int current = info->week;

    setupRows(*content, *row, {1, 1, 1}, *pool, static_cast<int>(weeks.size()), true);
    for (int i = 0; i < content->childCount() && i < static_cast<int>(weeks.size()); ++i) {
        pf::Node& card = *content->childAt(i);
        const int week = weeks[static_cast<std::size_t>(i)];
        card.setName("Week" + formatInt(week));
        // A week whose game was moved away by the custom schedule names no opponent.
        std::string opponent;
        if (const Matchup* game = gameManager->matchupManager
                                      ? gameManager->matchupManager->getMatchup(user, info->season, week)
                                      : nullptr) {
            const std::string& other = game->homeTeam == user ? game->awayTeam : game->homeTeam;
            if (const Team* team = gameManager->teamManager ? gameManager->teamManager->getTeamByID(other) : nullptr) {
                opponent = team->name;
                if (gameManager->rivalryManager && gameManager->rivalryManager->checkRivalry(user, other))
                    opponent += " (Rival)";
            }
        }
        setTextAt(card, "Team", opponent);
        setTextAt(card, "Week", "WK " + formatInt(week));
        // A prospect has one visit per team, so adding is offered while none is booked (-1). With
        // current week 5, a visit booked for week 7 shows the remove button on that row, and one
        // booked for week 3 shows the plain visit label. A current week below -1 disables adding
        // and removing, leaving just the label.
        setActiveAt(card, "AddButton", inTen && booked == -1 && week >= current && current >= -1);
        setActiveAt(card, "RemoveButton", booked == week && booked >= current && current >= -1);
        setActiveAt(card, "Visit", booked == week && (booked < current || current < -1));
        // The week goes by value: the row is pooled and may show another week later.
        bindButton(card, "AddButton", [this, week] { scheduleWeek(week); });
        bindButton(card, "RemoveButton", [this, week] { removeWeek(week); });
    }
}

void RecruitPrompt::scheduleWeek(int week)
{
    if (const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr; info && gameManager->recruitingManager)
        gameManager->recruitingManager->scheduleVisit(info->teamID, player, week);
    updateSchedule();
    if (recruitCallback)
        recruitCallback(player);
}

// The week is not needed: the manager finds the booking by team and prospect.
void RecruitPrompt::removeWeek(int /*week*/)
{
    if (const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr; info && gameManager->recruitingManager)
        gameManager->recruitingManager->removeVisit(info->teamID, player);
    updateSchedule();
    if (recruitCallback)
        recruitCallback(player);
}

} // namespace gd

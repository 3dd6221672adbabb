#pragma once
// The recruit prompt "Recruit": one prospect of the class and the user's work on him, in
// three tabs: "Scout" (what scouting revealed of his three key skills, and the scout
// button), "Recruit" (pitches, the repeat of last week's call, the scholarship, campus
// visits) and "Top" (the teams leading for him). Every action goes through
// RecruitingManager for the user's team and is reported to the owner through a callback
// with the prospect's uid, so the owner can redraw its lists.
//
// 1. The layout part: Prompts active=false include=RecruitPrompt|FilterPrompt|PipelinePrompt
//    (assets/layouts/RecruitPrompt.layout; the row templates under its "Offscreen":
//    "TeamInterestCard", "TopicCard", "VisitCard").
// 2. Registration and callbacks, in the screen's registerPrompts:
//
//      addPrompt("Recruit", {}, [this] { closePrompts(); });
//      if (auto* card = RecruitPrompt::of(*this)) {
//          card->setTargetCallback([this](const std::string& uid) { toggleTarget(uid); });
//          card->setScoutCallback([this](const std::string& uid) { scout(uid); });
//          card->setRecruitCallback([this](const std::string& uid) { redrawLists(uid); });
//      }
//
//    The target and scout callbacks do the work (the prompt only redraws its header or its
//    "Scout" tab afterwards); the recruit callback only hears that the "Recruit" tab acted.
//    Each callback runs last in its action, once: it may redraw the prompt (updateUI()).
// 3. Showing a prospect: openPrompt("Recruit", ""); card->updateUI(player); the prospect
//    card's recruit button then calls card->switchTab("Recruit").
//
// A player without a recruit record, or a user team without a board, closes the prompts.
// In weeks -4 to -1 (recruitingClosed) both tabs show "Over" and nothing can be done; a
// committed prospect shows "Signed". Main thread.

#include "core/Helper.h"
#include "platform/NodeRef.h"
#include "widgets/StateBadge.h"
#include "widgets/TabBar.h"

#include <functional>
#include <string>

namespace gd {

class Player;
class Recruit;
class TeamRecruiting;

class RecruitPrompt : public Helper {
public:
    using Callback = std::function<void(const std::string&)>;

    // Row templates: one team of the "Top" tab, one topic and one visit week of the
    // "Recruit" tab.
    pf::NodeRef interestCard{pf::NodeRef::Kind::Hidden};
    pf::NodeRef topicCard{pf::NodeRef::Kind::Hidden};
    pf::NodeRef visitCard{pf::NodeRef::Kind::Hidden};
    // Set-up done.
    bool initiated = false;
    // The prospect shown, by uid; "" before the first showing.
    std::string player;
    Callback targetCallback;
    Callback scoutCallback;
    Callback recruitCallback;
    // The pitch topic selected (0..6), -1 for none.
    int topic = -1;

    // The component of `screen`'s registered "Recruit" panel, or nullptr.
    static RecruitPrompt* of(Helper& screen);

    void setTargetCallback(Callback callback) { targetCallback = std::move(callback); }
    void setScoutCallback(Callback callback) { scoutCallback = std::move(callback); }
    void setRecruitCallback(Callback callback) { recruitCallback = std::move(callback); }

    // Shows a prospect; `reset` resets the "Recruit" tab's topic and slider and every
    // scroll position. nullptr, a player without a recruit record or a user team without a
    // board closes the prompts.
    void updateUI(const Player* shown, bool reset = true);
    // Redraws the prospect shown, without reset.
    void updateUI();
    // Shows the tab "Scout", "Recruit" or "Top" and slides the marker to it.
    void switchTab(const std::string& name);
    // The tab bar (its current tab).
    TabBar& tabs() { return tabs_; }

    // The header: name, position, home, portrait, state badge, stars, team, target mark.
    void updateHeader();
    // The "Scout" tab; the scout button only below level 3 and while uncommitted.
    void updateScoutUI(bool reset = false);
    // The "Top" tab: the top ten and the user's row outside it.
    void updateTopUI(bool reset);
    // The "Recruit" tab (all its sections).
    void updateRecruitUI(bool reset);
    // The topic rows' grades and toggles, and the repeat button.
    void updateTopicUI();
    // The slider's range, "Minutes", the pitch button; with `reset` the result line and the
    // slider. Returns the minutes left on the prospect this week.
    int updateTime(bool reset);
    void updateScholarship();
    void updateSchedule();
    // Selects topic `id` (-1: none) and sets the rows' toggles to match, silently.
    void selectTopic(int id);

    // The actions; each ends with recruitCallback.
    void pitch();
    void repeatCall();
    void offerScholarship();
    void rescindScholarship();
    void scheduleWeek(int week);
    void removeWeek(int week);

    // The scouting level shown for the user's team: 0 unscouted, else level + 1 (1..3).
    int scoutLevel() const;
    // The chance of place p (1-based) in the top ten, in single precision: 80, 16, 3.2, ...
    static float chance(int place);
    // The prospect and his record, or nullptr.
    Player* shownPlayer() const;
    Recruit* recruit() const;
    // The user's team's board, or nullptr.
    TeamRecruiting* board() const;

protected:
    void start() override;
    void update() override { tabs_.update(); }
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("interestCard", interestCard);
        fields.add("topicCard", topicCard);
        fields.add("visitCard", visitCard);
    }

private:
    void setUp();
    void initTopicUI();
    // Minutes left on the prospect this week (60 less this week's call).
    int minutesLeft() const;
    // The redraws after a pitch or a repeat that earned points.
    void pitched(int points);
    pf::Node* recruitTab() const;

    TabBar tabs_;
    StateBadge stateBadge_;
    // Guards the topic toggles' listeners while a redraw sets them.
    bool selecting_ = false;
};

} // namespace gd

// The scouting screen's frame: its prompts, the tabs, the time and the footer, and the
// States tab with the scouting of a state.

#include "screens/ScoutingScreen.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ReorderList.h"
#include "platform/ScrollView.h"
#include "platform/TextCompare.h"
#include "prompts/FilterPrompt.h"
#include "prompts/PipelinePrompt.h"
#include "prompts/RecruitPrompt.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/PooledList.h"
#include "widgets/NodeTexts.h"
#include "widgets/PositionBreakdown.h"
#include "widgets/RecruitingWeeks.h"

#include <algorithm>

namespace gd {

void ScoutingScreen::declareFields(pf::FieldList& fields)
{
    fields.add("stateCard", stateCard);
    fields.add("scoutCard", scoutCard);
    fields.add("targetCard", targetCard);
    fields.add("maxRows", maxRows);
    fields.add("pagination", pagination_);
}

// Null when the manager or its game info is missing, so every caller has to allow for a visit
// without a team.
Team* ScoutingScreen::userTeam() const
{
    return gameManager && gameManager->gameInfo ? gameManager->gameInfo->team() : nullptr;
}

// A non-null board proves that gameManager, its gameInfo and the recruitingManager are all set.
// Methods below rely on this when they dereference gameManager after testing only the board.
TeamRecruiting* ScoutingScreen::board() const
{
    const Team* team = userTeam();
    return team && gameManager->recruitingManager ? gameManager->recruitingManager->getRecruiting(team->uid)
                                                  : nullptr;
}

// Answers false when there is no game info, so a missing game counts as open. Actions therefore
// test the board as well as this.
bool ScoutingScreen::closed() const
{
    return gameManager && gameManager->gameInfo && recruitingClosed(gameManager->gameInfo->week);
}

pf::Node* ScoutingScreen::at(std::string_view path) const
{
    return node().find(path);
}

void ScoutingScreen::resetScrollAt(std::string_view scrollView)
{
    if (auto* view = node().findComponent<pf::ScrollView>(scrollView)) {
        // The speed is cleared first, since a list still gliding from a flick would drift away
        // from the top again. A normalized position of 1 is the top.
        view->setVelocity(0, 0);
        view->setVerticalNormalizedPosition(1);
    }
}

// The second argument is the accept handler and the third the dismissal, with {} where a prompt
// has nothing to accept. Accepting "StateScout" runs scoutState, which opens "Success" or "Error"
// in its turn. Dismissing "Filter" applies its controls instead of discarding them.
void ScoutingScreen::registerPrompts()
{
    addPrompt("Error", [this] { closePrompts(); });
    addPrompt("StateScout", [this] { scoutState(); }, [this] { closePrompts(); });
    addPrompt("Success", [this] { closePrompts(); });
    addPrompt("PositionBreakdown", {}, [this] { closePrompts(); });
    addPrompt("Recruit", {}, [this] { closePrompts(); });
    addPrompt("Filter", {}, [this] { filter(); });
    addPrompt("Pipeline", {}, [this] { closePrompts(); });
}

void ScoutingScreen::setupScreen()
{
    allRecruits_.clear();
    filteredRecruits_.clear();
    targets_.clear();
    // The filter prompt gets the team before initTabs, because the tabs' first fill already goes
    // through updateRecruits, which takes its prospects from that prompt.
    if (FilterPrompt* filterPrompt = FilterPrompt::of(*this))
        filterPrompt->update(userTeam());
    initTabs();
    updateTimeRemaining();
}

void ScoutingScreen::initTabs()
{
    pf::Node* bar = at("Bar");
    pf::Node* tabs = at("Tabs");
    if (bar && tabs)
        tabs_.init(*bar, *tabs, {"States", "Players", "Targets"},
                   [this](const std::string& tab) { switchTab(tab); });

    // The tabs are filled before any is chosen. The Players list gets its first fill from
    // updateStates, which ends in updateRecruits. The final switchTab leaves the visit on
    // "States".
    initPlayerUI();
    updateStates();
    updateTargets(true);
    switchTab("States");

    // The table is filled at each opening, after the panel is up, so it shows the team as it
    // stands at that moment and not as it was at setup.
    if (auto* breakdown = node().findComponent<pf::Button>("BreakdownButton"))
        breakdown->addListener([this] {
            openPrompt("PositionBreakdown", "");
            if (pf::Node* panel = getPrompt("PositionBreakdown"))
                if (auto* table = panel->getComponent<PositionBreakdown>())
                    table->update(userTeam());
        });

    // The recruit prompt changes nothing by itself here: it hands the prospect's uid back to the
    // screen's own actions, so its buttons meet the same refusals as those on the cards.
    if (RecruitPrompt* recruit = RecruitPrompt::of(*this)) {
        recruit->setTargetCallback([this](const std::string& uid) { toggleTarget(uid); });
        recruit->setScoutCallback([this](const std::string& uid) { scoutPlayer(uid); });
        recruit->setRecruitCallback([this](const std::string& uid) { recruitPlayer(uid); });
    }

    if (pf::Node* players = at("Tabs/Players"))
        bindRowButton(*players, "FilterButton", [this] { openFilter(); });
    bindRowButton(node(), "PipelineButton", [this] {
        openPrompt("Pipeline", "");
        if (PipelinePrompt* pipeline = PipelinePrompt::of(*this))
            pipeline->update(userTeam());
    });

    // The drop's details are ignored because targetBoardChanged reads the whole order back from
    // the cards.
    if (auto* list = node().findComponent<pf::ReorderList>("Tabs/Targets/Scroll View"))
        list->onDrop().add([this](const pf::ReorderDrop&) { targetBoardChanged(); });

    updateFooterUI();
}

void ScoutingScreen::switchTab(const std::string& tab)
{
    // The bar changes first, then the tab is redrawn from current data, so a change made on one
    // tab shows on the next one opened. A name outside the three reaches the bar but redraws
    // nothing.
    tabs_.switchTab(tab);
    if (tab == "States") {
        updateStates();
    } else if (tab == "Players") {
        updatePlayerUI(true);
        filter();
    } else if (tab == "Targets") {
        updateTargets(true);
    }
}

void ScoutingScreen::updateTimeRemaining()
{
    const TeamRecruiting* recruiting = board();
    setTextAt(node(), "TimeRemaining",
              "Time Remaining: " + RecruitingManager::time(recruiting ? recruiting->timeRemaining : 0));
}

// Must run again whenever the number of commitments or targets changes. A new order alone does not
// alter these texts, which is why targetBoardChanged calls it only when the board's size differs.
void ScoutingScreen::updateFooterUI()
{
    const TeamRecruiting* recruiting = board();
    const int commits = recruiting ? static_cast<int>(recruiting->commits.size()) : 0;
    const int targets = recruiting ? static_cast<int>(recruiting->targetBoard.size()) : 0;
    setTextAt(node(), "Scholarships",
              "Scholarships: " + formatInt(commits) + "/" + formatInt(TeamRecruiting::MAX_SCHOLARSHIPS));
    setTextAt(node(), "Targets", "Targets: " + formatInt(targets) + "/" + formatInt(TeamRecruiting::MAX_TARGETS));
}

// ---- States tab ----

void ScoutingScreen::updateStates()
{
    TeamRecruiting* recruiting = board();
    const Team* team = userTeam();

    // Without a user team there is no desk to draw: the tab stays empty.
    struct Key {
        // Both flags are worked out once per state, so the sort does not repeat the lookups at
        // each comparison. The pointer is borrowed from the state manager and lives no longer than
        // this call.
        const State* state;
        bool scouted;
        bool pipeline;
    };
    std::vector<Key> keys;
    if (recruiting && team && gameManager->stateManager)
        for (const auto& [abbreviation, state] : gameManager->stateManager->states)
            keys.push_back({state.get(), recruiting->statesScouted.contains(abbreviation),
                            TeamRecruiting::checkPipeline(*gameManager, *team, abbreviation)});
    // Scouted first, then pipelines, then the richer tiers, then by name. A scouted home
    // state without a pipeline shows "Pipeline" but sorts as having none.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // Each test decides only when the two sides differ, and otherwise passes the tie on. A
        // scouted tier 2 state comes before an unscouted tier 5 one; of two unscouted states
        // without a pipeline, tier 5 comes before tier 3.
        if (a.scouted != b.scouted)
            return a.scouted;
        if (a.pipeline != b.pipeline)
            return a.pipeline;
        if (a.state->recruiting != b.state->recruiting)
            return a.state->recruiting > b.state->recruiting;
        return pf::compareText(a.state->name, b.state->name) < 0;
    });

    // The scroll position is kept, so scouting a state far down the list does not throw the user
    // back to the top.
    const PooledList list{at("Tabs/States"), stateCard.resolve(node()), at("Offscreen/States")};
    list.fill(
        *this, static_cast<int>(keys.size()),
        [&](pf::Node& card, int i) {
            // The two dereferences hold because keys has entries only when both the board and the
            // team exist. With no keys the list is filled with zero rows and this is not reached.
            updateStateCard(card, keys[static_cast<std::size_t>(i)].state->abbreviation, *recruiting, *team);
        },
        ListScroll::Keep);

    // Prospects become visible through scouted states, so the Players list is refilled with every
    // redraw here. scoutState counts on this and does not refresh that list itself.
    updateRecruits();
}

// Cards are reused for different states, so both outcomes of each switch are set here. Anything
// set in one branch only would carry over from the card's last state.
void ScoutingScreen::updateStateCard(pf::Node& card, const std::string& abbreviation, TeamRecruiting& recruiting,
                                     const Team& team)
{
    const State* state = gameManager->stateManager->getState(abbreviation);
    if (!state)
        return;
    // Named by its state, so a script can reach a state's button by path.
    card.setName(abbreviation);
    setTextAt(card, "Name", state->name);
    // A state without a badge leaves the icon as the layout (or the row's last state) drew it.
    if (const pf::Node* thumbnail = state->thumbnail.get())
        if (const auto* source = thumbnail->findComponent<pf::Image>("Image"))
            if (auto* icon = card.findComponent<pf::Image>("Icon"))
                icon->setSprite(source->sprite());

    const int cost = recruiting.stateScoutCost(*gameManager, abbreviation);
    setTextAt(card, "ScoutButton/Cost", "SCOUT: " + RecruitingManager::time(cost));
    // A tier of 3 lights stars 1 to 3 and turns off 4 and 5; a tier of 0 lights none.
    for (int i = 1; i <= 5; ++i)
        setActiveAt(card, "ActiveStars/Star" + formatInt(i), state->recruiting >= i);

    setActiveAt(card, "Pipeline", false);
    setActiveAt(card, "Scouted", false);
    auto* scout = card.findComponent<pf::Button>("ScoutButton");
    // Badges belong to scouted states only. An unscouted state with a pipeline sorts ahead of its
    // unscouted neighbours but still shows the scout button and its cost.
    if (recruiting.statesScouted.contains(abbreviation)) {
        setActiveAt(card, "ScoutButton", false);
        const bool pipeline =
            team.location == abbreviation || TeamRecruiting::checkPipeline(*gameManager, team, abbreviation);
        setActiveAt(card, pipeline ? "Pipeline" : "Scouted", true);
    } else {
        setActiveAt(card, "ScoutButton", true);
        if (scout)
            scout->setInteractable(true);
        // The abbreviation is captured by value, since the click comes long after this call's
        // reference has ended.
        bindRowButton(card, "ScoutButton", [this, abbreviation] { scoutStatePrompt(abbreviation); });
    }
    // Comes after the branch because that may just have enabled the button; a closed week has the
    // last word.
    if (scout && closed())
        scout->setInteractable(false);
}

void ScoutingScreen::scoutStatePrompt(const std::string& abbreviation)
{
    const State* state = gameManager && gameManager->stateManager ? gameManager->stateManager->getState(abbreviation)
                                                                  : nullptr;
    const TeamRecruiting* recruiting = board();
    if (!state || !recruiting)
        return;
    // The accept handler takes no arguments, so the state asked about is remembered here for
    // scoutState. Nothing is spent yet: the cost in the text is only a quote.
    currentState_ = abbreviation;
    openPrompt("StateScout",
               "Scouting states allows you to see all prospects from that state.\n\nAre you sure you want to scout " +
                   state->name + "? It will take up " +
                   RecruitingManager::time(recruiting->stateScoutCost(*gameManager, abbreviation)) +
                   " of your recruiting time.");
}

void ScoutingScreen::scoutState()
{
    const State* state = gameManager && gameManager->stateManager ? gameManager->stateManager->getState(currentState_)
                                                                  : nullptr;
    // Falls back on the abbreviation, so the error text still names something when the state
    // cannot be found.
    const std::string name = state ? state->name : currentState_;
    TeamRecruiting* recruiting = board();
    // Closed weeks refuse like a lack of minutes: the confirmation may have been opened
    // before, or by a script, and must not get past the disabled button.
    if (!recruiting || closed() || !recruiting->scoutState(*gameManager, currentState_)) {
        // One message serves each refusal, and the return below skips the redraws.
        openPrompt("Error", "There was an error scouting " + name +
                                ". You either don't have enough time left this week or have already scouted them.");
        return;
    }
    openPrompt("Success", "You have successfully scouted " + name +
                              ". You can now view prospects from this state under the 'Players' tab.");
    // The redraw moves the state among the scouted ones and swaps its button for a badge; the time
    // is drawn separately because updateStates does not touch it.
    updateStates();
    updateTimeRemaining();
    if (FilterPrompt* filterPrompt = FilterPrompt::of(*this))
        filterPrompt->resetStates();
}

} // namespace gd

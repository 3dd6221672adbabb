// The scouting screen on the seeded dynasty (seed 1, the first league team): the States
// tab and the scouting of a state, the footer, the Players tab's pages and prospect cards,
// the three actions, and the target board's order through drags, redraws and saves.

#include "hub/HubScreens.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/Grade.h"
#include "core/Numbers.h"
#include "core/SaveManager.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/TextCompare.h"
#include "prompts/RecruitPrompt.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/ScoutingScreen.h"
#include "season/HeadlessGame.h"
#include "season/Startup.h"
#include "widgets/Pagination.h"
#include "widgets/Portrait.h"

#include <algorithm>

namespace gd {
namespace {

// Drives the scouting desk by clicks, drags and direct calls on its component, then compares the
// user's recruiting record with the texts, cards and prompts on the screen. Many tests call
// visit() first, write a case straight into that record, and then call reopen() or a redrawing
// action so that the screen picks it up. Rows and cards are found by the name they show, and they
// are looked up again after a redraw instead of keeping the old pointer. Tests of the Players tab
// usually run scoutEveryState(), which fills the list and leaves that tab selected.
constexpr const char* statesContent = "Tabs/States/Scroll View/Viewport/Content";
constexpr const char* playersContent = "Tabs/Players/Scroll View/Viewport/Content";
constexpr const char* targetsContent = "Tabs/Targets/Scroll View/Viewport/Content";
constexpr const char* targetsList = "Tabs/Targets/Scroll View";

class ScoutingDesk : public test::ScreenTest<ScoutingScreen> {
protected:
    ScoutingDesk() : ScreenTest("ScoutScreen") {}

    // Opens the screen on the dynasty at the week with its first-visit help closed.
    void visit(int week)
    {
        // The ASSERT inside this helper returns from the helper only, so a failure is recorded but
        // the calling test runs on. The same holds for selectTab() and scoutEveryState().
        open(week);
        if (promptOpen("Help")) {
            ASSERT_TRUE(accept("Help"));
        }
    }

    // Both accessors look their object up at each call and dereference it, so they follow a loaded
    // save but need a user team. The last test empties the team id and uses neither of them
    // afterwards.
    TeamRecruiting& board() { return *gm().recruitingManager->getRecruiting(gm().gameInfo->teamID); }
    Team& team() { return *gm().gameInfo->team(); }
    pf::Node& content(const char* path) { return *screen->find(path); }

    // The row of the States tab showing the state.
    pf::Node* stateRow(const State& state)
    {
        // Rows carry no state id that this search uses; the shown name is the key, so it must
        // match the state's name exactly. Null means that no row shows it.
        pf::Node& rows = content(statesContent);
        for (int i = 0; i < rows.childCount(); ++i)
            if (test::textAt(*rows.childAt(i), "Name") == state.name)
                return rows.childAt(i);
        return nullptr;
    }
    // An unscouted state of the tier.
    const State* unscouted(int tier)
    {
        // Takes the first match in the map's order. Null means that the tier has no unscouted
        // state left, which the callers assert against before using the result.
        for (const auto& [abbreviation, state] : gm().stateManager->states)
            if (state->recruiting == tier && !board().statesScouted.contains(abbreviation))
                return state.get();
        return nullptr;
    }

    pf::Node* prompt(const std::string& name) { return game.world.find(test::promptsPath + name + "Prompt"); }
    bool promptOpen(const std::string& name)
    {
        // A panel that exists but is inactive counts as closed.
        pf::Node* panel = prompt(name);
        return panel && panel->activeInHierarchy();
    }
    // Dereferences the panel, so the prompt has to exist in the scene before its message is read.
    std::string message(const std::string& name) { return test::textAt(*prompt(name), "Content/Message"); }
    bool accept(const std::string& name)
    {
        return game.driver.click(test::promptsPath + name + "Prompt/Footer/AcceptButton");
    }

    void selectTab(const std::string& tab) { ASSERT_TRUE(game.driver.click(pathOf("Bar/" + tab))); }
    // Every state scouted, so the Players tab lists the whole uncommitted class.
    void scoutEveryState()
    {
        // Writes the set directly, which skips the prompts and spends no recruiting time. The
        // reopen that follows lets the screen read the new set.
        for (const auto& [abbreviation, state] : gm().stateManager->states)
            board().statesScouted.insert(abbreviation);
        reopen();
        selectTab("Players");
    }
    // The card on the Players tab showing the prospect (the page shown), or nullptr.
    pf::Node* cardOf(const std::string& uid, const char* path = playersContent)
    {
        // The prospect must exist in the player manager. Hidden cards are skipped, and a prospect
        // on another page is not found, so callers mostly take theirs from listedFirst(). Pass the
        // target board's path to search there instead.
        pf::Node& cards = content(path);
        const Player* player = gm().playerManager->getPlayer(uid);
        for (int i = 0; i < cards.childCount(); ++i)
            if (cards.childAt(i)->activeSelf() &&
                test::textAt(*cards.childAt(i), "Name") == player->firstName + " " + player->lastName)
                return cards.childAt(i);
        return nullptr;
    }
    // The names of the shown target cards, top to bottom.
    std::vector<std::string> cardOrder()
    {
        // These are node names, not the names printed on the cards. The tests compare them with
        // prospect ids, so each target card's node has to be named by its prospect's uid.
        std::vector<std::string> names;
        pf::Node& cards = content(targetsContent);
        for (int i = 0; i < cards.childCount(); ++i)
            if (cards.childAt(i)->activeSelf())
                names.push_back(cards.childAt(i)->name());
        return names;
    }
    // The first prospect the Players tab lists (on page 1).
    std::string listedFirst()
    {
        const std::vector<std::string>& listed = component->filteredRecruits();
        return listed.empty() ? std::string() : listed.front();
    }
    // Uncommitted prospects of the class, in class order.
    std::vector<std::string> openProspects(std::size_t count)
    {
        // May return fewer ids than asked for when the class runs short. A test that needs an
        // exact number checks the size, or takes its id with at(), which throws on an empty list.
        std::vector<std::string> uids;
        for (const auto& [uid, recruit] : gm().recruitingManager->recruits)
            if (recruit->committed.empty() && uids.size() < count)
                uids.push_back(uid);
        return uids;
    }
};

TEST_F(ScoutingDesk, StatesListEveryStateScoutedFirstThenPipelinesThenTierThenName)
{
    open(3);
    // The first visit explains the desk.
    ASSERT_TRUE(promptOpen("Help"));
    ASSERT_TRUE(accept("Help"));
    EXPECT_EQ(test::textAt(*screen, "TimeRemaining"), "Time Remaining: " + RecruitingManager::time(board().timeRemaining));
    pf::Node& rows = content(statesContent);
    ASSERT_EQ(rows.childCount(), 51);

    struct Key {
        bool scouted;
        bool pipeline;
        int tier;
        std::string name;
    };
    // Rebuilds each row's sort key from the game's data, so the order on the screen is judged
    // without trusting the screen's own sorting.
    std::vector<Key> keys;
    for (int i = 0; i < rows.childCount(); ++i) {
        const std::string name = test::textAt(*rows.childAt(i), "Name");
        const auto it = std::find_if(gm().stateManager->states.begin(), gm().stateManager->states.end(),
                                     [&](const auto& entry) { return entry.second->name == name; });
        ASSERT_NE(it, gm().stateManager->states.end()) << name;
        const State& state = *it->second;
        keys.push_back({board().statesScouted.contains(state.abbreviation),
                        TeamRecruiting::checkPipeline(gm(), team(), state.abbreviation), state.recruiting, name});
        // The row draws the tier as stars, so a tier 3 state must show exactly three of the five.
        int stars = 0;
        for (int s = 1; s <= 5; ++s)
            stars += test::shown(*rows.childAt(i), "ActiveStars/Star" + formatInt(s));
        EXPECT_EQ(stars, state.recruiting) << name;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // The first key that differs decides. An unscouted pipeline state of tier 1 therefore
        // comes before an unscouted tier 5 state without a pipeline, and names are compared only
        // when the other three keys are equal.
        const bool ordered = a.scouted != b.scouted     ? a.scouted
                             : a.pipeline != b.pipeline ? a.pipeline
                             : a.tier != b.tier         ? a.tier > b.tier
                                                        : pf::compareText(a.name, b.name) <= 0;
        EXPECT_TRUE(ordered) << a.name << " before " << b.name;
    }

    // The home state is scouted and shows "Pipeline", with no scout button.
    pf::Node* home = stateRow(*gm().stateManager->getState(team().location));
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(test::shown(*home, "Pipeline"));
    EXPECT_FALSE(test::shown(*home, "Scouted"));
    EXPECT_FALSE(test::shown(*home, "ScoutButton"));
    // Each row's icon is its state's badge.
    const auto* icon = home->findComponent<pf::Image>("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite(), "state/" + team().location);
}

TEST_F(ScoutingDesk, AScoutedHomeStateWithoutPipelineShowsPipelineButSortsWithoutOne)
{
    visit(3);
    // Move the user's home to a scouted state where he has no pipeline.
    std::string home;
    // The check for an empty home makes the first match win. The current home state is left out so
    // that the move really changes something.
    for (const auto& [abbreviation, state] : gm().stateManager->states)
        if (home.empty() && abbreviation != team().location && !TeamRecruiting::checkPipeline(gm(), team(), abbreviation))
            home = abbreviation;
    ASSERT_FALSE(home.empty());
    // Both writes are needed: the state must be scouted, and it must be the home state, for the
    // row to show "Pipeline" without a real one.
    board().statesScouted.insert(home);
    team().location = home;
    reopen();
    pf::Node& rows = content(statesContent);
    pf::Node* row = stateRow(*gm().stateManager->getState(home));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(test::shown(*row, "Pipeline"));
    // It sorts after every scouted state with a pipeline.
    const int index = row->siblingIndex();
    // Rows below may be unscouted, or scouted without a pipeline. A scouted pipeline state down
    // here would mean that the home state's label had been taken into the sort.
    for (int i = index + 1; i < rows.childCount(); ++i) {
        const std::string name = test::textAt(*rows.childAt(i), "Name");
        for (const auto& [abbreviation, state] : gm().stateManager->states) {
            if (state->name == name && board().statesScouted.contains(abbreviation)) {
                EXPECT_FALSE(TeamRecruiting::checkPipeline(gm(), team(), abbreviation)) << name;
            }
        }
    }
}

TEST_F(ScoutingDesk, ATierFiveStateWithTooFewMinutesAsksThenShowsTheErrorSpendingNothing)
{
    visit(3);
    // A tier 5 state costs 3h:00m, or 180 minutes, so 150 is too little even though the week
    // itself is open.
    board().timeRemaining = 150;
    reopen();
    const State* state = unscouted(5);
    ASSERT_NE(state, nullptr);
    pf::Node* row = stateRow(*state);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(test::textAt(*row, "ScoutButton/Cost"), "SCOUT: 3h:00m");
    ASSERT_TRUE(test::clickAt(*row, "ScoutButton")) << "the button stays interactable";
    ASSERT_TRUE(promptOpen("StateScout"));
    EXPECT_EQ(message("StateScout"),
              "Scouting states allows you to see all prospects from that state.\n\nAre you sure you want to scout " +
                  state->name + "? It will take up 3h:00m of your recruiting time.");
    // The time is checked on accepting, not on opening: the question closes, the error takes its
    // place, and both the minutes and the scouted set stay as they were.
    ASSERT_TRUE(accept("StateScout"));
    ASSERT_TRUE(promptOpen("Error"));
    EXPECT_FALSE(promptOpen("StateScout"));
    EXPECT_EQ(message("Error"), "There was an error scouting " + state->name +
                                    ". You either don't have enough time left this week or have already scouted them.");
    EXPECT_EQ(board().timeRemaining, 150);
    EXPECT_FALSE(board().statesScouted.contains(state->abbreviation));
}

TEST_F(ScoutingDesk, ScoutingATierThreeStateSpendsItsMinutesAndShowsItsProspectsOnThePlayersTab)
{
    visit(3);
    const int before = board().timeRemaining;
    const State* state = unscouted(3);
    ASSERT_NE(state, nullptr);
    // Gathered from the class itself before scouting, as an independent list of whom the Players
    // tab must show afterwards.
    std::vector<std::string> fromState;
    for (const auto& [uid, recruit] : gm().recruitingManager->recruits)
        if (recruit->committed.empty() && gm().playerManager->getPlayer(uid)->state == state->abbreviation)
            fromState.push_back(uid);

    pf::Node* row = stateRow(*state);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(test::textAt(*row, "ScoutButton/Cost"), "SCOUT: 2h:00m");
    ASSERT_TRUE(test::clickAt(*row, "ScoutButton"));
    ASSERT_TRUE(accept("StateScout"));
    // Tier 3 costs 2h:00m, so exactly 120 minutes leave the budget.
    EXPECT_EQ(board().timeRemaining, before - 120);
    ASSERT_TRUE(promptOpen("Success"));
    EXPECT_EQ(message("Success"), "You have successfully scouted " + state->name +
                                      ". You can now view prospects from this state under the 'Players' tab.");
    EXPECT_EQ(test::textAt(*screen, "TimeRemaining"), "Time Remaining: " + RecruitingManager::time(before - 120));
    EXPECT_TRUE(board().statesScouted.contains(state->abbreviation));
    // Redrawn among the scouted states, marked scouted.
    row = stateRow(*state);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(test::shown(*row, "ScoutButton"));
    // Either label is right, because a scouted state that counts as a pipeline shows "Pipeline"
    // instead of "Scouted".
    EXPECT_TRUE(test::shown(*row, "Scouted") || test::shown(*row, "Pipeline"));
    ASSERT_TRUE(accept("Success"));

    selectTab("Players");
    const std::vector<std::string>& listed = component->filteredRecruits();
    // Only inclusion is checked, since the list also holds prospects from states that were scouted
    // earlier.
    for (const std::string& uid : fromState)
        EXPECT_NE(std::find(listed.begin(), listed.end(), uid), listed.end()) << uid;
    // Scouting and the rest of the desk leave the game unmarked.
    EXPECT_FALSE(gm().gameInfo->touched);
}

TEST_F(ScoutingDesk, InAClosedWeekNothingCanBeScoutedOrTargeted)
{
    visit(-2);
    pf::Node& rows = content(statesContent);
    ASSERT_EQ(rows.childCount(), 51);
    for (int i = 0; i < rows.childCount(); ++i) {
        const auto* button = rows.childAt(i)->findComponent<pf::Button>("ScoutButton");
        ASSERT_NE(button, nullptr);
        // A button passes when it is hidden or when it is disabled; only one that is both visible
        // and clickable fails.
        EXPECT_FALSE(button->interactable() && rows.childAt(i)->find("ScoutButton")->activeSelf())
            << test::textAt(*rows.childAt(i), "Name");
    }
    const State* state = unscouted(1);
    ASSERT_NE(state, nullptr);
    // Ten hours are more than enough for a tier 1 state, so a refusal can only come from the
    // closed week and not from a lack of time.
    const int minutes = board().timeRemaining = 600;
    // Calls the component directly, past the disabled button, to show that the action itself
    // refuses as well.
    component->scoutStatePrompt(state->abbreviation);
    component->scoutState();
    EXPECT_FALSE(board().statesScouted.contains(state->abbreviation));
    EXPECT_EQ(board().timeRemaining, minutes);
    EXPECT_TRUE(promptOpen("Error"));
}

TEST_F(ScoutingDesk, InAClosedWeekTheCardsButtonsAndActionsRefuse)
{
    visit(3);
    board().timeRemaining = 600;
    // The dynasty is loaded in an open week and closed by hand. This must come before
    // scoutEveryState(), whose reopen draws the cards for the new week.
    gm().gameInfo->week = -2;
    scoutEveryState();
    const std::string uid = listedFirst();
    pf::Node* card = cardOf(uid);
    ASSERT_NE(card, nullptr);
    for (const char* path : {"ScoutButton", "RecruitButton", "TargetButton"})
        EXPECT_FALSE(card->findComponent<pf::Button>(path)->interactable()) << path;
    // The disabled buttons are bypassed here too. A refused scout must not even leave an empty
    // scouting record behind, which is why getPlayer() has to return null.
    component->toggleTarget(uid);
    component->scoutPlayer(uid);
    EXPECT_TRUE(board().targetBoard.empty());
    EXPECT_EQ(board().getPlayer(uid), nullptr);
    EXPECT_EQ(board().timeRemaining, 600);
}

TEST_F(ScoutingDesk, TheFooterCountsCommitmentsAndTargets)
{
    visit(3);
    // Only the team's own list is filled; the prospects' committed fields stay empty. The footer
    // therefore has to count the list.
    board().commits = openProspects(3);
    board().targetBoard.clear();
    reopen();
    EXPECT_EQ(test::textAt(*screen, "Scholarships"), "Scholarships: 3/17");
    EXPECT_EQ(test::textAt(*screen, "Targets"), "Targets: 0/25");
}

TEST_F(ScoutingDesk, PlayersArePagedTwentyAtATimeByStarsThenName)
{
    visit(3);
    scoutEveryState();
    const std::vector<std::string>& listed = component->filteredRecruits();
    const int n = static_cast<int>(listed.size());
    // More than 40 prospects guarantee at least three pages, which the jump to page index 2 below
    // depends on.
    ASSERT_GT(n, 40);
    auto* pages = screen->findComponent<Pagination>("Tabs/Players/Pages");
    ASSERT_NE(pages, nullptr);
    // Rounds up: 41 prospects give (41 + 19) / 20 = 3 pages, and 40 give 2.
    EXPECT_EQ(pages->totalPages(), (n + 19) / 20);
    EXPECT_EQ(content(playersContent).childCount(), 20);
    for (int i = 1; i < n; ++i) {
        const Recruit& a = *gm().recruitingManager->getPlayer(listed[static_cast<std::size_t>(i - 1)]);
        const Recruit& b = *gm().recruitingManager->getPlayer(listed[static_cast<std::size_t>(i)]);
        const Player& pa = *gm().playerManager->getPlayer(a.playerID);
        const Player& pb = *gm().playerManager->getPlayer(b.playerID);
        const int last = pf::compareText(pa.lastName, pb.lastName);
        // More stars come first, then last name, then first name. Two prospects with the same full
        // name and stars may stand in either order, hence the <= 0.
        EXPECT_TRUE(a.stars != b.stars ? a.stars > b.stars
                                       : last != 0 ? last < 0 : pf::compareText(pa.firstName, pb.firstName) <= 0)
            << pa.getName() << " before " << pb.getName();
    }

    // The last page holds the rest.
    const int lastPage = pages->totalPages() - 1;
    // Page indexes start at 0. With 41 prospects the last index is 2, and 41 - 2 * 20 = 1 card
    // remains there.
    pages->updateCurrentPage(lastPage);
    EXPECT_EQ(component->pageSelected(), lastPage);
    EXPECT_EQ(content(playersContent).childCount(), n - lastPage * 20);

    // On page 3 a new position returns to page 1 of its list.
    pages->updateCurrentPage(2);
    ASSERT_EQ(component->pageSelected(), 2);
    ASSERT_TRUE(game.driver.choose(pathOf("Tabs/Players/Filter/PositionDropdown"), 1));
    EXPECT_EQ(component->position(), "QB");
    // The component and the page bar each hold a page number, and both must go back to 0.
    // Otherwise a shorter filtered list could be left on a page it does not have.
    EXPECT_EQ(component->pageSelected(), 0);
    EXPECT_EQ(pages->currentPage(), 0);
    const int quarterbacks = static_cast<int>(component->filteredRecruits().size());
    EXPECT_EQ(pages->totalPages(), (quarterbacks + 19) / 20);
    for (const std::string& uid : component->filteredRecruits())
        EXPECT_EQ(gm().playerManager->getPlayer(uid)->position, Player::Position::QB);
}

TEST_F(ScoutingDesk, AnEmptyResultShowsNotFoundAndNoPages)
{
    visit(3);
    // With no state scouted, not even the home state, nobody qualifies for the list. The page
    // count is then 0, not one blank page.
    board().statesScouted.clear();
    reopen();
    selectTab("Players");
    EXPECT_TRUE(component->filteredRecruits().empty());
    EXPECT_TRUE(test::shown(*screen, "Tabs/Players/NotFound"));
    EXPECT_EQ(screen->findComponent<Pagination>("Tabs/Players/Pages")->totalPages(), 0);
    EXPECT_EQ(content(playersContent).childCount(), 0);
}

TEST_F(ScoutingDesk, ACardShowsWhatEachScoutingLevelReveals)
{
    visit(3);
    scoutEveryState();
    const std::string uid = listedFirst();
    Recruit& recruit = *gm().recruitingManager->getPlayer(uid);
    const Player& player = *gm().playerManager->getPlayer(uid);
    struct Expected {
        std::string label, stat;
        pf::Color color;
    };
    const pf::Color unknown = ColorManager::hexToColor("#4A4A4A");
    // Indexed by the skill's range less one: range 2 reads "B-C" and takes the colour of grade 85.
    // The number serves only to pick the colour.
    const std::array<std::pair<std::string, int>, 4> bands = {{{"A-B", 100}, {"B-C", 85}, {"C-D", 75}, {"D-F", 65}}};
    // The loop's level is one above the stored one. Level 0 means no scouting record at all, and
    // levels 1 to 3 are records whose level field is 0 to 2.
    for (int level = 0; level <= 3; ++level) {
        board().scouting.erase(uid);
        // Erasing first makes each pass start from a new record, and leaves none at all for level
        // 0.
        if (level > 0) {
            board().scouting.insert({uid, Scouting(uid)});
            board().scouting[uid].level = level - 1;
        }
        // Used here for its redraw: the card must be drawn again from the altered record before it
        // is looked up.
        component->recruitPlayer(uid);
        pf::Node* card = cardOf(uid);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(test::textAt(*card, "ScoutButton/Text"),
                  "SCOUT: " + RecruitingManager::time(board().playerScoutCost(uid)));
        EXPECT_EQ(test::shown(*card, "ScoutButton"), level < 3) << "level " << level;
        for (int i = 0; i < 3; ++i) {
            const RecruitSkill& skill = recruit.skills[static_cast<std::size_t>(i)];
            const std::string label = PlayerHelper::getSkillCategory(skill.category);
            // Each level reveals more: nothing at 0, the skill's label at 1, a band of grades at 2
            // and the exact letter grade at 3.
            Expected want{"-", "?", unknown};
            if (level == 1)
                want = {label, "?", unknown};
            // A range outside 1 to 4 has no band, so the stat stays blank in the neutral colour.
            // The bounds check also keeps the index within the four entries.
            if (level == 2) {
                want = {label, "", unknown};
                if (skill.range >= 1 && skill.range <= 4)
                    want = {label, bands[static_cast<std::size_t>(skill.range - 1)].first,
                            ColorManager::getGradeColor(bands[static_cast<std::size_t>(skill.range - 1)].second)};
            }
            // At full scouting the grade comes from the player's real skill and no longer from the
            // recruit's range.
            if (level == 3)
                want = {label, Grade::getLetterGrade(player.getSkill(skill.category)),
                        ColorManager::getGradeColor(player.getSkill(skill.category))};
            const std::string slot = "Stats/Stat" + formatInt(i);
            EXPECT_EQ(test::textAt(*card, slot + "/Label"), want.label) << "level " << level;
            EXPECT_EQ(test::textAt(*card, slot + "/Stat"), want.stat) << "level " << level;
            EXPECT_EQ(card->findComponent<pf::Text>(slot + "/Stat")->ownColor(), want.color) << "level " << level;
        }
    }
}

TEST_F(ScoutingDesk, TheInterestTagShowsTheUsersPlaceInTheTopTen)
{
    visit(3);
    scoutEveryState();
    const std::string uid = listedFirst();
    Recruit& recruit = *gm().recruitingManager->getPlayer(uid);
    // Ten other teams with 1000, 990, ... points, and the user placed among them.
    std::vector<std::string> others;
    for (const auto& [teamID, recruiting] : gm().recruitingManager->teams)
        if (teamID != team().uid && others.size() < 10)
            others.push_back(teamID);
    // The tag names a bracket, not the exact place: place 9 reads "TOP 10", while the other cases
    // sit on their bracket's edge.
    const struct {
        int place;
        std::string top;
        std::string color;
    } cases[] = {{1, "TOP 1", "#FFE800"}, {3, "TOP 3", "#FF2600"}, {5, "TOP 5", "#EF00FF"},
                 {7, "TOP 7", "#00E7FF"}, {9, "TOP 10", "#95FF00"}};
    for (const auto& c : cases) {
        // Points left from the previous case would add to the new ones, so the ten rivals and the
        // user are cleared first.
        for (const std::string& teamID : others)
            recruit.removePoints(teamID);
        recruit.removePoints(team().uid);
        for (std::size_t i = 0; i < others.size(); ++i)
            recruit.addRecruitPoints(others[i], 10000 - static_cast<int>(i) * 100);
        // Puts the user halfway between two rivals. For place 3 this is 10000 - 200 + 50 = 9850,
        // below the second rival's 9900 and above the third's 9800. For place 1 it is 10050, above
        // them all.
        recruit.addRecruitPoints(team().uid, 10000 - (c.place - 1) * 100 + 50);
        // Confirms the arrangement itself, so that a wrong tag below can be blamed on the card.
        ASSERT_EQ(recruit.getInterest(team().uid), c.place);
        component->recruitPlayer(uid);
        pf::Node* card = cardOf(uid);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(test::shown(*card, "Tags/Interest")) << c.place;
        EXPECT_EQ(test::textAt(*card, "Tags/Interest/Top"), c.top);
        EXPECT_EQ(card->findComponent<pf::Image>("Tags/Interest/Background")->ownColor(),
                  ColorManager::hexToColor(c.color))
            << c.place;
    }
    recruit.removePoints(team().uid);
    component->recruitPlayer(uid);
    EXPECT_FALSE(test::shown(*cardOf(uid), "Tags/Interest"));
}

TEST_F(ScoutingDesk, ACommittedProspectShowsHisTeamAndNoScoutOrRecruitButton)
{
    visit(3);
    const std::string uid = openProspects(1).at(0);
    Recruit& recruit = *gm().recruitingManager->getPlayer(uid);
    // Takes the first team in the map, or the second if the first is the user's, so that the
    // commitment is to a rival.
    const Team& other = *gm().teamManager->getTeamByID(gm().recruitingManager->teams.begin()->first == team().uid
                                                           ? std::next(gm().recruitingManager->teams.begin())->first
                                                           : gm().recruitingManager->teams.begin()->first);
    // Targeted while still uncommitted and committed afterwards. The board keeps him, so his card
    // is looked for on the Targets tab.
    ASSERT_TRUE(board().addTarget(uid));
    recruit.committed = other.uid;
    reopen();
    selectTab("Targets");
    pf::Node* card = cardOf(uid, targetsContent);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(test::textAt(*card, "Status"), "Committed: " + other.getFullName());
    for (const char* path : {"ScoutButton", "RecruitButton", "Called", "Tags/Interest", "Tags/Scholarship", "Tags/Visit"})
        EXPECT_FALSE(test::shown(*card, path)) << path;
    EXPECT_EQ(card->findComponent<pf::Image>("Avatar/Avatar/Character/Jersey")->ownColor(),
              ColorManager::hexToColor(other.primaryColor));
    // His target button still takes him off the board.
    ASSERT_TRUE(test::clickAt(*card, "TargetButton"));
    EXPECT_TRUE(board().targetBoard.empty());

    // A committed team that is gone: neutral colours and no status.
    ASSERT_TRUE(board().addTarget(uid));
    // An id that belongs to no team, so the card has to cope with a failed lookup.
    recruit.committed = "gone00";
    component->updateTargets(true);
    card = cardOf(uid, targetsContent);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(test::textAt(*card, "Status"), "");
    EXPECT_EQ(card->findComponent<pf::Image>("Avatar/Avatar/Character/Jersey")->ownColor(),
              ColorManager::hexToColor(kNeutralJersey));
}

TEST_F(ScoutingDesk, ATwentySixthTargetIsRefusedNamingTheMaximum)
{
    visit(3);
    const std::vector<std::string> uids = openProspects(26);
    ASSERT_EQ(uids.size(), 26u);
    // Fills the board to its limit and leaves the last of the 26 ids for the refused attempt.
    for (std::size_t i = 0; i < 25; ++i)
        ASSERT_TRUE(board().addTarget(uids[i]));
    scoutEveryState();
    EXPECT_EQ(test::textAt(*screen, "Targets"), "Targets: 25/25");
    component->toggleTarget(uids[25]);
    ASSERT_TRUE(promptOpen("Error"));
    EXPECT_EQ(message("Error"), "There was an error adding this prospect to your targeted players. You have either "
                                "already targeted them, or you have already targeted the max of 25 prospects");
    EXPECT_EQ(board().targetBoard.size(), 25u);

    // Taking one off frees a place: the button marks and counts it.
    ASSERT_TRUE(accept("Error"));
    // The same call takes a prospect off when he is already on the board, so the count drops from
    // 25 to 24.
    component->toggleTarget(uids[0]);
    EXPECT_FALSE(board().targeted(uids[0]));
    EXPECT_EQ(test::textAt(*screen, "Targets"), "Targets: 24/25");
}

TEST_F(ScoutingDesk, ThreeScoutsSpendFiveTenAndTenMinutesThenTheButtonHides)
{
    visit(3);
    scoutEveryState();
    const std::string uid = listedFirst();
    board().timeRemaining = 600;
    component->recruitPlayer(uid);
    int expected = 600;
    // The price depends on how far he has been scouted. From 600 minutes the budget goes to 595,
    // 585 and 575, and the card is fetched again in each round because the scout redraws it.
    for (int cost : {5, 10, 10}) {
        pf::Node* card = cardOf(uid);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(test::shown(*card, "ScoutButton"));
        EXPECT_EQ(test::textAt(*card, "ScoutButton/Text"), "SCOUT: " + RecruitingManager::time(cost));
        ASSERT_TRUE(test::clickAt(*card, "ScoutButton"));
        expected -= cost;
        EXPECT_EQ(board().timeRemaining, expected);
        EXPECT_EQ(test::textAt(*screen, "TimeRemaining"), "Time Remaining: " + RecruitingManager::time(expected));
    }
    EXPECT_FALSE(test::shown(*cardOf(uid), "ScoutButton"));
    // A fourth scout is refused with the player's name.
    component->scoutPlayer(uid);
    EXPECT_EQ(message("Error"), "There was an error scouting " + gm().playerManager->getPlayer(uid)->getName() +
                                    ". You either don't have enough time left this week or have already completely "
                                    "scouted them.");
    EXPECT_EQ(board().timeRemaining, expected);
}

TEST_F(ScoutingDesk, TheRecruitButtonOpensTheRecruitTabWhoseOfferShowsOnTheCard)
{
    visit(3);
    scoutEveryState();
    const std::string uid = listedFirst();
    component->recruitPlayer(uid);
    pf::Node* card = cardOf(uid);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(test::shown(*card, "Tags/Scholarship"));
    ASSERT_TRUE(test::clickAt(*card, "RecruitButton"));
    ASSERT_TRUE(promptOpen("Recruit"));
    // Kept for the rest of the test, which closes the prompt and later reads the tab from this
    // same component.
    auto* recruitPrompt = prompt("Recruit")->getComponent<RecruitPrompt>();
    ASSERT_NE(recruitPrompt, nullptr);
    EXPECT_EQ(recruitPrompt->player, uid);
    EXPECT_EQ(recruitPrompt->tabs().current(), "Recruit");

    ASSERT_TRUE(game.driver.click(test::promptsPath + "RecruitPrompt/Content/Tabs/Recruit/Scholarship/OfferButton"));
    EXPECT_TRUE(board().scholarships.contains(uid));
    // The offer was made in the prompt, but the card behind it must have been redrawn, so the tag
    // is read from a fresh lookup.
    card = cardOf(uid);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(test::shown(*card, "Tags/Scholarship"));

    // The info button shows him too, leaving the prompt on the tab it last showed.
    ASSERT_TRUE(game.driver.click(test::promptsPath + "RecruitPrompt/Footer/CancelButton"));
    ASSERT_TRUE(test::clickAt(*card, "InfoButton"));
    EXPECT_TRUE(promptOpen("Recruit"));
    EXPECT_EQ(recruitPrompt->tabs().current(), "Recruit");
}

TEST_F(ScoutingDesk, DraggingTheBoardWritesItsOrderAndRedrawsKeepIt)
{
    visit(3);
    const std::vector<std::string> uids = openProspects(4);
    for (const std::string& uid : uids)
        ASSERT_TRUE(board().addTarget(uid));
    reopen();
    selectTab("Targets");
    EXPECT_EQ(cardOrder(), uids);

    // The third card to the top.
    ASSERT_TRUE(game.driver.reorder(pathOf(targetsList), 2, 0));
    // Taking index 2 out and putting it at 0 shifts the first two down: 0, 1, 2, 3 becomes 2, 0,
    // 1, 3. The record and the component's list must both follow.
    const std::vector<std::string> moved = {uids[2], uids[0], uids[1], uids[3]};
    EXPECT_EQ(board().targetBoard, moved);
    EXPECT_EQ(component->targets(), moved);

    // A scout redraws the cards in the new order, and the next drag moves only its card.
    board().timeRemaining = 600;
    // A redraw from an outdated list would put the cards back in their first order here, and the
    // next drag would then write that order to the board.
    component->scoutPlayer(uids[3]);
    EXPECT_EQ(cardOrder(), moved);
    ASSERT_TRUE(game.driver.reorder(pathOf(targetsList), 3, 1));
    // Index 3 moves to 1 in the order already changed, so 2, 0, 1, 3 becomes 2, 3, 0, 1.
    const std::vector<std::string> next = {uids[2], uids[3], uids[0], uids[1]};
    EXPECT_EQ(board().targetBoard, next);

    // A drop in place leaves the board as it was.
    ASSERT_TRUE(game.driver.reorder(pathOf(targetsList), 1, 1));
    EXPECT_EQ(board().targetBoard, next);

    // Leaving and coming back, and a save and a load, keep the order.
    reopen();
    selectTab("Targets");
    EXPECT_EQ(cardOrder(), next);
    // Saving and loading both run as headless jobs on the test's driver, and the load is handed a
    // wrapper that does so for its own steps.
    ASSERT_TRUE(runHeadlessJob(gm(), game.driver, [this] { return gm().saveManager->saveFile("SeededDynasty"); }));
    ASSERT_TRUE(loadSaveWithStartupData(gm(), "SeededDynasty", [this](std::function<bool()> body) {
        return runHeadlessJob(gm(), game.driver, std::move(body));
    }));
    // board() looks the record up again, so this reads the loaded game's list and not the one from
    // before the save.
    EXPECT_EQ(board().targetBoard, next);
    reopen();
    selectTab("Targets");
    EXPECT_EQ(cardOrder(), next);
    EXPECT_EQ(test::textAt(*screen, "Targets"), "Targets: 4/25");
    EXPECT_FALSE(gm().gameInfo->touched);
}

TEST_F(ScoutingDesk, AGoneProspectsCardIsHiddenAndLeftOutAtTheNextDrop)
{
    visit(3);
    const std::vector<std::string> uids = openProspects(3);
    for (const std::string& uid : uids)
        ASSERT_TRUE(board().addTarget(uid));
    // Removes the prospect from the class but leaves his id on the board, so the two disagree when
    // the screen is drawn.
    gm().recruitingManager->recruits.erase(uids[1]);
    reopen();
    selectTab("Targets");
    // The missing prospect still has a card node, only a hidden one. Three children but two shown
    // names keep child indexes in step with the board's entries.
    EXPECT_EQ(content(targetsContent).childCount(), 3);
    EXPECT_EQ(cardOrder(), (std::vector<std::string>{uids[0], uids[2]}));
    EXPECT_EQ(test::textAt(*screen, "Targets"), "Targets: 3/25");

    // Indexes count the hidden card, so 2 is the last prospect and not the second one visible.
    ASSERT_TRUE(game.driver.reorder(pathOf(targetsList), 2, 0));
    // The drop writes the board anew from the cards that are shown, and that is the moment when
    // the missing id disappears and the footer falls from 3 to 2.
    EXPECT_EQ(board().targetBoard, (std::vector<std::string>{uids[2], uids[0]}));
    EXPECT_EQ(test::textAt(*screen, "Targets"), "Targets: 2/25");
}

TEST_F(ScoutingDesk, AnEmptyBoardShowsNotFound)
{
    visit(3);
    board().targetBoard.clear();
    reopen();
    selectTab("Targets");
    EXPECT_TRUE(test::shown(*screen, "Tabs/Targets/NotFound"));
    ASSERT_TRUE(component->targets().empty());

    const std::string uid = openProspects(1).at(0);
    // No reopen follows, so the toggle itself has to hide the notice and draw the new card.
    component->toggleTarget(uid);
    EXPECT_FALSE(test::shown(*screen, "Tabs/Targets/NotFound"));
    EXPECT_EQ(cardOrder(), std::vector<std::string>{uid});
}

TEST_F(ScoutingDesk, WithoutAUserTeamTheDeskIsEmptyAndRefusesEverything)
{
    visit(3);
    const std::string uid = openProspects(1).at(0);
    // An empty id stands for a game without a user team. The screen must then open with no rows
    // and zero time instead of failing on the missing recruiting record.
    gm().gameInfo->teamID = "";
    reopen();
    EXPECT_EQ(test::textAt(*screen, "TimeRemaining"), "Time Remaining: 0m");
    EXPECT_EQ(content(statesContent).childCount(), 0);
    selectTab("Players");
    EXPECT_TRUE(component->filteredRecruits().empty());
    // Called directly with a real prospect, so the refusal is due to the absent team and not to an
    // unknown id.
    component->toggleTarget(uid);
    EXPECT_TRUE(promptOpen("Error"));
    component->scoutPlayer(uid);
    EXPECT_TRUE(promptOpen("Error"));
}

} // namespace
} // namespace gd

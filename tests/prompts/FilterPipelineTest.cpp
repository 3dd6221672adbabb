// The recruit filter and the pipeline prompt on a dynasty nine weeks in, with the user
// recruiting as the headless user does, so there are commitments, points and places.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "league/Player.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Glob.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/TextCompare.h"
#include "platform/Toggle.h"
#include "platform/World.h"
#include "prompts/FilterPrompt.h"
#include "prompts/PipelinePrompt.h"
#include "prompts/PromptShowcase.h"
#include "recruiting/RecruitingManager.h"
#include "support/SeededDynasty.h"
#include "widgets/PipelineStateContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace gd::test {
namespace {

// Each row is a pattern, a text and the expected answer. The pattern has to account for the whole
// text: in "J*n" against "Jordan" the star takes "orda" and the final n ends the text, while
// "Jon." fails on the dot left over. A star may also take nothing, as in "*" against "".
TEST(NameGlob, OnlyTheStarIsSpecialAndMatchingIsCaseSensitive)
{
    const struct {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"", "", true},       {"*", "", true},          {"*", "anything", true}, {"J*n", "John", true},
        {"J*n", "Jordan", true}, {"J*n", "Jon.", false}, {"j*n", "John", false},  {"*o*", "John", true},
        {"a.c", "abc", false},   {"a.c", "a.c", true},   {"(x)+", "(x)+", true},  {"**", "ab", true},
        {"a*b*c", "aXbYc", true}, {"a*b*c", "aXcYb", false}, {"*ab", "aab", true}, {"ab*", "a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pf::globMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
}

// Guards the running time of the matcher as well as its answer, since a name typed by the user
// reaches it as a pattern.
TEST(NameGlob, AHugePatternOfStarsReturnsAtOnce)
{
    std::string pattern;
    // Builds 5000 pairs of a star and an a, so the pattern needs at least 5000 letters a and a
    // text that ends in a. The text of 10000 letters leaves a huge number of ways to share them
    // out among the stars.
    for (int i = 0; i < 5000; ++i)
        pattern += "*a";
    std::string text(10000, 'a');
    EXPECT_TRUE(pf::globMatch(pattern, text));
    // With a b at the end the last literal a can no longer meet the end of the text, so no split
    // works and a matcher that tries them all would never get through.
    text.back() = 'b';
    EXPECT_FALSE(pf::globMatch(pattern, text)) << "a backtracking matcher would hang or blow the stack here";
    EXPECT_FALSE(FilterPrompt::nameMatches(pattern + "z", "Johnathan"));
}

// The filter is looser than a bare glob. "Jo" passes "John" without a star, and the longer text
// "Johnny" passes "John" too, but "jo" fails because case counts. Plus and caret are plain
// characters here, so "^J" does not find "John".
TEST(FilterNames, TheNameTableOfTheFilter)
{
    const struct {
        const char* text;
        const char* name;
        bool passes;
    } cases[] = {
        {"Jo", "John", true},  {"Jo", "Jo", true},     {"J*n", "John", true}, {"J*n", "Jordan", true},
        {"jo", "John", false}, {"jo", "Jo", false},    {"Johnny", "John", true}, {"", "Anyone", true},
        {"Jo+", "Jo+hn", true}, {"^J", "John", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterPrompt::nameMatches(c.text, c.name), c.passes) << c.text << " / " << c.name;
}

TEST(FilterBands, PlacesInTheTopTenGiveTheirInterestBands)
{
    // Indexed by place: first gives band 5, places 2 and 3 give 4, 4 and 5 give 3, 6 and 7 give 2,
    // and 8 to 10 give 1. Place 0, place 11 and the negative place give 0.
    const int bands[] = {0, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1, 0};
    EXPECT_EQ(FilterPrompt::interestBand(-1), 0);
    for (int place = 0; place <= 11; ++place)
        EXPECT_EQ(FilterPrompt::interestBand(place), bands[place]) << place;
}

class FilterOnDynasty : public testing::Test {
protected:
    // The dynasty is loaded once for the whole suite, so a test that changes league data has to
    // put it back. If the load fails, the visit is skipped and SetUp stops the test at its loaded
    // check.
    static void SetUpTestSuite()
    {
        SeededDynasty dynasty = SeededDynasty::at(1, 9);
        dynasty.userRecruits = true;
        if (shared.load(dynasty) && !shared.game().visit("PromptShowcase"))
            ADD_FAILURE() << "the prompt showcase does not open";
    }
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(shared.loaded());
        showcase = shared.game().world.find("Canvas")->getComponent<PromptShowcase>();
        ASSERT_NE(showcase, nullptr);
        filter = FilterPrompt::of(*showcase);
        ASSERT_NE(filter, nullptr);
        // The filter gets the user's team before its prompt opens, because the expectations below
        // are about that team's scouted states and interest places.
        filter->update(gm().gameInfo->team());
        ASSERT_TRUE(showcase->openSample("Filter"));
    }
    void TearDown() override { showcase->closePrompts(); }

    GameManager& gm() { return shared.game().gm(); }
    const std::string& user() { return gm().gameInfo->teamID; }
    // Expects a path below the scroll content, such as "General/FirstName/Input"; toggle() adds
    // the last "/Toggle" itself.
    static std::string at(const std::string& path)
    {
        return "Overlay/Prompts/Prompts/FilterPrompt/Content/Scroll View/Viewport/Content/" + path;
    }
    bool toggle(const std::string& path) { return shared.game().driver.toggle(at(path + "/Toggle")); }
    // The prompt dismissed as the scouting screen applies it.
    std::vector<Recruit*> apply()
    {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The click dismisses the prompt, so a test that wants to change the
        // filter again must open the sample first.
        EXPECT_TRUE(shared.game().driver.click("Overlay/Prompts/Prompts/FilterPrompt/Footer/CancelButton"));
        return filter->filterAll();
    }

    static inline SharedDynasty shared;
    PromptShowcase* showcase = nullptr;
    FilterPrompt* filter = nullptr;
};

TEST_F(FilterOnDynasty, TheDefaultsPassTheUncommittedProspectsOfScoutedStatesBestFirst)
{
    const TeamRecruiting& board = *gm().recruitingManager->getRecruiting(user());
    const std::vector<Recruit*> passed = apply();
    // The expected number is counted straight from the recruits, without the filter: uncommitted,
    // with a player record, and from a scouted state. Each condition that holds adds 1 and a
    // missing player adds 0.
    int expected = 0;
    for (const auto& [uid, r] : gm().recruitingManager->recruits) {
        const Player* p = gm().playerManager->getPlayer(uid);
        expected += r->committed.empty() && p && board.statesScouted.contains(p->state);
    }
    // Without this, an empty league would let the count and the order checks pass on nothing.
    ASSERT_GT(expected, 0);
    EXPECT_EQ(static_cast<int>(passed.size()), expected);
    // Compares neighbours, which is enough to prove the order of the whole list: more stars first,
    // then last name, then first name. The names matter only between recruits with equal stars.
    for (std::size_t i = 1; i < passed.size(); ++i) {
        const Player& a = *gm().playerManager->getPlayer(passed[i - 1]->playerID);
        const Player& b = *gm().playerManager->getPlayer(passed[i]->playerID);
        ASSERT_GE(passed[i - 1]->stars, passed[i]->stars) << i;
        if (passed[i - 1]->stars == passed[i]->stars) {
            const int last = pf::compareText(a.lastName, b.lastName);
            ASSERT_LE(last, 0) << a.lastName << " before " << b.lastName;
            if (last == 0) {
                ASSERT_LE(pf::compareText(a.firstName, b.firstName), 0);
            }
        }
    }
    // A state the team has not scouted cannot be switched on.
    const pf::Node& states = *showcase->getPrompt("Filter")->find("Content/Scroll View/Viewport/Content/States/States");
    // The nodes are named after their states, so the name of each child is looked up in the
    // scouted set. The count comes first so that a missing state cannot slip through the loop.
    ASSERT_EQ(states.childCount(), static_cast<int>(gm().stateManager->statesList.size()));
    for (int i = 0; i < states.childCount(); ++i)
        EXPECT_EQ(states.childAt(i)->findComponent<pf::Toggle>("Toggle")->interactable(),
                  board.statesScouted.contains(states.childAt(i)->name()));
}

TEST_F(FilterOnDynasty, BothCommitmentFlagsPassNothingAndNeitherPassesBoth)
{
    // NotCommitted is on by default, so this leaves both flags on, and no recruit can be committed
    // and uncommitted at once.
    ASSERT_TRUE(toggle("General/Committed"));
    EXPECT_TRUE(apply().empty());

    ASSERT_TRUE(showcase->openSample("Filter"));
    // The filter keeps its choices when the prompt reopens, so this switches Committed off again
    // and the next line switches NotCommitted off, leaving neither.
    ASSERT_TRUE(toggle("General/Committed"));
    ASSERT_TRUE(toggle("General/NotCommitted"));
    const std::vector<Recruit*> both = apply();
    int committed = 0;
    for (const Recruit* r : both)
        committed += !r->committed.empty();
    // More than none but fewer than all must be committed, which proves that both kinds came
    // through.
    EXPECT_GT(committed, 0);
    EXPECT_LT(committed, static_cast<int>(both.size()));
}

TEST_F(FilterOnDynasty, OnlyBandFourPassesTheSecondAndThirdPlaces)
{
    // All six bands start switched on, so flipping these five leaves band 4 alone. The set read at
    // the end confirms it.
    for (const int band : {0, 1, 2, 3, 5})
        ASSERT_TRUE(toggle("Interest/" + std::to_string(band)));
    const std::vector<Recruit*> passed = apply();
    ASSERT_FALSE(passed.empty()) << "the user holds second or third place with someone";
    for (const Recruit* r : passed) {
        const int place = r->getInterest(user());
        EXPECT_TRUE(place == 2 || place == 3) << place;
    }
    EXPECT_EQ(filter->interest(), std::set<int>{4});
}

TEST_F(FilterOnDynasty, AFirstNameTextNarrowsTheListAndResetBringsTheDefaultsBack)
{
    const std::vector<Recruit*> all = apply();
    ASSERT_FALSE(all.empty());
    // The text typed below is the first two letters of a name known to be in the list. The
    // narrowed list must be shorter, so the defaults have to pass someone whose first name starts
    // differently.
    const std::string first = gm().playerManager->getPlayer(all.front()->playerID)->firstName;
    ASSERT_TRUE(showcase->openSample("Filter"));
    ASSERT_TRUE(shared.game().driver.type(at("General/FirstName/Input"), first.substr(0, 2)));
    const std::vector<Recruit*> named = apply();
    EXPECT_LT(named.size(), all.size());
    for (const Recruit* r : named)
        EXPECT_EQ(gm().playerManager->getPlayer(r->playerID)->firstName.find(first.substr(0, 2)), 0u)
            << "a first name that holds the text " << first.substr(0, 2);

    ASSERT_TRUE(showcase->openSample("Filter"));
    ASSERT_TRUE(shared.game().driver.click("Overlay/Prompts/Prompts/FilterPrompt/Footer/ResetButton"));
    EXPECT_EQ(apply().size(), all.size());
}

TEST_F(FilterOnDynasty, ARecruitWithoutHisPlayerNeverPasses)
{
    // This recruit has five stars and no commitment set, but his ID leads to no player. He is
    // handed to filter() directly, so the recruiting data stays untouched.
    Recruit orphan("nobody");
    orphan.stars = 5;
    const std::vector<Recruit*> passed = filter->filter({&orphan});
    EXPECT_TRUE(passed.empty());
}

TEST_F(FilterOnDynasty, ThePipelineShowsTheRosterCountsByStateEachTimeItOpens)
{
    Team& team = *gm().gameInfo->team();
    // Recounts the roster on every call, so the second check below sees the changed state.
    auto counts = [&] {
        std::map<std::string, int> byState;
        for (const std::string& uid : team.roster)
            ++byState[gm().playerManager->getPlayer(uid)->state];
        return byState;
    };
    // The fatal assertion inside leaves only this lambda, not the test. States without a roster
    // player are missing from the map and are expected to show 0.
    auto check = [&] {
        ASSERT_TRUE(showcase->openSample("Pipeline"));
        PipelineStateContainer& table = *PipelinePrompt::of(*showcase)->statsContainer();
        EXPECT_EQ(table.team, team.uid);
        const std::map<std::string, int> expected = counts();
        for (const auto& [state, b] : table.states) {
            const auto it = expected.find(state);
            EXPECT_EQ(b.total, it == expected.end() ? 0 : it->second) << state;
        }
    };
    check();
    Player& moved = *gm().playerManager->getPlayer(team.roster.front());
    const std::string home = moved.state;
    // The new state must differ from the old one, hence HI for a player already from AK. Only a
    // table refilled on opening passes the second check; the state is then put back by hand
    // because the dynasty is shared.
    moved.state = home == "AK" ? "HI" : "AK";
    check();
    moved.state = home;
}

} // namespace
} // namespace gd::test

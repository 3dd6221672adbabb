// The commits screen on the seeded dynasty at week 9, commitments and board entries set
// through the recruiting manager: the order, each prospect once, prospects whose player or
// team is gone, the team link of a prospect's card and the filter's conferences.

#include "OffseasonScreens.h"

#include "core/Numbers.h"
#include "league/Conference.h"
#include "league/Player.h"
#include "prompts/TeamPromptUI.h"
#include "recruiting/Recruit.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"
#include "screens/CommitsScreen.h"

#include <algorithm>

namespace gd {
namespace {

// Six prospects are signed through the recruiting manager, some to the user's team and some to a
// rival, and the reopened screen must list them in a fixed order. setUpCommits loads the dynasty,
// makes the commitments and fills `listed` with the expected order, so it runs before reopenClosed
// and before anything reads `listed`. The tests compare names, which commit sets on the players,
// and follow the links from a row to the cards. The last test skips the setup and opens the
// dynasty without commitments.
constexpr const char* listContent = "Commits/Scroll View/Viewport/Content";

class Commits : public test::OffseasonScreenTest<CommitsScreen> {
protected:
    Commits() : OffseasonScreenTest("CommitsScreen") {}

    RecruitingManager& recruiting() { return *gm().recruitingManager; }
    TeamRecruiting& board(const Team& of) { return *recruiting().getRecruiting(of.uid); }
    // Another top-division team of the user's conference.
    const Team& rival()
    {
        // The first other member of the conference is taken, so repeated calls give the same team
        // while the conference is unchanged.
        const Conference& conference = *gm().conferenceManager->getConference(userTeam().conference);
        for (const auto& [uid, division] : conference.teams)
            if (uid != userTeam().uid)
                return *gm().teamManager->getTeamByID(uid);
        // With no other member the user's own team comes back; setUpCommits compares the two
        // addresses to catch that.
        return userTeam();
    }
    // `count` prospects nobody has signed yet.
    std::vector<Recruit*> uncommitted(int count)
    {
        std::vector<Recruit*> out;
        // The limit is part of the condition, so fewer than `count` may come back and the caller
        // checks the size. The pointers stay owned by the recruiting manager.
        for (const auto& [uid, recruit] : recruiting().recruits)
            if (recruit->committed.empty() && gm().playerManager->getPlayer(uid) &&
                static_cast<int>(out.size()) < count)
                out.push_back(recruit.get());
        return out;
    }
    Player& player(const Recruit& r) { return *gm().playerManager->getPlayer(r.playerID); }
    void commit(Recruit& r, const Team& to, int stars, int week, const char* last, const char* first)
    {
        r.stars = stars;
        recruiting().addCommit(r, to);
        // The week is written after addCommit so that the given one stands, whatever that call
        // stores. Note the order of the names: "Adams", "Zed" makes Zed Adams.
        r.commitWeek = week;
        player(r).lastName = last;
        player(r).firstName = first;
    }
    pf::Node& list() { return *screen->find(listContent); }
    pf::Node& row(int i) { return *list().childAt(i); }
    std::vector<std::string> shownNames()
    {
        std::vector<std::string> out;
        for (int i = 0; i < list().childCount(); ++i)
            out.push_back(test::textAt(*list().childAt(i), "Name"));
        return out;
    }
    std::string teamCardShows() { return prompt("TeamInfo").getComponent<TeamPromptUI>()->teamID; }

    // The fixture's prospects, in the order the list must show them.
    std::vector<Recruit*> listed;

    // This week: an own commit (3 stars) and a target lost (5 stars). Earlier: three own
    // commits of 4 stars told apart by names (one also on the board), a target lost.
    void setUpCommits()
    {
        ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 9)));
        // The list has to start empty, or prospects other than the six would appear in it.
        ASSERT_TRUE(CommitsScreen::prospects(gm(), userTeam()).empty()) << "the user recruits nobody by himself";
        const std::vector<Recruit*> r = uncommitted(6);
        ASSERT_EQ(r.size(), 6u);
        const Team& own = userTeam();
        const Team& other = rival();
        ASSERT_NE(&other, &own);
        const int week = gm().gameInfo->week;
        commit(*r[0], own, 3, week, "Young", "Cal");
        // A prospect signed by another team belongs in the list only through the user's board, so
        // he is made a target before he commits.
        ASSERT_TRUE(board(own).addTarget(r[1]->playerID));
        commit(*r[1], other, 5, week, "Able", "Dan");
        commit(*r[2], own, 4, 5, "Baker", "Al");
        commit(*r[3], own, 4, 6, "Adams", "Zed");
        // This one is both a target and an own commit, the case in which he could be listed twice.
        ASSERT_TRUE(board(own).addTarget(r[4]->playerID));
        commit(*r[4], own, 4, 7, "Adams", "Al");
        ASSERT_TRUE(board(own).addTarget(r[5]->playerID));
        commit(*r[5], other, 5, 4, "Aaron", "Bo");
        // Committing elsewhere must leave both lost targets on the board, or they would have no
        // reason to be listed.
        ASSERT_TRUE(board(own).targeted(r[1]->playerID));
        ASSERT_TRUE(board(own).targeted(r[5]->playerID));
        // This week's r[0] leads with 3 stars over r[1] with 5, since own commits precede lost
        // targets. Of the earlier ones, r[4], r[3] and r[2] tie at 4 stars and follow by name: Al
        // Adams, Zed Adams, Al Baker. The lost r[5] is last in spite of his 5 stars.
        listed = {r[0], r[1], r[4], r[3], r[2], r[5]};
    }
    std::vector<std::string> names(const std::vector<Recruit*>& of)
    {
        std::vector<std::string> out;
        for (const Recruit* r : of)
            out.push_back(player(*r).getName());
        return out;
    }
};

TEST_F(Commits, ThisWeeksDecisionsFirstOwnBeforeLostThenStarsAndNamesEachOnce)
{
    setUpCommits();
    reopenClosed();
    // Comparing whole lists checks the order, the count and that nobody appears twice.
    EXPECT_EQ(shownNames(), names(listed));
    EXPECT_FALSE(test::shown(*screen, "NotFound"));

    const pf::Node& first = *list().childAt(0);
    EXPECT_EQ(test::textAt(first, "Description"), "Committed to " + userTeam().getFullName());
    EXPECT_EQ(test::textAt(first, "Team/Thumbnail/Name"), userTeam().name.substr(0, 1));
    EXPECT_EQ(test::textAt(first, "Position"), PlayerHelper::positionString(player(*listed[0]).position));
    // The first row's prospect has 3 stars, so Star1 to Star3 are shown and Star4 and Star5 are
    // hidden.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(test::shown(first, "ActiveStars/Star" + formatInt(star)), star <= 3) << star;
    EXPECT_EQ(test::textAt(*list().childAt(1), "Description"), "Committed to " + rival().getFullName());
    EXPECT_FALSE(touched());
}

TEST_F(Commits, AProspectsCardLinksToTheTeamHeChose)
{
    setUpCommits();
    reopenClosed();
    // The row filled last is a target lost to the rival; the first row's card still
    // links to the user's team.
    ASSERT_TRUE(test::clickAt(row(0), "PlayerInfoButton"));
    ASSERT_TRUE(promptShown("Info"));
    ASSERT_TRUE(game.driver.click(test::promptsPath + "InfoPrompt/Header/TeamInfoButton"));
    ASSERT_TRUE(promptShown("TeamInfo"));
    EXPECT_EQ(teamCardShows(), userTeam().uid);

    ASSERT_TRUE(clickPrompt("TeamInfo", "CancelButton"));
    ASSERT_TRUE(test::clickAt(row(1), "PlayerInfoButton"));
    ASSERT_TRUE(game.driver.click(test::promptsPath + "InfoPrompt/Header/TeamInfoButton"));
    // The same player card now serves another row, so its team link has to change with the
    // prospect.
    EXPECT_EQ(teamCardShows(), rival().uid);

    ASSERT_TRUE(clickPrompt("TeamInfo", "CancelButton"));
    // The row's own team button reaches the card without the player card between.
    ASSERT_TRUE(test::clickAt(row(0), "TeamInfoButton"));
    EXPECT_EQ(teamCardShows(), userTeam().uid);
}

TEST_F(Commits, ProspectsWhosePlayerOrTeamIsGoneAreLeftOut)
{
    setUpCommits();
    // listed[2] is the prospect who is both target and commit, so he has to be left out on both
    // counts. From here on player() must not be called for him, as it dereferences the lookup.
    gm().playerManager->removePlayer(player(*listed[2]));
    // No team has this uid. He is still on the user's board, which alone must not list him.
    listed[5]->committed = "NOPE00";
    reopenClosed();
    // Six prospects less these two leave four.
    EXPECT_EQ(list().childCount(), 4);
    EXPECT_EQ(CommitsScreen::prospects(gm(), userTeam()).size(), 4u);
}

TEST_F(Commits, ATeamWithoutCommitsShowsNotFoundAndTheFilterHasTheTopDivisionOnly)
{
    openAt(9);
    EXPECT_EQ(list().childCount(), 0);
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
    const std::vector<std::string>& entries = component->teamFilter.conferences();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Top 25"), 0);
    // Counting, rather than searching, also catches a conference entered twice: the count is 1 for
    // a conference without the fcs flag and 0 for one with it.
    for (const auto& [abbreviation, conference] : gm().conferenceManager->conferences)
        EXPECT_EQ(std::count(entries.begin(), entries.end(), abbreviation), conference->fcs ? 0 : 1) << abbreviation;
}

} // namespace
} // namespace gd

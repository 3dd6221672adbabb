// The hub's panels on a seeded dynasty: the Dynasty panel's texts and buttons, the
// schedule's cards and the page it opens on, and the Stats page's rotating cards.

#include "Hub.h"

#include "core/ColorManager.h"
#include "core/Grade.h"
#include "hub/DynastyTab.h"
#include "hub/ScheduleTab.h"
#include "hub/StatsTab.h"
#include "league/Coach.h"
#include "league/Conference.h"
#include "league/Matchup.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PageView.h"
#include "recruiting/RecruitingManager.h"

#include <utility>

namespace gd {
namespace {

using test::dynastyPath;
using test::pagesPath;

// One dynasty for the suite: each test sets the records it reads and redraws.
class HubPanels : public test::SharedHubTest {
protected:
    Coach& coach() { return *gm().gameInfo->coach(); }
    Team& team() { return *gm().gameInfo->team(); }
    // hub.at() takes paths below the hub, while panel() and shown() start from the world's roots.
    // Having the tab itself lets a test redraw this panel without the rest of the hub.
    DynastyTab& dynasty() { return *hub.at("Tabs/Content/MainTab/DynastyInfo")->getComponent<DynastyTab>(); }
    ScheduleTab& schedule() { return *hub.at("Tabs/Content/LeagueInfo/Schedule")->getComponent<ScheduleTab>(); }
    // The inner of the two nodes named Matchups holds the view, with one page for each game.
    pf::PageView& games() { return *hub.at("Tabs/Content/LeagueInfo/Schedule/Matchups/Matchups")->getComponent<pf::PageView>(); }
    // A missing node or label reads as "", so a wrong path fails as a mismatch of text.
    std::string panel(const std::string& path) { return hub.text(dynastyPath + path); }
    // Reads the node's own flag, so the page it lies on does not have to be open. The node is
    // dereferenced and has to exist.
    bool shown(const std::string& path) { return hub.find(dynastyPath + path)->activeSelf(); }
};

TEST_F(HubPanels, TheDynastyPanelWritesContractSecurityStreakAndTrend)
{
    struct Contract {
        int years;
        const char* text;
    };
    // Only 1 takes the singular; 0 and 2 both read "years".
    for (const Contract& c : {Contract{0, "Year 1 - Contract: 0 years left"}, Contract{1, "Year 1 - Contract: 1 year left"},
                              Contract{2, "Year 1 - Contract: 2 years left"}}) {
        // One line of text holds both numbers, so the year is fixed along with the contract.
        coach().contract = c.years;
        coach().year = 1;
        dynasty().refresh();
        EXPECT_EQ(panel("CoachCard/Year"), c.text);
    }

    struct Security {
        float value;
        const char* word;
        // The word's colour comes from one fixed grade per word, not from the security itself: a
        // security of 70 is drawn in the colour of 85.
        int gradeOf;
    };
    // Each limit is tried at its exact value and just below: 85 is "Great" and 84.99 "Good", 70
    // "Good" and 69.99 "Bad", 50 "Bad" and 49.99 "Hot Seat". The fractions also show that the
    // value is not rounded first, which would turn 84.99 into 85.
    for (const Security& s : {Security{85, "Great", 100}, Security{84.99f, "Good", 85}, Security{70, "Good", 85},
                              Security{69.99f, "Bad", 65}, Security{50, "Bad", 65}, Security{49.99f, "Hot Seat", 40}}) {
        coach().jobSecurity = s.value;
        dynasty().refresh();
        EXPECT_EQ(panel("CoachCard/Security"), s.word) << s.value;
        EXPECT_EQ(hub.find(dynastyPath + "CoachCard/Security")->getComponent<pf::Text>()->ownColor(),
                  ColorManager::getGradeColor(s.gradeOf))
            << s.value;
    }

    coach().prestige = 79.9f;
    // A negative streak counts losses and is written without its sign.
    coach().streak = -3;
    dynasty().refresh();
    EXPECT_EQ(panel("CoachCard/Prestige"), Grade::getLetterGrade(79)) << "prestige truncated";
    EXPECT_EQ(panel("StreakThumbnail/Streak"), "3 Loss Streak");
    coach().streak = 0;
    dynasty().refresh();
    EXPECT_EQ(panel("StreakThumbnail/Streak"), "No Streak");

    struct Trend {
        int last;
        const char* mark;
    };
    // A lower number is a better rank. For a team now 12th, a last rank of 20 is a rise and 5 a
    // fall. A last rank of 0 counts as even; compared as a plain number it would look better than
    // 12 and show a fall.
    team().nationalRank = 12;
    for (const Trend& t : {Trend{0, "TrendEven"}, Trend{12, "TrendEven"}, Trend{20, "TrendUp"}, Trend{5, "TrendDown"}}) {
        team().lastNationalRank = t.last;
        dynasty().refresh();
        // All three marks are checked in each case, so that exactly one is shown.
        for (const char* mark : {"TrendUp", "TrendDown", "TrendEven"})
            EXPECT_EQ(shown(std::string("RankThumbnail/") + mark), std::string(mark) == t.mark) << t.last << " " << mark;
    }
    EXPECT_EQ(panel("RankThumbnail/Rank"), "Rank 12");
    EXPECT_EQ(panel("TeamThumbnail/TeamName"), team().name);
    EXPECT_EQ(hub.find(dynastyPath + "TeamThumbnail/Background")->getComponent<pf::Image>()->ownColor(),
              ColorManager::hexToColor(team().primaryColor));
    EXPECT_EQ(panel("WeekThumbnail/Week"), "Week 1");
}

TEST_F(HubPanels, EveryPanelButtonKeepsOneActionAfterRedraws)
{
    // A redraw that added its listener without clearing the one before would leave more than one
    // after these.
    for (int i = 0; i < 3; ++i)
        hub.hub()->refresh();
    for (const char* button : {"RankThumbnail/RankButton", "WeekThumbnail/WeekButton", "TeamThumbnail/TeamInfoButton",
                               "CoachCard/CoachInfoButton", "CoachCard/InfoButton"})
        EXPECT_EQ(hub.find(dynastyPath + button)->getComponent<pf::Button>()->listenerCount(), 1) << button;
    pf::Node* cards = hub.find(pagesPath + "LeagueInfo/Schedule/Matchups/Matchups/Content");
    // With no cards the loop would pass without checking anything.
    ASSERT_GT(cards->childCount(), 0);
    for (int i = 0; i < cards->childCount(); ++i)
        EXPECT_EQ(cards->childAt(i)->findComponent<pf::Button>("GameInfoButton")->listenerCount(), 1);
}

TEST_F(HubPanels, TheScheduleOpensOnTheGameAboutToBePlayed)
{
    const std::vector<Matchup*> season = team().getMatchups(gm());
    // Pages follow the position in the list of games, not the week, so after an open week the two
    // no longer run in step. A week without a game gives -1.
    const auto pageOf = [&season](int week) {
        for (std::size_t i = 0; i < season.size(); ++i)
            if (season[i]->week == week)
                return static_cast<int>(i);
        return -1;
    };
    // One page for each game is what lets pageOf() turn an index into a page number.
    ASSERT_EQ(games().pageCount(), static_cast<int>(season.size()));
    EXPECT_EQ(games().currentPage(), pageOf(1));

    // The open week 6 looks on to week 7.
    gm().gameInfo->updateWeek(6);
    schedule().refresh();
    EXPECT_EQ(games().currentPage(), pageOf(7));
    // Week 5 without its game, before the open week: the view stays.
    Matchup* fifth = gm().matchupManager->getMatchup(team().uid, gm().gameInfo->season, 5);
    // Copied rather than referenced: the matchup is removed next, and these values are needed to
    // create it again.
    const std::string away = fifth->awayTeam;
    const std::string home = fifth->homeTeam;
    const Matchup::MatchupType type = fifth->type;
    gm().matchupManager->removeMatchup(fifth->uid);
    gm().gameInfo->updateWeek(5);
    schedule().refresh();
    // Neither week 5 nor the open week 6 after it has a game now, so there is no page to go to,
    // and the view keeps the one it was given in week 6.
    EXPECT_EQ(schedule().target(), -1);
    EXPECT_EQ(games().currentPage(), pageOf(7));
    // Puts a game with the same teams, sides, type and week back for the tests that share this
    // dynasty.
    gm().matchupManager->createMatchup(away, home, type, 5, gm().gameInfo->season);

    // From week 14 on, with no game this week or next: the last game.
    gm().gameInfo->updateWeek(14);
    schedule().refresh();
    EXPECT_EQ(games().currentPage(), games().pageCount() - 1);
    gm().gameInfo->updateWeek(1);
}

TEST_F(HubPanels, AGameCardShowsTheOpponentAndTheResultFromTheUsersSide)
{
    Matchup& first = *gm().matchupManager->getMatchup(team().uid, gm().gameInfo->season, 1);
    // The side decides which score and rank fields belong to the user, so the rest of the test
    // works whether the user is home or away.
    const bool userAway = first.awayTeam == team().uid;
    Team& opponent = *gm().teamManager->getTeamByID(userAway ? first.homeTeam : first.awayTeam);
    // Child 0 is the card of the week 1 game. The reference is kept across the redraws below,
    // which relies on the cards being filled again in place rather than replaced.
    pf::Node& card = *hub.find(pagesPath + "LeagueInfo/Schedule/Matchups/Matchups/Content")->childAt(0);
    const auto text = [&card](const char* child) { return card.findComponent<pf::Text>(child)->text(); };

    // Before the game is played the card takes the opponent's rank of today; with a result in, it
    // takes the rank stored in the matchup.
    opponent.nationalRank = 7;
    schedule().refresh();
    EXPECT_EQ(text("TeamName"), opponent.name);
    EXPECT_EQ(text("Rank"), "#7");
    EXPECT_EQ(text("MatchupInfo"), "Week 1");
    EXPECT_EQ(card.findComponent<pf::Image>("Background")->ownColor(), ColorManager::hexToColor(opponent.primaryColor));

    // Played 31-24 for the user, the opponent ranked 30 then (7 now): no rank.
    (userAway ? first.awayScore : first.homeScore) = 31;
    (userAway ? first.homeScore : first.awayScore) = 24;
    (userAway ? first.homeRank : first.awayRank) = 30;
    schedule().refresh();
    // The user's score comes first on either side, home or away.
    EXPECT_EQ(text("MatchupInfo"), "Win: 31 - 24");
    EXPECT_EQ(text("Rank"), "");
    (userAway ? first.awayScore : first.homeScore) = 10;
    // Only the user's score has changed, so 10 against the same 24 turns the win into a loss.
    schedule().refresh();
    EXPECT_EQ(text("MatchupInfo"), "Loss: 10 - 24");
    first.awayScore = first.homeScore = 0;
}

TEST_F(HubPanels, TheResultListsShowTheirRowsAndSkipRecordsThatAreGone)
{
    MainGameScreen& screen = *hub.hub();
    auto& recruits = gm().recruitingManager->recruits;
    // One recruit commits to the user's team and the other to a team that is not there; which two
    // they are does not matter.
    ASSERT_GE(recruits.size(), 2u);
    Recruit& own = *recruits.begin()->second;
    Recruit& orphan = *std::next(recruits.begin())->second;
    // Copies of both values, put back once the rows have been checked.
    const std::string ownWas = own.committed;
    const std::string orphanWas = orphan.committed;
    own.committed = team().uid;
    orphan.committed = "NoSuchTeam";
    // A good recruit, one whose team is missing, and an ID with no player: only the first can make
    // a row.
    screen.commits = {own.playerID, orphan.playerID, "NoSuchPlayer"};
    // The queue is filled by hand and nextPrompt() opens its first entry, so the lists can be seen
    // without playing a week.
    screen.promptList = {{"Commits", "", ""}};
    screen.nextPrompt();
    ASSERT_EQ(hub.prompt(), "Commits");
    const std::string commits = test::promptsPath + "CommitsPrompt/Content/Scroll View/Viewport/Content";
    ASSERT_EQ(hub.find(commits)->childCount(), 1);
    // A row's node is named after its player's ID, so it can be reached by path.
    const std::string row = commits + "/" + own.playerID + "/";
    EXPECT_EQ(hub.text(row + "Name"), gm().playerManager->getPlayer(own.playerID)->getName());
    EXPECT_EQ(hub.text(row + "Description"), "Committed to " + team().getFullName());
    EXPECT_EQ(hub.find(row + "Background")->getComponent<pf::Image>()->ownColor(), ColorManager::hexToColor("#4A4A4A"));
    // The stars are lit from the first up to the recruit's own count: with 3 stars, Star1 to Star3
    // are on and the last two off.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(hub.find(row + "ActiveStars/Star" + std::to_string(star))->activeSelf(), own.stars >= star);
    own.committed = ownWas;
    orphan.committed = orphanWas;
    ASSERT_TRUE(hub.accept("Commits"));
    EXPECT_EQ(hub.prompt(), "");

    // A game that is not there is passed over; so is an injured player who is gone.
    Player& hurt = *gm().playerManager->getPlayer(team().roster.front());
    const int typeWas = hurt.injuryType;
    const int lengthWas = hurt.injuryLength;
    // With a type of -1 the text falls back to the plain word "Injury", and a length of 1 gives
    // the singular "1 Week".
    hurt.injuryType = -1;
    hurt.injuryLength = 1;
    gm().gameInfo->injuries = {hurt.uid, "NoSuchPlayer"};
    // The first entry names a game that cannot be found, so one call of nextPrompt() has to go on
    // to the injuries instead of stopping at an empty card.
    screen.promptList = {{"GameInfo", "NoSuchGame", ""}, {"Injury", "", ""}};
    screen.nextPrompt();
    EXPECT_EQ(hub.prompt(), "Injury");
    const std::string injuries = test::promptsPath + "InjuryPrompt/Content/Scroll View/Viewport/Content";
    ASSERT_EQ(hub.find(injuries)->childCount(), 1);
    EXPECT_EQ(hub.text(injuries + "/" + hurt.uid + "/InjuryInfo"), "Injury: 1 Week") << "no catalogue entry";
    hurt.injuryType = typeWas;
    hurt.injuryLength = lengthWas;
    gm().gameInfo->injuries.clear();
    ASSERT_TRUE(hub.accept("Injury"));
    EXPECT_EQ(hub.prompt(), "");
}

TEST_F(HubPanels, TheCardsOpenOnTheirRecordsLinkToOneAnotherAndGoOnWithTheQueue)
{
    MainGameScreen& screen = *hub.hub();
    ASSERT_TRUE(hub.driver().click(dynastyPath + "TeamThumbnail/TeamInfoButton"));
    EXPECT_EQ(hub.prompt(), "TeamInfo");
    EXPECT_EQ(hub.text(test::promptsPath + "TeamInfoPrompt/Header/Name"), team().getFullName());
    // The team card's coach link replaces it with the coach card.
    ASSERT_TRUE(hub.driver().click(test::promptsPath + "TeamInfoPrompt/Header/CoachButton"));
    EXPECT_EQ(hub.prompt(), "CoachInfo");
    EXPECT_EQ(hub.text(test::promptsPath + "CoachInfoPrompt/Header/Name"), coach().getName());
    ASSERT_TRUE(hub.cancel("CoachInfo"));
    // The coach card took the team card's place rather than opening over it, so closing it does
    // not bring the team card back.
    EXPECT_EQ(hub.prompt(), "");
    for (const char* button : {"CoachCard/CoachInfoButton", "CoachCard/InfoButton"}) {
        ASSERT_TRUE(hub.driver().click(dynastyPath + button));
        EXPECT_EQ(hub.prompt(), "CoachInfo") << button;
        ASSERT_TRUE(hub.cancel("CoachInfo"));
    }

    // The week's game from its task card and from the schedule.
    const Matchup& next = *gm().matchupManager->getMatchup(team().uid, gm().gameInfo->season, 1);
    ASSERT_TRUE(hub.clickTask("GameInfo"));
    EXPECT_EQ(hub.prompt(), "GameInfo");
    EXPECT_EQ(hub.text(test::promptsPath + "GameInfoPrompt/Header/AwayRecord"),
              hub.text(test::tasksPath + "GameInfo/AwayRecord"));
    ASSERT_TRUE(hub.cancel("GameInfo"));
    ASSERT_TRUE(hub.driver().click(test::footerPath + "ScheduleButton"));
    // Gives the change of page time to finish before the card is used.
    hub.driver().runFrames(20);
    pf::Node& first = *hub.find(pagesPath + "LeagueInfo/Schedule/Matchups/Matchups/Content")->childAt(0);
    // The card is picked by its place in the list, so the click goes to its button directly rather
    // than through a path.
    ASSERT_TRUE(first.findComponent<pf::Button>("GameInfoButton")->click());
    EXPECT_EQ(hub.prompt(), "GameInfo");
    ASSERT_TRUE(hub.cancel("GameInfo"));
    screen.switchTab(0, true);

    // From the queue: the game card, a team opened from it, and closing that shows the
    // next result.
    screen.promptList = {{"GameInfo", next.uid, ""}, {"Success", "Next", ""}};
    // Opens the game card; "Success" waits in the queue until that card, or one opened from it, is
    // closed.
    screen.nextPrompt();
    EXPECT_EQ(hub.prompt(), "GameInfo");
    ASSERT_TRUE(hub.driver().click(test::promptsPath + "GameInfoPrompt/Header/HomeTeamButton"));
    EXPECT_EQ(hub.prompt(), "TeamInfo");
    EXPECT_EQ(hub.text(test::promptsPath + "TeamInfoPrompt/Header/Name"),
              gm().teamManager->getTeamByID(next.homeTeam)->getFullName());
    ASSERT_TRUE(hub.cancel("TeamInfo"));
    // The team card stood in for the game card, so closing it moves on through the queue and does
    // not return to the game.
    EXPECT_EQ(hub.prompt(), "Success");
    EXPECT_EQ(hub.promptMessage("Success"), "Next");
    ASSERT_TRUE(hub.accept("Success"));
    EXPECT_EQ(hub.prompt(), "");
}

TEST_F(HubPanels, TheStatsCardsRotateAndWrapAndPauseWhileAJobRuns)
{
    StatsTab& stats = *hub.hub()->statsTab();
    const std::string card = pagesPath + "Stats/Rankings/Conference/";
    const int n = static_cast<int>(stats.conferenceTeams.size());
    // With a single team, wrapping to the first could not be told from standing still.
    ASSERT_GT(n, 1);
    const Team& first = *gm().teamManager->getTeamByID(stats.conferenceTeams.front());
    EXPECT_EQ(hub.text(card + "Name"), first.name);
    EXPECT_EQ(hub.text(card + "Rank"), "#" + std::to_string(first.confRank));
    // The card starts on the first team, so n - 1 updates reach the last one. With 7 teams, six
    // calls show index 6 and the seventh goes back to 0.
    for (int i = 1; i < n; ++i)
        stats.updateConference();
    EXPECT_EQ(hub.text(card + "Name"), gm().teamManager->getTeamByID(stats.conferenceTeams.back())->name);
    stats.updateConference();
    EXPECT_EQ(stats.currentConference, 0) << "the last team wraps to the first";
    EXPECT_EQ(hub.text(card + "Name"), first.name);

    ASSERT_EQ(stats.rankingTeams.size(), 25u);
    EXPECT_EQ(hub.text(pagesPath + "Stats/Rankings/Rankings/Rank"), "#1");
    // Set by hand in place of a real job. Both updates have to leave their card alone while it is
    // on.
    hub.hub()->updating = true;
    stats.updateRanking();
    stats.updateConference();
    hub.hub()->updating = false;
    EXPECT_EQ(stats.currentRanking, 0) << "paused while a job changes the league";
    EXPECT_EQ(stats.currentConference, 0);
    // With the flag off the update works again and moves from index 0, "#1", to index 1, "#2".
    stats.updateRanking();
    EXPECT_EQ(hub.text(pagesPath + "Stats/Rankings/Rankings/Rank"), "#2");

    // The card's fade turns it once in each run of its animation.
    stats.refresh();
    // Here the turn comes from the running frames and not from a direct call as above. The limit
    // keeps a card that does not turn from holding up the test for ever.
    EXPECT_TRUE(hub.driver().runUntil([&stats] { return stats.currentConference == 1; }, 250));
}

TEST_F(HubPanels, TheDivisionCardOfAOneDivisionConferenceAndTheCardsWithNoTeams)
{
    StatsTab& stats = *hub.hub()->statsTab();
    // The test moves the user to another team, so the uid is copied to move back later.
    const std::string user = team().uid;
    const Conference* single = nullptr;
    for (const auto& [abbreviation, conference] : gm().conferenceManager->conferences)
        if (conference->divisionTeams.size() == 1 && conference->teams.size() > 1 && !conference->fcs)
            single = conference.get();
    // The search keeps the last conference that fits. Any of them will do, but there has to be
    // one, since the pointer is dereferenced next.
    ASSERT_NE(single, nullptr);
    // The card follows the user's own team, so the user moves to a team of that conference. Its
    // teams are keyed by uid, which is what setTeam() takes.
    gm().gameInfo->setTeam(single->teams.begin()->first);
    stats.refresh();
    // With only one division, the division's list has to be as long as the conference's.
    EXPECT_EQ(stats.conferenceTeams.size(), single->teams.size()) << "the whole conference";

    // A conference that is not there: empty texts and nothing to rotate.
    Team& alone = *gm().gameInfo->team();
    const std::string conference = alone.conference;
    alone.conference = "NONE";
    stats.refresh();
    // Turning the card with no teams has to leave it empty, with no index read from the empty
    // list.
    stats.updateConference();
    EXPECT_TRUE(stats.conferenceTeams.empty());
    EXPECT_EQ(hub.text(pagesPath + "Stats/Rankings/Conference/Name"), "");
    EXPECT_FALSE(hub.find(pagesPath + "Stats/Rankings/Conference/Logo/Thumbnail")->activeSelf());
    alone.conference = conference;
    gm().gameInfo->setTeam(user);

    // No poll yet: the top-25 card is empty too.
    std::vector<std::pair<Team*, int>> ranks;
    // std::exchange() sets the rank to 0 and hands back the old one, so each pair holds what is
    // needed to restore its team.
    for (const auto& [uid, t] : gm().teamManager->allTeams)
        ranks.emplace_back(t.get(), std::exchange(t->nationalRank, 0));
    stats.refresh();
    stats.updateRanking();
    // A rank of 0 means unranked, so no team makes the list.
    EXPECT_TRUE(stats.rankingTeams.empty());
    EXPECT_EQ(hub.text(pagesPath + "Stats/Rankings/Rankings/Name"), "");
    EXPECT_EQ(hub.text(pagesPath + "Stats/Rankings/Rankings/Rank"), "");
    for (const auto& [t, rank] : ranks)
        t->nationalRank = rank;
    // Fills the cards again from the restored teams and ranks, as the other tests share this
    // dynasty.
    stats.refresh();
}

} // namespace
} // namespace gd

namespace gd {
namespace {

TEST(HubScheduleOffseason, OpensOnTheLastGameAndStaysWithNoGameAtAll)
{
    // A game of its own and not the shared one, because the test starts in week -5 and removes the
    // user's games without putting them back.
    test::TestGame game(test::TestGame::Scenes::WithSceneStandIns);
    ASSERT_TRUE(test::loadSeededDynasty(game, test::seedOne(-5)));
    test::HubGame hub(game);
    ASSERT_TRUE(hub.open());
    auto& view = *hub.at("Tabs/Content/LeagueInfo/Schedule/Matchups/Matchups")->getComponent<pf::PageView>();
    auto& schedule = *hub.at("Tabs/Content/LeagueInfo/Schedule")->getComponent<ScheduleTab>();
    // With a single page, the first and the last would be the same, and the check could not show
    // that the view had moved.
    ASSERT_GT(view.pageCount(), 1);
    EXPECT_EQ(view.currentPage(), view.pageCount() - 1);

    const Team& team = *game.gm().gameInfo->team();
    for (Matchup* played : team.getMatchups(game.gm()))
        game.gm().matchupManager->removeMatchup(played->uid);
    schedule.refresh();
    EXPECT_EQ(view.pageCount(), 0);
    // With no games there is no last page to fall back on, so the target is -1, as in a week with
    // nothing to show.
    EXPECT_EQ(schedule.target(), -1);
}

} // namespace
} // namespace gd

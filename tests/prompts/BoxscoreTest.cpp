// The scoreboard row on the game card's shipped "ScoreRow": line scores, results, kinds of
// game, ranked names, records, badges and the team buttons' listeners.

#include "CardFixture.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "league/Matchup.h"
#include "league/Rivalry.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "prompts/GamePromptUI.h"
#include "prompts/Boxscore.h"
#include "season/Bowl.h"

#include <array>
#include <string>
#include <vector>

namespace gd {
namespace {

// Fills one scoreboard row from hand-built matchups through Boxscore::updateMatchup, then reads
// the row's texts, visible nodes and button listeners back. The usual path is game() to build a
// matchup, fill() to write it, and rowText() or shown() to check a child by name. The row belongs
// to the showcase that the suite loads once, so a test meets whatever an earlier fill left there,
// and updateMatchup has to overwrite or hide it. Several tests fill the row more than once for
// that reason.
class ScoreRowOnDynasty : public test::CardsOnDynasty {
protected:
    void SetUp() override
    {
        // The base must run first: it finds the showcase, which at() follows to reach the card's
        // panel.
        CardsOnDynasty::SetUp();
        row = at("GameInfo", "Content/Tabs/Boxscore/ScoreRow");
        ASSERT_NE(row, nullptr);
        // The row on show, so that its buttons take clicks.
        showcase->openSample("GameInfo");
        cards().gameCard()->switchTab("Boxscore");
        const std::vector<std::string> league = gm().teamManager->getNonFCS();
        ASSERT_GE(league.size(), 2u);
        away = gm().teamManager->getTeamByID(league[0]);
        home = gm().teamManager->getTeamByID(league[1]);
    }

    // A game of the two teams that no manager holds: the row reads only what it is given.
    Matchup game(int awayScore, int homeScore, Matchup::MatchupType type = Matchup::MatchupType::Conference,
                 int week = 5)
    {
        // The quarters below do not follow the scores passed in. They add up to 21-0, so a test
        // that checks other line scores sets its own. Ranks 3 and 30 put one team inside the top
        // 25 and one outside.
        Matchup m(away->uid, home->uid, type, week, gm().gameInfo->season);
        m.uid = "Test01";
        m.awayScore = awayScore;
        m.homeScore = homeScore;
        m.awayScoreQuarter = {7, 7, 0, 7, 0};
        m.homeScoreQuarter = {0, 0, 0, 0, 0};
        m.awayRank = 3;
        m.homeRank = 30;
        return m;
    }
    void fill(const Matchup& m, const std::function<void(const std::string&)>& callback = {})
    {
        // The false leaves out the preview and box score buttons. The default callback is an empty
        // function, which leaves the team buttons without listeners.
        Boxscore::updateMatchup(gm(), *row, m, false, callback);
    }
    std::string rowText(const std::string& child) { return row->findComponent<pf::Text>(child)->text(); }
    bool shown(const std::string& child) { return row->child(child)->activeSelf(); }

    // Three groups of six: headings, away quarters and home quarters, each ending in its total.
    // The columns numbered 0 come into use only when a game has overtime.
    static constexpr std::array<const char*, 18> lineScore = {"0",   "1",   "2",   "3",   "4",   "F",
                                                              "AQ0", "AQ1", "AQ2", "AQ3", "AQ4", "AF",
                                                              "HQ0", "HQ1", "HQ2", "HQ3", "HQ4", "HF"};
    pf::Node* row = nullptr;
    Team* away = nullptr;
    Team* home = nullptr;
};

TEST_F(ScoreRowOnDynasty, AGameNotPlayedShowsItsKindAndNoLineScore)
{
    // Division and conference games share one label. A bowl in week 13 has an empty label, while
    // the week 15 bowls in the next test get a name.
    const struct {
        Matchup::MatchupType type;
        int week;
        const char* kind;
    } cases[] = {{Matchup::MatchupType::Division, 4, "Conference"},
                 {Matchup::MatchupType::Conference, 9, "Conference"},
                 {Matchup::MatchupType::OutOfConference, 2, "Out of Conference"},
                 {Matchup::MatchupType::ConferenceChampionship, 14, "Conference Championship"},
                 {Matchup::MatchupType::Bowl, 13, ""}};
    for (const auto& c : cases) {
        // A score of 0-0 is what makes the row treat a game as not played. The matchup's own away
        // rank of 3 must then give way to the team's current rank.
        fill(game(0, 0, c.type, c.week));
        EXPECT_EQ(rowText("Final"), c.kind) << c.kind;
        for (const char* child : lineScore)
            EXPECT_FALSE(shown(child)) << child << " of a 0-0 game";
        // Before kick-off the names carry today's ranks.
        EXPECT_EQ(rowText("AwayTeam"), (away->nationalRank <= 25 ? "#" + std::to_string(away->nationalRank) + " " : "") +
                                           away->name);
    }

    fill(game(21, 0));
    EXPECT_EQ(rowText("Final"), "Final") << "a shutout is a played game";
    // Regulation hides the three column 0 nodes, so 15 of the 18 are shown.
    for (const char* child : lineScore)
        EXPECT_EQ(shown(child), std::string(child) != "0" && std::string(child) != "AQ0" && std::string(child) != "HQ0")
            << child;
    EXPECT_EQ(rowText("AF"), "21");
    EXPECT_EQ(rowText("HF"), "0");
}

TEST_F(ScoreRowOnDynasty, AfterTheConferenceChampionshipsTheBowlNamesTheGame)
{
    const Bowl* held = nullptr;
    // Takes the first bowl that has a game and a rank above 2. The pointer stays valid without a
    // copy because the manager keeps owning the bowl.
    for (const auto& [uid, bowl] : gm().bowlManager->bowls)
        if (!bowl->matchupID.empty() && bowl->rank > 2) {
            held = bowl.get();
            break;
        }
    ASSERT_NE(held, nullptr) << "a finished season's bowls keep their games";
    Matchup bowlGame = game(0, 0, Matchup::MatchupType::Bowl, 15);
    // The row finds the bowl by the matchup's uid. With the uid left as Test01, as in the second
    // fill below, no bowl matches and the general label appears.
    bowlGame.uid = held->matchupID;
    fill(bowlGame);
    EXPECT_EQ(rowText("Final"), held->name);
    fill(game(0, 0, Matchup::MatchupType::Bowl, 15));
    EXPECT_EQ(rowText("Final"), "Bowl Game");
}

TEST_F(ScoreRowOnDynasty, OvertimeUsesAllFiveColumnsAndRegulationFour)
{
    // The quarters add up to the scores: 7+3+7+3+7 is 27 and 0+10+7+3+4 is 24. In overtime, column
    // c shows quarter index c, so column 0 is headed 1 and column 4 is headed OT.
    Matchup overtime = game(27, 24);
    overtime.overtime = 1;
    overtime.awayScoreQuarter = {7, 3, 7, 3, 7};
    overtime.homeScoreQuarter = {0, 10, 7, 3, 4};
    fill(overtime);
    EXPECT_EQ(rowText("Final"), "Final - 1 OT");
    const char* headings[] = {"1", "2", "3", "4", "OT"};
    for (int c = 0; c < 5; ++c) {
        const std::string column = std::to_string(c);
        EXPECT_TRUE(shown(column)) << column;
        EXPECT_EQ(rowText(column), headings[c]);
        EXPECT_EQ(rowText("AQ" + column), std::to_string(overtime.awayScoreQuarter[static_cast<std::size_t>(c)]));
        EXPECT_EQ(rowText("HQ" + column), std::to_string(overtime.homeScoreQuarter[static_cast<std::size_t>(c)]));
    }

    // Without overtime the quarters move one column to the right: column 1 shows index 0 and
    // column 4 shows index 3. The away line starts with a 3 followed by 7s, so a row that forgot
    // the shift would show 7 in column 1.
    Matchup regulation = game(24, 17);
    regulation.awayScoreQuarter = {3, 7, 7, 7, 0};
    regulation.homeScoreQuarter = {7, 0, 3, 7, 0};
    fill(regulation);
    EXPECT_EQ(rowText("Final"), "Final");
    EXPECT_FALSE(shown("0"));
    EXPECT_FALSE(shown("AQ0"));
    EXPECT_FALSE(shown("HQ0"));
    for (int c = 1; c < 5; ++c) {
        const std::string column = std::to_string(c);
        EXPECT_EQ(rowText(column), column);
        EXPECT_EQ(rowText("AQ" + column), std::to_string(regulation.awayScoreQuarter[static_cast<std::size_t>(c - 1)]));
        EXPECT_EQ(rowText("HQ" + column), std::to_string(regulation.homeScoreQuarter[static_cast<std::size_t>(c - 1)]));
    }
    EXPECT_EQ(rowText("AF"), "24");
    EXPECT_EQ(rowText("HF"), "17");
}

TEST_F(ScoreRowOnDynasty, NamesRecordsAndBadgesOfBothTeams)
{
    Matchup m = game(14, 10);
    // 25 and 26 lie on either side of the cut-off. As the game has a score, the ranks come from
    // the matchup and not from the teams as they stand today.
    m.awayRank = 25;
    m.homeRank = 26;
    fill(m);
    EXPECT_EQ(rowText("AwayTeam"), "#25 " + away->name);
    EXPECT_EQ(rowText("HomeTeam"), home->name) << "no rank shown past 25";
    // Season record first, conference record in brackets: 9 wins and 3 losses with 6-2 in the
    // conference reads 9-3 (6-2).
    EXPECT_EQ(rowText("AwayRecord"), std::to_string(away->seasonRecord.wins) + "-" +
                                         std::to_string(away->seasonRecord.losses) + " (" +
                                         std::to_string(away->conferenceRecord.wins) + "-" +
                                         std::to_string(away->conferenceRecord.losses) + ")");
    EXPECT_EQ(rowText("HomeAbbreviation"), home->name.substr(0, 1));
    EXPECT_EQ(row->findComponent<pf::Image>("HomeBackground")->ownColor(), ColorManager::hexToColor(home->primaryColor));
    // The two teams are simply the first in the list and may happen to be rivals, so the expected
    // value is asked of the manager.
    EXPECT_EQ(shown("Rivalry"), gm().rivalryManager->checkRivalry(away->uid, home->uid));

    // A rivalry of the league marks its game.
    const auto& [rivalryID, rivalry] = *gm().rivalryManager->rivalries.begin();
    Matchup rivals = game(0, 0);
    rivals.awayTeam = rivalry->teamA;
    rivals.homeTeam = rivalry->teamB;
    fill(rivals);
    EXPECT_TRUE(shown("Rivalry"));

    // An empty name gives an empty badge letter; a team uid no team has leaves its side empty.
    {
        // The team is shared with the tests that follow. Restore copies the name before it is
        // cleared and puts it back at the closing brace.
        test::Restore<std::string> name(home->name);
        home->name.clear();
        Matchup gone = game(3, 0);
        gone.awayTeam = "NoTeam";
        // A callback is passed here so that the missing listener below can only be due to the
        // unknown team.
        fill(gone, [](const std::string&) {});
        EXPECT_EQ(rowText("HomeAbbreviation"), "");
        EXPECT_EQ(rowText("AwayTeam"), "");
        EXPECT_EQ(rowText("AwayRecord"), "");
        EXPECT_EQ(rowText("AwayAbbreviation"), "");
        EXPECT_EQ(row->findComponent<pf::Button>("AwayInfoButton")->listenerCount(), 0);
    }
}

TEST_F(ScoreRowOnDynasty, RefilledRowsCallTheCallbackOnceWithTheirTeam)
{
    std::vector<std::string> asked;
    const auto callback = [&asked](const std::string& uid) { asked.push_back(uid); };
    fill(game(10, 3), callback);
    // The second fill must replace the listener of the first. If it added another, the counts
    // would be 2 and each click would report its team twice.
    fill(game(10, 3), callback);
    auto* awayButton = row->findComponent<pf::Button>("AwayInfoButton");
    auto* homeButton = row->findComponent<pf::Button>("HomeInfoButton");
    EXPECT_EQ(awayButton->listenerCount(), 1);
    EXPECT_EQ(homeButton->listenerCount(), 1);
    awayButton->click();
    homeButton->click();
    EXPECT_EQ(asked, (std::vector<std::string>{away->uid, home->uid}));

    // Filling without a callback also has to remove the listeners left by the fills above.
    fill(game(10, 3));
    EXPECT_EQ(awayButton->listenerCount(), 0) << "without a callback the buttons do nothing";

    // The scores screen's buttons: one of the two game buttons, by whether it was played.
    Boxscore::updateMatchup(gm(), *row, game(0, 0), true, callback);
    EXPECT_TRUE(shown("PreviewButton"));
    EXPECT_FALSE(shown("BoxScoreButton"));
    Boxscore::updateMatchup(gm(), *row, game(7, 0), true, callback);
    EXPECT_FALSE(shown("PreviewButton"));
    EXPECT_TRUE(shown("BoxScoreButton"));
    fill(game(7, 0));
    EXPECT_FALSE(shown("PreviewButton"));
    EXPECT_FALSE(shown("BoxScoreButton"));
}

} // namespace
} // namespace gd

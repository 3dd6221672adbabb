// The game card as a screen shows it: the tab it opens on, its title, the header's links,
// the Preview lines and the Stats tab of the week just played.

#include "CardFixture.h"

#include "core/GameInfo.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Team.h"
#include "platform/Dropdown.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/GamePromptUI.h"
#include "prompts/TeamPromptUI.h"
#include "season/Bowl.h"
#include "widgets/DisplayTexts.h"
#include "widgets/StatsContainer.h"

#include <algorithm>

namespace gd {
namespace {

// Adds to the shared card fixture a way to find a game by its kind and week, and short access to
// the game card and its open tab.
class GameCardOnDynasty : public test::CardsOnDynasty {
protected:
    // This season's first game of `type` in `week`; a conference game may be a division game.
    Matchup* find(Matchup::MatchupType type, int week)
    {
        // The week's list gives read-only games, so the match is looked up again by its uid to
        // return one that tests may change. Asking for Conference also accepts Division, whichever
        // comes first. The result is null when the week has no such game, which is why callers
        // assert it before use.
        for (const Matchup* m : gm().matchupManager->getMatchupsByWeek(week))
            if (m->type == type || (type == Matchup::MatchupType::Conference && m->type == Matchup::MatchupType::Division))
                return gm().matchupManager->getMatchup(m->uid);
        return nullptr;
    }
    GamePromptUI& card() { return *cards().gameCard(); }
    std::string tab() { return card().tabs().current(); }
};

TEST_F(GameCardOnDynasty, ThePlayedTitleGameOpensOnItsBoxScoreUnderItsBowlsName)
{
    const Matchup* championship = find(Matchup::MatchupType::NationalChampionship, 16);
    ASSERT_NE(championship, nullptr);
    // Points on either side are what make the card open on Boxscore, so the game must have some
    // before the tab is checked.
    ASSERT_GT(championship->awayScore + championship->homeScore, 0);
    cards().viewGameInfo(championship->uid);
    EXPECT_EQ(showcase->currentPrompt, "GameInfo");
    EXPECT_TRUE(panel("GameInfo").activeSelf());
    EXPECT_TRUE(dimmed());
    EXPECT_EQ(tab(), "Boxscore");
    EXPECT_TRUE(at("GameInfo", "Content/Tabs/Boxscore")->activeSelf());
    EXPECT_FALSE(at("GameInfo", "Content/Tabs/Preview")->activeSelf());
    const Bowl* bowl = gm().bowlManager->getBowlByMatchup(championship->uid);
    // The title is the bowl's own name, or the plain "Bowl Game" when no bowl is tied to the
    // matchup.
    EXPECT_EQ(text("GameInfo", "Header/BowlGame/Name"), bowl ? bowl->name : "Bowl Game");
    EXPECT_TRUE(at("GameInfo", "Header/BowlGame")->activeSelf());
    EXPECT_EQ(text("GameInfo", "Content/Tabs/Boxscore/ScoreRow/AF"), std::to_string(championship->awayScore));

    // A game without points opens on Preview; calling updateUI directly keeps the tab.
    Matchup* conferenceGame = find(Matchup::MatchupType::Conference, 6);
    ASSERT_NE(conferenceGame, nullptr);
    Matchup& game = *conferenceGame;
    // The guards take hold of the scores before they are zeroed. Created after the zeroing, they
    // would hold 0 and the played game would stay scoreless for later tests.
    test::Restore<int> awayScore(game.awayScore);
    test::Restore<int> homeScore(game.homeScore);
    game.awayScore = 0;
    game.homeScore = 0;
    cards().viewGameInfo(game.uid);
    EXPECT_EQ(tab(), "Preview");
    // With no points on either side, the place for the final mark shows the kind of game instead.
    EXPECT_EQ(text("GameInfo", "Content/Tabs/Boxscore/ScoreRow/Final"), "Conference");
    // The championship has points and would open on Boxscore through viewGameInfo. Staying on
    // Stats shows that the choice of tab belongs to opening the card, not to updateUI.
    card().switchTab("Stats");
    card().updateUI(championship->uid);
    EXPECT_EQ(tab(), "Stats");
}

TEST_F(GameCardOnDynasty, ConferenceChampionshipsAreTitledAndRegularGamesAreNot)
{
    const Matchup* title = find(Matchup::MatchupType::ConferenceChampionship, 14);
    ASSERT_NE(title, nullptr);
    cards().viewGameInfo(title->uid);
    EXPECT_TRUE(at("GameInfo", "Header/BowlGame")->activeSelf());
    // The conference name is taken from the away team, so a conference called "SEC" gives "SEC
    // Conference Championship".
    EXPECT_EQ(text("GameInfo", "Header/BowlGame/Name"),
              gm().teamManager->getTeamByID(title->awayTeam)->conference + " Conference Championship");

    // Viewed straight after a titled game on the same card, so the title line must be hidden again
    // and not just left alone.
    const Matchup* regular = find(Matchup::MatchupType::Conference, 13);
    ASSERT_NE(regular, nullptr);
    cards().viewGameInfo(regular->uid);
    EXPECT_FALSE(at("GameInfo", "Header/BowlGame")->activeSelf());
    // Only the week just played keeps player lines: an earlier game shows "NotFound".
    EXPECT_FALSE(at("GameInfo", "Content/Tabs/Stats/TeamDropdown")->activeSelf());
    EXPECT_FALSE(at("GameInfo", "Content/Tabs/Stats/StatsContainer")->activeSelf());
    EXPECT_TRUE(at("GameInfo", "Content/Tabs/Stats/NotFound")->activeSelf());
}

TEST_F(GameCardOnDynasty, PreviewLinesAreEachTeamsSeasonPerGameWithItsRanks)
{
    const Matchup* game = find(Matchup::MatchupType::NationalChampionship, 16);
    ASSERT_NE(game, nullptr);
    cards().viewGameInfo(game->uid);
    // Runs the same checks for both sides. The first part of each tuple is also the name of the
    // node that holds that side's lines.
    for (const auto& [side, uid, rank] : {std::tuple{"Away", game->awayTeam, game->awayRank},
                                          std::tuple{"Home", game->homeTeam, game->homeRank}}) {
        const TeamStat& s = gm().teamManager->getTeamByID(uid)->teamStats;
        const std::string lines = std::string("Content/Tabs/Preview/") + side + "/";
        // This rank comes from the matchup, not from the team's current statistics, so it is the
        // rank stored with the game.
        EXPECT_EQ(text("GameInfo", lines + "Rank/Stat"), "#" + std::to_string(rank)) << "the rank of the game";
        // Ties each line's node name to its season total and its league rank. The offence lines
        // carry no prefix but the defence ones do: "PassYrd" is offPassYrd and "DPassYrd" is
        // defPassYrd.
        const struct {
            const char* line;
            int total;
            int rank;
        } perGameLines[] = {{"PF", s.pf, s.pfRank},
                            {"PA", s.pa, s.paRank},
                            {"OffYrd", s.offYrd, s.offYrdRank},
                            {"PassYrd", s.offPassYrd, s.offPassYrdRank},
                            {"RushYrd", s.offRushYrd, s.offRushYrdRank},
                            {"DefYrd", s.defYrd, s.defYrdRank},
                            {"DPassYrd", s.defPassYrd, s.defPassYrdRank},
                            {"DRushYrd", s.defRushYrd, s.defRushYrdRank}};
        // The expected text comes from the display helper, given the season total, the games
        // played and the rank. This loop therefore checks which numbers reach which line, not how
        // the helper formats them.
        for (const auto& l : perGameLines)
            EXPECT_EQ(text("GameInfo", lines + l.line + "/Stat"), perGameWithRank(l.total, s.games, l.rank))
                << side << " " << l.line;
        // Turnover difference is shown as a season total and not per game: 5 with rank 12 reads "5
        // (12)".
        EXPECT_EQ(text("GameInfo", lines + "TurnDiff/Stat"),
                  std::to_string(s.turnDiff) + " (" + std::to_string(s.turnDiffRank) + ")");
        // The sign carries the kind of streak: 3 reads "3 W" and -2 reads "2 L". At 0 the text is
        // empty, so the line is a space followed by the rank in brackets.
        const std::string streak = s.streak > 0   ? std::to_string(s.streak) + " W"
                                   : s.streak < 0 ? std::to_string(-s.streak) + " L"
                                                  : "";
        EXPECT_EQ(text("GameInfo", lines + "Streak/Stat"), streak + " (" + std::to_string(s.streakRank) + ")");
    }
}

TEST_F(GameCardOnDynasty, TheHeaderLinksOpenTheTeamAndCoachCardsInItsPlace)
{
    const Matchup* game = find(Matchup::MatchupType::NationalChampionship, 16);
    ASSERT_NE(game, nullptr);
    const Team& home = *gm().teamManager->getTeamByID(game->homeTeam);
    cards().viewGameInfo(game->uid);
    // The badge shows the first letter of the team's name.
    EXPECT_EQ(text("GameInfo", "Header/Home/Thumbnail/Name"), home.name.substr(0, 1));
    EXPECT_EQ(text("GameInfo", "Header/HomeRecord"), recordText(home.seasonRecord, home.conferenceRecord));

    // A link replaces the game card, so one card is shown afterwards and the game has to be viewed
    // again before the next link is tried.
    ASSERT_TRUE(click("GameInfo", "Header/HomeCoachButton"));
    EXPECT_EQ(showcase->currentPrompt, "CoachInfo");
    EXPECT_EQ(cards().coachCard()->coachID, home.coachID);
    EXPECT_EQ(shownCards(), 1);

    cards().viewGameInfo(game->uid);
    ASSERT_TRUE(click("GameInfo", "Header/AwayTeamButton"));
    EXPECT_EQ(showcase->currentPrompt, "TeamInfo");
    EXPECT_EQ(cards().teamCard()->teamID, game->awayTeam);
    EXPECT_EQ(shownCards(), 1);

    // The scoreboard row's team buttons link the same way.
    cards().viewGameInfo(game->uid);
    ASSERT_TRUE(click("GameInfo", "Content/Tabs/Boxscore/ScoreRow/HomeInfoButton"));
    EXPECT_EQ(cards().teamCard()->teamID, game->homeTeam);

    // A vacant post: no face, and its coach button opens nothing.
    Team& away = *gm().teamManager->getTeamByID(game->awayTeam);
    test::Restore<std::string> coach(away.coachID);
    away.coachID.clear();
    cards().viewGameInfo(game->uid);
    EXPECT_FALSE(at("GameInfo", "Header/AwayCoach/Character")->activeSelf());
    EXPECT_TRUE(at("GameInfo", "Header/HomeCoach/Character")->activeSelf());
    // The button still takes the click; what must not happen is a change of prompt.
    ASSERT_TRUE(click("GameInfo", "Header/AwayCoachButton"));
    EXPECT_EQ(showcase->currentPrompt, "GameInfo");
}

TEST_F(GameCardOnDynasty, ASideWhoseTeamIsGoneIsLeftEmpty)
{
    Matchup* title = find(Matchup::MatchupType::ConferenceChampionship, 14);
    ASSERT_NE(title, nullptr);
    // Shown once with both teams present, so the card is full. The empty texts checked below then
    // prove that the old values were cleared and not that they were never written.
    cards().viewGameInfo(title->uid);
    test::Restore<std::string> away(title->awayTeam);
    title->awayTeam = "NoTeam";
    cards().viewGameInfo(title->uid);
    EXPECT_EQ(showcase->currentPrompt, "GameInfo");
    EXPECT_EQ(text("GameInfo", "Header/AwayRecord"), "");
    EXPECT_FALSE(at("GameInfo", "Header/Away/Thumbnail")->activeSelf());
    EXPECT_FALSE(at("GameInfo", "Header/AwayCoach/Character")->activeSelf());
    EXPECT_EQ(text("GameInfo", "Content/Tabs/Preview/Away/PF/Stat"), "");
    // The side that still has its team keeps its lines, so one missing team does not blank the
    // whole card.
    EXPECT_NE(text("GameInfo", "Content/Tabs/Preview/Home/PF/Stat"), "");
    EXPECT_EQ(text("GameInfo", "Content/Tabs/Boxscore/ScoreRow/AwayTeam"), "");
    EXPECT_FALSE(at("GameInfo", "Header/BowlGame")->activeSelf()) << "no conference to name the title after";
    ASSERT_TRUE(click("GameInfo", "Header/AwayCoachButton"));
    EXPECT_EQ(showcase->currentPrompt, "GameInfo");
}

TEST_F(GameCardOnDynasty, AnUnknownGameClosesEveryPrompt)
{
    const Matchup* shown = find(Matchup::MatchupType::NationalChampionship, 16);
    ASSERT_NE(shown, nullptr);
    // A valid card has to be open first, otherwise there would be nothing for the unknown ID to
    // close.
    cards().viewGameInfo(shown->uid);
    ASSERT_TRUE(dimmed());
    cards().viewGameInfo("NoGame");
    // Closing shows in four places: the current prompt's name, the number of cards, the dimmed
    // background and the node that holds input. One left behind would block or darken the screen.
    EXPECT_EQ(showcase->currentPrompt, "");
    EXPECT_EQ(shownCards(), 0);
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(game().world.modalNode(), nullptr) << "the screen takes input again";
    EXPECT_EQ(card().matchupID, shown->uid) << "the card keeps what it showed";
}

TEST_F(GameCardOnDynasty, TheStatsTabOfTheWeekJustPlayedListsEachSidesPlayersLastGame)
{
    const Matchup* championship = find(Matchup::MatchupType::NationalChampionship, 16);
    ASSERT_NE(championship, nullptr);
    cards().viewGameInfo(championship->uid);
    card().switchTab("Stats");
    EXPECT_TRUE(at("GameInfo", "Content/Tabs/Stats/StatsContainer")->activeSelf());
    EXPECT_TRUE(at("GameInfo", "Content/Tabs/Stats/TeamDropdown")->activeSelf());
    auto* table = panel("GameInfo").findComponent<StatsContainer>("Content/Tabs/Stats/StatsContainer");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->currentType, 0) << "Last Game";
    // True when each row's ID is on the team's roster. An empty table gives false, so a tab that
    // lists nobody cannot pass.
    const auto allOf = [&](const std::string& teamID) {
        const std::vector<std::string>& roster = gm().teamManager->getTeamByID(teamID)->roster;
        for (int r = 0; r < table->rowCount(); ++r)
            if (std::find(roster.begin(), roster.end(), table->rowID(r)) == roster.end())
                return false;
        return table->rowCount() > 0;
    };
    // The away team is listed before anything is chosen; entry 1 of the dropdown switches the same
    // table to the home team.
    EXPECT_TRUE(allOf(championship->awayTeam));
    ASSERT_TRUE(game().driver.choose("Overlay/Prompts/Prompts/GameInfoPrompt/Content/Tabs/Stats/TeamDropdown", 1));
    EXPECT_TRUE(allOf(championship->homeTeam));
}

} // namespace
} // namespace gd

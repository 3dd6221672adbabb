// The team and coach cards as a screen shows them, their links to each other, and the
// records they may meet: a vacant post, a coach without a team, an unknown uid.

#include "CardFixture.h"

#include "core/ColorManager.h"
#include "core/GameInfo.h"
#include "core/Grade.h"
#include "league/Coach.h"
#include "league/Matchup.h"
#include "league/Playbook.h"
#include "league/State.h"
#include "league/Team.h"
#include "platform/Image.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/TeamPromptUI.h"
#include "widgets/DisplayTexts.h"

namespace gd {
namespace {

class TeamCoachCardsOnDynasty : public test::CardsOnDynasty {
protected:
    // Searches all teams and returns null when none has the rank, so the caller has to check the
    // result.
    Team* rankedAt(int rank)
    {
        for (const auto& [uid, team] : gm().teamManager->allTeams)
            if (team->nationalRank == rank)
                return team.get();
        return nullptr;
    }
    // Reads the colour set on one part of the portrait's polo, such as "Primary". The team card
    // and the coach card share this layout, so the prompt's name is enough to choose between them.
    pf::Color outfit(const std::string& prompt, const char* part)
    {
        return panel(prompt)
            .findComponent<pf::Image>(std::string("Header/Avatar/Character/CoachOutfit/Polo/") + part)
            ->ownColor();
    }
};

// The expected texts are built with the same helpers the league offers, such as recordText() and
// perGameWithRank(). The test therefore checks which record each line reads, not how a record is
// formatted.
TEST_F(TeamCoachCardsOnDynasty, ATeamRankedFortiethWithItsLinesAndSchemes)
{
    Team* team = rankedAt(40);
    ASSERT_NE(team, nullptr);
    const Coach& coach = *gm().coachManager->getCoach(team->coachID);
    cards().viewTeamInfo(team->uid);
    EXPECT_EQ(showcase->currentPrompt, "TeamInfo");
    EXPECT_EQ(text("TeamInfo", "Content/Team/Rank/Stat"), "#40") << "no cut at 25 on the card";
    EXPECT_EQ(text("TeamInfo", "Header/Name"), team->getFullName());
    EXPECT_EQ(text("TeamInfo", "Header/Conference"), team->conference);
    EXPECT_EQ(text("TeamInfo", "Header/Location"), gm().stateManager->getState(team->location)->name);
    EXPECT_EQ(text("TeamInfo", "Header/Record"), recordText(team->seasonRecord, team->conferenceRecord));
    // The thumbnail shows only the first letter of the team's name: "Tigers" would give "T".
    EXPECT_EQ(text("TeamInfo", "Header/Team/Thumbnail/Name"), team->name.substr(0, 1));
    EXPECT_EQ(text("TeamInfo", "Content/Team/Coach/Stat"), coach.getName());
    EXPECT_EQ(text("TeamInfo", "Content/Team/CoachRecord/Stat"), recordText(coach.careerRecord));
    EXPECT_EQ(text("TeamInfo", "Content/Team/PF/Stat"),
              perGameWithRank(team->teamStats.pf, team->teamStats.games, team->teamStats.pfRank));
    EXPECT_EQ(text("TeamInfo", "Content/Team/OffensiveScheme/Stat"),
              gm().playbookManager->getOffensive(team->offensivePlaybook)->name);
    EXPECT_EQ(text("TeamInfo", "Content/Team/DefensiveScheme/Stat"),
              gm().playbookManager->getDefensive(team->defensivePlaybook)->name);
    EXPECT_EQ(outfit("TeamInfo", "Primary"), ColorManager::hexToColor(team->primaryColor)) << "the coach in team colours";
    pf::Node& holder = *at("TeamInfo", "Header/State/Thumbnail/State");
    // Exactly one child is expected, so a second state shape beside the team's own fails here. The
    // child is recognised by its name, which is the team's location.
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.childAt(0)->name(), team->location);
}

// Follows the links in a circle, from team to coach and back. After each step the prompt's name,
// the uid held by the card and the count of one shown card have to agree.
TEST_F(TeamCoachCardsOnDynasty, TheCardsOpenEachOtherOneAtATime)
{
    const Team& team = *gm().gameInfo->team();
    cards().viewTeamInfo(team.uid);
    ASSERT_TRUE(click("TeamInfo", "Header/CoachButton"));
    EXPECT_EQ(showcase->currentPrompt, "CoachInfo");
    EXPECT_EQ(cards().coachCard()->coachID, team.coachID);
    EXPECT_EQ(shownCards(), 1);
    // The dimming goes with a card being open, not with a particular card: it holds across the
    // switch to the coach and ends with the close at the end.
    EXPECT_TRUE(dimmed());

    const Coach& coach = *gm().coachManager->getCoach(team.coachID);
    EXPECT_EQ(text("CoachInfo", "Header/Name"), coach.getName());
    EXPECT_EQ(text("CoachInfo", "Header/TeamName"), team.getFullName());
    EXPECT_EQ(text("CoachInfo", "Header/Year"), "Year " + std::to_string(coach.year));
    // The season record on the coach's card is that of his team, while the bowl record and the
    // champs count below come from the coach himself.
    EXPECT_EQ(text("CoachInfo", "Content/Coach/SeasonRecord/Stat"),
              recordText(team.seasonRecord, team.conferenceRecord));
    EXPECT_EQ(text("CoachInfo", "Content/Coach/BowlRecord/Stat"), recordText(coach.bowlRecord));
    EXPECT_EQ(text("CoachInfo", "Content/Coach/Champs/Stat"), std::to_string(coach.champs));

    ASSERT_TRUE(click("CoachInfo", "Header/TeamInfoButton"));
    EXPECT_EQ(showcase->currentPrompt, "TeamInfo");
    EXPECT_EQ(cards().teamCard()->teamID, team.uid);
    EXPECT_EQ(shownCards(), 1);

    // "Close" is the screen's close.
    ASSERT_TRUE(click("TeamInfo", "Footer/CancelButton"));
    EXPECT_EQ(shownCards(), 0);
    EXPECT_FALSE(dimmed());
}

// The fraction is dropped before grading, not rounded. 89.9 counts as 89 and stays B+, where
// rounding to 90 would give A-; 59.99 counts as 59 and stays F.
TEST_F(TeamCoachCardsOnDynasty, PrestigeIsTheGradeOfItsWholePart)
{
    Coach& coach = *gm().gameInfo->coach();
    // The test writes to the coach's own record, so his prestige is put back at the end.
    test::Restore<float> prestige(coach.prestige);
    for (const auto& [value, grade] : {std::pair{89.9f, "B+"}, std::pair{90.0f, "A-"}, std::pair{59.99f, "F"}}) {
        coach.prestige = value;
        cards().viewCoachInfo(coach.uid);
        EXPECT_EQ(text("CoachInfo", "Content/Coach/Prestige/Stat"), grade) << value;
    }
}

// Cuts the link between team and coach from one side at a time: first the team names no coach,
// then the coach names no team. The two cards read different ends of it.
TEST_F(TeamCoachCardsOnDynasty, AVacantPostAndACoachWithoutATeam)
{
    Team& team = *gm().gameInfo->team();
    Coach& coach = *gm().gameInfo->coach();
    {
        // Leaving the block puts the coach's uid back, and the team card opened after it relies on
        // that to show a face again.
        test::Restore<std::string> post(team.coachID);
        team.coachID.clear();
        cards().viewTeamInfo(team.uid);
        EXPECT_EQ(showcase->currentPrompt, "TeamInfo");
        EXPECT_EQ(text("TeamInfo", "Content/Team/Coach/Stat"), "");
        EXPECT_EQ(text("TeamInfo", "Content/Team/CoachRecord/Stat"), "");
        EXPECT_FALSE(at("TeamInfo", "Header/Avatar/Character")->activeSelf()) << "no face for nobody";
        // The click itself still succeeds, since the button is there; it just has no coach to
        // open, so the team card stays.
        ASSERT_TRUE(click("TeamInfo", "Header/CoachButton"));
        EXPECT_EQ(showcase->currentPrompt, "TeamInfo") << "the coach button does nothing";
    }
    cards().viewTeamInfo(team.uid);
    EXPECT_TRUE(at("TeamInfo", "Header/Avatar/Character")->activeSelf());

    // The coach card of the team's coach first, so its portrait wears team colours...
    cards().viewCoachInfo(coach.uid);
    // An ASSERT_, because the later colour checks mean something only if the portrait really wore
    // the team's colour before the coach lost his team.
    ASSERT_EQ(outfit("CoachInfo", "Primary"), ColorManager::hexToColor(team.primaryColor));
    test::Restore<std::string> hisTeam(coach.teamID);
    coach.teamID.clear();
    cards().viewCoachInfo(coach.uid);
    EXPECT_EQ(text("CoachInfo", "Header/TeamName"), "");
    EXPECT_EQ(text("CoachInfo", "Content/Coach/SeasonRecord/Stat"), "");
    EXPECT_FALSE(at("CoachInfo", "Header/Team/Thumbnail")->activeSelf());
    // ...which the layout's give way to.
    EXPECT_NE(outfit("CoachInfo", "Primary"), ColorManager::hexToColor(team.primaryColor));
    // The layout's colour is opaque white. The check above therefore also needs a user team whose
    // primary colour is not white.
    EXPECT_EQ(outfit("CoachInfo", "Primary"), (pf::Color{255, 255, 255, 255}));
    ASSERT_TRUE(click("CoachInfo", "Header/TeamInfoButton"));
    EXPECT_EQ(showcase->currentPrompt, "CoachInfo") << "no team to open";
}

// Tells two kinds of uid apart. An unknown one closes whatever is open; an empty one stands for
// the screen's selection and closes the prompts only when there is none.
TEST_F(TeamCoachCardsOnDynasty, UnknownUidsCloseEveryPromptAndEmptyOnesAreTheSelection)
{
    const Team& team = *gm().gameInfo->team();
    cards().viewTeamInfo(team.uid);
    // A valid card is opened first, so that the unknown uid has something to close.
    cards().viewTeamInfo("NoTeam");
    EXPECT_EQ(showcase->currentPrompt, "");
    EXPECT_EQ(shownCards(), 0);
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(game().world.modalNode(), nullptr);
    EXPECT_EQ(cards().teamCard()->teamID, team.uid) << "the card keeps what it showed";

    cards().viewCoachInfo(team.coachID);
    cards().viewCoachInfo("");
    EXPECT_EQ(showcase->currentPrompt, "") << "the showcase has no selection: \"\" names nobody";

    // A screen with a selection reads "" as it.
    cards().selectedTeam = [&team] { return team.uid; };
    // The selection is a callback, asked when a card is opened with an empty uid, so it can follow
    // a screen whose selection changes.
    cards().selectedCoach = [&team] { return team.coachID; };
    cards().viewTeamInfo("");
    EXPECT_EQ(showcase->currentPrompt, "TeamInfo");
    EXPECT_EQ(cards().teamCard()->teamID, team.uid);
    cards().viewCoachInfo("");
    EXPECT_EQ(cards().coachCard()->coachID, team.coachID);
    // Leaves the cards without a selection again, so that callbacks capturing this test's `team`
    // do not outlast it.
    cards().selectedTeam = nullptr;
    cards().selectedCoach = nullptr;
}

TEST_F(TeamCoachCardsOnDynasty, TheShowcaseOpensEachSampleOfTheUser)
{
    const Team& team = *gm().gameInfo->team();
    // The samples open one after another with no close between them, so each has to replace the
    // one before for the count to stay at 1.
    for (const char* name : CardLinks::cardNames) {
        ASSERT_TRUE(showcase->openSample(name)) << name;
        EXPECT_EQ(showcase->currentPrompt, name);
        EXPECT_EQ(shownCards(), 1);
    }
    EXPECT_EQ(showcase->sampleFor("Info"), team.findChart("QB")->front());
    EXPECT_EQ(showcase->sampleFor("TeamInfo"), team.uid);
    EXPECT_EQ(showcase->sampleFor("CoachInfo"), team.coachID);
    const Matchup* latest = gm().matchupManager->getMatchup(showcase->sampleFor("GameInfo"));
    ASSERT_NE(latest, nullptr);
    // A total score above 0 is how this test recognises a game that has been played.
    EXPECT_GT(latest->awayScore + latest->homeScore, 0);
    for (const Matchup* game : team.getMatchups(gm())) {
        // No played game of the team may come later than the sample, which makes the sample its
        // latest one. Games still at 0 in total are left out, as they may lie in later weeks.
        if (game->awayScore + game->homeScore > 0) {
            EXPECT_LE(game->week, latest->week);
        }
    }
    EXPECT_FALSE(showcase->openSample("Roster")) << "a name the showcase has no sample for";
}

} // namespace
} // namespace gd

// The standings screen on the seeded dynasty: the user's conference by division, the
// sorts of the header buttons, the team panel, and conferences without teams or names.

#include "LeagueScreens.h"

#include "core/Numbers.h"
#include "league/Conference.h"
#include "league/Record.h"
#include "screens/StandingsScreen.h"
#include "widgets/DisplayTexts.h"

namespace gd {
namespace {

// Opens the standings screen on the shared dynasty and compares its drawn rows with the league
// data behind them. The component holds the uids of the two divisions in teamsA and teamsB, and
// the content node shows them as one flat run of headers and rows. Tests click headers or rows, or
// select a conference, then check both the order of the lists and the rows drawn from them. Tests
// that alter league data put it back, because the dynasty is shared.
constexpr const char* scene = "StandingsScreen";
constexpr const char* content = "Standings/Scroll View/Viewport/Content";

// Passes the national rank along with each conference record, so the expected order takes both
// into account.
bool conferenceRecordFirst(const Team& a, const Team& b)
{
    return test::recordFirst(a.conferenceRecord, a.nationalRank, b.conferenceRecord, b.nationalRank);
}

class Standings : public test::OnSharedDynasty<StandingsScreen, 9> {
protected:
    void SetUp() override { open(scene); }
    pf::Node& list() { return *screen->find(content); }
    // Needs selectedConference to name an existing conference, since the result is dereferenced.
    const Conference& shown() { return *gm().conferenceManager->getConference(component->selectedConference); }

    // The content as the screen should draw it: per division a header with its name, then
    // one row per team of that division's list, each with its own texts.
    void expectDivisions()
    {
        const std::vector<pf::Node*> rows = test::rowsOf(list());
        // Walks headers and rows as one sequence. With 7 teams in each division the headers are at
        // 0 and 8, and the walk ends at 16.
        std::size_t at = 0;
        const std::vector<std::string>* lists[] = {&component->teamsA, &component->teamsB};
        for (std::size_t d = 0; d < 2; ++d) {
            // A division without teams draws no header either, so the position does not move.
            if (lists[d]->empty())
                continue;
            ASSERT_LT(at, rows.size());
            EXPECT_EQ(rows[at]->name(), "StandingsHeader");
            // A division beyond the end of the name list is expected to have a blank header.
            const std::string name = d < shown().divisionNames.size() ? shown().divisionNames[d] : "";
            EXPECT_EQ(test::textAt(*rows[at++], "Header/Division"), name);
            for (const std::string& uid : *lists[d]) {
                ASSERT_LT(at, rows.size());
                const Team& t = *team(uid);
                EXPECT_EQ(t.division, static_cast<int>(d));
                const pf::Node& row = *rows[at++];
                EXPECT_EQ(row.name(), "StandingsRow");
                EXPECT_EQ(test::textAt(row, "Team"), t.name);
                EXPECT_EQ(test::textAt(row, "Standing"), formatInt(t.confRank));
                EXPECT_EQ(test::textAt(row, "Rank"), formatInt(t.nationalRank));
                EXPECT_EQ(test::textAt(row, "ConferenceRecord"), recordText(t.conferenceRecord));
                EXPECT_EQ(test::textAt(row, "OverallRecord"), recordText(t.seasonRecord));
                EXPECT_EQ(test::textAt(row, "ConferencePF"), formatInt(t.conferencePF));
                EXPECT_EQ(test::textAt(row, "OverallPA"), formatInt(t.overallPA));
            }
        }
        // Catches surplus rows, such as ones left over from an earlier draw.
        EXPECT_EQ(at, rows.size());
    }
    // Compares neighbours, so a strict comparison fails on two equal teams and a sort that allows
    // ties needs <= or >=. Writing i + 1 < size keeps an empty list from wrapping the unsigned
    // size below zero.
    template <class Less>
    void expectEachDivision(Less less)
    {
        for (const std::vector<std::string>* list : {&component->teamsA, &component->teamsB})
            for (std::size_t i = 0; i + 1 < list->size(); ++i)
                EXPECT_TRUE(less(*team((*list)[i]), *team((*list)[i + 1])))
                    << team((*list)[i])->name << " above " << team((*list)[i + 1])->name;
    }
    // Child 0 is the first division's header when that division has teams.
    bool clickHeader(const std::string& button) { return test::clickAt(*list().childAt(0), button); }
};

TEST_F(Standings, OpensOnTheUsersConferenceByConferenceRecord)
{
    EXPECT_EQ(component->selectedConference, userTeam().conference);
    EXPECT_EQ(dropdown("Filter/RankDropdown").shownText(), userTeam().conference);
    const std::vector<std::string>& options = dropdown("Filter/RankDropdown").options();
    EXPECT_EQ(options, component->conferences);
    EXPECT_EQ(std::find(options.begin(), options.end(), "All"), options.end());
    EXPECT_EQ(std::find(options.begin(), options.end(), "IND"), options.end());
    ASSERT_EQ(shown().divisions, 2);
    EXPECT_FALSE(component->teamsB.empty());
    expectDivisions();
    expectEachDivision(conferenceRecordFirst);
    // Opening the screen selects the team at the top of the first division.
    EXPECT_EQ(component->selectedTeam, component->teamsA.front());
}

TEST_F(Standings, TheStandingButtonOrdersByConferenceRankAndPointsTwiceShowTheFewestFirst)
{
    ASSERT_TRUE(clickHeader("StandingButton"));
    expectEachDivision([](const Team& a, const Team& b) {
        // Teams level on conference rank fall back to the national rank.
        return a.confRank < b.confRank || (a.confRank == b.confRank && a.nationalRank < b.nationalRank);
    });
    expectDivisions();
    ASSERT_TRUE(clickHeader("Conference/PFButton"));
    expectEachDivision([](const Team& a, const Team& b) { return a.conferencePF >= b.conferencePF; });
    // The second division's header sorts both divisions too.
    const int secondHeader = static_cast<int>(component->teamsA.size()) + 1;
    // The first header is child 0 and its teams follow, so 7 teams put the second header at 8.
    // Tapping it counts as the second tap on the same sort and turns the order around.
    ASSERT_TRUE(test::clickAt(*list().childAt(secondHeader), "Conference/PFButton"));
    expectEachDivision([](const Team& a, const Team& b) { return a.conferencePF <= b.conferencePF; });
    expectDivisions();
}

TEST_F(Standings, ARowTapShowsTheConferenceAndNationalRanksInThePanel)
{
    const std::string& uid = component->teamsB.back();
    // Two headers plus the teams of both divisions make the last index the team count plus 1, so 7
    // and 7 give 15. Both divisions must have teams.
    const int index = static_cast<int>(component->teamsA.size() + component->teamsB.size()) + 1;
    ASSERT_TRUE(list().childAt(index)->getComponent<pf::Button>()->click());
    const Team& t = *team(uid);
    EXPECT_EQ(component->selectedTeam, uid);
    // A team third in its conference and 41st in the nation reads "#3 (#41)".
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Rank"),
              "#" + formatInt(t.confRank) + " (#" + formatInt(t.nationalRank) + ")");
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Name"), t.name);
}

TEST_F(Standings, AnIndependentUserTeamOpensTheFirstConference)
{
    Team& user = userTeam();
    const std::string conference = user.conference;
    user.conference = "IND";
    // SetUp has already opened the screen, so it is opened again to pick up the changed
    // conference.
    open(scene);
    // Restored before the checks, since other tests use the same team.
    user.conference = conference;
    EXPECT_EQ(dropdown("Filter/RankDropdown").value(), 0);
    EXPECT_EQ(component->selectedConference, component->conferences.front());
    expectDivisions();
}

TEST_F(Standings, AConferenceWithoutTeamsOrDivisionNamesStillDraws)
{
    const std::string before = component->selectedTeam;
    // An unknown conference empties the list but keeps the selected team and its panel.
    component->selectConference("NOPE");
    EXPECT_EQ(list().childCount(), 0);
    EXPECT_EQ(component->selectedTeam, before);
    EXPECT_EQ(test::textAt(*screen, "TeamInfo/Name"), team(before)->name);

    Conference& conference = *gm().conferenceManager->getConference(userTeam().conference);
    // A copy, so the names can be put back at the end.
    const std::vector<std::string> names = conference.divisionNames;
    // Leaves one name for two divisions, so the second header must be blank.
    conference.divisionNames.pop_back();
    component->selectConference(conference.abbreviation);
    expectDivisions();
    EXPECT_EQ(test::textAt(*list().childAt(static_cast<int>(component->teamsA.size()) + 1), "Header/Division"), "");
    conference.divisionNames = names;
}

} // namespace
} // namespace gd

// The coaching changes screen in week -5: the stored changes sorted by type in place, the
// sentence of each kind, the coach in the row team's colours, the cards, and a record that
// names no team.

#include "OffseasonScreens.h"

#include "core/ColorManager.h"
#include "league/Coach.h"
#include "platform/Image.h"
#include "prompts/CoachPromptUI.h"
#include "prompts/TeamPromptUI.h"
#include "screens/CoachingChangesScreen.h"
#include "season/OffseasonManager.h"

#include <algorithm>

namespace gd {
namespace {

using Change = OffseasonManager::CoachChange;

// Coaching change records are written straight into the offseason manager's live list, and the
// screen is reopened so that it sorts and draws them. The expected rows are then rebuilt from the
// sorted list through the screen's own shownTeam and description, so stored changes of the seeded
// dynasty may stand among the inserted ones. The order of calls matters: openAt comes first, then
// the edit of the list, then reopen. Coaches and teams are plain pointers owned by their managers.
class CoachingChanges : public test::OffseasonScreenTest<CoachingChangesScreen> {
protected:
    CoachingChanges() : OffseasonScreenTest("CoachingChangesScreen") {}
    std::vector<Change>& changes() { return gm().offseasonManager->coachChanges; }
    // The i-th coach with a team, and his team.
    std::pair<Coach*, Team*> coachAt(int i)
    {
        // A coach without a team fails the first half of the condition, so i-- does not run and he
        // uses up no index. With i = 1, the first coach with a team lowers i to 0 and the second
        // is returned. Different indexes therefore give different coaches, and a null pair means
        // there are too few.
        for (auto& [uid, coach] : gm().coachManager->coaches)
            if (Team* team = gm().teamManager->getTeamByID(coach->teamID); team && i-- == 0)
                return {coach.get(), team};
        return {nullptr, nullptr};
    }
};

TEST_F(CoachingChanges, ListsEveryKindInTypeOrderWithItsTeamsColoursAndCards)
{
    openAt(-5);
    auto [retired, oldTeam] = coachAt(0);
    auto [fired, firedTeam] = coachAt(1);
    auto [moved, newTeam] = coachAt(2);
    auto [hired, hiredTeam] = coachAt(3);
    // Testing the coaches is enough: coachAt returns a coach and his team together, or neither.
    ASSERT_TRUE(retired && fired && moved && hired);
    // This coach does have a team; what makes him teamless is his record below, which leaves both
    // team ids empty.
    auto [teamless, unused] = coachAt(4);
    // Made in the wrong order, with a teamless coach's retirement among them.
    changes().insert(changes().begin(), {Change{hired->uid, Change::Hired, "", hiredTeam->uid, 1},
                                         Change{moved->uid, Change::Moved, oldTeam->uid, newTeam->uid, 1},
                                         Change{teamless->uid, Change::Retired, "", "", 0},
                                         Change{fired->uid, Change::Fired, firedTeam->uid, "", 0},
                                         Change{retired->uid, Change::Retired, oldTeam->uid, "", 0}});
    reopen();

    // The dynasty's own list is tested, not a copy, which shows that the sort happened in place.
    // Only types are compared, so records of one type may stand in any order here.
    EXPECT_TRUE(std::is_sorted(changes().begin(), changes().end(),
                               [](const Change& a, const Change& b) { return a.type < b.type; }));
    std::vector<std::string> expected;
    std::vector<const Change*> shownChanges;
    for (const Change& c : changes()) {
        const Coach* coach = gm().coachManager->getCoach(c.coach);
        if (!coach || !gm().teamManager->getTeamByID(CoachingChangesScreen::shownTeam(c)))
            continue;
        expected.push_back(CoachingChangesScreen::description(c, *coach, gm().teamManager->getTeamByID(c.oldTeam),
                                                              gm().teamManager->getTeamByID(c.newTeam)));
        // Pointers into the vector hold because nothing is added or removed after the reopening.
        shownChanges.push_back(&c);
    }
    EXPECT_EQ(rowTexts("Description", "Changes"), expected);
    // Exactly one record may be without a row, so this also requires the stored changes to name a
    // known coach and team.
    EXPECT_EQ(static_cast<int>(expected.size()), static_cast<int>(changes().size()) - 1); // the teamless one
    ASSERT_GE(expected.size(), 4u);
    // The teamless retirement was inserted before this one but has no row, so this sentence leads.
    EXPECT_EQ(expected[0], "Retired from " + oldTeam->getFullName() + " at the age of " + formatInt(retired->age) + ".");
    // The other kinds are searched for, since their row depends on how many stored changes of
    // earlier types precede them.
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Fired by " + firedTeam->getFullName()), expected.end());
    EXPECT_NE(std::find(expected.begin(), expected.end(),
                        "Hired by " + newTeam->getFullName() + " from " + oldTeam->getFullName()),
              expected.end());
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Hired by " + hiredTeam->getFullName()), expected.end());

    // The hiring away from another team: the new team's badge, colours and card.
    const auto it = std::find_if(shownChanges.begin(), shownChanges.end(), [](const Change* c) { return c->type == Change::Moved; });
    ASSERT_NE(it, shownChanges.end());
    // The place in shownChanges is the row number. The place in changes() would be one too high,
    // because the skipped retirement sorts before the moves.
    pf::Node& row = *rows("Changes").childAt(static_cast<int>(it - shownChanges.begin()));
    EXPECT_EQ(test::textAt(row, "Name"), moved->getName());
    EXPECT_EQ(test::textAt(row, "Team/Thumbnail/Name"), newTeam->name.substr(0, 1));
    EXPECT_EQ(row.findComponent<pf::Image>("Team/Thumbnail")->color(), ColorManager::hexToColor(newTeam->primaryColor));
    pf::Node* outfits = row.find("Avatar/Character/CoachOutfit");
    ASSERT_NE(outfits, nullptr);
    // Each outfit below the node is checked, whether or not this coach wears it.
    for (int i = 0; i < outfits->childCount(); ++i)
        EXPECT_EQ(outfits->childAt(i)->findComponent<pf::Image>("Primary")->color(),
                  ColorManager::hexToColor(newTeam->primaryColor));
    ASSERT_TRUE(test::clickAt(row, "TeamInfoButton"));
    EXPECT_TRUE(promptShown("TeamInfo"));
    EXPECT_EQ(component->cards.teamCard()->teamID, newTeam->uid);
    component->closePrompts();
    ASSERT_TRUE(test::clickAt(row, "CoachInfoButton"));
    EXPECT_TRUE(promptShown("CoachInfo"));
    EXPECT_EQ(component->cards.coachCard()->coachID, moved->uid);
}

TEST_F(CoachingChanges, NoChangeShowsNotFound)
{
    openAt(-5);
    changes().clear();
    reopen();
    // The rows drawn at the first opening must be gone too.
    EXPECT_EQ(rows("Changes").childCount(), 0);
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
}

} // namespace
} // namespace gd

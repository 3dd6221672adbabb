// The job offers screen in week 17: the extension's and the other posts' rows, and an
// accepted offer that moves the user's coach, ends the offers, lets the offseason start
// and shows up among the coaching changes of week -5.

#include "OffseasonScreens.h"

#include "league/Coach.h"
#include "screens/CoachingChangesScreen.h"
#include "screens/JobOffersScreen.h"
#include "season/Calendar.h"
#include "season/OffseasonManager.h"

#include <algorithm>

namespace gd {
namespace {

class JobOffers : public test::OffseasonScreenTest<JobOffersScreen> {
protected:
    JobOffers() : OffseasonScreenTest("JobOffersScreen") {}
    OffseasonManager& offseason() { return *gm().offseasonManager; }
};

TEST(JobOffersSeed, TheSeededSeasonEndsWithOffersToTheUser)
{
    // The window's screenshot of this screen (seed 1, week 17) shows these offers.
    test::SharedDynasty shared;
    ASSERT_TRUE(shared.load(SeededDynasty::at(1, 17)));
    EXPECT_FALSE(shared.game().gm().offseasonManager->jobOffers.empty());
}

TEST_F(JobOffers, AcceptingAnotherTeamsOfferMakesItTheUsersTeam)
{
    openAt(17);
    const std::string oldTeam = userTeam().uid;
    const std::string oldName = userTeam().getFullName();
    const auto offered = std::find_if(offseason().jobOffers.begin(), offseason().jobOffers.end(),
                                      [&](const auto& o) { return o.team != oldTeam; });
    ASSERT_NE(offered, offseason().jobOffers.end());
    const std::string newTeam = offered->team;
    const int length = offered->length;
    // His own team's extension first, then the vacancy; an offer of a team gone since has no row.
    offseason().jobOffers = {{oldTeam, 4}, {"gone00", 3}, {newTeam, length}};
    Coach& coach = *gm().gameInfo->coach();
    coach.contract = 1;
    EXPECT_NE(checkTask(gm(), CalendarTask::StartOffseason), "");
    reopen();

    ASSERT_EQ(rows("Offers").childCount(), 2);
    pf::Node& extension = *rows("Offers").childAt(0);
    EXPECT_EQ(test::textAt(extension, "Label"), "Contract Extension:");
    EXPECT_EQ(test::textAt(extension, "Length"), "4 Years");
    EXPECT_EQ(test::textAt(extension, "Name"), oldName);
    pf::Node& post = *rows("Offers").childAt(1);
    EXPECT_EQ(test::textAt(post, "Label"), "Contract Length:");
    const std::string newName = gm().teamManager->getTeamByID(newTeam)->getFullName();
    EXPECT_EQ(test::textAt(post, "Name"), newName);

    // Cancel changes nothing.
    ASSERT_TRUE(test::clickAt(post, "AcceptButton"));
    EXPECT_EQ(test::textAt(prompt("Offer"), "Content/Message"),
              "Are you sure you want to accept a head coaching offer from " + newName + " for " + formatInt(length) +
                  " years?");
    ASSERT_TRUE(clickPrompt("Offer", "CancelButton"));
    EXPECT_EQ(gm().gameInfo->teamID, oldTeam);
    EXPECT_EQ(offseason().jobOffers.size(), 3u);

    gm().gameInfo->updateTouched(false);
    ASSERT_TRUE(test::clickAt(post, "AcceptButton"));
    ASSERT_TRUE(clickPrompt("Offer", "AcceptButton"));
    EXPECT_TRUE(promptShown("Success"));
    EXPECT_EQ(gm().gameInfo->teamID, newTeam);
    EXPECT_EQ(coach.teamID, newTeam);
    EXPECT_TRUE(offseason().jobOffers.empty());
    EXPECT_EQ(rows("Offers").childCount(), 0);
    EXPECT_TRUE(test::shown(*screen, "NotFound"));
    EXPECT_FALSE(touched());
    EXPECT_EQ(checkTask(gm(), CalendarTask::StartOffseason), "");

    // A second accept of the same offer does nothing.
    component->acceptOffer();
    EXPECT_EQ(gm().gameInfo->teamID, newTeam);

    // Week -5 lists the move.
    ASSERT_TRUE(runHeadlessJob(gm(), game.driver, [this] { return runTask(gm(), CalendarTask::StartOffseason); }));
    ASSERT_EQ(gm().gameInfo->week, -5);
    ASSERT_TRUE(test::openScreen(game, "CoachingChangesScreen"));
    pf::Node* changes = test::screenNode(game, "CoachingChangesScreen");
    ASSERT_NE(changes, nullptr);
    pf::Node& list = *changes->find("Changes/Scroll View/Viewport/Content");
    bool listed = false;
    for (int i = 0; i < list.childCount(); ++i)
        listed |= test::textAt(*list.childAt(i), "Name") == coach.getName() &&
                  test::textAt(*list.childAt(i), "Description") == "Hired by " + newName + " from " + oldName;
    EXPECT_TRUE(listed);
}

} // namespace
} // namespace gd

// The recruit prompt on the seeded dynasty, worked as a player does: pitches, the offer and
// its withdrawal, a campus visit, the "Top" tab, and what it shows once recruiting is over.

#include "core/Grade.h"
#include "core/Numbers.h"
#include "league/Player.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "prompts/PromptsTwoFixture.h"
#include "prompts/RecruitPrompt.h"
#include "recruiting/RecruitingManager.h"

#include <algorithm>

namespace gd::test {
namespace {

// Opens the recruit card on a recruit the user can still pitch and works its controls through the
// driver, so that a test can compare the prompt's nodes with the recruiting records behind them.
class RecruitOnDynasty : public PromptsOnDynasty {
protected:
    RecruitingManager& recruiting() { return *gm().recruitingManager; }
    TeamRecruiting& board() { return *recruiting().getRecruiting(userTeam().uid); }

    // The first prospect of a scouted state with room for the user in his top ten.
    Recruit* prospect()
    {
        // An uncommitted recruit with fewer than ten entries in `top10` has a free place, so a
        // pitch can bring the user's team in without another team having to drop out.
        for (Recruit* r : recruiting().getScoutedRecruits(userTeam().uid))
            if (r->committed.empty() && r->top10.size() < 10)
                return r;
        ADD_FAILURE() << "no prospect of a scouted state with room in his top ten";
        return nullptr;
    }
    // Opens the panel with an empty argument and then fills the card by hand, since the recruit is
    // the test's own choice. Filling it must not call the recruit callback: the pitch test expects
    // a count of exactly 1 after open() and one pitch.
    RecruitPrompt& open(const Recruit& r)
    {
        showcase->openPrompt("Recruit", "");
        RecruitPrompt& card = *RecruitPrompt::of(*showcase);
        card.setRecruitCallback([this](const std::string&) { ++callbacks; });
        card.updateUI(gm().playerManager->getPlayer(r.playerID));
        // updateUI() can close the panel again, as it does for a player without a recruit record,
        // so the open state is checked after it.
        EXPECT_TRUE(panel("Recruit").activeSelf());
        return card;
    }
    pf::Toggle& topicToggle(int i)
    {
        // The child index serves as the topic number, so these tests rely on the rows standing in
        // topic order.
        pf::Node& rows = *panel("Recruit").find("Content/Tabs/Recruit/Topic/Scroll View/Viewport/Content");
        return *rows.childAt(i)->findComponent<pf::Toggle>("Toggle");
    }
    std::string topicTogglePath(int i)
    {
        // The driver works on paths, not on components, so the row's own name is looked up from
        // its index.
        pf::Node& rows = *panel("Recruit").find("Content/Tabs/Recruit/Topic/Scroll View/Viewport/Content");
        return at("Recruit", "Content/Tabs/Recruit/Topic/Scroll View/Viewport/Content/") + rows.childAt(i)->name() +
               "/Toggle";
    }
    // Pitches `topic` for `steps` slider steps through the prompt's controls.
    void pitchTopic(int topic, int steps)
    {
        // A failed ASSERT_ in this helper returns from the helper only; the test that called it
        // carries on.
        ASSERT_TRUE(click("Recruit", "Content/Bar/Recruit"));
        // A topic that is already selected is left as it is, so the helper works whatever the card
        // has selected beforehand.
        if (!topicToggle(topic).isOn()) {
            ASSERT_TRUE(driver().toggle(topicTogglePath(topic)));
        }
        // `steps` counts slider steps, not minutes. A step is worth ten minutes: the pitch of 3
        // steps below takes 30 from the board.
        ASSERT_TRUE(driver().dragSlider(at("Recruit", "Content/Tabs/Recruit/Topic/Time/Slider"), steps));
        ASSERT_TRUE(click("Recruit", "Content/Tabs/Recruit/Topic/PitchButton"));
    }
    // Counts the rows on Top whose node at `path` is itself active, each adding 0 or 1. Every row
    // must have a node at that path, shown or hidden.
    int topRowsWith(const std::string& path)
    {
        pf::Node& rows = *panel("Recruit").find("Content/Tabs/Top/Scroll View/Viewport/Content");
        int count = 0;
        for (int i = 0; i < rows.childCount(); ++i)
            count += rows.childAt(i)->find(path)->activeSelf();
        return count;
    }

    // Counts calls of the card's recruit callback. open() does not reset it, so a test that wants
    // the calls of one action alone sets it to 0 first.
    int callbacks = 0;
};

TEST_F(RecruitOnDynasty, APitchSpendsItsMinutesAndAddsThePointsItShows)
{
    Recruit* r = prospect();
    ASSERT_NE(r, nullptr);
    RecruitPrompt& card = open(*r);
    EXPECT_EQ(text("Recruit", "Content/Tabs/Recruit/Topic/Result"), "60 minutes left this week");
    const int minutes = board().timeRemaining;
    // Minutes and points are read before the pitch, because the checks below are on the change and
    // not on totals that depend on the seed.
    const int points = r->pointsOf(userTeam().uid);

    pitchTopic(2, 3);
    EXPECT_EQ(board().timeRemaining, minutes - 30);
    // The gain is measured on the recruit's record, and the message must then show that same
    // number. This catches a card that shows one amount and adds another.
    const int gained = r->pointsOf(userTeam().uid) - points;
    EXPECT_EQ(text("Recruit", "Content/Tabs/Recruit/Topic/Result"),
              "+" + std::to_string(gained) + " points! 30 minutes left this week");
    // A pitched topic cannot be chosen again, and the card goes back to topic -1 with all seven
    // toggles off.
    EXPECT_FALSE(topicToggle(2).interactable());
    EXPECT_EQ(card.topic, -1);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(topicToggle(i).isOn()) << i;
    // The 30 minutes left pay for three steps of ten, so the slider must not reach further than
    // that.
    EXPECT_LE(panel("Recruit").findComponent<pf::Slider>("Content/Tabs/Recruit/Topic/Time/Slider")->maxValue(), 3);
    EXPECT_EQ(callbacks, 1);
}

// Toggles the same row twice. The first click selects topic 4; the second would switch an ordinary
// toggle off, but both the card's `topic` and the toggle must stay as they were.
TEST_F(RecruitOnDynasty, TheSelectedTopicStaysOnWhenItsToggleIsClickedOff)
{
    Recruit* r = prospect();
    ASSERT_NE(r, nullptr);
    RecruitPrompt& card = open(*r);
    ASSERT_TRUE(click("Recruit", "Content/Bar/Recruit"));
    ASSERT_TRUE(driver().toggle(topicTogglePath(4)));
    EXPECT_EQ(card.topic, 4);
    EXPECT_FALSE(topicToggle(0).isOn());
    ASSERT_TRUE(driver().toggle(topicTogglePath(4)));
    EXPECT_EQ(card.topic, 4);
    EXPECT_TRUE(topicToggle(4).isOn()) << "the pitch button never pitches a topic that shows unselected";
}

TEST_F(RecruitOnDynasty, AnOfferAddsTwelveHundredPointsOnBothSidesAndRescindingTakesThemBack)
{
    Recruit* r = prospect();
    ASSERT_NE(r, nullptr);
    open(*r);
    // The pitch comes first because the scholarship mark is checked on the user's row on Top, and
    // he has a row there only once he is in the top ten.
    pitchTopic(1, 1);
    ASSERT_NE(r->getInterest(userTeam().uid), -1) << "the pitch puts the user in his top ten";
    // The pitch has already called back, so the count restarts here to cover only the offer and
    // its withdrawal.
    callbacks = 0;
    const int minutes = board().timeRemaining;
    const int points = r->pointsOf(userTeam().uid);

    ASSERT_TRUE(click("Recruit", "Content/Tabs/Recruit/Scholarship/OfferButton"));
    // Unlike a pitch, an offer costs no minutes.
    EXPECT_EQ(board().timeRemaining, minutes);
    EXPECT_EQ(r->pointsOf(userTeam().uid), points + 1200);
    // An offer is stored twice, on the recruit under the team's uid and on the board under the
    // player's id, and one click must write both.
    EXPECT_TRUE(r->scholarships.contains(userTeam().uid));
    EXPECT_TRUE(board().scholarships.contains(r->playerID));
    EXPECT_TRUE(shown("Recruit", "Content/Tabs/Recruit/Scholarship/RescindButton"));
    EXPECT_FALSE(shown("Recruit", "Content/Tabs/Recruit/Scholarship/OfferButton"));
    EXPECT_EQ(callbacks, 1);
    pf::Node& rows = *panel("Recruit").find("Content/Tabs/Top/Scroll View/Viewport/Content");
    // getInterest() gives a place counted from 1, or -1 outside the top ten, while the rows count
    // from 0. Place 3 is therefore row 2.
    const int place = r->getInterest(userTeam().uid);
    ASSERT_GE(place, 1);
    EXPECT_TRUE(rows.childAt(place - 1)->find("Scholarship")->activeSelf()) << "the user's mark on Top";

    ASSERT_TRUE(click("Recruit", "Content/Tabs/Recruit/Scholarship/RescindButton"));
    EXPECT_EQ(r->pointsOf(userTeam().uid), points);
    EXPECT_FALSE(r->scholarships.contains(userTeam().uid));
    EXPECT_TRUE(shown("Recruit", "Content/Tabs/Recruit/Scholarship/OfferButton"));
    EXPECT_EQ(callbacks, 2);
}

TEST_F(RecruitOnDynasty, TheTopTabLeadsWithLeadAndGivesEachPlaceItsChance)
{
    Recruit* r = prospect();
    ASSERT_NE(r, nullptr);
    open(*r);
    pitchTopic(0, 1);
    pf::Node& rows = *panel("Recruit").find("Content/Tabs/Top/Scroll View/Viewport/Content");
    // One row for each entry of `top10`, in the same order, which lets the loop use one index for
    // both.
    ASSERT_EQ(rows.childCount(), static_cast<int>(r->top10.size()));
    // Each place takes 80 % of what the places above it leave: 80, then 80 % of 20 = 16, 80 % of 4
    // = 3.2, 80 % of 0.8 = 0.64 and 80 % of 0.16 = 0.128, shown to one decimal.
    const char* chances[] = {"80.0%", "16.0%", "3.2%", "0.6%", "0.1%", "0.0%"};
    const int leader = r->pointsOf(r->top10.front());
    for (int i = 0; i < rows.childCount(); ++i) {
        const pf::Node& row = *rows.childAt(i);
        const std::string uid = r->top10[static_cast<std::size_t>(i)];
        // Rows below the leader show their distance to him, which is zero or negative: 750 points
        // behind a leader on 2000 is formatted from -1250.
        EXPECT_EQ(row.findComponent<pf::Text>("Points")->text(),
                  i == 0 ? std::string("LEAD") : formatGrouped(r->pointsOf(uid) - leader));
        // From the sixth place on the chance rounds to 0.0%, so index 5 serves all later rows.
        EXPECT_EQ(row.findComponent<pf::Text>("Chance")->text(), chances[std::min(i, 5)]);
        EXPECT_EQ(row.findComponent<pf::Image>("MainBlock")->ownColor().toHexRGB(),
                  uid == userTeam().uid ? "#FFF369" : "#FFFFFF");
    }
}

TEST_F(RecruitOnDynasty, ABookedVisitMarksTheGameAndShowsRemoveOnItsRowOnly)
{
    Recruit* r = prospect();
    ASSERT_NE(r, nullptr);
    open(*r);
    pitchTopic(3, 1);
    ASSERT_NE(r->getInterest(userTeam().uid), -1);
    pf::Node& rows = *panel("Recruit").find("Content/Tabs/Recruit/Visit/Scroll View/Viewport/Content");
    ASSERT_GE(rows.childCount(), 2) << "week 0 offers the user's home weeks";
    for (int i = 0; i < rows.childCount(); ++i)
        EXPECT_TRUE(rows.childAt(i)->find("AddButton")->activeSelf()) << i;
    // The second row is booked rather than the first, so a card that simply marks its first row
    // fails. The week's label is kept to recognise the row after the click.
    const std::string week = rows.childAt(1)->findComponent<pf::Text>("Week")->text();
    // Both are cleared right before the click, so that nothing done by the earlier pitch can
    // satisfy the checks below.
    gm().gameInfo->touched = false;
    callbacks = 0;
    ASSERT_TRUE(driver().click(at("Recruit", "Content/Tabs/Recruit/Visit/Scroll View/Viewport/Content/") +
                               rows.childAt(1)->name() + "/AddButton"));
    EXPECT_TRUE(gm().gameInfo->touched);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ("WK " + std::to_string(r->getVisitWeek(userTeam().uid)), week);
    int removes = 0;
    for (int i = 0; i < rows.childCount(); ++i) {
        const pf::Node& row = *rows.childAt(i);
        // A booking removes the add button from all rows, the booked one included, so a second
        // visit to the same team cannot be added. Only the row with the booked week offers the
        // removal.
        EXPECT_FALSE(row.find("AddButton")->activeSelf()) << i;
        const bool booked = row.findComponent<pf::Text>("Week")->text() == week;
        EXPECT_EQ(row.find("RemoveButton")->activeSelf(), booked) << i;
        removes += row.find("RemoveButton")->activeSelf();
    }
    EXPECT_EQ(removes, 1);
    // Redraws the card before Top is read. The count must be exactly 1, so a mark on another
    // team's row fails too.
    RecruitPrompt::of(*showcase)->updateUI();
    EXPECT_EQ(topRowsWith("Visit"), 1) << "the user's row on Top shows the visit";
}

TEST_F(RecruitOnDynasty, AFullyScoutedProspectNeverShowsTheScoutButton)
{
    Recruit* r = prospect();
    ASSERT_NE(r, nullptr);
    RecruitPrompt& card = open(*r);
    EXPECT_TRUE(shown("Recruit", "Content/Tabs/Scout/ScoutButton"));
    // Before any scouting the first skill hides its name as well as its grade.
    EXPECT_EQ(text("Recruit", "Content/Tabs/Scout/Skill0/Skill"), "-");
    EXPECT_EQ(text("Recruit", "Content/Tabs/Scout/Skill0/Grade"), "?");
    // The level rises by one with each click, from 0 to 3. The button has to stay usable until the
    // third click has gone through.
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(click("Recruit", "Content/Tabs/Scout/ScoutButton")) << level;
        EXPECT_EQ(card.scoutLevel(), level);
    }
    const Player& player = *gm().playerManager->getPlayer(r->playerID);
    EXPECT_EQ(text("Recruit", "Content/Tabs/Scout/Skill0/Skill"), PlayerHelper::getSkillCategory(r->skills[0].category));
    EXPECT_EQ(text("Recruit", "Content/Tabs/Scout/Skill0/Grade"),
              Grade::getLetterGrade(player.getSkill(r->skills[0].category)));
    EXPECT_FALSE(shown("Recruit", "Content/Tabs/Scout/ScoutButton"));
    card.updateUI(&player);
    EXPECT_FALSE(shown("Recruit", "Content/Tabs/Scout/ScoutButton")) << "nor after a whole redraw";
}

TEST_F(RecruitOnDynasty, APlayerWithoutARecruitRecordClosesThePrompt)
{
    showcase->openPrompt("Recruit", "");
    RecruitPrompt& card = *RecruitPrompt::of(*showcase);
    // A player on the user's roster exists but has no recruit record, whereas the null further
    // down is no player at all. Both have to end with the panel closed.
    const Player& rostered = *gm().playerManager->getPlayer(userTeam().roster.front());
    card.updateUI(&rostered);
    EXPECT_FALSE(panel("Recruit").activeSelf());
    // The panel is opened again, or the second check would pass merely because the first had
    // already closed it.
    showcase->openPrompt("Recruit", "");
    card.updateUI(nullptr);
    EXPECT_FALSE(panel("Recruit").activeSelf());
}

// The same helpers on the dynasty at week -4. SetUp() calls the virtual dynasty(), so the override
// decides which one is loaded.
class RecruitAfterSigning : public RecruitOnDynasty {
protected:
    SeededDynasty dynasty() const override { return SeededDynasty::at(1, -4); }
};

TEST_F(RecruitAfterSigning, ACommittedProspectShowsOverOnBothTabsAndCannotBeTargeted)
{
    Recruit* committed = nullptr;
    for (const auto& [uid, r] : recruiting().recruits)
        if (!r->committed.empty()) {
            // Which committed recruit comes first does not matter. The pointer is borrowed from
            // `recruits`, which keeps ownership.
            committed = r.get();
            break;
        }
    ASSERT_NE(committed, nullptr);
    // Week -4 as played, and week -3 as the prompt would see a prospect kept after it.
    for (const int week : {-4, -3}) {
        // Only the week number is changed, with nothing played in between; open() then fills the
        // card again under the new week.
        gm().gameInfo->week = week;
        open(*committed);
        for (const char* tab : {"Scout", "Recruit"}) {
            const std::string path = std::string("Content/Tabs/") + tab;
            // In both weeks a committed recruit gets the "Over" node on each tab and not "Signed",
            // so the two must not be swapped or shown together.
            EXPECT_TRUE(shown("Recruit", path + "/Over")) << week << " " << tab;
            EXPECT_FALSE(shown("Recruit", path + "/Signed")) << week << " " << tab;
        }
        EXPECT_FALSE(panel("Recruit").findComponent<pf::Button>("Header/Target/TargetButton")->interactable());
        EXPECT_TRUE(shown("Recruit", "Header/Team"));
    }
}

} // namespace
} // namespace gd::test

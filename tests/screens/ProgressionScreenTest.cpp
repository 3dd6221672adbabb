// The progression screen after the season (week -5) and after training (week -2): the
// engine's order, each gain beside its rating, and the text of a loss.

#include "OffseasonScreens.h"

#include "core/Numbers.h"
#include "platform/Dropdown.h"
#include "screens/ProgressionScreen.h"
#include "season/OffseasonManager.h"

namespace gd {
namespace {

// Compares the rows of the progression screen with the records the offseason manager returns for
// the user's team. The records give both the expected names and their order, so row i is read
// against record i throughout. The position filter is checked the same way, by asking the manager
// for that position. The text test needs no dynasty: it builds one record by hand and formats it.
class ProgressionRows : public test::OffseasonScreenTest<ProgressionScreen> {
protected:
    ProgressionRows() : OffseasonScreenTest("ProgressionScreen") {}
    std::vector<Progression> records(const std::string& position = "All")
    {
        return gm().offseasonManager->getProgression(userTeam().uid, position);
    }
    std::vector<std::string> recordNames(const std::vector<Progression>& list)
    {
        std::vector<std::string> uids;
        for (const auto& r : list)
            uids.push_back(r.player);
        return names(uids);
    }
};

TEST_F(ProgressionRows, ListsTheGainsBesideTheRatingsAfterTheSeasonAndAfterTraining)
{
    for (int week : {-5, -2}) {
        openAt(week);
        const auto list = records();
        ASSERT_FALSE(list.empty()) << week;
        EXPECT_EQ(rowTexts("Name"), recordNames(list)) << week;
        EXPECT_FALSE(test::shown(*screen, "NotFound"));

        // A quarterback's row: the gains beside THP, THA and SPD are his record's.
        bool quarterback = false;
        // Stops at the first quarterback in the list; a week without one fails at the check after
        // the loop instead of passing unnoticed.
        for (std::size_t i = 0; i < list.size() && !quarterback; ++i) {
            const Player& player = *gm().playerManager->getPlayer(list[i].player);
            if (player.position != Player::Position::QB)
                continue;
            quarterback = true;
            pf::Node& row = *rows().childAt(static_cast<int>(i));
            EXPECT_EQ(test::textAt(row, "OverallChange"),
                      "(+" + formatInt(PlayerHelper::getStatChange("OVR", list[i])) + ")");
            // Each label is paired with the category number its gain is stored under; the place in
            // the list is the slot on the row.
            const std::vector<std::pair<const char*, int>> shownRatings = {{"THP", 0}, {"THA", 1}, {"SPD", 2}};
            for (std::size_t slot = 0; slot < shownRatings.size(); ++slot) {
                const std::string at = "Stats/Stat" + formatInt(static_cast<int>(slot));
                EXPECT_EQ(test::textAt(row, at + "/Label"), shownRatings[slot].first);
                int change = 0;
                // The first entry of the category counts. A record without one leaves the change
                // at 0, which the row writes as "(+0)".
                for (const StatProgression& s : list[i].stats)
                    if (s.category == shownRatings[slot].second) {
                        change = s.change;
                        break;
                    }
                EXPECT_EQ(test::textAt(row, at + "/Change"), "(+" + formatInt(change) + ")");
            }
            // A quarterback fills slots 0 to 2, so the fourth has to be hidden.
            EXPECT_FALSE(test::shown(row, "Stats/Stat3"));
        }
        EXPECT_TRUE(quarterback) << week;
    }

    // The position filter: kickers only.
    ASSERT_TRUE(game.driver.choose(pathOf("Filter/PositionDropdown"), 11));
    // The loop left the screen open at week -2, so both sides of this comparison are the records
    // after training.
    EXPECT_EQ(rowTexts("Name"), recordNames(records("K")));
}

TEST(ProgressionText, EveryGainIsWrittenAfterAPlus)
{
    Progression record;
    // Each entry is a category and its change. The plus is put in front whatever the sign, so -1
    // comes out as "(+-1)".
    record.stats = {StatProgression(0, 3), StatProgression(2, -1), StatProgression(16, 0)};
    EXPECT_EQ(ProgressionScreen::changeText(record, "THP"), "(+3)");
    EXPECT_EQ(ProgressionScreen::changeText(record, "SPD"), "(+-1)");
    EXPECT_EQ(ProgressionScreen::changeText(record, "OVR"), "(+0)");
    EXPECT_EQ(ProgressionScreen::changeText(record, "KP"), "(+0)"); // no entry
}

} // namespace
} // namespace gd

// The dynasty record (save name, the user's coach and team by uid, calendar,
// displaced games, help screens) and the autosave setting.

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "platform/Preferences.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gd {
namespace {

using test::TestGame;

// Matchup is a league record these checks never look into: they need only distinct
// games, so each displaced game here is the address of its own slot, never read.
class DisplacedGames {
public:
    std::shared_ptr<Matchup> game(std::size_t i)
    {
        // The aliasing constructor shares ownership of the whole array but stores the address of
        // slot i. Two games are therefore equal exactly when their indices are equal, and at()
        // throws for an index above 3.
        return std::shared_ptr<Matchup>(slots_, reinterpret_cast<Matchup*>(&slots_->at(i)));
    }

private:
    // Held by shared_ptr because the fixture destroys games before game: a displaced game still
    // listed in GameInfo then keeps the array alive.
    std::shared_ptr<std::array<char, 4>> slots_ = std::make_shared<std::array<char, 4>>();
};

class GameInfoTest : public testing::Test {
protected:
    GameInfo& info() { return *game.gm().gameInfo; }

    TestGame game;
    DisplacedGames games;
};

TEST_F(GameInfoTest, StartsAsANewDefaultSave)
{
    EXPECT_EQ(info().coachID, "");
    EXPECT_EQ(info().teamID, "");
    EXPECT_EQ(info().saveName, "DefaultSave");
    EXPECT_EQ(info().season, 0);
    EXPECT_EQ(info().week, 0);
    EXPECT_EQ(info().version, 0);
    EXPECT_FALSE(info().touched);
    EXPECT_TRUE(info().helpScreens.empty());
    EXPECT_TRUE(info().injuries.empty());
    EXPECT_TRUE(info().originalMatchups.empty());
}

TEST_F(GameInfoTest, ClearInfoKeepsTheWeeksInjuries)
{
    // Each field compared after clearInfo() is first moved off its default, so a reset that forgot
    // one would be noticed. touched is set here through setSaveName().
    GameInfo& g = info();
    g.coachID = "C7XK2P";
    g.setTeam("T4ALAB");
    g.setSaveName("Crimson Dynasty");
    g.updateWeek(9, 2021);
    g.version = 3;
    g.updateHelpScreen("Cut");
    g.injuries = {"P1QB01", "P2WR07"};
    g.addMatchup(games.game(0));

    g.clearInfo();

    EXPECT_EQ(g.coachID, "");
    EXPECT_EQ(g.teamID, "");
    EXPECT_EQ(g.saveName, "DefaultSave");
    EXPECT_EQ(g.season, 0);
    EXPECT_EQ(g.week, 0);
    EXPECT_EQ(g.version, 0);
    EXPECT_FALSE(g.touched);
    EXPECT_TRUE(g.helpScreens.empty());
    EXPECT_TRUE(g.originalMatchups.empty());
    // Injuries are the one exception to the reset: both uids survive, in their order.
    EXPECT_EQ(g.injuries, (std::vector<std::string>{"P1QB01", "P2WR07"}));
}

TEST_F(GameInfoTest, SettersOfTheCalendarAndTheSave)
{
    GameInfo& g = info();
    // Without a season argument the season stays as it was, here 0.
    g.updateWeek(4);
    EXPECT_EQ(g.week, 4);
    EXPECT_EQ(g.season, 0);
    // A negative week is stored as given, with no clamping to 0.
    g.updateWeek(-5, 2020);
    EXPECT_EQ(g.week, -5);
    EXPECT_EQ(g.season, 2020);
    // Moving the calendar does not mark the save as touched, while renaming it below does.
    EXPECT_FALSE(g.touched);
    g.setSaveName("Sooner Magic");
    EXPECT_EQ(g.saveName, "Sooner Magic");
    EXPECT_TRUE(g.touched);
    g.updateTouched(false);
    EXPECT_FALSE(g.touched);
    g.setTeam("T9OKLA"); // the coach took the job at another school
    EXPECT_EQ(g.teamID, "T9OKLA");
}

TEST_F(GameInfoTest, RemoveMatchupTakesOutOnlyThatGame)
{
    // Two displaced games between the same two teams, and one that never was displaced.
    std::shared_ptr<Matchup> first = games.game(0);
    std::shared_ptr<Matchup> rematch = games.game(1);
    std::shared_ptr<Matchup> elsewhere = games.game(2);
    GameInfo& g = info();
    g.addMatchup(first);
    g.addMatchup(rematch);
    g.addMatchup(nullptr); // ignored

    // Removal goes by the identity of the game. A game that is not listed, or a null pointer,
    // leaves both the entries and their order alone.
    g.removeMatchup(elsewhere);
    g.removeMatchup(nullptr);
    EXPECT_EQ(g.originalMatchups, (std::vector<std::shared_ptr<Matchup>>{first, rematch}));

    g.removeMatchup(rematch);
    EXPECT_EQ(g.originalMatchups, (std::vector<std::shared_ptr<Matchup>>{first}));
    // Removing the same game twice must not take the remaining one in its place.
    g.removeMatchup(rematch);
    EXPECT_EQ(g.originalMatchups.size(), 1u);

    // Put back so that the clear has more than one game to drop.
    g.addMatchup(rematch);
    g.clearOriginalMatchups();
    EXPECT_TRUE(g.originalMatchups.empty());
}

TEST_F(GameInfoTest, EachHelpScreenShowsOnce)
{
    for (const char* screen : {"MainScreen", "Custom", "Cut", "Leaving", "Change", "Recruit", "DepthChart2",
                               "Gameplan", "Injury", "Roster2"}) {
        // The check also records: the first call answers false and stores 1 under the screen's
        // name in the preferences, so the second call answers true. Asking is therefore not free
        // of side effects.
        EXPECT_FALSE(info().checkHelpScreen(screen)) << screen;
        EXPECT_TRUE(info().checkHelpScreen(screen)) << screen;
        EXPECT_EQ(pf::Preferences::open().getInt(screen), 1) << screen;
    }
}

TEST_F(GameInfoTest, HelpSeenIsRememberedAcrossGames)
{
    EXPECT_FALSE(info().checkHelpScreen("Recruit"));
    TestGame later; // the next run reads the same preferences
    // The new game has a GameInfo of its own with an empty help list, so this answer has to come
    // from the preferences written by the first game.
    EXPECT_TRUE(later.gm().gameInfo->checkHelpScreen("Recruit"));
}

TEST_F(GameInfoTest, AHelpScreenListedInTheSaveCountsAsSeen)
{
    info().updateHelpScreen("Gameplan");
    // True on the very first check, because the list in the save counts as well as the
    // preferences. Afterwards the preference holds 1 too, so the two records agree.
    EXPECT_TRUE(info().checkHelpScreen("Gameplan"));
    EXPECT_EQ(pf::Preferences::open().getInt("Gameplan"), 1);
}

class AutosaveSetting : public testing::Test {
protected:
    SettingsManager& settings() { return *game.gm().settingsManager; }

    TestGame game;
};

TEST_F(AutosaveSetting, OffAtStartAndAfterClear)
{
    EXPECT_FALSE(settings().autosave);
    settings().autosave = true;
    settings().clear();
    EXPECT_FALSE(settings().autosave);
}

TEST_F(AutosaveSetting, TheSwitchMarksTheGameTouched)
{
    // Goes through the setter, which also marks the dynasty record in GameInfo; the other tests
    // here assign the field directly.
    settings().setAutosave(true);
    EXPECT_TRUE(settings().autosave);
    EXPECT_TRUE(game.gm().gameInfo->touched);
}

TEST_F(AutosaveSetting, OutputAndLoadOfTheSettingsLine)
{
    struct Case {
        const char* line;
        bool before;
        bool loads;
        bool after;
    };
    // Any nonzero integer means on, even -1, and spaces around it are accepted. Text that is not
    // one whole integer fails, as does 99999999999, which is too large for 32 bits. A failed load
    // keeps the earlier value, checked from both true and false so that neither setting nor
    // clearing the flag on failure would pass.
    const Case cases[] = {
        {"1", false, true, true},   {"0", true, true, false},   {"7", false, true, true},
        {"-1", false, true, true},  {" 1 ", false, true, true}, {"", true, false, true},
        {"yes", true, false, true}, {"1,0", false, false, false}, {"1.5", true, false, true},
        {"99999999999", false, false, false},
    };
    for (const Case& c : cases) {
        settings().autosave = c.before;
        EXPECT_EQ(settings().load(c.line), c.loads) << '"' << c.line << '"';
        EXPECT_EQ(settings().autosave, c.after) << '"' << c.line << '"';
    }
    for (bool on : {true, false}) {
        settings().autosave = on;
        const std::string line = settings().output();
        EXPECT_EQ(line, on ? "1" : "0");
        // Flipped before loading, so the round trip passes only if load() really restores the
        // value from the line.
        settings().autosave = !on;
        ASSERT_TRUE(settings().load(line));
        EXPECT_EQ(settings().autosave, on);
    }
}

} // namespace
} // namespace gd

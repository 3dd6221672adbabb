#pragma once
// Seeded default-league dynasties for the UI tests: the real league, a generated coach at
// a team, the calendar played by the game's own tasks to a week, exactly as
// `gridiron --dynasty-seed S --team ABBR --week W` opens it (both call
// gd::playSeededDynasty, season/SeededDynasty.h).
//
// Playing a dynasty takes from a quarter of a second (week 3) to over a second (the
// offseason) in a release build, and several times that under the sanitizers; loading
// its save takes a tenth to a fifth of a second. So each dynasty is played once per test
// program, saved, and every test that asks for it loads that save:
//
//   TEST(TeamPickerOnDynasty, ListsTheLeagueConferences)
//   {
//       test::TestGame game;
//       ASSERT_TRUE(test::loadSeededDynasty(game, SeededDynasty::at(1, 3)));
//       ... game.gm() holds the dynasty; load a screen with game.visit("Name") ...
//   }
//
// "Once per build": CTest runs the tests in many processes (a suite, or part of one, each),
// so the save is kept in the build tree (build/<preset>/test-dynasties/shared-<stamp>/),
// made by the first process that needs it (or by the CTest fixture that plays the common
// ones before the tests start: tests/CMakeLists.txt) while the others wait for it, and
// found again by every later process of every test program linked with the same builds
// of the libraries that play it (season and below). A program linked before one of those
// was rebuilt keeps a folder of its own ("<program>-<stamp>"); the folders of older builds
// are removed. Each test loads its own copy, made in its own data directory, so what a
// test changes never reaches another test.
//
// A suite whose tests only read the dynasty may share one loaded game (SharedDynasty
// below): run on its own, the program then loads once per suite.

#include "season/SeededDynasty.h"
#include "support/TestGame.h"

#include <filesystem>
#include <memory>

namespace gd::test {

// The save folder ("SAVE_" + dynasty.saveName) of the dynasty, played and saved by the
// first call of this build of the program; empty, with a failure added to the current
// test, when it could not be played or kept.
std::filesystem::path seededDynastySave(const SeededDynasty& dynasty);

// Copies the dynasty's save into the data directory of `game` and loads it there as the
// load screen does (states, cities and names from the shipped data, the league from the
// save), in a worker job. False, with a failure added, when the save is missing or does
// not load. Rand is then seeded with the tests' seed again (support/TestSeed.h), so a test
// draws the same numbers whether or not its process was the one that played the dynasty.
bool loadSeededDynasty(TestGame& game, const SeededDynasty& dynasty = {});

// One loaded dynasty shared by the tests of a suite that only read it:
//
//   class StandingsOnDynasty : public testing::Test {
//   protected:
//       static void SetUpTestSuite() { shared.load(SeededDynasty::at(1, 9)); }
//       static void TearDownTestSuite() { shared.reset(); }
//       static inline test::SharedDynasty shared;
//   };
//   TEST_F(StandingsOnDynasty, ...) { GameManager& gm = shared.game().gm(); ... }
//
// Tests that change the dynasty (clicks that edit, recruit or advance the calendar) load
// their own with loadSeededDynasty instead, so that no test depends on another's order.
class SharedDynasty {
public:
    // Makes a TestGame and loads the dynasty into it; false (failure added) when it fails.
    bool load(const SeededDynasty& dynasty, TestGame::Scenes scenes = TestGame::Scenes::Shipped);
    // The game holding the dynasty; only after a successful load.
    TestGame& game() { return *game_; }
    // True after a successful load.
    bool loaded() const { return loaded_; }
    // Drops the game.
    void reset();

private:
    std::unique_ptr<TestGame> game_;
    bool loaded_ = false;
};

} // namespace gd::test

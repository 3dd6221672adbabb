#pragma once
// The launch of the game as a player meets it, shared by the window and the tests that
// play from the first screen: the first scene (the registry and the overlay) started, then
// the start-up screen added to it, which loads the default league and opens the main menu.
// The tools and the other tests start the first scene alone, with no load behind it.

namespace pf {
class World;
}

namespace gd {

// Loads and starts the first scene when it is not the current one (two frames), then
// builds the start-up screen (layouts/InitialScreen.layout) into it; it starts in the next
// frame. False, logged, when the registry does not start or the layout does not build.
bool launchGame(pf::World& world);

} // namespace gd

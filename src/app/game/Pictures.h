#pragma once
// `gridiron --pictures DIR`: one window that writes a PNG of every picture of
// PictureList.h into DIR, with the list DIR/pictures.txt, one line a picture:
//
//   NAME SCENE WEEK THEME FILE      (WEEK "-" for the default league, no dynasty)
//
// How: the game is launched as a player starts it; every seeded dynasty the list needs is
// played once (season/SeededDynasty.h) and kept as a save "SAVE_Pictures-..." in the data
// folder, where a later run finds it again (delete the folder after the rules change).
// Each picture then loads its dynasty's save as the load screen does, opens its scene
// through the navigator, closes the first visit's help, runs its clicks and choices
// through the window's events, lets slides and fades settle and writes the frame. The
// window runs on a clock of its own, 1/60 s a frame, unpaced, so the pictures do not wait
// for the wall clock and come out the same on a slow machine.
//
// Fails (exit 1), naming it, when a picture is missing or empty (nothing drawn, one flat
// colour), a click's listener does not run exactly once, a probe sees another colour, a
// help that should be shown is not, or the result queue lacks one of its prompts.

namespace pf {
class World;
}

namespace gd::game {

struct GameOptions;

// Makes the pictures of `options.pictures`, in the themes of `options.theme` ("Light",
// "Dark", "both" or "" for both), on a world whose components are registered and whose
// data directory is set. Returns the exit code.
int makePictures(pf::World& world, const GameOptions& options);

} // namespace gd::game

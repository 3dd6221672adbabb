#pragma once
// The pictures `gridiron --pictures DIR` writes: every scene a player meets (each at a
// week of the seeded dynasty where it has data), the hub's tabs and the prompts of its
// result queue, the showcases of the shared widgets and cards, and a few scripted looks
// (a sorted column, a warning opened from a row, a dropdown choice), each in the
// "Light" and the "Dark" theme. Each entry also names the window checks made on it: a
// click whose listener must run exactly once, a dropdown choice, a pixel probe.
//
// The list is plain data, so a test can check that it reaches every scene of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gd::game {

// One scripted step of a picture, run in order after the scene has settled.
struct PictureStep {
    enum class Kind {
        Click,  // `path`: a button clicked through the window's events; its listener must run once
        Choose, // `path`: a dropdown, entry `index` chosen as the window's list does
        Probe,  // `path` (NODE[@FX,FY]): after the picture, the pixel there has the node's colour;
                // a "#0" in the path stands for the first child of the node before it
        Prompt, // `path`: the PromptShowcase opens that card or prompt on the dynasty's sample
    };
    Kind kind = Kind::Click;
    std::string path;
    int index = 0;
};

// What a picture shows, and on which data.
struct PictureShot {
    enum class Kind {
        Scene,   // `scene` opened through the navigator, the steps run, one picture
        Launch,  // the game as it starts: the start-up screen, then the main menu it opens
        Results, // the hub takes the calendar step of `week`: one picture per queued result prompt
    };
    Kind kind = Kind::Scene;
    std::string name;  // the picture's file name without ".png" (the theme is added)
    std::string scene; // the navigator's scene name
    // The seeded dynasty's week (season/SeededDynasty.h), or none for the default league
    // as the launch leaves it (menus, showcases without data).
    std::optional<int> week;
    std::uint64_t seed = 1;
    std::string team;       // "" the first league team
    bool userRecruits = false;
    bool keepHelp = false;  // the picture shows the first visit's help instead of closing it
    bool fireUser = false;  // Results: the user's job security is gone before the step
    std::vector<PictureStep> steps;
};

// Every picture, in the order they are made.
const std::vector<PictureShot>& pictureList();

// The queued result prompts the Results pictures must show between them, by the name a
// picture gives each ("Win", "GameInfo", "Injury", "Fired", "Commits").
const std::vector<std::string>& resultPromptNames();

} // namespace gd::game

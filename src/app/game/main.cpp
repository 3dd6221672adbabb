// gridiron: Gridiron Dynasty in a desktop window. Without --scene it launches
// the game: the start-up screen loads the default league, then the main menu
// opens. --scene opens any scene instead (WidgetGallery: every control of the
// UI platform), also on a seeded dynasty (--dynasty-seed). Exit codes: 0 done,
// 1 a failure (window, scene, dynasty, screenshot, probe, click or choice), 2 the
// command line was wrong.

#include "app/game/GameOptions.h"
#include "app/game/Pictures.h"
#include "app/game/WindowChecks.h"
#include "app/game/WindowClose.h"
#include "app/game/desktop/DesktopRenderer.h"

#include "core/GameManager.h"
#include "core/ScreenManager.h"
#include "hub/Launch.h"
#include "platform/Button.h"
#include "platform/DataDirectory.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/World.h"
#include "platform/WidgetGallery.h"
#include "prompts/PromptShowcase.h"
#include "screens/Components.h"
#include "season/SeededDynasty.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using gd::game::GameOptions;
using gd::game::centreOf;
using gd::game::probe;

// The first scene started, the seeded dynasty made on its registry, then `scene` asked of
// the navigator, as a screen of the game would open it. The dynasty's jobs run at once on
// this thread: no frame runs meanwhile, so nothing else reads the league.
bool openOnSeededDynasty(pf::World& world, const GameOptions& options, const std::string& scene)
{
    if (!world.loadScene("Initial")) {
        std::fprintf(stderr, "gridiron: the first scene does not load (see the log above)\n");
        return false;
    }
    world.tick(); // attaches the scene
    world.tick(); // starts it: the registry finds its managers
    pf::Node* registry = world.find("GameManager");
    gd::GameManager* gm = registry ? registry->getComponent<gd::GameManager>() : nullptr;
    if (!gm || !gm->ready()) {
        std::fprintf(stderr, "gridiron: the registry did not start (see the log above)\n");
        return false;
    }
    gd::SeededDynasty dynasty;
    dynasty.seed = *options.dynastySeed;
    dynasty.team = options.team;
    dynasty.week = options.week;
    dynasty.userRecruits = options.userRecruits;
    if (!gd::playSeededDynasty(*gm, dynasty, [](std::function<bool()> body) { return body(); })) {
        std::fprintf(stderr, "gridiron: the seeded dynasty could not be made (see the log above)\n");
        return false;
    }
    if (!gm->screenManager->loadScene(scene)) {
        std::fprintf(stderr, "gridiron: cannot load the scene '%s' (see the log above)\n", scene.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> words(argv + 1, argv + argc);
    GameOptions options;
    std::string error;
    if (!gd::game::parseGameOptions(words, options, error)) {
        std::fprintf(stderr, "gridiron: %s\n\n", error.c_str());
        gd::game::printGameHelp(stderr);
        return 2;
    }
    if (options.help) {
        gd::game::printGameHelp(stdout);
        return 0;
    }
    if (options.version) {
        std::puts("gridiron " GRIDIRON_VERSION);
        return 0;
    }
    // The pictures keep their dynasties in a data folder of their own unless told otherwise.
    if (!options.pictures.empty() && options.dataDir.empty())
        options.dataDir = options.pictures / "data";
    if (!options.dataDir.empty())
        pf::overrideDataDirectory(options.dataDir);

    // Before the league loads: without a display there is nothing to show it in.
    if (gd::game::noDisplayIn([](const char* name) { return std::getenv(name); }) ||
        !pf::DesktopRenderer::displayAvailable()) {
        std::fprintf(stderr, "%s\n", gd::game::noDisplayMessage().c_str());
        return 1;
    }

    pf::World world;
    pf::registerWidgetGallery(world.registry());
    gd::registerGameComponents(world.registry());
    if (!options.pictures.empty())
        return gd::game::makePictures(world, options);
    if (!options.theme.empty() && !world.themes().activate(pf::Themes::defaultTheme, options.theme)) {
        std::fprintf(stderr, "gridiron: no theme variant '%s'\n", options.theme.c_str());
        return 1;
    }
    if (options.dynastySeed) {
        // A seeded dynasty without a scene opens on its hub.
        if (!openOnSeededDynasty(world, options, options.scene.empty() ? "MainGameScreen" : options.scene))
            return 1;
    } else if (options.scene.empty()) {
        if (!gd::launchGame(world)) {
            std::fprintf(stderr, "gridiron: the game does not start (see the log above)\n");
            return 1;
        }
    } else if (!world.loadScene(options.scene)) {
        std::fprintf(stderr, "gridiron: cannot load the scene '%s' (see the log above)\n", options.scene.c_str());
        return 1;
    }
    pf::DesktopRenderer window;
    if (!window.open("Gridiron Dynasty", options.width, options.height, world.assets().directory())) {
        std::fprintf(stderr, "gridiron: cannot open a window (is there a display?)\n");
        return 1;
    }
    world.links().setLaunching(true);
    gd::game::WindowClose closing;
    window.closeRequested = [&closing, &world] { return closing.request(world); };

    // Scripted clicks and choices, in order, each kFramesPerInput frames after the one
    // before: a click goes down in one frame and up in the next through SDL's event queue;
    // a choice picks the entry as the window's open list does (Dropdown::choose).
    constexpr int kFirstInputFrame = 4; // by then the scene and its first prompt are built and laid out
    constexpr int kFramesPerInput = 5;
    const int inputCount = static_cast<int>(options.inputs.size());
    std::vector<int> clicks(options.inputs.size(), 0);
    std::vector<std::string> chosen(options.inputs.size());
    if (inputCount > 0 && options.frames < kFirstInputFrame + kFramesPerInput * inputCount + 1)
        options.frames = kFirstInputFrame + kFramesPerInput * inputCount + 1;

    // A card of the showcase, opened once the scene is built (it sets itself up if it has
    // not started): it then has two frames to lay out and place its tab marker.
    constexpr int kPromptFrame = 1;
    if (!options.prompt.empty() && options.frames >= 0 && options.frames < kPromptFrame + 2)
        options.frames = kPromptFrame + 2;

    int frame = 0;
    bool ok = true;
    while (options.frames < 0 || frame < options.frames) {
        if (!options.prompt.empty() && frame == kPromptFrame) {
            pf::Node* canvas = world.find("Canvas");
            auto* showcase = canvas ? canvas->getComponent<gd::PromptShowcase>() : nullptr;
            if (!showcase) {
                std::fprintf(stderr, "gridiron: --prompt needs the scene PromptShowcase\n");
                return 1;
            }
            if (!showcase->openSample(options.prompt)) {
                std::fprintf(stderr, "gridiron: no prompt '%s' to open on this dynasty (GameInfo, Info, TeamInfo, CoachInfo, Edit, EditCoach, EditTeam, Recruit, Filter or Pipeline)\n",
                             options.prompt.c_str());
                return 1;
            }
        }
        const int step = frame - kFirstInputFrame;
        if (step >= 0 && step / kFramesPerInput < inputCount && step % kFramesPerInput < 2) {
            const auto n = static_cast<std::size_t>(step / kFramesPerInput);
            const gd::game::ScriptedInput& input = options.inputs[n];
            const bool first = step % kFramesPerInput == 0;
            if (input.kind == gd::game::ScriptedInput::Kind::Choose) {
                if (first) {
                    pf::Node* node = world.find(input.path);
                    auto* dropdown = node ? node->getComponent<pf::Dropdown>() : nullptr;
                    if (!dropdown || !dropdown->choose(input.index)) {
                        std::fprintf(stderr, "gridiron: no active dropdown '%s' with an entry %d to choose\n",
                                     input.path.c_str(), input.index);
                        return 1;
                    }
                    chosen[n] = dropdown->shownText();
                }
            } else {
                int x = 0;
                int y = 0;
                if (first) {
                    pf::Node* node = world.find(input.path);
                    pf::Button* button = node ? node->getComponent<pf::Button>() : nullptr;
                    if (!button) {
                        std::fprintf(stderr, "gridiron: no active button '%s' to click\n", input.path.c_str());
                        return 1;
                    }
                    button->addListener([&clicks, n] { ++clicks[n]; });
                }
                if (!centreOf(world, window, input.path, x, y))
                    return 1;
                window.pushPointer(static_cast<float>(x) / window.pixelScale(),
                                   static_cast<float>(y) / window.pixelScale(), first);
            }
        }
        if (frame + 1 == options.frames)
            window.captureNextFrame();
        if (pf::runFrames(world, window, 1) == 0 || closing.poll(world))
            break;
        ++frame;
    }

    if (!options.screenshot.empty()) {
        if (window.capture().writePng(options.screenshot))
            std::printf("screenshot %s: %dx%d\n", options.screenshot.c_str(), window.capture().width,
                        window.capture().height);
        else
            ok = false;
    }
    if (!options.probe.empty() && !probe(world, window, options.probe))
        ok = false;
    for (std::size_t n = 0; n < options.inputs.size(); ++n) {
        const gd::game::ScriptedInput& input = options.inputs[n];
        if (input.kind == gd::game::ScriptedInput::Kind::Choose) {
            std::printf("choose %s=%d: '%s'\n", input.path.c_str(), input.index, chosen[n].c_str());
            continue;
        }
        std::printf("click %s: listener ran %d time%s\n", input.path.c_str(), clicks[n], clicks[n] == 1 ? "" : "s");
        if (clicks[n] != 1)
            ok = false;
    }
    return ok ? 0 : 1;
}

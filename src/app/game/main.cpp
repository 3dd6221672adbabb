// gridiron: Gridiron Dynasty in a desktop window. Until the game's screens
// exist it opens the widget gallery. Exit codes: 0 done, 1 a failure (window,
// scene, screenshot, probe or click), 2 the command line was wrong.

#include "app/game/GameOptions.h"
#include "app/game/desktop/DesktopRenderer.h"

#include "platform/Button.h"
#include "platform/DataDirectory.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/WidgetGallery.h"
#include "season/Components.h"
#include "widgets/Components.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using gd::game::GameOptions;

constexpr int kTolerance = 2; // per channel: scaling and blending may round

// A node's centre in output pixels, or false when it is not shown.
bool centreOf(pf::World& world, pf::DesktopRenderer& window, const std::string& name, int& x, int& y)
{
    pf::Node* node = world.find(name);
    if (!node) {
        std::fprintf(stderr, "gridiron: no active node '%s' in the scene\n", name.c_str());
        return false;
    }
    const float scale = window.pixelScale();
    x = static_cast<int>(std::floor(node->rect().centreX() * scale));
    y = static_cast<int>(std::floor(node->rect().centreY() * scale));
    return true;
}

// Compares the pixel at the node's centre with the colour of its Image.
bool probe(pf::World& world, pf::DesktopRenderer& window, const std::string& name)
{
    int x = 0;
    int y = 0;
    if (!centreOf(world, window, name, x, y))
        return false;
    const pf::Image* image = world.find(name)->getComponent<pf::Image>();
    if (!image) {
        std::fprintf(stderr, "gridiron: '%s' has no image whose colour could be checked\n", name.c_str());
        return false;
    }
    const std::optional<pf::Color> seen = window.capture().pixel(x, y);
    const pf::Color want = image->color();
    const std::string wantHex = want.toHex().substr(0, 7);
    if (!seen) {
        std::fprintf(stderr, "gridiron: the centre of '%s' (%d, %d) is outside the frame\n", name.c_str(), x, y);
        return false;
    }
    const bool close = std::abs(seen->r - want.r) <= kTolerance && std::abs(seen->g - want.g) <= kTolerance &&
                       std::abs(seen->b - want.b) <= kTolerance;
    std::printf("probe %s at (%d, %d): %s, expected %s: %s\n", name.c_str(), x, y, seen->toHex().substr(0, 7).c_str(),
                wantHex.c_str(), close ? "match" : "MISMATCH");
    return close;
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
    if (!options.dataDir.empty())
        pf::overrideDataDirectory(options.dataDir);

    pf::World world;
    pf::registerWidgetGallery(world.registry());
    gd::registerAllComponents(world.registry());
    gd::registerWidgetComponents(world.registry());
    const std::string scene = options.scene.empty() ? "WidgetGallery" : options.scene;
    if (!world.loadScene(scene)) {
        std::fprintf(stderr, "gridiron: cannot load the scene '%s' (see the log above)\n", scene.c_str());
        return 1;
    }
    pf::DesktopRenderer window;
    if (!window.open("Gridiron Dynasty", options.width, options.height, world.assets().directory())) {
        std::fprintf(stderr, "gridiron: cannot open a window (is there a display?)\n");
        return 1;
    }
    world.links().setLaunching(true);

    // A scripted click: down in one frame, up in the next, through SDL's event queue.
    int clicks = 0;
    constexpr int kClickFrame = 2; // by then the scene is built and laid out
    if (!options.click.empty() && options.frames < kClickFrame + 3)
        options.frames = kClickFrame + 3;

    int frame = 0;
    bool ok = true;
    while (options.frames < 0 || frame < options.frames) {
        if (!options.click.empty() && (frame == kClickFrame || frame == kClickFrame + 1)) {
            int x = 0;
            int y = 0;
            if (frame == kClickFrame) {
                pf::Node* node = world.find(options.click);
                pf::Button* button = node ? node->getComponent<pf::Button>() : nullptr;
                if (!button) {
                    std::fprintf(stderr, "gridiron: no active button '%s' to click\n", options.click.c_str());
                    return 1;
                }
                button->addListener([&clicks] { ++clicks; });
            }
            if (!centreOf(world, window, options.click, x, y))
                return 1;
            window.pushPointer(static_cast<float>(x) / window.pixelScale(), static_cast<float>(y) / window.pixelScale(),
                               frame == kClickFrame);
        }
        if (frame + 1 == options.frames)
            window.captureNextFrame();
        if (pf::runFrames(world, window, 1) == 0)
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
    if (!options.click.empty()) {
        std::printf("click %s: listener ran %d time%s\n", options.click.c_str(), clicks, clicks == 1 ? "" : "s");
        if (clicks != 1)
            ok = false;
    }
    return ok ? 0 : 1;
}

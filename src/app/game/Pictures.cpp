#include "app/game/Pictures.h"

#include "app/game/GameOptions.h"
#include "app/game/PictureList.h"
#include "app/game/WindowChecks.h"
#include "app/game/desktop/DesktopRenderer.h"

#include "core/FileManager.h"
#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/SaveManager.h"
#include "core/SaveName.h"
#include "core/ScreenManager.h"
#include "hub/Launch.h"
#include "hub/MainGameScreen.h"
#include "hub/MenuSupport.h"
#include "league/Coach.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Dropdown.h"
#include "platform/Glob.h"
#include "platform/LayoutPass.h"
#include "platform/Node.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "prompts/PromptShowcase.h"
#include "season/Calendar.h"
#include "season/SeededDynasty.h"
#include "season/Startup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gd::game {
namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60;
// Frames for a scene to start, fill and lay out, and for the slides (0.2 s) and fades
// that follow a step to come to rest.
constexpr int kSettleFrames = 24;
constexpr int kStepFrames = 20;
// A calendar step or the launch's league load may take this long at most.
constexpr int kJobFrames = 60 * 60 * 5;

// The jobs of the pictures' own set-up run at once on this thread, between frames.
double seconds()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const JobRunner inlineJob = [](std::function<bool()> body) { return body(); };

class PictureRun {
public:
    PictureRun(pf::World& world, const GameOptions& options) : world_(world), options_(options) {}

    int run();

private:
    // One frame on the pictures' clock; false when the window was closed.
    bool frame();
    bool frames(int count);
    // The registry of the first scene.
    GameManager* gm() const;
    bool fail(const std::string& what);

    // The save name of a shot's dynasty.
    static std::string saveNameOf(const PictureShot& shot);
    // Plays the shot's dynasty into the data folder unless its save is there.
    bool ensureDynasty(const PictureShot& shot);
    // The theme stored (as the hub's switch stores it) and shown.
    bool applyTheme(const std::string& theme);
    // Opens the shot's scene on its data, settled, the help closed unless kept.
    bool open(const PictureShot& shot, const std::string& theme);
    // The accept button of the scene's open first-visit help, or nullptr.
    pf::Node* openHelpAccept() const;
    bool clickThrough(const std::string& path, const std::string& picture);
    bool clickThrough(pf::Node& node, const std::string& label, const std::string& picture);
    bool runSteps(const PictureShot& shot, const std::string& picture);
    // Captures the next frame into DIR/<picture>.png and lists it.
    // `tick` false draws the frame without running one: nothing of the game moves on.
    bool capture(const std::string& picture, const PictureShot& shot, const std::string& theme, bool tick = true);

    // "A/#0/B" names the first child of A (a list row named by a uid made at random).
    std::string firstChildPath(const std::string& path) const;
    bool launch(const PictureShot& shot, const std::vector<std::string>& themes);
    bool scene(const PictureShot& shot, const std::string& theme);
    bool results(const PictureShot& shot, const std::string& theme);

    pf::World& world_;
    const GameOptions& options_;
    pf::DesktopRenderer window_;
    pf::ManualClock clock_;
    std::ofstream list_;
    std::set<std::string> madeDynasties_;
    std::set<std::string> resultsSeen_;
    int written_ = 0;
    bool ok_ = true;
};

bool PictureRun::frame()
{
    clock_.advance(kFrameSeconds);
    return pf::runFrames(world_, window_, 1) == 1;
}

bool PictureRun::frames(int count)
{
    // Frames that only let time pass are ticked and laid out without being drawn; the last
    // two are drawn, so what the window shows (and clicks reach) is current.
    for (int i = 0; i < count - 2; ++i) {
        clock_.advance(kFrameSeconds);
        world_.tick();
        pf::layOut(world_, window_.width(), window_.height());
    }
    for (int i = std::max(0, count - 2); i < count; ++i)
        if (!frame())
            return fail("the window was closed");
    return true;
}

GameManager* PictureRun::gm() const
{
    pf::Node* registry = world_.find("GameManager");
    return registry ? registry->getComponent<GameManager>() : nullptr;
}

bool PictureRun::fail(const std::string& what)
{
    std::fprintf(stderr, "gridiron: pictures: %s\n", what.c_str());
    ok_ = false;
    return false;
}

std::string PictureRun::saveNameOf(const PictureShot& shot)
{
    std::string name = "Pictures-S" + formatInt(static_cast<std::int64_t>(shot.seed)) + "-W" + formatInt(*shot.week);
    if (!shot.team.empty())
        name += "-" + shot.team;
    if (shot.userRecruits)
        name += "-Recruits";
    return name;
}

bool PictureRun::ensureDynasty(const PictureShot& shot)
{
    const std::string name = saveNameOf(shot);
    if (madeDynasties_.contains(name))
        return true;
    const fs::path save = gm()->fileManager->dataPath() / (std::string(savePrefix) + name);
    std::error_code ec;
    if (!fs::is_directory(save, ec)) {
        const auto began = std::chrono::steady_clock::now();
        SeededDynasty dynasty = SeededDynasty::at(shot.seed, *shot.week, shot.team);
        dynasty.userRecruits = shot.userRecruits;
        dynasty.saveName = name;
        if (!playSeededDynasty(*gm(), dynasty, inlineJob))
            return fail("the dynasty " + name + " could not be played (see the log above)");
        if (!gm()->saveManager->saveFile())
            return fail("the dynasty " + name + " could not be saved (see the log above)");
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("dynasty %s played and kept in %s s\n", name.c_str(), formatFixed(took, 2).c_str());
    }
    madeDynasties_.insert(name);
    return true;
}

bool PictureRun::applyTheme(const std::string& theme)
{
    pf::Preferences preferences = pf::Preferences::open();
    preferences.setString(themePreference, theme);
    if (!world_.themes().activate(pf::Themes::defaultTheme, theme))
        return fail("no theme variant '" + theme + "'");
    return true;
}

bool PictureRun::open(const PictureShot& shot, const std::string& theme)
{
    ScreenManager& screens = *gm()->screenManager;
    const double openedAt = seconds();
    if (shot.keepHelp) {
        // The first visit's help shows only while the preferences have not seen it.
        std::error_code ec;
        fs::remove(pf::Preferences::open().file(), ec);
    }
    if (!applyTheme(theme))
        return false;
    // Each picture starts as a fresh navigation: the history empty, the scene loaded even
    // when it is the one shown.
    screens.history.Clear();
    screens.currentScreen = "Initial";
    if (!screens.loadScene(shot.scene))
        return fail("cannot load the scene '" + shot.scene + "' (see the log above)");
    // The scene shown so far goes at the end of this frame; the data is replaced after it,
    // so no screen ever reads a league that changes under it.
    if (!frame())
        return fail("the window was closed");
    const bool loaded = shot.week ? loadSaveWithStartupData(*gm(), saveNameOf(shot), inlineJob)
                                  : loadDefaultLeague(*gm(), inlineJob);
    if (!loaded)
        return fail(shot.name + ": its data did not load (see the log above)");
    if (shot.keepHelp)
        gm()->gameInfo->helpScreens.clear();
    // A loaded save does not carry Rand's state: what the screens and a calendar step draw
    // starts from the dynasty's seed, the same on every run.
    Rand::seed(shot.seed);
    const double loadedAt = seconds();
    std::printf("  %s: data %s s\n", shot.name.c_str(), formatFixed(loadedAt - openedAt, 2).c_str());
    if (!frames(kSettleFrames))
        return false;
    pf::Node* help = openHelpAccept();
    if (shot.keepHelp) {
        if (!help)
            return fail(shot.name + ": the first visit of " + shot.scene + " shows no help");
        return true;
    }
    return !help || clickThrough(*help, "the help's accept", shot.name);
}

pf::Node* PictureRun::openHelpAccept() const
{
    // The screen component sits on the scene's "Canvas" or on one of its children.
    pf::Node* canvas = world_.find("Canvas");
    if (!canvas)
        return nullptr;
    std::vector<pf::Node*> holders = {canvas};
    for (int i = 0; i < canvas->childCount(); ++i)
        holders.push_back(canvas->childAt(i));
    for (pf::Node* holder : holders)
        for (Helper* screen : holder->getComponents<Helper>())
            if (screen->promptsOpen && screen->currentPrompt == "Help")
                if (pf::Node* panel = screen->getPrompt("Help"))
                    if (pf::Node* accept = panel->find("Footer/AcceptButton"); accept && accept->activeInHierarchy())
                        return accept;
    return nullptr;
}

bool PictureRun::clickThrough(const std::string& path, const std::string& picture)
{
    pf::Node* node = world_.find(path);
    if (!node)
        return fail(picture + ": no active button '" + path + "' to click");
    return clickThrough(*node, path, picture);
}

bool PictureRun::clickThrough(pf::Node& node, const std::string& label, const std::string& picture)
{
    pf::Button* button = node.getComponent<pf::Button>();
    if (!button)
        return fail(picture + ": no button '" + label + "' to click");
    int clicks = 0;
    button->addListener([&clicks] { ++clicks; });
    int x = 0;
    int y = 0;
    pointOf(node, window_, 0.5f, 0.5f, x, y);
    const float scale = window_.pixelScale();
    for (const bool down : {true, false}) {
        window_.pushPointer(static_cast<float>(x) / scale, static_cast<float>(y) / scale, down);
        if (!frame())
            return fail("the window was closed");
    }
    if (clicks != 1)
        return fail(picture + ": click " + label + ": listener ran " + formatInt(clicks) + " times");
    return frames(kStepFrames);
}

bool PictureRun::runSteps(const PictureShot& shot, const std::string& picture)
{
    for (const PictureStep& step : shot.steps) {
        switch (step.kind) {
        case PictureStep::Kind::Click:
            if (!clickThrough(step.path, picture))
                return false;
            break;
        case PictureStep::Kind::Choose: {
            pf::Node* node = world_.find(step.path);
            auto* dropdown = node ? node->getComponent<pf::Dropdown>() : nullptr;
            if (!dropdown || !dropdown->choose(step.index))
                return fail(picture + ": no active dropdown '" + step.path + "' with an entry " + formatInt(step.index));
            if (!frames(kStepFrames))
                return false;
            break;
        }
        case PictureStep::Kind::Prompt: {
            pf::Node* canvas = world_.find("Canvas");
            auto* showcase = canvas ? canvas->getComponent<PromptShowcase>() : nullptr;
            if (!showcase || !showcase->openSample(step.path))
                return fail(picture + ": no prompt '" + step.path + "' to open in the showcase");
            if (!frames(kStepFrames))
                return false;
            break;
        }
        case PictureStep::Kind::Probe:
            break; // after the picture
        }
    }
    return true;
}

bool PictureRun::capture(const std::string& picture, const PictureShot& shot, const std::string& theme, bool tick)
{
    const double began = seconds();
    window_.captureNextFrame();
    if (tick && !frame())
        return fail("the window was closed");
    if (!tick)
        window_.draw(world_);
    const pf::Capture& image = window_.capture();
    const fs::path file = options_.pictures / (picture + ".png");
    if (image.empty() || !image.writePng(file))
        return fail(picture + ": the picture was not written");
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 || ec)
        return fail(picture + ": the picture " + file.string() + " is empty");
    // A picture of one flat colour shows nothing: the scene did not draw.
    bool flat = true;
    for (std::size_t i = 4; i < image.rgba.size() && flat; i += 4)
        flat = image.rgba[i] == image.rgba[0] && image.rgba[i + 1] == image.rgba[1] && image.rgba[i + 2] == image.rgba[2];
    if (flat)
        return fail(picture + ": the picture is one flat colour");
    list_ << picture << ' ' << shot.scene << ' ' << (shot.week ? formatInt(*shot.week) : std::string("-")) << ' '
          << theme << ' ' << file.filename().string() << '\n';
    ++written_;
    std::printf("  %s: written in %s s\n", picture.c_str(), formatFixed(seconds() - began, 2).c_str());
    for (const PictureStep& step : shot.steps)
        if (step.kind == PictureStep::Kind::Probe && !probe(world_, window_, firstChildPath(step.path)))
            fail(picture + ": the probe of " + step.path + " failed");
    return true;
}

std::string PictureRun::firstChildPath(const std::string& path) const
{
    const std::size_t at = path.find("/#0/");
    if (at == std::string::npos)
        return path;
    pf::Node* list = world_.find(path.substr(0, at));
    if (!list || list->childCount() == 0)
        return path;
    return path.substr(0, at) + "/" + list->childAt(0)->name() + path.substr(at + 3);
}

bool PictureRun::launch(const PictureShot& shot, const std::vector<std::string>& themes)
{
    // The start-up screen shows while the default league loads; it is pictured in each
    // theme by frames drawn without running, so the load's completion (which opens the main
    // menu in a frame) waits for them.
    for (const std::string& theme : themes) {
        if (!applyTheme(theme))
            return false;
        if (gm()->screenManager->currentScreen != "Initial" || !world_.find("InitialScreen"))
            return fail("the start-up screen was gone before its picture in " + theme);
        if (!capture(shot.name + "-" + theme, shot, theme, false))
            return false;
    }
    return true;
}

bool PictureRun::scene(const PictureShot& shot, const std::string& theme)
{
    const std::string picture = shot.name + "-" + theme;
    const double began = seconds();
    const bool done = open(shot, theme) && runSteps(shot, picture) && frames(kSettleFrames) && capture(picture, shot, theme);
    std::printf("  %s: %s s\n", picture.c_str(), formatFixed(seconds() - began, 2).c_str());
    return done;
}

bool PictureRun::results(const PictureShot& shot, const std::string& theme)
{
    if (!open(shot, theme))
        return false;
    pf::Node* node = world_.find("Canvas/MainGameScreen");
    auto* hub = node ? node->getComponent<MainGameScreen>() : nullptr;
    if (!hub)
        return fail(shot.name + ": no hub");
    GameManager& game = *gm();
    if (shot.fireUser) {
        // The university has lost all patience: the coaching changes of the step fire him.
        if (Coach* coach = game.coachManager->getCoach(game.gameInfo->coachID)) {
            coach->jobSecurity = -1000;
            coach->contract = 1;
        }
    }
    const std::optional<CalendarTask> task = taskForWeek(*shot.week);
    if (!task)
        return fail(shot.name + ": no calendar step at week " + formatInt(*shot.week));
    hub->simulateWeek(std::string(taskTexts(*task).state));
    int waited = 0;
    while (hub->busy() || hub->updating) {
        if (++waited > kJobFrames)
            return fail(shot.name + ": the calendar step did not end");
        if (!frame())
            return fail("the window was closed");
    }
    // Each queued prompt in turn, as closing one shows the next.
    bool won = false;
    for (int shown = 0; hub->promptsOpen && shown < 10; ++shown) {
        std::string label = hub->currentPrompt;
        if (label == "Error") {
            pf::Node* prompt = hub->getPrompt("Error");
            const pf::Text* title = prompt ? prompt->findComponent<pf::Text>("Header/Title") : nullptr;
            if (title && title->text() == "Fired")
                label = "Fired";
        }
        if (!frames(kSettleFrames))
            return false;
        const std::string picture = shot.name + "-" + label + "-" + theme;
        if (!capture(picture, shot, theme))
            return false;
        resultsSeen_.insert(label);
        won = won || label == "Win";
        hub->nextPrompt();
        if (!frames(2))
            return false;
        if (!hub->promptsOpen && shot.fireUser && !won) {
            // The seeded user is not this season's champion: the title prompt is queued as
            // the step queues it for one, after the step's own prompts.
            const std::string season = formatInt(game.gameInfo->season);
            hub->promptList.push_back({"Win", "Congratulations! You have won the \n" + season + " National Championship!",
                                       "National Champions"});
            hub->nextPrompt();
            won = true;
        }
    }
    return true;
}

int PictureRun::run()
{
    std::vector<std::string> themes = {"Light", "Dark"};
    if (!options_.theme.empty() && options_.theme != "both")
        themes = {options_.theme};
    for (const std::string& theme : themes)
        if (!world_.themes().activate(pf::Themes::defaultTheme, theme)) {
            std::fprintf(stderr, "gridiron: no theme variant '%s'\n", theme.c_str());
            return 1;
        }
    std::error_code ec;
    fs::create_directories(options_.pictures, ec);
    list_.open(options_.pictures / "pictures.txt", std::ios::trunc);
    if (ec || !list_) {
        std::fprintf(stderr, "gridiron: cannot write into %s\n", options_.pictures.c_str());
        return 1;
    }
    const auto began = std::chrono::steady_clock::now();
    world_.setClock(&clock_);
    if (!applyTheme(themes.front()) || !gd::launchGame(world_)) {
        std::fprintf(stderr, "gridiron: the game does not start (see the log above)\n");
        return 1;
    }
    if (!window_.open("Gridiron Dynasty", options_.width, options_.height, world_.assets().directory())) {
        std::fprintf(stderr, "gridiron: cannot open a window (is there a display?)\n");
        return 1;
    }
    window_.setPaced(false);

    const auto wanted = [this](const PictureShot& shot) {
        return options_.only.empty() || pf::globMatch(options_.only, shot.name);
    };
    const std::vector<PictureShot>& list = pictureList();
    // The start-up screen, then the main menu it opens once the league is loaded.
    if (frames(1) && wanted(list.front()) && list.front().kind == PictureShot::Kind::Launch)
        launch(list.front(), themes);
    for (int waited = 0; ok_ && gm()->screenManager->currentScreen != "MainMenuScreen"; ++waited)
        if (waited > kJobFrames || !frame()) {
            fail("the start-up screen did not open the main menu");
            break;
        }
    // Every dynasty first, so the menu's screens list their saves.
    for (const PictureShot& shot : list)
        if (ok_ && shot.week && wanted(shot))
            ensureDynasty(shot);
    bool wantResults = false;
    for (const PictureShot& shot : list) {
        if (!wanted(shot) || shot.kind == PictureShot::Kind::Launch)
            continue;
        wantResults = wantResults || shot.kind == PictureShot::Kind::Results;
        for (const std::string& theme : themes) {
            if (shot.kind == PictureShot::Kind::Results)
                results(shot, theme);
            else
                scene(shot, theme);
        }
    }
    if (wantResults)
        for (const std::string& name : resultPromptNames())
            if (!resultsSeen_.contains(name))
                fail("the result queue showed no \"" + name + "\" prompt");
    list_.close();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("pictures: %d written into %s in %s s%s\n", written_, options_.pictures.c_str(),
                formatFixed(took, 1).c_str(), ok_ ? "" : ", FAILED");
    return ok_ ? 0 : 1;
}

} // namespace

int makePictures(pf::World& world, const GameOptions& options)
{
    PictureRun run(world, options);
    return run.run();
}

} // namespace gd::game

#pragma once
// The desktop window: an SDL2 window with an SDL_Renderer, drawn every frame
// with Dear ImGui (SceneDrawer). The escape key is the device's back key; the
// window's close button ends the run. Fonts are DejaVu Sans from the system
// (fonts-dejavu-core), with ImGui's own font as a fallback. Main thread only.
// The window's close button asks closeRequested first (gridiron: WindowClose).

#include "app/game/desktop/Capture.h"
#include "platform/Renderer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct ImGuiContext;

namespace pf {

class ImGuiSdlInput;
class ImGuiSdlDrawing;
class SceneDrawer;

class DesktopRenderer : public Renderer {
public:
    DesktopRenderer();
    // Closes the window.
    ~DesktopRenderer() override;
    DesktopRenderer(const DesktopRenderer&) = delete;
    DesktopRenderer& operator=(const DesktopRenderer&) = delete;

    // Opens a resizable window of `width` x `height` screen units; sprites are read from
    // `assets`. False, with a log line, when there is no display or no renderer.
    bool open(const std::string& title, int width, int height, const std::filesystem::path& assets);
    // True when a window could be opened here (a display to show it on); logs nothing.
    static bool displayAvailable();
    // Asked when the window is to close (its close button, the system's quit): false keeps
    // it open. Unset, the window closes.
    std::function<bool()> closeRequested;

    bool pollInput(World& world) override;
    void draw(World& world) override;
    float width() const override;
    float height() const override;

    // Makes the next draw read its pixels back before showing them.
    void captureNextFrame() { captureNext_ = true; }
    // The pixels of the last captured frame.
    const Capture& capture() const { return capture_; }
    // Output pixels per screen unit (2 on a high-density display).
    float pixelScale() const;
    // Queues a left-button event at (x, y) screen units, as the window system would:
    // it goes through the same event path as the user's own clicks.
    void pushPointer(float x, float y, bool down);
    // Off, frames are drawn as fast as they can be (for runs on a clock of their own).
    void setPaced(bool paced) { paced_ = paced; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<ImGuiSdlInput> input_;
    std::unique_ptr<ImGuiSdlDrawing> drawing_;
    std::unique_ptr<SceneDrawer> drawer_;
    Capture capture_;
    bool captureNext_ = false;
    bool textInput_ = false;
    bool darkStyle_ = false;
    bool paced_ = true;
    unsigned lastPresent_ = 0; // SDL ticks, for pacing without vsync
};

} // namespace pf

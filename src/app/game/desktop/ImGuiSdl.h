#pragma once
// The glue between Dear ImGui and SDL2 for the desktop window, written for
// this game: window events become ImGui input (one event at a time, so events
// pushed into SDL's queue by a script act exactly like the user's), and ImGui's
// draw lists are drawn with SDL_Renderer's SDL_RenderGeometryRaw.
// Map of this file: [input] ImGuiSdlInput, [drawing] ImGuiSdlDrawing.

#include <SDL.h>

#include <imgui.h>

namespace pf {

// [input] Feeds SDL events into the current ImGui context.
class ImGuiSdlInput {
public:
    // Sets up the key map and the clipboard for the current ImGui context.
    explicit ImGuiSdlInput(SDL_Window* window);

    // Takes one event; true when ImGui used it (the game may still look at it).
    bool process(const SDL_Event& event);
    // Before ImGui::NewFrame: display size, frame time, buttons held or pressed this frame.
    void newFrame();

private:
    SDL_Window* window_;
    Uint64 lastCounter_ = 0;
    bool pressed_[3] = {false, false, false}; // went down since the last frame
    bool held_[3] = {false, false, false};
};

// [drawing] Owns the font texture and draws ImGui's output on an SDL_Renderer.
class ImGuiSdlDrawing {
public:
    // Builds the font atlas of the current context into a texture; check ok().
    explicit ImGuiSdlDrawing(SDL_Renderer* renderer);
    // Frees the font texture.
    ~ImGuiSdlDrawing();
    ImGuiSdlDrawing(const ImGuiSdlDrawing&) = delete;
    ImGuiSdlDrawing& operator=(const ImGuiSdlDrawing&) = delete;

    // True when the font texture was made.
    bool ok() const { return font_ != nullptr; }
    // Draws the frame ImGui::Render() produced.
    void draw(ImDrawData* data);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* font_ = nullptr;
};

} // namespace pf

#pragma once
// Draws the laid-out scene tree with Dear ImGui, one ImGui window covering the
// screen, and turns the frame's pointer and keyboard input into calls on the
// controls' input entry points (Button::click, Dropdown::choose, Slider::dragTo,
// ScrollView::drag, ReorderList::dragTo...). Those calls wait until the whole
// tree is drawn, because a click may destroy nodes or load a scene.
// Each control maps to its natural widget: Image a filled (rounded, textured)
// rect, or the shapes of the vector picture its sprite names (VectorArt.h), Text coloured runs, Button an invisible button over its images,
// Dropdown a combo, InputField a text input, Slider a slider, Toggle a check
// box, ColorPicker a colour edit with its picker, ScrollView and PageView a
// clipped view dragged by the pointer or the wheel, ReorderList rows dragged
// up and down, ParticleSystem its particles.

#include "platform/Handle.h"
#include "platform/Rect.h"

#include <imgui.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace pf {

class Node;
class World;
class ScrollView;
class ReorderList;

class SceneDrawer {
public:
    // Draws with `renderer` (sprites become its textures) and `regular`/`large` fonts.
    SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assets, ImFont* regular, ImFont* large);
    // Frees the sprite textures.
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Between ImGui::NewFrame and ImGui::Render: draws the tree as laid out, then runs the
    // frame's input on the controls.
    void draw(World& world);

private:
    struct Frame {
        float alpha = 1;
        ImVec4 clip; // x1, y1, x2, y2
    };

    void drawNode(World& world, Node& node, Frame frame);
    void drawImage(const World& world, const class Image& image, const Rect& r, float alpha);
    void drawVector(const struct VectorPicture& picture, const struct Color& tint, const Rect& r, float alpha);
    void drawText(const class Text& text, const Rect& r, float alpha);
    void drawParticles(const class ParticleSystem& system, const Rect& r, float alpha);
    void drawControls(World& world, Node& node, const Rect& r, float alpha);
    void notePress(World& world, Node& node, const Rect& r, const Frame& frame);
    void runPointerDrags();
    SDL_Texture* sprite(const std::string& name);

    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    ImFont* regular_;
    ImFont* large_;
    tsl::ordered_map<std::string, SDL_Texture*> sprites_; // nullptr: did not load
    std::vector<std::function<void()>> actions_;           // the frame's input, run after drawing

    // A press that may become a drag of a scroll view or of a reorder row.
    Handle<Node> pressScroll_;
    Handle<Node> pressRow_;
    ImVec2 pressAt_;
    bool wheelTaken_ = false;
    bool sceneHovered_ = false; // no popup (an open dropdown) lies over the scene
    // A drag in progress.
    Handle<ScrollView> dragging_;
    Handle<ReorderList> reordering_;
    float grabOffsetY_ = 0;
    ImVec2 lastMouse_;
    std::vector<ImVec2> points_;  // a vector shape's outline on the screen, reused
    std::vector<ImVec2> normals_; // and the outward normals of its sides
};

} // namespace pf

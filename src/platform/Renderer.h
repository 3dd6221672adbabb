#pragma once
// What draws the scene tree. The platform only declares it; the desktop game
// supplies a window renderer (SDL2 and Dear ImGui, in its own library), and
// headless runs use NullRenderer, which draws nothing but lays the tree out,
// so rects, scroll ranges and particles behave the same. Main thread only.
//
// One frame of runFrames: renderer.pollInput (window events: back key, pointer,
// wheel, typing), world.tick(), renderer.draw (lays out, draws, and delivers the
// frame's widget input to the controls through the same entry points the
// headless driver uses: Button::click, Dropdown::choose, Slider::dragTo...).

namespace pf {

class World;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Takes the window's pending events; false once the user asked to close it.
    virtual bool pollInput(World& world) = 0;
    // Lays out and draws the current tree, then hands the frame's input to the controls.
    virtual void draw(World& world) = 0;
    // The drawing surface's width in screen units.
    virtual float width() const = 0;
    // The drawing surface's height in screen units.
    virtual float height() const = 0;
};

// Draws nothing: lays the tree out on a screen of a fixed size and never closes.
class NullRenderer : public Renderer {
public:
    // A 480 x 800 portrait screen unless told otherwise.
    explicit NullRenderer(float width = 480, float height = 800) : width_(width), height_(height) {}

    bool pollInput(World& world) override;
    void draw(World& world) override;
    float width() const override { return width_; }
    float height() const override { return height_; }
    // Changes the screen size for the next draw.
    void resize(float width, float height)
    {
        width_ = width;
        height_ = height;
    }

private:
    float width_;
    float height_;
};

// Runs `frames` frames (a negative count: until the renderer reports the window closed);
// returns the number of frames run.
int runFrames(World& world, Renderer& renderer, int frames);

} // namespace pf

/*
 * Runs the SDL window and turns the scene into a shown frame. open builds SDL, the ImGui context,
 * the fonts and then the input, drawing and scene helpers, in that order because each needs the
 * ones before it. After that the caller alternates pollInput, which feeds queued events to ImGui
 * and decides whether the window stays open, with draw, which lays out the world, builds ImGui's
 * draw lists, renders them and may copy the pixels into capture_ before presenting.
 */
#include "app/game/desktop/DesktopRenderer.h"

#include "app/game/desktop/ImGuiSdl.h"
#include "app/game/desktop/SceneDrawer.h"
#include "platform/LayoutPass.h"
#include "platform/Log.h"
#include "platform/World.h"

#include <SDL.h>

#include <imgui.h>

#include <string_view>

namespace pf {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kRegularSize = 18;
constexpr float kLargeSize = 32;
constexpr unsigned kFrameMillis = 16; // about 60 frames a second

// Basic Latin, Latin-1 and Latin Extended-A: the names of the league.
const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0};

// The colour presets overwrite colours only, and the sizes below are set to the same values each
// time, so this can run again whenever the theme changes.
void applyStyle(bool dark)
{
    if (dark)
        ImGui::StyleColorsDark();
    else
        ImGui::StyleColorsLight();
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = 6;
    style.PopupRounding = 6;
    style.GrabRounding = 6;
    style.GrabMinSize = 18;
}

} // namespace

// Defined here because the header only forward-declares the classes held by unique_ptr, and they
// must be complete where the members can be destroyed.
DesktopRenderer::DesktopRenderer() = default;

DesktopRenderer::~DesktopRenderer()
{
    // Order matters: destroying drawing_ clears its texture ID in the ImGui context and frees a
    // texture of renderer_, so both must still exist. The renderer then goes before its window.
    drawer_.reset();
    drawing_.reset();
    input_.reset();
    if (context_)
        ImGui::DestroyContext(context_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    // The pointers are not cleared above, so they still tell whether open got as far as a window.
    // When the window itself failed, open has already quit SDL.
    if (window_ || renderer_)
        SDL_Quit();
}

bool DesktopRenderer::displayAvailable()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Without a display SDL falls back to drivers that draw nowhere; only a driver asked
    // for by name (SDL_VIDEODRIVER) counts then.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool nowhere = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // The driver name was compared before this call, while the video subsystem that supplied it
    // was still running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With no display and no SDL_VIDEODRIVER, a fallback to "offscreen" gives false; with
    // SDL_VIDEODRIVER=dummy the same kind of driver gives true.
    return !nowhere || (asked && *asked);
}

bool DesktopRenderer::open(const std::string& title, int width, int height, const std::filesystem::path& assets)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        log(std::string("window: SDL cannot start: ") + SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log(std::string("window: cannot open: ") + SDL_GetError());
        SDL_Quit();
        return false;
    }
    // A renderer with vsync is tried first. The software fallback does not ask for vsync, so the
    // delay at the end of draw sets its pace.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log(std::string("window: no renderer: ") + SDL_GetError());
        // The window stays in window_ here; the destructor closes it and quits SDL.
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_StopTextInput(); // on only while a text field is being edited

    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the game keeps no ImGui settings file
    io.LogFilename = nullptr;
    applyStyle(false);
    ImFont* regular = nullptr;
    ImFont* large = nullptr;
    // Checked first because ImGui may assert on a font file it cannot open. It also keeps the
    // kGlyphs pointer until the atlas is built, so that table must have static lifetime.
    if (std::filesystem::exists(kFont)) {
        regular = io.Fonts->AddFontFromFileTTF(kFont, kRegularSize, nullptr, kGlyphs);
        large = io.Fonts->AddFontFromFileTTF(kFont, kLargeSize, nullptr, kGlyphs);
    }
    if (!regular || !large) {
        log(std::string("window: no font at ") + kFont + ", using the built-in one");
        // Drops a font that loaded when the other did not; both roles then share one built-in
        // font.
        io.Fonts->Clear();
        regular = large = io.Fonts->AddFontDefault();
    }
    input_ = std::make_unique<ImGuiSdlInput>(window_);
    // Builds the atlas texture in its constructor, so fonts must be added before this point.
    drawing_ = std::make_unique<ImGuiSdlDrawing>(renderer_);
    if (!drawing_->ok()) {
        log(std::string("window: cannot make the font texture: ") + SDL_GetError());
        return false;
    }
    // Made last: pollInput and draw take a non-null drawer_ as the sign that open completed.
    drawer_ = std::make_unique<SceneDrawer>(renderer_, assets, regular, large);
    lastPresent_ = SDL_GetTicks();
    return true;
}

float DesktopRenderer::width() const
{
    int w = 0;
    int h = 0;
    if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    return static_cast<float>(w);
}

float DesktopRenderer::height() const
{
    int w = 0;
    int h = 0;
    if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    return static_cast<float>(h);
}

float DesktopRenderer::pixelScale() const
{
    int ow = 0;
    int oh = 0;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float w = width();
    // Output width over window width: 2560 pixels for 1280 units gives 2. Without a window the
    // width is 0, and 1 avoids the division.
    return w > 0 ? static_cast<float>(ow) / w : 1.0f;
}

// Coordinates are screen units, cut to whole numbers, while pointOf yields output pixels; on a
// scale of 2, pixel 300 must be passed as 150. The events take effect at the next pollInput.
void DesktopRenderer::pushPointer(float x, float y, bool down)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window_);
    motion.motion.x = static_cast<Sint32>(x);
    motion.motion.y = static_cast<Sint32>(y);
    SDL_PushEvent(&motion);
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.windowID = SDL_GetWindowID(window_);
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = static_cast<Sint32>(x);
    button.button.y = static_cast<Sint32>(y);
    SDL_PushEvent(&button);
}

bool DesktopRenderer::pollInput(World& world)
{
    if (!window_ || !drawer_)
        return false;
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        input_->process(event);
        const bool close = event.type == SDL_QUIT ||
                           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
        // One click on the close button can bring both a window close and a quit event, so
        // closeRequested may be asked twice in one call and must cope. Once open is false, later
        // events are still handled but cannot set it back.
        if (close && (!closeRequested || closeRequested()))
            open = false;
        // Escape is the back key, unless it is leaving a text field.
        if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE && !ImGui::GetIO().WantTextInput)
            world.input().releaseBack();
    }
    return open;
}

void DesktopRenderer::draw(World& world)
{
    if (!drawer_)
        return;
    // The widgets' own colours follow the light or dark variant of the game's theme.
    const bool dark = world.themes().activeVariant(Themes::defaultTheme) == "Dark";
    // darkStyle_ starts false to match the light style applied by open, so the style is rebuilt
    // only on a change.
    if (dark != darkStyle_) {
        darkStyle_ = dark;
        applyStyle(dark);
    }
    // Must precede ImGui::NewFrame, which reads the display size, frame time and buttons set here.
    // Layout then comes before drawing, so the drawer sees rects for the current window size.
    input_->newFrame();
    ImGui::NewFrame();
    layOut(world, width(), height());
    drawer_->draw(world);
    ImGui::Render();

    // ImGui updates this flag in NewFrame, so a field focused in this frame switches SDL's text
    // events on in the next one.
    const bool wantText = ImGui::GetIO().WantTextInput;
    if (wantText != textInput_) {
        textInput_ = wantText;
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawing_->draw(ImGui::GetDrawData());
    // Read before presenting, since the back buffer's content is not guaranteed afterwards. The
    // flag is cleared first, so one request covers one frame even if reading fails.
    if (captureNext_) {
        captureNext_ = false;
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        capture_.width = w;
        capture_.height = h;
        capture_.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        // RGBA32 means bytes in the order R, G, B, A on any machine, which is how Capture::pixel
        // and writePng read them.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, capture_.rgba.data(), w * 4) != 0) {
            log(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
            // An empty capture makes pixel and writePng fail instead of passing off the zero fill
            // as a black frame.
            capture_ = Capture();
        }
    }
    SDL_RenderPresent(renderer_);
    // Without vsync (a virtual display) keep to about 60 frames a second.
    const unsigned now = SDL_GetTicks();
    // If 5 ms have passed since the last present, this waits 11 ms more. The unsigned difference
    // stays right when the tick counter wraps.
    if (paced_ && now - lastPresent_ < kFrameMillis)
        SDL_Delay(kFrameMillis - (now - lastPresent_));
    lastPresent_ = SDL_GetTicks();
}

} // namespace pf

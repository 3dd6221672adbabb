/*
 * Connects ImGui to SDL on both sides of a frame. Between frames, process writes each event into
 * ImGui's input state; newFrame then adds the window size, elapsed time and mouse buttons just
 * before ImGui::NewFrame. After ImGui::Render, the drawing class replays the finished draw lists
 * through the SDL renderer, using the font texture it built at construction. Both classes work on
 * the current ImGui context, which must exist before they are made and outlive the drawing object.
 */
#include "app/game/desktop/ImGuiSdl.h"

#include <algorithm>

namespace pf {
namespace {

// SDL returns a string the caller must free, but ImGui never frees what it gets here. The last
// string is therefore kept and released on the next request.
const char* clipboardText(void*)
{
    static char* last = nullptr; // ImGui reads it before asking again
    if (last)
        SDL_free(last);
    last = SDL_GetClipboardText();
    return last;
}

void setClipboardText(void*, const char* text)
{
    SDL_SetClipboardText(text);
}

// ImGui counts left, right, middle as 0, 1, 2, while SDL puts middle before right. The result
// indexes the three-element button arrays, so other buttons give -1 and must be dropped.
int buttonIndex(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

ImGuiSdlInput::ImGuiSdlInput(SDL_Window* window) : window_(window)
{
    ImGuiIO& io = ImGui::GetIO();
    io.BackendPlatformName = "gridiron_sdl2";
    io.SetClipboardTextFn = setClipboardText;
    io.GetClipboardTextFn = clipboardText;
    // KeyMap tells ImGui which KeysDown entry belongs to each of its keys, and process fills
    // KeysDown by scancode. Pressing Return sets the entry at SDL_SCANCODE_RETURN, which ImGui
    // finds through ImGuiKey_Enter. A key missing from this table goes unnoticed as a named key.
    const struct {
        ImGuiKey key;
        SDL_Scancode code;
    } keys[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},         {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT}, {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},  {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN}, {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},         {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},   {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},     {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},   {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},             {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},             {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},             {ImGuiKey_Z, SDL_SCANCODE_Z},
    };
    for (const auto& k : keys)
        io.KeyMap[k.key] = k.code;
    // Starts the clock here, so the first newFrame measures from construction rather than from
    // zero.
    lastCounter_ = SDL_GetPerformanceCounter();
}

bool ImGuiSdlInput::process(const SDL_Event& event)
{
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int i = buttonIndex(event.button.button);
        if (i < 0)
            return false;
        // The position is taken from the button event too, so a click lands in the right place
        // even without a motion event before it.
        io.MousePos = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        held_[i] = down;
        // A press and release within one frame still shows as one frame held.
        if (down)
            pressed_[i] = true;
        return true;
    }
    case SDL_MOUSEWHEEL:
        // Added up rather than assigned, because several wheel events can arrive in one frame;
        // ImGui resets the sums when the frame ends.
        io.MouseWheelH += static_cast<float>(event.wheel.x);
        io.MouseWheel += static_cast<float>(event.wheel.y);
        return true;
    case SDL_TEXTINPUT:
        io.AddInputCharactersUTF8(event.text.text);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int code = event.key.keysym.scancode;
        // Guards the array against scancodes beyond its size.
        if (code >= 0 && code < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)))
            io.KeysDown[code] = event.type == SDL_KEYDOWN;
        // Modifiers come from SDL's current keyboard state, not from the event, so a key event
        // pushed by code does not carry its own Shift or Ctrl.
        const SDL_Keymod mods = SDL_GetModState();
        io.KeyShift = (mods & KMOD_SHIFT) != 0;
        io.KeyCtrl = (mods & KMOD_CTRL) != 0;
        io.KeyAlt = (mods & KMOD_ALT) != 0;
        io.KeySuper = (mods & KMOD_GUI) != 0;
        return true;
    }
    case SDL_WINDOWEVENT:
        // ImGui takes this position as "no mouse", so nothing stays hovered after the pointer
        // leaves.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            io.AddFocusEvent(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            io.AddFocusEvent(false);
        return false;
    default:
        return false;
    }
}

void ImGuiSdlInput::newFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Window units, not pixels: mouse events use the same units, so positions need no conversion.
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) {
        int ow = 0;
        int oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        // A window of zero size keeps the previous scale instead of dividing by zero. Otherwise
        // 2560 output pixels over 1280 units give a scale of 2.
        if (w > 0 && h > 0)
            io.DisplayFramebufferScale = ImVec2(static_cast<float>(ow) / static_cast<float>(w),
                                                static_cast<float>(oh) / static_cast<float>(h));
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // ImGui needs a positive frame time, so two calls within one counter tick count as 1/60 s.
    io.DeltaTime = seconds > 0 ? static_cast<float>(seconds) : 1.0f / 60;
    lastCounter_ = now;
    // A press and release that both arrive before this call leave held_ false but pressed_ true,
    // so the button reads down for this frame and up for the next. Without pressed_ such a quick
    // click would be lost.
    for (int i = 0; i < 3; ++i) {
        io.MouseDown[i] = pressed_[i] || held_[i];
        pressed_[i] = false;
    }
}

ImGuiSdlDrawing::ImGuiSdlDrawing(SDL_Renderer* renderer) : renderer_(renderer)
{
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "gridiron_sdl_renderer";
    // Promises that draw honours VtxOffset, which lets ImGui put more vertices in one list than a
    // 16-bit index can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // The format is named by its packed value; on a little-endian machine its bytes lie as R, G,
    // B, A, the layout of the atlas pixels.
    font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    // font_ stays null, ok() reports it, and open gives up with SDL's error.
    if (!font_)
        return;
    SDL_UpdateTexture(font_, nullptr, pixels, 4 * w);
    SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(font_, SDL_ScaleModeLinear);
    // ImGui puts this ID into its draw commands, and draw casts it back to an SDL_Texture.
    io.Fonts->SetTexID(static_cast<ImTextureID>(font_));
}

ImGuiSdlDrawing::~ImGuiSdlDrawing()
{
    if (font_) {
        // Needs the ImGui context alive, and the next line needs the renderer; the atlas must not
        // keep an ID of a destroyed texture.
        ImGui::GetIO().Fonts->SetTexID(nullptr);
        SDL_DestroyTexture(font_);
    }
}

void ImGuiSdlDrawing::draw(ImDrawData* data)
{
    const ImVec2 scale = data->FramebufferScale;
    if (data->DisplaySize.x <= 0 || data->DisplaySize.y <= 0)
        return;
    // SDL now multiplies both vertices and clip rectangles by the scale, so the loop below can
    // stay in screen units.
    SDL_RenderSetScale(renderer_, scale.x, scale.y);
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // A command with a callback carries no triangles to draw; the callback runs in its
            // place.
            if (cmd.UserCallback) {
                cmd.UserCallback(list, &cmd);
                continue;
            }
            // Clip rectangles are moved to the display's origin and cut to its bounds; whatever
            // ends up with no area is skipped.
            const ImVec2 clipMin(std::max(cmd.ClipRect.x - origin.x, 0.0f), std::max(cmd.ClipRect.y - origin.y, 0.0f));
            const ImVec2 clipMax(std::min(cmd.ClipRect.z - origin.x, data->DisplaySize.x),
                                 std::min(cmd.ClipRect.w - origin.y, data->DisplaySize.y));
            if (clipMax.x <= clipMin.x || clipMax.y <= clipMin.y)
                continue;
            const SDL_Rect clip{static_cast<int>(clipMin.x), static_cast<int>(clipMin.y),
                                static_cast<int>(clipMax.x - clipMin.x), static_cast<int>(clipMax.y - clipMin.y)};
            SDL_RenderSetClipRect(renderer_, &clip);
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            // Position, colour and texture coordinates sit interleaved in ImDrawVert, so each
            // pointer steps by the whole struct. Indices count from VtxOffset, so the vertex count
            // shrinks by it: 70000 vertices with offset 65000 leave 5000.
            SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  &v->pos.x, static_cast<int>(sizeof(ImDrawVert)),
                                  reinterpret_cast<const SDL_Color*>(&v->col), static_cast<int>(sizeof(ImDrawVert)),
                                  &v->uv.x, static_cast<int>(sizeof(ImDrawVert)),
                                  list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                                  static_cast<int>(sizeof(ImDrawIdx)));
        }
    }
    // Clip and scale persist in the renderer, so they are reset for whatever uses it next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
}

} // namespace pf

// Map of this file: [walk] draw, drawNode; [visuals] drawImage, drawVector,
// drawText, particles; [widgets] drawControls; [pointer] notePress, runPointerDrags;
// [sprites] sprite.

#include "app/game/desktop/SceneDrawer.h"

#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Dropdown.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ParticleSystem.h"
#include "platform/ReorderList.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/VectorArt.h"
#include "platform/World.h"

#include <SDL.h>

#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// Once a frame the node tree is walked depth first inside one borderless ImGui window, and each
// node paints its visuals, submits its widgets and may claim a fresh press before its children do.
// Widget results and wheel turns are not applied on the spot: they join actions_ as closures that
// hold handles. After the walk, pointer drags run first, straight on the views and lists, and then
// the queued closures run in order. Press candidates and the drag in progress survive from frame
// to frame, while the queue and the wheel claim start afresh each time.
constexpr float kDragThreshold = 6; // pixels the pointer moves before a press becomes a drag
constexpr float kTextMargin = 6;    // inset of left- or right-aligned text

// Scales only the alpha channel: a stored alpha of 200 under a group alpha of 0.5 becomes 100. The
// clamp keeps a result above 255 from spilling into the neighbouring channels when the colour is
// packed.
ImU32 toImGui(const Color& c, float alpha)
{
    const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
    return IM_COL32(c.r, c.g, c.b, static_cast<int>(std::lround(a)));
}

bool inside(const ImVec2& p, const Rect& r)
{
    return r.contains(p.x, p.y);
}

// Half-open, so two clips that share an edge never both hold the same point. A clip turned inside
// out by an empty intersection holds no point at all, which drawNode relies on.
bool insideClip(const ImVec2& p, const ImVec4& clip)
{
    return p.x >= clip.x && p.y >= clip.y && p.x < clip.z && p.y < clip.w;
}

} // namespace

// Renderer and fonts are borrowed, not owned; only the textures made by sprite() belong to the
// drawer.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assets, ImFont* regular, ImFont* large)
    : renderer_(renderer), assets_(std::move(assets)), regular_(regular), large_(large)
{
}

// Must run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
// textures itself and these pointers would then dangle.
SceneDrawer::~SceneDrawer()
{
    for (const auto& [name, texture] : sprites_)
        if (texture)
            SDL_DestroyTexture(texture);
}

// [walk]

void SceneDrawer::draw(World& world)
{
    const ImGuiIO& io = ImGui::GetIO();
    actions_.clear();
    wheelTaken_ = false;
    // The candidates of an earlier press are dropped before the walk, since notePress fills them
    // again during it. pressAt_ stays fixed until the next press and is the point drag distances
    // are measured from.
    if (ImGui::IsMouseClicked(0)) {
        pressScroll_ = Handle<Node>();
        pressRow_ = Handle<Node>();
        pressAt_ = io.MousePos;
    }
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    // NoBringToFrontOnFocus keeps this window behind popups when it is clicked, and
    // NoScrollWithMouse leaves the wheel to drawNode.
    ImGui::Begin("##scene", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
    // Asked once, right after Begin, and used by both notePress and the wheel test. The flag keeps
    // the answer true while a widget is held down; an open popup still makes it false.
    sceneHovered_ = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    const Frame screen{1, ImVec4(0, 0, io.DisplaySize.x, io.DisplaySize.y)};
    for (Node* root : world.sceneRoots())
        drawNode(world, *root, screen);
    // Kept roots come after the scene's, so they paint on top and their press candidates replace
    // those of the scene beneath.
    for (Node* root : world.keptRoots())
        drawNode(world, *root, screen);
    ImGui::End();
    ImGui::PopStyleVar(3);

    // Runs before the queued actions, so a drag that starts now does so before any click of this
    // frame can change the tree.
    runPointerDrags();
    // The frame's clicks and choices, now that nothing walks the tree.
    std::vector<std::function<void()>> actions = std::move(actions_);
    // A moved-from vector has no promised contents, so it is emptied explicitly. The loop walks
    // the local list, which nothing an action does to actions_ can disturb.
    actions_.clear();
    for (auto& action : actions)
        action();
}

// The frame is passed by value: alpha and clip changes reach this node's subtree but never its
// siblings.
void SceneDrawer::drawNode(World& world, Node& node, Frame frame)
{
    // An inactive node hides its whole subtree, which gets neither drawing nor input.
    if (!node.activeSelf())
        return;
    // Group alphas multiply down the tree: 0.5 inside 0.5 shows at 0.25.
    for (const GroupAlpha* g : node.getComponents<GroupAlpha>())
        frame.alpha *= std::clamp(g->alpha(), 0.0f, 1.0f);
    const Rect r = node.rect();
    // The widgets use fixed labels such as "##button"; the node's address on the ID stack is what
    // keeps two buttons apart. It also ties ImGui's state to the node rather than to its place in
    // the tree.
    ImGui::PushID(&node);
    // A fully transparent node submits no widgets, so it cannot be clicked, yet its children are
    // still walked.
    if (frame.alpha > 0) {
        // Visuals paint in component order, so a later component covers an earlier one. The
        // controls follow and lie over all of them.
        for (int i = 0; i < node.componentCount(); ++i) {
            Component* c = node.componentAt(i);
            if (auto* image = dynamic_cast<Image*>(c))
                drawImage(world, *image, r, frame.alpha);
            else if (auto* text = dynamic_cast<Text*>(c))
                drawText(*text, r, frame.alpha);
            else if (auto* particles = dynamic_cast<ParticleSystem*>(c))
                drawParticles(*particles, r, frame.alpha);
        }
        drawControls(world, node, r, frame.alpha);
    }
    notePress(world, node, r, frame);

    auto* view = node.getComponent<ScrollView>();
    Frame inner = frame;
    if (view) {
        // The view's box is cut to the clip it inherits: a view at x 700 with width 200 under a
        // clip ending at 800 gets 700 to 800.
        inner.clip = ImVec4(std::max(frame.clip.x, r.x), std::max(frame.clip.y, r.y),
                            std::min(frame.clip.z, r.x + r.width), std::min(frame.clip.w, r.y + r.height));
        // The max calls stop the rectangle given to ImGui from turning inside out when the view
        // lies wholly outside its parent's clip. inner.clip keeps its inverted form, so hit tests
        // below it fail.
        ImGui::PushClipRect(ImVec2(inner.clip.x, inner.clip.y),
                            ImVec2(std::max(inner.clip.x, inner.clip.z), std::max(inner.clip.y, inner.clip.w)), true);
    }
    for (int i = 0; i < node.childCount(); ++i)
        drawNode(world, *node.childAt(i), inner);
    if (view) {
        ImGui::PopClipRect();
        // The innermost view under the pointer takes the wheel; children came first.
        const ImGuiIO& io = ImGui::GetIO();
        if (!wheelTaken_ && sceneHovered_ && (io.MouseWheel != 0 || io.MouseWheelH != 0) &&
            inside(io.MousePos, r) && insideClip(io.MousePos, frame.clip) && world.acceptsInput(node)) {
            // The claim is made here, not when the scroll runs, so an outer view stays still even
            // if the inner one has nowhere left to go.
            wheelTaken_ = true;
            actions_.push_back([h = Handle<ScrollView>(view), dx = io.MouseWheelH, dy = io.MouseWheel] {
                if (ScrollView* v = h.get())
                    v->scroll(dx, dy);
            });
        }
    }
    ImGui::PopID();
}

// [visuals]

void SceneDrawer::drawImage(const World& world, const Image& image, const Rect& r, float alpha)
{
    const ImU32 color = toImGui(image.color(), alpha);
    if ((color & IM_COL32_A_MASK) == 0 || r.width <= 0 || r.height <= 0)
        return;
    // A vector picture wins over a texture of the same name and ignores the corner radius. It gets
    // the unscaled colour because drawVector applies alpha itself; passing `color` would fade it
    // twice.
    if (!image.sprite().empty())
        if (const VectorPicture* picture = world.vectors().find(image.sprite())) {
            drawVector(*picture, image.color(), r, alpha);
            return;
        }
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 a(r.x, r.y);
    const ImVec2 b(r.x + r.width, r.y + r.height);
    // The radius stops at half the shorter side, so a 100 by 40 image rounds by at most 20.
    const float radius = std::clamp(image.cornerRadius(), 0.0f, std::min(r.width, r.height) / 2);
    // A sprite that did not load gives nullptr as well, and the image then falls back to a plain
    // rectangle in its colour.
    SDL_Texture* texture = image.sprite().empty() ? nullptr : sprite(image.sprite());
    if (texture && radius > 0)
        dl->AddImageRounded(texture, a, b, ImVec2(0, 0), ImVec2(1, 1), color, radius);
    else if (texture)
        dl->AddImage(texture, a, b, ImVec2(0, 0), ImVec2(1, 1), color);
    else
        dl->AddRectFilled(a, b, color, radius);
}

// Each shape is written straight into the draw list: its fill triangles from the outline
// pulled in by half a pixel, and a one-pixel fringe fading to transparent around it, the
// way ImGui smooths its own convex fills; this works for the concave outlines too.
void SceneDrawer::drawVector(const VectorPicture& picture, const Color& tint, const Rect& r, float alpha)
{
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 clipMin = dl->GetClipRectMin();
    const ImVec2 clipMax = dl->GetClipRectMax();
    // Some shapes reach out of their box a little; a picture wholly out of view costs nothing.
    const float reachX = r.width / 2;
    const float reachY = r.height / 2;
    // Half the picture's size is allowed on each side before it is skipped. With the clip starting
    // at 0, a picture 40 wide at x -70 ends at -30, and even with its reach of 20 stays at -10, so
    // it is dropped.
    if (r.x + r.width + reachX < clipMin.x || r.x - reachX > clipMax.x || r.y + r.height + reachY < clipMin.y ||
        r.y - reachY > clipMax.y)
        return;
    const std::size_t level = static_cast<std::size_t>(VectorArt::levelFor(std::max(r.width, r.height)));
    // Shapes share the font texture with text; sampling its white pixel leaves the vertex colours
    // unchanged and needs no texture switch.
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    const float fringe = 0.5f * dl->_FringeScale;
    std::vector<ImVec2>& at = points_;
    std::vector<ImVec2>& normals = normals_;
    for (const VectorShape& shape : picture.shapes) {
        const VectorOutline& outline = shape.levels[level];
        const int n = static_cast<int>(outline.points.size());
        const float a = std::clamp(static_cast<float>(tint.a) * alpha * shape.alpha, 0.0f, 255.0f);
        // Fewer than three points enclose nothing, and an alpha below 0.5 would round to zero.
        if (n < 3 || a < 0.5f)
            continue;
        const ImU32 opacity = static_cast<ImU32>(a + 0.5f) << IM_COL32_A_SHIFT;
        // Darkens the tint by a factor that must lie in 0..1, as the channels are not clamped: 200
        // at 0.5 gives 100. Alpha is left at zero so that the inner vertices can OR in the opacity
        // and the outer ones can use the colour as it is.
        auto grey = [&](float g) {
            return IM_COL32(static_cast<int>(tint.r * g + 0.5f), static_cast<int>(tint.g * g + 0.5f),
                            static_cast<int>(tint.b * g + 0.5f), 0);
        };
        const ImU32 flat = grey(shape.grey);
        const float gx = shape.to.x - shape.from.x;
        const float gy = shape.to.y - shape.from.y;
        const float g2 = gx * gx + gy * gy;
        // A gradient whose two ends coincide counts as flat, which keeps the division by g2
        // further down from dividing by zero.
        const bool shaded = !shape.flat() && g2 > 0;

        // The buffers are members, so shrinking and growing them per shape soon stops allocating.
        at.resize(static_cast<std::size_t>(n));
        normals.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const VectorPoint& p = outline.points[static_cast<std::size_t>(i)];
            at[static_cast<std::size_t>(i)] = ImVec2(r.x + p.x * r.width, r.y + p.y * r.height);
        }
        // The outward normal of each side i -> i + 1 (outlines run clockwise on screen, so
        // the outside lies to the left of each side as y grows downwards).
        for (int i = 0; i < n; ++i) {
            const ImVec2& from = at[static_cast<std::size_t>(i)];
            const ImVec2& to = at[static_cast<std::size_t>((i + 1) % n)];
            const float dx = to.x - from.x;
            const float dy = to.y - from.y;
            const float len2 = dx * dx + dy * dy;
            // Two equal neighbouring points make a side of no length; it gets a zero normal
            // instead of a division by zero.
            const float k = len2 > 0 ? 1 / std::sqrt(len2) : 0;
            // For a top side running right, dx = 10 and dy = 0 give (0, -1), which points up and
            // out of the shape.
            normals[static_cast<std::size_t>(i)] = ImVec2(dy * k, -dx * k);
        }
        const int triangles = static_cast<int>(outline.triangles.size());
        // The counts must match what is written below exactly, because ImGui adds them to the draw
        // command at once. An outline of 4 points with 6 fill indices takes 6 + 24 = 30 indices
        // and 8 vertices.
        dl->PrimReserve(triangles + 6 * n, 2 * n);
        // Read only after PrimReserve, which can grow the buffers and, with 16-bit indices, start
        // a new vertex offset that sets this counter back to zero.
        const ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
        ImDrawVert* v = dl->_VtxWritePtr;
        for (int i = 0; i < n; ++i) {
            const ImVec2& n0 = normals[static_cast<std::size_t>((i + n - 1) % n)];
            const ImVec2& n1 = normals[static_cast<std::size_t>(i)];
            // Dividing the mean of the two normals by its squared length moves both sides out by
            // the same distance. At a right angle, (0, -1) and (1, 0) average to (0.5, -0.5) with
            // d2 = 0.5, giving (1, -1), and a fringe of 0.5 makes it (0.5, -0.5): half a pixel
            // from each side.
            ImVec2 m((n0.x + n1.x) / 2, (n0.y + n1.y) / 2);
            const float d2 = m.x * m.x + m.y * m.y;
            if (d2 > 1e-6f) {
                const float k = std::min(1 / d2, 100.0f); // sharp corners would reach too far
                m = ImVec2(m.x * k * fringe, m.y * k * fringe);
            }
            ImU32 colour = flat;
            if (shaded) {
                const VectorPoint& p = outline.points[static_cast<std::size_t>(i)];
                // Projects the point onto the gradient's axis, 0 at `from` and 1 at `to`, clamped
                // beyond the ends. The sum uses the picture's own coordinates, so shading does not
                // depend on the drawn size. With greys 1 to 0.6, a point at t = 0.25 gets 0.9.
                const float t = std::clamp(((p.x - shape.from.x) * gx + (p.y - shape.from.y) * gy) / g2, 0.0f, 1.0f);
                colour = grey(shape.grey + (shape.greyEnd - shape.grey) * t);
            }
            const ImVec2& here = at[static_cast<std::size_t>(i)];
            // Vertices go in pairs: point i has its opaque inner vertex at base + 2i and its
            // transparent outer one right after it. The index code below depends on this layout.
            v[0].pos = ImVec2(here.x - m.x, here.y - m.y);
            v[0].uv = uv;
            v[0].col = colour | opacity;
            v[1].pos = ImVec2(here.x + m.x, here.y + m.y);
            v[1].uv = uv;
            v[1].col = colour; // transparent: the fringe fades out
            v += 2;
        }
        dl->_VtxWritePtr = v;
        // ImGui numbers the next primitive's vertices from this counter, so leaving it behind
        // would make later shapes index into this one.
        dl->_VtxCurrentIdx += static_cast<unsigned int>(2 * n);
        ImDrawIdx* idx = dl->_IdxWritePtr;
        // Outline indices count points, so they are doubled to land on the inner vertices; the
        // fill never touches the fringe.
        for (const std::uint16_t k : outline.triangles)
            *idx++ = static_cast<ImDrawIdx>(base + 2 * k);
        for (int i = 0; i < n; ++i) {
            const ImDrawIdx in0 = static_cast<ImDrawIdx>(base + 2 * i);
            const ImDrawIdx in1 = static_cast<ImDrawIdx>(base + 2 * ((i + 1) % n));
            // Two triangles span the strip between a side's inner and outer edge; the modulo on
            // in1 closes the ring at the last point.
            idx[0] = in1;
            idx[1] = in0;
            idx[2] = static_cast<ImDrawIdx>(in0 + 1);
            idx[3] = static_cast<ImDrawIdx>(in0 + 1);
            idx[4] = static_cast<ImDrawIdx>(in1 + 1);
            idx[5] = in1;
            idx += 6;
        }
        dl->_IdxWritePtr = idx;
    }
}

// Text is first cut into measured pieces grouped by line, and drawn only afterwards, because
// centring, right alignment and automatic sizing all need finished line widths.
void SceneDrawer::drawText(const Text& text, const Rect& r, float alpha)
{
    struct Piece {
        std::string text;
        ImU32 color;
        float width;
    };
    float size = std::max(1.0f, text.fontSize());
    // The font follows the requested size, not the fitted one: text of size 30 that is shrunk to
    // 12 below still uses the large font.
    ImFont* font = size > 24 ? large_ : regular_;
    const bool centred = text.align() == "center";
    const bool right = text.align() == "right";
    const float margin = centred ? 0 : kTextMargin;
    // Automatically sized text never wraps; only its own newlines break it, and it shrinks to fit
    // instead.
    const float wrap = text.autoSize() ? FLT_MAX : std::max(1.0f, r.width - 2 * margin);
    // There is one line from the start, so empty text still has a widest line to find and a line
    // count above zero to divide by.
    std::vector<std::vector<Piece>> lines(1);
    std::vector<float> widths(1, 0);
    for (const TextRun& run : text.runs()) {
        const ImU32 color = toImGui(run.color, alpha);
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                lines.emplace_back();
                widths.push_back(0);
                ++i;
                continue;
            }
            // Cuts a run into alternating stretches of spaces and of anything else. Testing single
            // bytes does not split UTF-8 characters, since no byte of a multi-byte sequence equals
            // a space or a newline.
            const bool blank = s[i] == ' ';
            std::size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == blank)
                ++j;
            const std::string part = s.substr(i, j - i);
            i = j;
            const float w = font->CalcTextSizeA(size, FLT_MAX, 0, part.c_str(), part.c_str() + part.size()).x;
            // With a wrap width of 100, a line at 60 and a word of 50 make 110, so the word moves
            // down. A word wider than the box stays whole on its own line and runs over, as an
            // empty line is never broken.
            if (!blank && widths.back() > 0 && widths.back() + w > wrap) {
                lines.emplace_back();
                widths.push_back(0);
            }
            if (blank && widths.back() == 0 && lines.size() > 1)
                continue; // a wrapped line starts with its word
            lines.back().push_back({part, color, w});
            widths.back() += w;
        }
    }
    if (text.autoSize()) {
        // Glyph widths grow with the size, so one factor fits both ways.
        const float widest = *std::max_element(widths.begin(), widths.end());
        // Only shrinks, never enlarges: two lines of size 30 in a height of 40 give 40 / 60, so
        // the size becomes 20. The width test after it can reduce this further.
        float fit = std::min(1.0f, r.height / (size * static_cast<float>(lines.size())));
        if (widest > 0)
            fit = std::min(fit, std::max(1.0f, r.width - 2 * margin) / widest);
        size = std::max(1.0f, size * fit);
        for (float& w : widths)
            w *= fit;
        for (auto& line : lines)
            for (Piece& p : line)
                p.width *= fit;
    }
    ImDrawList* dl = ImGui::GetWindowDrawList();
    float y = r.centreY() - size * static_cast<float>(lines.size()) / 2;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        float x = r.x + margin;
        if (centred)
            x = r.centreX() - widths[n] / 2;
        else if (right)
            x = r.x + r.width - margin - widths[n];
        for (const Piece& p : lines[n]) {
            // Positions are rounded to whole pixels to keep glyphs sharp, while x itself adds up
            // unrounded so that the error does not grow along the line.
            dl->AddText(font, size, ImVec2(std::round(x), std::round(y)), p.color, p.text.c_str(),
                        p.text.c_str() + p.text.size());
            x += p.width;
        }
        y += size;
    }
}

void SceneDrawer::drawParticles(const ParticleSystem& system, const Rect& r, float alpha)
{
    ImDrawList* dl = ImGui::GetWindowDrawList();
    for (const Particle& p : system.particles()) {
        // Share of the life still ahead; a particle without a life gets 0 and is invisible. For a
        // life of 2 at age 1.7 it is 0.15, which the next step turns into half opacity.
        const float left = p.life > 0 ? 1 - p.age / p.life : 0;
        const float fade = std::clamp(left / 0.3f, 0.0f, 1.0f); // the last 30% of a life fades out
        const ImU32 color = toImGui(p.color, alpha * fade);
        const ImVec2 centre(r.x + p.x, r.y + p.y);
        // Half the side, turned by the angle; the corners are sums of these two. At angle 0 and
        // size 10 they are c = 5 and s = 0, a square from -5 to 5 around the centre.
        const float c = std::cos(p.angle) * p.size / 2;
        const float s = std::sin(p.angle) * p.size / 2;
        dl->AddQuadFilled(ImVec2(centre.x - c + s, centre.y - s - c), ImVec2(centre.x + c + s, centre.y + s - c),
                          ImVec2(centre.x + c - s, centre.y + s + c), ImVec2(centre.x - c - s, centre.y - s + c), color);
    }
}

// [widgets]

void SceneDrawer::drawControls(World& world, Node& node, const Rect& r, float alpha)
{
    const ImVec2 at(r.x, r.y);
    // ImGui asserts on an invisible button of zero size, so a collapsed node still gets one pixel
    // each way.
    const ImVec2 size(std::max(1.0f, r.width), std::max(1.0f, r.height));
    const bool takesInput = world.acceptsInput(node);
    const float fontSize = ImGui::GetFontSize();
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
    // ImGui sizes framed widgets as font height plus twice the padding, so this stretches them to
    // the node: height 40 with a font of 16 gives 12, and 16 + 24 = 40.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(8, std::max(0.0f, std::floor((r.height - fontSize) / 2))));

    if (auto* button = node.getComponent<Button>()) {
        const bool usable = takesInput && button->interactable();
        ImGui::SetCursorScreenPos(at);
        // A button behind an open prompt submits no item at all: a disabled item still takes
        // the hover, and would keep the prompt's own buttons above it from being clicked.
        bool clicked = false;
        if (takesInput) {
            ImGui::BeginDisabled(!usable);
            clicked = ImGui::InvisibleButton("##button", size);
            ImGui::EndDisabled();
        } else {
            ImGui::Dummy(size);
        }
        // Both queries refer to the item submitted last, so they must stay ahead of any further
        // widget.
        const bool hovered = usable && ImGui::IsItemHovered();
        const bool held = usable && ImGui::IsItemActive();
        const Image* face = node.getComponent<Image>();
        const float radius = face ? std::clamp(face->cornerRadius(), 0.0f, std::min(r.width, r.height) / 2) : 6.0f;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 end(r.x + r.width, r.y + r.height);
        // A button without an Image paints its own face in the style's colours; one with an Image
        // only gets a dark veil when held or a light one when hovered, over the picture already
        // drawn.
        if (!face)
            dl->AddRectFilled(at, end, ImGui::GetColorU32(held ? ImGuiCol_ButtonActive : hovered ? ImGuiCol_ButtonHovered : ImGuiCol_Button), radius);
        else if (held)
            dl->AddRectFilled(at, end, IM_COL32(0, 0, 0, 40), radius);
        else if (hovered)
            dl->AddRectFilled(at, end, IM_COL32(255, 255, 255, 36), radius);
        // Depends on the button's own flag alone, so a button that is merely behind a prompt does
        // not look disabled.
        if (!button->interactable())
            dl->AddRectFilled(at, end, IM_COL32(255, 255, 255, 110), radius);
        if (clicked)
            actions_.push_back([h = Handle<Button>(button)] {
                if (Button* b = h.get())
                    b->click();
            });
    }
    if (auto* dropdown = node.getComponent<Dropdown>()) {
        ImGui::SetCursorScreenPos(at);
        ImGui::SetNextItemWidth(size.x);
        // Disabled both when the node may not take input and when the control itself is switched
        // off; the controls below follow the same rule.
        ImGui::BeginDisabled(!takesInput || !dropdown->interactable());
        if (ImGui::BeginCombo("##dropdown", dropdown->shownText().c_str())) {
            for (int i = 0; i < dropdown->optionCount(); ++i) {
                const bool chosen = i == dropdown->value();
                if (ImGui::Selectable(dropdown->options()[static_cast<std::size_t>(i)].c_str(), chosen))
                    actions_.push_back([h = Handle<Dropdown>(dropdown), i] {
                        if (Dropdown* d = h.get())
                            d->choose(i);
                    });
                if (chosen)
                    ImGui::SetItemDefaultFocus();
            }
            ImGui::EndCombo();
        }
        ImGui::EndDisabled();
    }
    if (auto* field = node.getComponent<InputField>()) {
        // ImGui edits this copy, and the field learns of it only when the queued type() runs.
        std::string text = field->text();
        ImGui::SetCursorScreenPos(at);
        ImGui::SetNextItemWidth(size.x);
        ImGui::BeginDisabled(!takesInput || !field->interactable());
        const bool edited = ImGui::InputTextWithHint("##input", field->placeholder().c_str(), &text);
        const bool finished = ImGui::IsItemDeactivatedAfterEdit();
        ImGui::EndDisabled();
        Handle<InputField> h(field);
        // Queued before endEdit, so when both happen in one frame the field has its final text by
        // the time editing ends.
        if (edited)
            actions_.push_back([h, text] {
                if (InputField* f = h.get())
                    f->type(text);
            });
        if (finished)
            actions_.push_back([h] {
                if (InputField* f = h.get())
                    f->endEdit();
            });
    }
    if (auto* slider = node.getComponent<Slider>()) {
        ImGui::SetCursorScreenPos(at);
        ImGui::SetNextItemWidth(size.x);
        ImGui::BeginDisabled(!takesInput || !slider->interactable());
        float value = slider->value();
        bool changed = false;
        if (slider->wholeNumbers()) {
            int whole = static_cast<int>(std::lround(value));
            // The bounds are rounded inwards so that no whole number outside the range can be
            // picked: 0.5 to 9.7 becomes 1 to 9.
            changed = ImGui::SliderInt("##slider", &whole, static_cast<int>(std::ceil(slider->minValue())),
                                       static_cast<int>(std::floor(std::max(slider->minValue(), slider->maxValue()))));
            value = static_cast<float>(whole);
        } else {
            changed = ImGui::SliderFloat("##slider", &value, slider->minValue(),
                                         std::max(slider->minValue(), slider->maxValue()), "%.2f");
        }
        const bool pressed = ImGui::IsItemActivated();
        // Unlike the text field's test, this one fires without any change of value, so each
        // pointerDown gets its pointerUp even after a press that moved nothing. The queue order is
        // down, change, up.
        const bool released = ImGui::IsItemDeactivated();
        ImGui::EndDisabled();
        Handle<Slider> h(slider);
        if (pressed)
            actions_.push_back([h] {
                if (Slider* s = h.get())
                    s->pointerDown();
            });
        if (changed)
            actions_.push_back([h, value, pressed] {
                Slider* s = h.get();
                if (!s)
                    return;
                if (pressed)
                    s->setValue(value); // the handle jumped to the press: not a drag
                else
                    s->dragTo(value);
            });
        if (released)
            actions_.push_back([h] {
                if (Slider* s = h.get())
                    s->pointerUp();
            });
    }
    if (auto* toggle = node.getComponent<Toggle>()) {
        // The box is a square of the shorter side, placed at the left and centred vertically; the
        // padding pushed next grows ImGui's check box to that size.
        const float box = std::min(r.width, r.height);
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(std::max(0.0f, (box - fontSize) / 2),
                                                               std::max(0.0f, (box - fontSize) / 2)));
        ImGui::SetCursorScreenPos(ImVec2(r.x, r.centreY() - box / 2));
        ImGui::BeginDisabled(!takesInput || !toggle->interactable());
        // ImGui flips only this local copy. The toggle changes through click(), and the next frame
        // shows whatever isOn() then says.
        bool on = toggle->isOn();
        if (ImGui::Checkbox("##toggle", &on))
            actions_.push_back([h = Handle<Toggle>(toggle)] {
                if (Toggle* t = h.get())
                    t->click();
            });
        ImGui::EndDisabled();
        ImGui::PopStyleVar();
    }
    if (auto* picker = node.getComponent<ColorPicker>()) {
        const Color c = picker->color();
        float rgb[3] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
        ImGui::SetCursorScreenPos(at);
        ImGui::SetNextItemWidth(size.x);
        ImGui::BeginDisabled(!takesInput || !picker->interactable());
        if (ImGui::ColorEdit3("##color", rgb, ImGuiColorEditFlags_DisplayHex)) {
            // Rounds rather than truncates, so an untouched channel returns to the same byte. The
            // editor handles no alpha, hence the old c.a is carried over into the picked colour.
            auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            const Color picked{channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), c.a};
            actions_.push_back([h = Handle<ColorPicker>(picker), picked] {
                if (ColorPicker* p = h.get())
                    p->pick(picked);
            });
        }
        ImGui::EndDisabled();
    }
    ImGui::PopStyleVar(2);
}

// [pointer]

void SceneDrawer::notePress(World& world, Node& node, const Rect& r, const Frame& frame)
{
    const ImGuiIO& io = ImGui::GetIO();
    // Candidates are taken only in the frame of the press. The clip test keeps a row scrolled out
    // of its view from being grabbed through whatever is drawn there.
    if (!ImGui::IsMouseClicked(0) || !sceneHovered_ || !inside(io.MousePos, r) ||
        !insideClip(io.MousePos, frame.clip) || !world.acceptsInput(node))
        return;
    // Later (deeper) nodes overwrite earlier ones: the innermost candidate wins.
    if (node.getComponent<ScrollView>())
        pressScroll_ = Handle<Node>(&node);
    // The row is kept apart from the view, so a press on a row inside a scroll view leaves both as
    // candidates and the first movement decides between them.
    if (ReorderList* list = ReorderList::ofRow(node); list && list->interactable())
        pressRow_ = Handle<Node>(&node);
}

// Turns a press into at most one drag, then feeds that drag each frame until the button is up. It
// may call the controls directly because the tree walk is over.
void SceneDrawer::runPointerDrags()
{
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 mouse = io.MousePos;
    if (ImGui::IsMouseClicked(0))
        if (Node* n = pressScroll_.get())
            if (auto* view = n->getComponent<ScrollView>())
                view->pointerDown();

    if (!dragging_ && !reordering_ && ImGui::IsMouseDown(0)) {
        const float dx = mouse.x - pressAt_.x;
        const float dy = mouse.y - pressAt_.y;
        Node* row = pressRow_.get();
        // A row needs a mostly vertical pull: (3, 8) starts a reorder, whereas (8, 7) goes to the
        // scroll view, whose threshold is the distance in any direction.
        if (row && std::abs(dy) > kDragThreshold && std::abs(dy) >= std::abs(dx)) {
            ReorderList* list = ReorderList::ofRow(*row);
            if (list && list->beginDrag(*row)) {
                reordering_ = Handle<ReorderList>(list);
                // Remembers where on the row it was grabbed, so that the row follows the pointer
                // without its centre jumping to it.
                grabOffsetY_ = pressAt_.y - row->rect().centreY();
                ImGui::ClearActiveID(); // the press no longer clicks the row's button
            }
            // Dropped even when the list refused the drag, which lets the scroll view take the
            // same press from the next frame on.
            pressRow_ = Handle<Node>();
        } else if (Node* n = pressScroll_.get(); n && std::hypot(dx, dy) > kDragThreshold) {
            auto* view = n->getComponent<ScrollView>();
            if (view && view->beginDrag()) {
                dragging_ = Handle<ScrollView>(view);
                // Starting from the press point makes the first drag step include the distance
                // spent on crossing the threshold.
                lastMouse_ = pressAt_;
                ImGui::ClearActiveID();
            }
            pressScroll_ = Handle<Node>();
        }
    }
    if (ScrollView* view = dragging_.get()) {
        if (ImGui::IsMouseDown(0)) {
            view->drag(mouse.x - lastMouse_.x, mouse.y - lastMouse_.y);
            lastMouse_ = mouse;
        } else {
            view->endDrag();
            dragging_ = Handle<ScrollView>();
        }
    } else {
        // Also reached when the view went away in mid-drag; emptying the handle leaves room for a
        // new drag.
        dragging_ = Handle<ScrollView>();
    }
    if (ReorderList* list = reordering_.get()) {
        Node* row = list->draggedRow();
        Node* content = list->content();
        if (!row || !content) {
            reordering_ = Handle<ReorderList>();
        } else if (ImGui::IsMouseDown(0)) {
            int landing = 0;
            for (int i = 0; i < content->childCount(); ++i) {
                const Node* other = content->childAt(i);
                // Counts the active rows whose centre lies above the pointer, without the dragged
                // row and nodes named "Fake". With others at 100 and 200 and the pointer at 210,
                // the landing index is 2.
                if (other != row && other->name() != "Fake" && other->activeSelf() && other->rect().centreY() < mouse.y)
                    ++landing;
            }
            list->dragTo(landing);
            const float padding = content->layoutHints().padding;
            const float boxCentre = content->rect().y + padding + (content->rect().height - 2 * padding) / 2;
            // Local y grows upwards from the centre of the padded box, screen y downwards, hence
            // the subtraction. Content at 100 with height 300 and padding 10 has its centre at
            // 250; a pointer at 200 with a grab offset of 5 gives 250 - 195 = 55. It follows
            // dragTo so that the pointer has the last word on the row's place.
            row->setLocalPosition(Vec3{0, boxCentre - (mouse.y - grabOffsetY_), 0});
        } else {
            list->drop();
            reordering_ = Handle<ReorderList>();
        }
    }
    // A press that never travelled far enough ends here and leaves no candidate behind.
    if (ImGui::IsMouseReleased(0)) {
        pressScroll_ = Handle<Node>();
        pressRow_ = Handle<Node>();
    }
}

// [sprites]

SDL_Texture* SceneDrawer::sprite(const std::string& name)
{
    auto found = sprites_.find(name);
    if (found != sprites_.end())
        return found->second;
    SDL_Texture* texture = nullptr;
    const std::filesystem::path file = assets_ / "sprites" / (name + ".png");
    int w = 0;
    int h = 0;
    int channels = 0;
    // The last argument forces four channels whatever the file holds, which the row length of 4 *
    // w and the pixel format rely on.
    if (stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4)) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, pixels, 4 * w);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        stbi_image_free(pixels);
    }
    if (!texture)
        log("sprite did not load: " + file.string());
    // Storing nullptr too keeps a missing file from being read and logged again every frame.
    sprites_[name] = texture; // tried once, whatever came of it
    return texture;
}

} // namespace pf

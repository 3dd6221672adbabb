#include "app/game/WindowChecks.h"

#include "app/game/desktop/DesktopRenderer.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Numbers.h"
#include "platform/World.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace gd::game {
namespace {

constexpr int kTolerance = 2; // per channel: scaling and blending may round

// True when `seen` is `want` shaded: k times it for one k from 0.6 to 1, as a picture's
// darker greys shade its tint (VECTORS.md), within the tolerance.
bool shadedMatch(const pf::Color& seen, const pf::Color& want, float& k)
{
    const float wr = want.r, wg = want.g, wb = want.b;
    const float norm = wr * wr + wg * wg + wb * wb;
    if (norm == 0)
        return false;
    k = (seen.r * wr + seen.g * wg + seen.b * wb) / norm;
    const auto near = [k](float s, float w) { return std::abs(s - k * w) <= kTolerance + 1; };
    return k >= 0.6f && k <= 1.0f && near(seen.r, wr) && near(seen.g, wg) && near(seen.b, wb);
}

} // namespace

// The point at (fx, fy) of a node's rect (fractions from its top-left corner) in output
// pixels, or false when the node is not shown.
bool pointOf(pf::World& world, pf::DesktopRenderer& window, const std::string& name, float fx, float fy, int& x,
             int& y)
{
    pf::Node* node = world.find(name);
    if (!node) {
        std::fprintf(stderr, "gridiron: no active node '%s' in the scene\n", name.c_str());
        return false;
    }
    pointOf(*node, window, fx, fy, x, y);
    return true;
}

void pointOf(const pf::Node& node, const pf::DesktopRenderer& window, float fx, float fy, int& x, int& y)
{
    const float scale = window.pixelScale();
    const pf::Rect& r = node.rect();
    x = static_cast<int>(std::floor((r.x + fx * r.width) * scale));
    y = static_cast<int>(std::floor((r.y + fy * r.height) * scale));
}

// A node's centre in output pixels, or false when it is not shown.
bool centreOf(pf::World& world, pf::DesktopRenderer& window, const std::string& name, int& x, int& y)
{
    return pointOf(world, window, name, 0.5f, 0.5f, x, y);
}

// Compares the pixel at the node's centre, or at "NODE@FX,FY" (fractions of its rect), with
// the colour of its Image; a picture's shading of that colour matches too.
bool probe(pf::World& world, pf::DesktopRenderer& window, const std::string& target)
{
    std::string name = target;
    float fx = 0.5f;
    float fy = 0.5f;
    if (const std::size_t at = target.rfind('@'); at != std::string::npos) {
        name = target.substr(0, at);
        const std::string point = target.substr(at + 1);
        const std::size_t comma = point.find(',');
        if (comma == std::string::npos || !pf::parseFloat(point.substr(0, comma), fx) ||
            !pf::parseFloat(point.substr(comma + 1), fy)) {
            std::fprintf(stderr, "gridiron: bad probe point '%s': expected NODE@FX,FY\n", target.c_str());
            return false;
        }
    }
    int x = 0;
    int y = 0;
    if (!pointOf(world, window, name, fx, fy, x, y))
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
        std::fprintf(stderr, "gridiron: the point of '%s' (%d, %d) is outside the frame\n", name.c_str(), x, y);
        return false;
    }
    const bool close = std::abs(seen->r - want.r) <= kTolerance && std::abs(seen->g - want.g) <= kTolerance &&
                       std::abs(seen->b - want.b) <= kTolerance;
    float k = 1;
    const bool shaded = !close && !image->sprite().empty() && shadedMatch(*seen, want, k);
    std::printf("probe %s at (%d, %d): %s, expected %s: %s", name.c_str(), x, y, seen->toHex().substr(0, 7).c_str(),
                wantHex.c_str(), close ? "match" : shaded ? "match, shaded" : "MISMATCH");
    if (shaded)
        std::printf(" x%s", pf::formatFloat(std::round(k * 100) / 100).c_str());
    std::printf("\n");
    return close || shaded;
}

} // namespace gd::game

// The outlines of vector shapes and their fills (VectorOutlines.h).

#include "platform/VectorOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf::outline {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Segments of a whole circle at each level of detail; smooth polygons get as many steps
// per control point as a circle's eighth.
constexpr std::array<int, VectorShape::kLevels> kCircleSegments = {16, 32, 64};

int arcSegments(int level, float sweepDegrees)
{
    const float share = std::abs(sweepDegrees) / 360.0f;
    return std::max(2, static_cast<int>(std::ceil(static_cast<float>(kCircleSegments[static_cast<std::size_t>(level)]) * share)));
}

// Points on an ellipse from `start` to `end` degrees (0 right, 90 down), both ends included.
void addArc(Points& p, VectorPoint c, float rx, float ry, float start, float end, int segments)
{
    for (int i = 0; i <= segments; ++i) {
        const float t = (start + (end - start) * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180;
        p.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
}

float cross(const VectorPoint& a, const VectorPoint& b, const VectorPoint& c)
{
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

bool insideTriangle(const VectorPoint& p, const VectorPoint& a, const VectorPoint& b, const VectorPoint& c)
{
    // Points on an edge count as inside, so an ear never touches the rest of the outline.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool isConvex(const Points& p)
{
    for (std::size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-9f)
            return false;
    return true;
}

// True when two sides that do not share a corner cut through each other.
bool crossesItself(const Points& p)
{
    const std::size_t n = p.size();
    auto side = [](const VectorPoint& a, const VectorPoint& b, const VectorPoint& c) {
        const float v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return v > 1e-12f ? 1 : v < -1e-12f ? -1 : 0;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const VectorPoint& a = p[i];
        const VectorPoint& b = p[(i + 1) % n];
        const float loX = std::min(a.x, b.x);
        const float hiX = std::max(a.x, b.x);
        const float loY = std::min(a.y, b.y);
        const float hiY = std::max(a.y, b.y);
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue; // the closing side meets the first one at point 0
            const VectorPoint& c = p[j];
            const VectorPoint& d = p[(j + 1) % n];
            if (std::max(c.x, d.x) < loX || std::min(c.x, d.x) > hiX || std::max(c.y, d.y) < loY ||
                std::min(c.y, d.y) > hiY)
                continue;
            const int s1 = side(a, b, c);
            const int s2 = side(a, b, d);
            const int s3 = side(c, d, a);
            const int s4 = side(c, d, b);
            if (s1 * s2 < 0 && s3 * s4 < 0)
                return true;
        }
    }
    return false;
}

// Fills a simple outline of positive area with triangles; false when it crosses itself.

} // namespace

float signedArea(const Points& p)
{
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const VectorPoint& a = p[i];
        const VectorPoint& b = p[(i + 1) % p.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum / 2);
}

// Drops points that repeat their predecessor (smooth polygons make them at sharp corners).
void dropRepeats(Points& p)
{
    Points out;
    for (const VectorPoint& q : p)
        if (out.empty() || std::abs(q.x - out.back().x) > 1e-6f || std::abs(q.y - out.back().y) > 1e-6f)
            out.push_back(q);
    while (out.size() > 1 && std::abs(out.front().x - out.back().x) <= 1e-6f &&
           std::abs(out.front().y - out.back().y) <= 1e-6f)
        out.pop_back();
    p = std::move(out);
}

Points ellipse(VectorPoint c, float rx, float ry, int level)
{
    Points p;
    const int n = kCircleSegments[static_cast<std::size_t>(level)];
    addArc(p, c, rx, ry, 0, 360, n);
    p.pop_back(); // the last point is the first again
    return p;
}

Points roundedRect(VectorPoint at, float w, float h, float radius, int level)
{
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    if (r <= 0)
        return {{at.x, at.y}, {at.x + w, at.y}, {at.x + w, at.y + h}, {at.x, at.y + h}};
    Points p;
    const int n = arcSegments(level, 90);
    addArc(p, {at.x + w - r, at.y + r}, r, r, 270, 360, n);
    addArc(p, {at.x + w - r, at.y + h - r}, r, r, 0, 90, n);
    addArc(p, {at.x + r, at.y + h - r}, r, r, 90, 180, n);
    addArc(p, {at.x + r, at.y + r}, r, r, 180, 270, n);
    return p;
}

Points capsule(VectorPoint a, VectorPoint b, float width, int level)
{
    const float r = width / 2;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    if (std::hypot(dx, dy) < 1e-6f)
        return ellipse(a, r, r, level);
    const float angle = std::atan2(dy, dx) * 180 / kPi;
    Points p;
    const int n = arcSegments(level, 180);
    addArc(p, b, r, r, angle - 90, angle + 90, n);
    addArc(p, a, r, r, angle + 90, angle + 270, n);
    return p;
}

Points thickArc(VectorPoint c, float rx, float ry, float start, float end, float width, bool roundCaps, int level)
{
    const float h = width / 2;
    const int n = arcSegments(level, end - start);
    Points p;
    addArc(p, c, rx + h, ry + h, start, end, n);
    auto capAt = [&](float angle, float from) {
        const float t = angle * kPi / 180;
        const VectorPoint mid{c.x + rx * std::cos(t), c.y + ry * std::sin(t)};
        Points cap;
        addArc(cap, mid, h, h, from, from + 180, arcSegments(level, 180));
        p.insert(p.end(), cap.begin() + 1, cap.end() - 1); // the band's own points are the ends
    };
    if (roundCaps)
        capAt(end, end);
    Points inner;
    addArc(inner, c, rx - h, ry - h, start, end, n);
    p.insert(p.end(), inner.rbegin(), inner.rend());
    if (roundCaps)
        capAt(start, start + 180);
    return p;
}

// A closed quadratic B-spline through the midpoints of the control polygon: a round blob
// from a few points. A point given twice makes a sharp corner.
Points smoothed(const Points& control, int level)
{
    const int steps = std::max(2, kCircleSegments[static_cast<std::size_t>(level)] / 8);
    Points p;
    const std::size_t n = control.size();
    for (std::size_t i = 0; i < n; ++i) {
        const VectorPoint& a = control[i];
        const VectorPoint& b = control[(i + 1) % n];
        const VectorPoint& c = control[(i + 2) % n];
        const VectorPoint m0{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const VectorPoint m1{(b.x + c.x) / 2, (b.y + c.y) / 2};
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float u = 1 - t;
            p.push_back({u * u * m0.x + 2 * u * t * b.x + t * t * m1.x, u * u * m0.y + 2 * u * t * b.y + t * t * m1.y});
        }
    }
    return p;
}

// Ellipses, rectangles and capsules are convex as made: `convex` skips the checks.
bool triangulate(const Points& p, std::vector<std::uint16_t>& out, bool convex)
{
    out.clear();
    const std::size_t n = p.size();
    if (n < 3 || (!convex && crossesItself(p)))
        return false;
    if (convex || isConvex(p)) {
        for (std::size_t i = 1; i + 1 < n; ++i)
            out.insert(out.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
        return true;
    }
    std::vector<std::uint16_t> left(n);
    for (std::size_t i = 0; i < n; ++i)
        left[i] = static_cast<std::uint16_t>(i);
    // Only a point where the outline turns back inwards can lie inside an ear; cutting
    // ears only ever turns such points outwards, so the list only shrinks.
    std::vector<std::uint16_t> reflex;
    for (std::size_t i = 0; i < n; ++i)
        if (cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) <= 1e-12f)
            reflex.push_back(static_cast<std::uint16_t>(i));
    auto dropIfTurnedOut = [&](std::size_t k) {
        const std::size_t m = left.size();
        const std::uint16_t v = left[k % m];
        if (cross(p[left[(k + m - 1) % m]], p[v], p[left[(k + 1) % m]]) > 1e-12f)
            reflex.erase(std::remove(reflex.begin(), reflex.end(), v), reflex.end());
    };
    std::size_t from = 0;
    while (left.size() > 3) {
        const std::size_t m = left.size();
        auto corner = [&](std::size_t k, std::uint16_t& a, std::uint16_t& b, std::uint16_t& c) {
            a = left[(k + m - 1) % m];
            b = left[k % m];
            c = left[(k + 1) % m];
            return cross(p[a], p[b], p[c]);
        };
        bool cut = false;
        for (std::size_t step = 0; step < m && !cut; ++step) {
            const std::size_t k = (from + step) % m;
            std::uint16_t a = 0, b = 0, c = 0;
            if (corner(k, a, b, c) <= 1e-12f)
                continue;
            bool ear = true;
            for (std::size_t q = 0; ear && q < reflex.size(); ++q) {
                const std::uint16_t v = reflex[q];
                if (v != a && v != b && v != c && insideTriangle(p[v], p[a], p[b], p[c]))
                    ear = false;
            }
            if (!ear)
                continue;
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            // The neighbours of the cut point, now at k - 1 and k.
            dropIfTurnedOut(k + left.size() - 1);
            dropIfTurnedOut(k);
            from = k;
            cut = true;
        }
        // No ear left: a point the outline runs straight through adds nothing, drop it;
        // without one the outline crosses itself.
        for (std::size_t k = 0; k < m && !cut; ++k) {
            std::uint16_t a = 0, b = 0, c = 0;
            if (std::abs(corner(k, a, b, c)) <= 1e-12f) {
                reflex.erase(std::remove(reflex.begin(), reflex.end(), b), reflex.end());
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
                cut = true;
            }
        }
        if (!cut)
            return false;
    }
    if (cross(p[left[0]], p[left[1]], p[left[2]]) > 1e-12f)
        out.insert(out.end(), {left[0], left[1], left[2]});
    return !out.empty();
}

} // namespace pf::outline

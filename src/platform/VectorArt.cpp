// Map of this file: [reader] the file format (VECTORS.md); [lookups]. The shapes'
// outlines and their fills are made in VectorOutlines.cpp.

#include "platform/VectorArt.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/TextLines.h"
#include "platform/VectorOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace pf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMinCoordinate = -1; // a shape may reach out of its box a little, not far
constexpr float kMaxCoordinate = 2;
// Limit for one outline at one level of detail, tested in addShape before the outline is
// triangulated.
constexpr std::size_t kMaxPoints = 4000;
// Counts the files in the include chain with the first one, so 8 allows seven includes nested
// below the loaded file.
constexpr int kMaxIncludeDepth = 8;

using namespace outline;

// [reader]

struct ShapeLine {
    std::string kind;
    std::vector<VectorPoint> pairs; // the positional "X,Y" values
    // grey and greyEnd stay equal unless the line gives grey=FROM..TO; addShape relies on that to
    // tell a flat shade from a gradient.
    float grey = 1;
    float greyEnd = 1;
    // Degrees, turned into (cos, sin) by addShape: 0 runs towards larger x, the default 90 towards
    // larger y.
    float dir = 90;
    float alpha = 1;
    bool mirror = false;
    bool smooth = false;
    bool roundCaps = true;
    // These four are optional so that "not given" differs from any number: expect() refuses one
    // that the shape does not take, and outline() demands those it needs.
    std::optional<float> radius;
    std::optional<float> width;
    std::optional<float> start;
    std::optional<float> end;
};

// Reads one file and its includes into out_, which the caller merges after success, so a failure
// halfway may leave unfinished pictures in out_. existing_ is read just to refuse names that are
// already loaded. file_ and line_ hold the current place for fail().
class Reader {
public:
    Reader(tsl::ordered_map<std::string, VectorPicture>& out, const tsl::ordered_map<std::string, VectorPicture>& existing,
           const Assets* assets)
        : out_(out), existing_(existing), assets_(assets)
    {
    }

    // include() calls this again for a nested file, sharing out_ and chain, while the current
    // picture is local to each call. The first bad line is logged and ends the whole load with
    // false.
    bool read(std::string_view text, std::string_view file, std::vector<std::string>& chain)
    {
        VectorPicture* picture = nullptr;
        int pictureLine = 0;
        const std::vector<std::string_view> lines = splitLines(text);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            file_ = file;
            line_ = static_cast<int>(n + 1);
            std::string_view line = lines[n];
            // Cut before the tab test and the split, so comments may hold tabs. Colours are plain
            // grey numbers in this format, so a '#' has no other use.
            if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            if (line.find('\t') != std::string_view::npos)
                return fail("tab in a vector line (indent with 2 spaces)");
            const std::vector<std::string_view> words = split(line);
            if (words.empty())
                continue;
            const std::size_t indent = line.find_first_not_of(' ');
            if (words[0] == "picture" || words[0] == "include") {
                if (indent != 0 || words.size() != 2)
                    return fail("expected '" + std::string(words[0]) + " NAME' at the line start");
                // A new header closes the picture before it, so this is where an empty one is
                // noticed. It is reported at its own line, not at the current one; the test after
                // the loop covers the last picture of the file.
                if (picture && picture->shapes.empty())
                    return fail(pictureLine, "picture '" + picture->name + "' has no shapes");
                // Shapes after an include line need a new picture line; they do not continue the
                // picture above it.
                picture = nullptr;
                if (words[0] == "include") {
                    if (!include(words[1], chain))
                        return false;
                    continue;
                }
                const std::string name(words[1]);
                if (!validName(name))
                    return fail("bad picture name '" + name + "' (letters, digits and _ - . /)");
                // Pictures are not replaced, unlike themes: out_ covers this load with its
                // includes, existing_ the earlier loads. Loading a file a second time therefore
                // fails at its first picture, and so does including it from two places.
                if (out_.count(name) || existing_.count(name))
                    return fail("picture '" + name + "' is defined twice");
                // The map's own entry, filled in place by the shape lines that follow; the next
                // header drops the pointer before anything else is inserted.
                picture = &out_[name];
                picture->name = name;
                pictureLine = line_;
                continue;
            }
            if (!picture)
                return fail("a shape line must follow a 'picture NAME' line");
            if (indent != 2)
                return fail("shape lines are indented 2 spaces under their picture");
            ShapeLine parsed;
            if (!parseShape(words, parsed))
                return false;
            if (!addShape(parsed, *picture))
                return false;
        }
        if (picture && picture->shapes.empty())
            return fail(pictureLine, "picture '" + picture->name + "' has no shapes");
        return true;
    }

private:
    static std::vector<std::string_view> split(std::string_view line)
    {
        std::vector<std::string_view> out;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && line[i] == ' ')
                ++i;
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ')
                ++i;
            // Spaces at the end of the line leave start at the end, and this test keeps them from
            // adding an empty word.
            if (i > start)
                out.push_back(line.substr(start, i - start));
        }
        return out;
    }

    static bool validName(std::string_view name)
    {
        return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.' || c == '/';
        });
    }

    // The result is false in all cases, so a bool caller can log and leave in one statement;
    // outline() calls it and then returns nullopt.
    bool fail(int line, const std::string& message) const
    {
        log(std::string(file_) + ":" + formatInt(line) + ": " + message);
        return false;
    }
    bool fail(const std::string& message) const { return fail(line_, message); }

    bool include(std::string_view name, std::vector<std::string>& chain)
    {
        if (!assets_)
            return fail("'include' needs the assets folder; load the file as an asset");
        const std::string asset(name);
        // chain lists the files being read, outermost first. If a includes b and b includes a
        // again, chain is {a, b} and the message ends in "a > b > a". Without this test the
        // recursion would not stop.
        if (std::find(chain.begin(), chain.end(), asset) != chain.end() ||
            static_cast<int>(chain.size()) >= kMaxIncludeDepth) {
            std::string path;
            for (const std::string& c : chain)
                path += c + " > ";
            return fail("include cycle: " + path + asset);
        }
        std::string text;
        if (!assets_->readText(asset, text))
            return fail("cannot read the included file '" + asset + "'");
        // The nested read overwrites both fields, so they are kept here and put back afterwards;
        // later messages then name this file and line again.
        const std::string_view file = file_;
        const int line = line_;
        chain.push_back(asset);
        // file_ is only a view, so this string has to live until the nested read is over and file_
        // has been restored.
        const std::string path = assets_->pathOf(asset).string();
        const bool ok = read(text, path, chain);
        chain.pop_back();
        file_ = file;
        line_ = line;
        return ok;
    }

    bool number(std::string_view text, float& out, std::string_view what) const
    {
        if (!parseFloat(text, out))
            return fail("bad number '" + std::string(text) + "' for " + std::string(what));
        return true;
    }

    // Words with '=' are options and all others are X,Y pairs, in any order; a repeated option
    // keeps its last value. The kind is stored unchecked, and outline() refuses an unknown one.
    bool parseShape(const std::vector<std::string_view>& words, ShapeLine& parsed) const
    {
        parsed.kind = std::string(words[0]);
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string_view w = words[i];
            const std::size_t eq = w.find('=');
            if (eq == std::string_view::npos) {
                const std::size_t comma = w.find(',');
                VectorPoint p;
                // The missing comma is tested first, since comma + 1 would otherwise wrap to 0 and
                // read the whole word as Y.
                if (comma == std::string_view::npos || !parseFloat(w.substr(0, comma), p.x) ||
                    !parseFloat(w.substr(comma + 1), p.y))
                    return fail("expected a pair X,Y, found '" + std::string(w) + "'");
                parsed.pairs.push_back(p);
                continue;
            }
            const std::string_view key = w.substr(0, eq);
            const std::string_view value = w.substr(eq + 1);
            if (key == "grey") {
                // In "0.2..0.8" the ".." is found at 3, so "0.2" goes to grey and the text from 5,
                // "0.8", to greyEnd. A single "0.5" sets both.
                const std::size_t dots = value.find("..");
                if (dots == std::string_view::npos) {
                    if (!number(value, parsed.grey, "grey"))
                        return false;
                    parsed.greyEnd = parsed.grey;
                } else if (!number(value.substr(0, dots), parsed.grey, "grey") ||
                           !number(value.substr(dots + 2), parsed.greyEnd, "grey")) {
                    return false;
                }
                if (parsed.grey < 0 || parsed.grey > 1 || parsed.greyEnd < 0 || parsed.greyEnd > 1)
                    return fail("grey levels run from 0 to 1, found '" + std::string(value) + "'");
            } else if (key == "alpha") {
                if (!number(value, parsed.alpha, "alpha"))
                    return false;
                if (parsed.alpha <= 0 || parsed.alpha > 1)
                    return fail("alpha must be above 0 and at most 1, found '" + std::string(value) + "'");
            } else if (key == "dir") {
                if (!number(value, parsed.dir, "dir"))
                    return false;
            } else if (key == "mirror" || key == "smooth") {
                if (value != "true" && value != "false")
                    return fail(std::string(key) + " must be true or false, found '" + std::string(value) + "'");
                (key == "mirror" ? parsed.mirror : parsed.smooth) = value == "true";
            } else if (key == "caps") {
                if (value != "round" && value != "flat")
                    return fail("caps must be round or flat, found '" + std::string(value) + "'");
                parsed.roundCaps = value == "round";
            } else if (key == "radius" || key == "width" || key == "start" || key == "end") {
                // Read into a local first, so the optional is filled only by a valid number.
                float v = 0;
                if (!number(value, v, key))
                    return false;
                (key == "radius" ? parsed.radius : key == "width" ? parsed.width : key == "start" ? parsed.start : parsed.end) = v;
            } else {
                return fail("unknown option '" + std::string(key) +
                            "' (grey, alpha, dir, mirror, smooth, caps, radius, width, start, end)");
            }
        }
        // Covers every pair, sizes and radii as well as positions, so a rect 2.5 wide is refused
        // here. The single-number options are not part of this test.
        for (const VectorPoint& p : parsed.pairs)
            if (p.x < kMinCoordinate || p.x > kMaxCoordinate || p.y < kMinCoordinate || p.y > kMaxCoordinate)
                return fail("a value lies far outside the unit box (from -1 to 2)");
        return true;
    }

    // Checks the positional values and options of one kind of shape.
    bool expect(const ShapeLine& parsed, std::size_t pairs, std::initializer_list<const char*> allowed) const
    {
        if (parsed.pairs.size() != pairs)
            return fail(parsed.kind + " takes " + formatInt(static_cast<std::int64_t>(pairs)) + " pairs X,Y, found " +
                        formatInt(static_cast<std::int64_t>(parsed.pairs.size())));
        // `option` is a string_view, so the search compares the text and not the pointers.
        auto allows = [&](std::string_view option) {
            return std::find(allowed.begin(), allowed.end(), option) != allowed.end();
        };
        // What the line has set, by option name. smooth and caps are plain flags, so they count as
        // given when they differ from their defaults.
        const std::pair<bool, const char*> given[] = {{parsed.radius.has_value(), "radius"},
                                                      {parsed.width.has_value(), "width"},
                                                      {parsed.start.has_value(), "start"},
                                                      {parsed.end.has_value(), "end"},
                                                      {parsed.smooth, "smooth"},
                                                      {!parsed.roundCaps, "caps"}};
        for (const auto& [set, option] : given)
            if (set && !allows(option))
                return fail(parsed.kind + " has no option '" + option + "'");
        return true;
    }

    // Written so that NaN fails too. The upper limit of 3 matters for width=, since values from
    // pairs have already been held to 2.
    bool positive(float v, std::string_view what) const
    {
        if (v > 0 && v <= 3)
            return true;
        return fail(std::string(what) + " must be above 0 and at most 3");
    }

    // The outline of the shape at one level of detail, or nullopt (logged) when it is bad.
    std::optional<Points> outline(const ShapeLine& s, int level) const
    {
        const auto& v = s.pairs;
        if (s.kind == "ellipse") {
            // The second pair holds radii, not the full size. expect() must come first: it proves
            // that there are two pairs before v[1] is read, here and in the shapes below.
            if (!expect(s, 2, {}) || !positive(v[1].x, "the x radius") || !positive(v[1].y, "the y radius"))
                return std::nullopt;
            return ellipse(v[0], v[1].x, v[1].y, level);
        }
        if (s.kind == "rect" || s.kind == "gradient") {
            const bool gradient = s.kind == "gradient";
            // A gradient with no pairs fills the whole unit box, from {0, 0} with size 1 by 1.
            if (gradient && s.pairs.empty()) {
                if (!expect(s, 0, {"radius"}))
                    return std::nullopt;
                return roundedRect({0, 0}, 1, 1, s.radius.value_or(0), level);
            }
            if (!expect(s, 2, {"radius"}) || !positive(v[1].x, "the width") || !positive(v[1].y, "the height"))
                return std::nullopt;
            if (s.radius && *s.radius < 0) {
                fail("radius must be 0 or more");
                return std::nullopt;
            }
            return roundedRect(v[0], v[1].x, v[1].y, s.radius.value_or(0), level);
        }
        if (s.kind == "capsule") {
            if (!expect(s, 2, {"width"}))
                return std::nullopt;
            if (!s.width) {
                fail("capsule needs width=W");
                return std::nullopt;
            }
            if (!positive(*s.width, "width"))
                return std::nullopt;
            return capsule(v[0], v[1], *s.width, level);
        }
        if (s.kind == "arc") {
            if (!expect(s, 2, {"width", "start", "end", "caps"}))
                return std::nullopt;
            if (!s.width || !s.start || !s.end) {
                fail("arc needs width=W start=DEG end=DEG");
                return std::nullopt;
            }
            // An arc that passes 0 degrees is written with an end above 360: 300 to 420 sweeps
            // 120, while 300 to 60 gives -240 and is refused.
            const float sweep = *s.end - *s.start;
            if (sweep <= 0 || sweep > 360) {
                fail("an arc runs from start to a larger end, at most 360 degrees on");
                return std::nullopt;
            }
            if (!positive(*s.width, "width") || !positive(v[1].x, "the x radius") || !positive(v[1].y, "the y radius"))
                return std::nullopt;
            // Half the width lies inside the radius, so a wider arc would reach its centre. With
            // radii 0.4 and 0.3, width 0.5 passes (0.25) and 0.6 does not (0.3).
            if (*s.width / 2 >= std::min(v[1].x, v[1].y)) {
                fail("an arc's width must stay below twice its smaller radius");
                return std::nullopt;
            }
            return thickArc(v[0], v[1].x, v[1].y, *s.start, *s.end, *s.width, s.roundCaps, level);
        }
        if (s.kind == "polygon") {
            // Passing the shape's own count lets any number of pairs through, so this checks the
            // options alone; the minimum of 3 follows.
            if (!expect(s, s.pairs.size(), {"smooth"}))
                return std::nullopt;
            if (s.pairs.size() < 3) {
                fail("a polygon needs at least 3 points");
                return std::nullopt;
            }
            return s.smooth ? smoothed(v, level) : v;
        }
        fail("unknown shape '" + s.kind + "' (ellipse, rect, capsule, polygon, arc, gradient)");
        return std::nullopt;
    }

    bool addShape(const ShapeLine& parsed, VectorPicture& picture) const
    {
        // Also catches a gradient line without grey=, where both levels keep the default 1.
        if (parsed.kind == "gradient" && parsed.grey == parsed.greyEnd)
            return fail("a gradient needs two grey levels, grey=FROM..TO");
        // mirror=true adds a second, separate shape to the picture, reflected about x = 0.5.
        for (int copy = 0; copy < (parsed.mirror ? 2 : 1); ++copy) {
            VectorShape shape;
            shape.grey = parsed.grey;
            shape.greyEnd = parsed.greyEnd;
            shape.alpha = parsed.alpha;
            // A plain polygon is the same at every level of detail.
            const bool same = parsed.kind == "polygon" && !parsed.smooth;
            // Tells triangulate which outlines are known to be convex. An arc or a free polygon
            // may bend inwards, so those are not promised.
            const bool convex = parsed.kind == "ellipse" || parsed.kind == "rect" || parsed.kind == "capsule" ||
                                parsed.kind == "gradient";
            for (int level = 0; level < VectorShape::kLevels; ++level) {
                // Level 0 is already mirrored, checked and filled, so copying it gives the
                // finished result.
                if (same && level > 0) {
                    shape.levels[static_cast<std::size_t>(level)] = shape.levels[0];
                    continue;
                }
                std::optional<Points> points = outline(parsed, level);
                if (!points)
                    return false;
                // Reflects the outline in the unit box: x 0.2 becomes 0.8. This also reverses the
                // winding, so it has to come before the area's sign is tested.
                if (copy == 1)
                    for (VectorPoint& p : *points)
                        p.x = 1 - p.x;
                dropRepeats(*points);
                const float area = signedArea(*points);
                // Stops lines and collapsed points, whose area is zero or nearly so, before they
                // reach triangulate.
                if (std::abs(area) < 1e-7f)
                    return fail("the " + parsed.kind + " has no area");
                // Gives every outline positive area, so polygons may list their points in either
                // order and a mirrored copy winds like its original.
                if (area < 0)
                    std::reverse(points->begin(), points->end());
                if (points->size() > kMaxPoints)
                    return fail("the " + parsed.kind + " has too many points");
                VectorOutline& o = shape.levels[static_cast<std::size_t>(level)];
                if (!triangulate(*points, o.triangles, convex))
                    return fail("the " + parsed.kind + " cannot be filled: its outline crosses itself");
                // Moved last, because triangulate still reads the points above.
                o.points = std::move(*points);
            }
            // The gradient spans the shape's extent along its direction.
            const float angle = (copy == 1 ? 180 - parsed.dir : parsed.dir) * kPi / 180;
            const VectorPoint d{std::cos(angle), std::sin(angle)};
            float lo = 1e9f;
            float hi = -1e9f;
            float cx = 0;
            float cy = 0;
            // Measured on the last level and stored once for the shape, so all levels share the
            // same gradient ends. It cannot be empty here, as an outline without area was refused
            // above.
            const Points& fine = shape.levels.back().points;
            for (const VectorPoint& p : fine) {
                const float t = p.x * d.x + p.y * d.y;
                lo = std::min(lo, t);
                hi = std::max(hi, t);
                cx += p.x;
                cy += p.y;
            }
            cx /= static_cast<float>(fine.size());
            cy /= static_cast<float>(fine.size());
            // The gradient line runs through the average of the points and is cut where the shape
            // ends along d. For the full box with dir 90, lo is 0, hi is 1 and the average is
            // (0.5, 0.5), so from is (0.5, 0) and to is (0.5, 1).
            const float mid = cx * d.x + cy * d.y;
            shape.from = {cx + d.x * (lo - mid), cy + d.y * (lo - mid)};
            shape.to = {cx + d.x * (hi - mid), cy + d.y * (hi - mid)};
            picture.shapes.push_back(std::move(shape));
        }
        return true;
    }

    tsl::ordered_map<std::string, VectorPicture>& out_;
    const tsl::ordered_map<std::string, VectorPicture>& existing_;
    const Assets* assets_;
    // A view of a string owned by the caller of read() or by include(), valid while that call
    // runs.
    std::string_view file_;
    int line_ = 0;
};

} // namespace

// The limits belong to the higher level: 71 gives 0, 72 gives 1 and 200 gives 2. The results are
// levels of VectorShape, so another step here needs a matching kLevels.
int VectorArt::levelFor(float pixels)
{
    if (pixels < 72)
        return 0;
    if (pixels < 200)
        return 1;
    return 2;
}

// Reads into a fresh map and adds it to pictures_ at the end, so a bad line, even in an included
// file, leaves the loaded pictures as they were.
bool VectorArt::read(std::string_view text, std::string_view file, std::string first, const Assets* assets)
{
    tsl::ordered_map<std::string, VectorPicture> read;
    // The chain starts with the file itself, so an include that leads back to it is found as a
    // cycle.
    std::vector<std::string> chain{std::move(first)};
    Reader reader(read, pictures_, assets);
    if (!reader.read(text, file, chain))
        return false;
    // No entry is overwritten here, since the reader has refused names that pictures_ already
    // holds.
    for (auto& [name, picture] : read)
        pictures_[name] = std::move(picture);
    return true;
}

bool VectorArt::loadText(std::string_view text, std::string_view file, const Assets* assets)
{
    return read(text, file, std::string(file), assets);
}

bool VectorArt::loadAsset(const Assets& assets, std::string_view name)
{
    std::string text;
    // A failed readText skips the parse. The temporary path string lives to the end of this
    // statement, which covers the whole read that views it.
    return assets.readText(name, text) && read(text, assets.pathOf(name).string(), std::string(name), &assets);
}

// [lookups]

const VectorPicture* VectorArt::find(std::string_view name) const
{
    // The result points into pictures_ and is null for an unknown name.
    auto it = pictures_.find(std::string(name));
    return it == pictures_.end() ? nullptr : &it->second;
}

std::vector<std::string> VectorArt::names() const
{
    std::vector<std::string> out;
    out.reserve(pictures_.size());
    // Names come in the order they were first read, an included file's pictures at the place of
    // its include line.
    for (const auto& [name, picture] : pictures_)
        out.push_back(name);
    return out;
}

} // namespace pf

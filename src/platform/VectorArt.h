#pragma once
// Pictures drawn from shapes instead of pixels (VECTORS.md): faces, outfits, state
// badges. assets/art/vectors.txt names each picture and lists its shapes (ellipses,
// rounded rectangles, capsules, polygons, thick arcs, gradients) in a unit box, x right
// and y down, each in a grey level from 0 (black) to 1 (white). An Image whose sprite
// names a picture is drawn from its shapes in grey times the image's colour, so white
// parts take the tint exactly and darker greys shade it.
//
// Loading turns every shape into filled outlines at a few levels of detail, ready to be
// moved onto a rect: the desktop drawer only scales points, so a screen of portraits
// stays cheap. Headless runs load the same file, so tests can ask which pictures exist.
// Read-only after loading; any thread may read it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace pf {

class Assets;

struct VectorPoint {
    float x = 0;
    float y = 0;
};

// One shape as a closed outline at one level of detail.
struct VectorOutline {
    std::vector<VectorPoint> points;      // in order around the shape, counter-clockwise on screen
    std::vector<std::uint16_t> triangles; // the fill: three point indices per triangle
};

// One filled shape of a picture.
struct VectorShape {
    static constexpr int kLevels = 3; // coarse, medium, fine

    float grey = 1;    // grey level at the gradient's start (the whole shape when flat)
    float greyEnd = 1; // grey level at the gradient's end; equal to grey when flat
    float alpha = 1;   // 0 transparent to 1 opaque
    // The gradient runs from `from` to `to` (unit box); before and after it the end greys hold.
    VectorPoint from;
    VectorPoint to;
    std::array<VectorOutline, kLevels> levels;

    bool flat() const { return grey == greyEnd; }
};

struct VectorPicture {
    std::string name;
    std::vector<VectorShape> shapes; // drawn in order, later ones on top
};

class VectorArt {
public:
    // The level of detail for a picture drawn `pixels` wide or high (the larger).
    static int levelFor(float pixels);

    // Reads pictures from text (`file` names it in messages) and adds them; on a bad line
    // logs "<file>:<line>: <message>" and changes nothing. `include` lines need assets.
    bool loadText(std::string_view text, std::string_view file, const Assets* assets = nullptr);
    // Same from an asset ("art/vectors.txt"); false (logged) when it is missing or bad.
    bool loadAsset(const Assets& assets, std::string_view name);

    // The picture of that name, or nullptr.
    const VectorPicture* find(std::string_view name) const;
    // True when a picture of that name exists.
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Every picture name in file order.
    std::vector<std::string> names() const;
    // Number of pictures.
    std::size_t size() const { return pictures_.size(); }

private:
    // `first` names the file in include chains (the asset name, or `file` for a text).
    bool read(std::string_view text, std::string_view file, std::string first, const Assets* assets);

    tsl::ordered_map<std::string, VectorPicture> pictures_;
};

} // namespace pf

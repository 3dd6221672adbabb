#pragma once
// Three floats for local positions and scales (layout units; z orders overlays).

namespace pf {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const Vec3&, const Vec3&) = default;
};

} // namespace pf

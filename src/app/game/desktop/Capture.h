#pragma once
// A frame's pixels read back from the window, for screenshots and pixel checks.

#include "platform/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace pf {

struct Capture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows top to bottom, 4 bytes a pixel

    // True before anything was read.
    bool empty() const { return rgba.empty(); }
    // The pixel at (x, y) in output pixels; nullopt outside.
    std::optional<Color> pixel(int x, int y) const;
    // Writes a PNG; false (logged) when it cannot be written.
    bool writePng(const std::filesystem::path& file) const;
};

} // namespace pf

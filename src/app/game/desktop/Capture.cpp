/*
 * Looks up single pixels of a frame read back from the window and saves it as a PNG; both fail
 * while no pixels are held.
 */
#include "app/game/desktop/Capture.h"

#include "platform/Log.h"

#include <stb_image_write.h>

namespace pf {

std::optional<Color> Capture::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height || empty())
        return std::nullopt;
    // Widened before multiplying, so a large frame cannot overflow int. With width 4, pixel (1, 2)
    // starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Color{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

bool Capture::writePng(const std::filesystem::path& file) const
{
    if (empty()) {
        log("screenshot: no frame was captured for " + file.string());
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        log("screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace pf

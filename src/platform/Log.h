#pragma once

#include <string_view>

namespace pf {

// Writes one diagnostic line to the debug log (stderr); the line end is added here.
void log(std::string_view line);

} // namespace pf

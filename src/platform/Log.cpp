#include "platform/Log.h"

#include <cstdio>
#include <string>

namespace pf {

void log(std::string_view line)
{
    // One write per line, so lines from the main thread and a job never interleave.
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace pf

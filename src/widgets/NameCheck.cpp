#include "widgets/NameCheck.h"

namespace gd {

bool validName(std::string_view name)
{
    if (name.empty())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte == ',' || byte < 0x20 || byte == 0x7F)
            return false;
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        // U+0080..U+009F are 0xC2 0x80..0x9F in UTF-8.
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F)
            return false;
        // U+2028 and U+2029 are 0xE2 0x80 0xA8 and 0xE2 0x80 0xA9.
        if (byte == 0xE2 && next == 0x80 && i + 2 < name.size()) {
            const auto last = static_cast<unsigned char>(name[i + 2]);
            if (last == 0xA8 || last == 0xA9)
                return false;
        }
    }
    return true;
}

} // namespace gd

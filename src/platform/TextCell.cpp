#include "platform/TextCell.h"

namespace pf {

void TextCell::set(std::string text)
{
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
    version_.fetch_add(1, std::memory_order_release);
}

std::string TextCell::get() const
{
    std::lock_guard lock(mutex_);
    return text_;
}

bool TextCell::readIfChanged(std::uint64_t& seen, std::string& out) const
{
    if (version() == seen)
        return false; // the common case each frame: no lock taken
    std::lock_guard lock(mutex_);
    // Text and version are read under the same lock, so they belong together.
    seen = version_.load(std::memory_order_relaxed);
    out = text_;
    return true;
}

} // namespace pf

#include "platform/Log.h"

#include <cstdio>

namespace pf {
namespace {

// Guards the capture stack and keeps stderr lines from interleaving.
std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

LogCapture* innermost = nullptr;

} // namespace

void log(std::string_view line)
{
    std::lock_guard lock(sinkMutex());
    if (innermost) {
        innermost->add(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

LogCapture::LogCapture()
{
    std::lock_guard lock(sinkMutex());
    outer_ = innermost;
    innermost = this;
}

LogCapture::~LogCapture()
{
    std::lock_guard lock(sinkMutex());
    // Out-of-order destruction would leave a dangling capture; unlink wherever we are.
    if (innermost == this) {
        innermost = outer_;
        return;
    }
    for (LogCapture* c = innermost; c; c = c->outer_) {
        if (c->outer_ == this) {
            c->outer_ = outer_;
            return;
        }
    }
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view part) const
{
    std::lock_guard lock(mutex_);
    for (const std::string& l : lines_)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

void LogCapture::add(std::string_view line)
{
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

} // namespace pf

/*
 * Checks an address, hands it to xdg-open as a child process and records it. Finished children are
 * collected at the start of each open() and in the destructor, without waiting for those still
 * running. With launching_ off, an accepted address is only recorded.
 */
#include "platform/ExternalLinks.h"

#include "platform/Log.h"

#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace pf {

ExternalLinks::~ExternalLinks()
{
    reap();
}

bool ExternalLinks::acceptable(std::string_view address)
{
    // The part before the first colon must be a scheme, with something after it: "mailto:x"
    // passes, while ":x" and "mailto:" do not.
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= address.size())
        return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(address[0]))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = address[i];
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    // The cast keeps bytes from 0x80 up from turning negative where char is signed and being
    // refused as control characters.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F)
            return false;
    return true;
}

bool ExternalLinks::open(std::string_view address)
{
    reap();
    if (!acceptable(address)) {
        log("external link refused: '" + std::string(address) + "'");
        return false;
    }
    if (launching_) {
        std::string program = "xdg-open";
        std::string argument(address);
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t pid = 0;
        // The error comes back as the return value, not through errno.
        const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
        if (error != 0) {
            log("external link: cannot start xdg-open: " + std::string(std::strerror(error)));
            return false;
        }
        children_.push_back(pid);
    }
    opened_.emplace_back(address);
    return true;
}

void ExternalLinks::reap()
{
    std::erase_if(children_, [](int pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running, so the pid stays; ECHILD means there is no such child
        // left to wait for.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

} // namespace pf

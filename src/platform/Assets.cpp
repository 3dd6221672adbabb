/*
 * Maps relative names to files under one folder and reads them whole. exists and readText test the
 * name before they touch the disk, while pathOf only joins the paths, so its callers get no such
 * test. The folder is set at construction and the lookups change no member.
 */
#include "platform/Assets.h"

#include "platform/Log.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace pf {
namespace {

bool safeName(std::string_view name)
{
    if (name.empty())
        return false;
    std::filesystem::path p{std::string(name)};
    // Joining an absolute path to the folder would replace the folder altogether, so these names
    // must be refused before pathOf is used.
    if (p.is_absolute() || p.has_root_name())
        return false;
    // Whole path parts are compared: "a/../b" is refused, "a..b" is accepted.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

} // namespace

Assets::Assets(std::filesystem::path directory) : directory_(std::move(directory)) {}

Assets::Assets() : Assets(defaultDirectory()) {}

std::filesystem::path Assets::defaultDirectory()
{
    std::error_code ec;
    // Linux names the running executable here; elsewhere the lookup fails and we use the source tree.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec))
            return beside;
    }
    return std::filesystem::path(GRIDIRON_SOURCE_ASSETS);
}

std::filesystem::path Assets::pathOf(std::string_view name) const
{
    return directory_ / std::filesystem::path(std::string(name));
}

bool Assets::exists(std::string_view name) const
{
    std::error_code ec;
    return safeName(name) && std::filesystem::is_regular_file(pathOf(name), ec);
}

bool Assets::readText(std::string_view name, std::string& out) const
{
    if (!safeName(name)) {
        log("bad asset name: '" + std::string(name) + "'");
        return false;
    }
    const std::filesystem::path path = pathOf(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        log("missing asset: " + path.string());
        return false;
    }
    // Binary mode keeps line endings as they are stored.
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        log("cannot read asset: " + path.string());
        return false;
    }
    // Assigned only after a complete read, so a failure leaves the caller's text unchanged.
    out = std::move(bytes);
    return true;
}

} // namespace pf

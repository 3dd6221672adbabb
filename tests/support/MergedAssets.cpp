/*
 * Builds a temporary assets folder out of symbolic links. The constructor links the shipped
 * entries, makes a real layouts folder, and fills it first with the shipped layouts and then with
 * the test's own. That order lets the second pass replace links of the first or, with FillGaps,
 * keep them. After a failed step the remaining ones are skipped and the test fails with one
 * message.
 */
#include "support/MergedAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace gd::test {
namespace {

namespace fs = std::filesystem;

// Links every file of `from` into `to`, replacing links of the same name unless
// `keepExisting`, which leaves those as they are.
void linkFiles(const fs::path& from, const fs::path& to, bool keepExisting, std::error_code& ec)
{
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path target = to / entry.path().filename();
        if (keepExisting && fs::is_symlink(target))
            continue;
        // A link cannot be created over an existing name, so the earlier one goes first; removing
        // a missing file is no error.
        fs::remove(target, ec);
        fs::create_symlink(entry.path(), target, ec);
        if (ec)
            return;
    }
}

} // namespace

MergedAssets::MergedAssets(const std::filesystem::path& layouts, Overlay overlay)
{
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec)
        temp = "/tmp";
    std::string pattern = (temp / "gridiron-assets-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a temporary assets folder under " << temp;
        return;
    }
    folder_ = pattern;
    const fs::path shipped = pf::Assets::defaultDirectory();
    for (const auto& entry : fs::directory_iterator(shipped, ec)) {
        // Linking this folder as a whole would make the test layouts land in the shipped assets
        // themselves.
        if (entry.path().filename() == "layouts")
            continue;
        fs::create_symlink(entry.path(), folder_ / entry.path().filename(), ec);
        if (ec)
            break;
    }
    if (!ec)
        fs::create_directory(folder_ / "layouts", ec);
    if (!ec)
        linkFiles(shipped / "layouts", folder_ / "layouts", false, ec);
    if (!ec)
        linkFiles(layouts, folder_ / "layouts", overlay == Overlay::FillGaps, ec);
    if (ec)
        ADD_FAILURE() << "cannot lay out the test assets in " << folder_ << ": " << ec.message();
}

MergedAssets::~MergedAssets()
{
    if (folder_.empty())
        return;
    std::error_code ec;
    fs::remove_all(folder_, ec); // removes the links, never what they point to
}

pf::Assets MergedAssets::assets() const
{
    return folder_.empty() ? pf::Assets() : pf::Assets(folder_);
}

} // namespace gd::test

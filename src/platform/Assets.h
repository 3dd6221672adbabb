#pragma once
// Text assets shipped with the game, read by name ("layouts/MainMenuScreen.layout")
// from one assets folder. Reading is safe from any thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace pf {

class Assets {
public:
    // Reads from `directory`.
    explicit Assets(std::filesystem::path directory);
    // Reads from defaultDirectory().
    Assets();

    // The "assets" folder next to the executable when there is one, else the
    // source tree's (GRIDIRON_SOURCE_ASSETS, set by the build).
    static std::filesystem::path defaultDirectory();

    // The folder assets are read from.
    const std::filesystem::path& directory() const { return directory_; }
    // Where the asset `name` would be; names are relative paths with '/'.
    std::filesystem::path pathOf(std::string_view name) const;
    // True when the asset exists as a file.
    bool exists(std::string_view name) const;
    // Reads the whole asset into `out` as bytes; false, logging the path, when it is
    // missing or unreadable, and for names that are absolute or climb out with "..".
    bool readText(std::string_view name, std::string& out) const;

private:
    std::filesystem::path directory_;
};

} // namespace pf

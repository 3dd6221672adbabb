#pragma once
// An assets folder for tests that navigate between screens: the shipped assets
// (art, default data, the first scene) with the test layouts of another folder
// laid over them, as links in a temporary folder removed again at the end.

#include "platform/Assets.h"

#include <filesystem>

namespace gd::test {

class MergedAssets {
public:
    // No folder: assets() gives the shipped assets.
    MergedAssets() = default;
    // Whether a test layout replaces a shipped one of the same name, or only stands in for
    // a layout the game does not ship (yet).
    enum class Overlay { Replace, FillGaps };
    // The shipped assets plus every layout file of `layouts`. Fails the current test when
    // the folder cannot be made.
    explicit MergedAssets(const std::filesystem::path& layouts, Overlay overlay = Overlay::Replace);
    ~MergedAssets();
    MergedAssets(const MergedAssets&) = delete;
    MergedAssets& operator=(const MergedAssets&) = delete;

    // The assets to give a World.
    pf::Assets assets() const;

private:
    std::filesystem::path folder_; // empty: the shipped assets
};

} // namespace gd::test

#pragma once
// Named colour themes with variants ("Theme" with "Light" and "Dark"), each
// variant mapping colour labels ("Row1", "Row2", "RowHighlight", "Background")
// to colours. One variant of each theme is active; switching it recolours at
// once every Text and Image bound to a label (their `theme` setting), because
// they ask for their label's colour whenever they are drawn or read. Main thread only.
//
// Theme file (assets/themes/themes.txt), indented by two spaces like layouts:
//   # The game's colours
//   theme Theme
//     variant Light
//       Row1 #FFFFFF
//       Row2 #F1F3F6
//     variant Dark
//       Row1 #1F2430
// A label a variant lacks has no colour there: bound nodes keep their own colour.

#include "platform/Color.h"
#include "platform/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace pf {

class Assets;

class Themes {
public:
    // The theme that `theme=` settings of Text and Image read.
    static constexpr std::string_view defaultTheme = "Theme";

    // Reads themes from text (`file` names it in messages) and adds them, replacing themes
    // of the same name; on a bad line logs "<file>:<line>: <message>" and changes nothing.
    bool loadText(std::string_view text, std::string_view file);
    // Same from an asset; false (logged) when it is missing or bad.
    bool loadAsset(const Assets& assets, std::string_view name);
    // Adds or replaces one colour; makes the theme and the variant when new. For tests
    // and code-made themes; the first variant of a new theme becomes its active one.
    void setColor(std::string_view theme, std::string_view variant, std::string_view label, Color color);

    // True when a theme of that name exists.
    bool hasTheme(std::string_view theme) const;
    // The variant names of a theme in file order; empty for an unknown theme.
    std::vector<std::string> variants(std::string_view theme) const;
    // Every label any variant of the theme names, in first-seen order.
    std::vector<std::string> labels(std::string_view theme) const;
    // Makes `variant` the active one of `theme` and tells the listeners when it changed;
    // false (logged, nothing changed) when either is unknown.
    bool activate(std::string_view theme, std::string_view variant);
    // The active variant of a theme, "" for an unknown theme.
    std::string activeVariant(std::string_view theme) const;
    // The colour of `label` in the active variant of `theme`; nullopt when it has none.
    std::optional<Color> color(std::string_view theme, std::string_view label) const;
    // Same in the default theme "Theme".
    std::optional<Color> color(std::string_view label) const { return color(defaultTheme, label); }

    // Raised with the theme name after its active variant changed.
    Event<const std::string&>& changed() { return changed_; }

private:
    struct Variant {
        tsl::ordered_map<std::string, Color> colors;
    };
    struct Theme {
        tsl::ordered_map<std::string, Variant> variants;
        std::string active;
    };

    tsl::ordered_map<std::string, Theme> themes_;
    Event<const std::string&> changed_;
};

} // namespace pf

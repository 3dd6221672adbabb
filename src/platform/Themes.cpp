/*
 * Parses the indented theme format into nested maps of theme, variant and label, and answers
 * colour lookups from them. Loading builds its result apart and merges it into themes_ once the
 * last line has passed, while setColor writes there directly. A lookup goes through the theme's
 * active variant, which activate switches and then announces through changed_; loading and
 * setColor raise no event.
 */
#include "platform/Themes.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/TextLines.h"

#include <algorithm>

namespace pf {
namespace {

// "    Row1 #FFFFFF # light" gives "Row1" and "#FFFFFF": the first '#' comes when one word is read
// and is kept, the second comes after two and ends the line.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        // '#' starts a comment, except as the colour word of a label line.
        if (i >= line.size() || (line[i] == '#' && out.size() != 1))
            break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

} // namespace

bool Themes::loadText(std::string_view text, std::string_view file)
{
    auto fail = [&](std::size_t line, const std::string& message) {
        log(std::string(file) + ":" + formatInt(static_cast<std::int64_t>(line)) + ": " + message);
        return false;
    };
    tsl::ordered_map<std::string, Theme> read;
    Theme* theme = nullptr;
    Variant* variant = nullptr;
    const std::vector<std::string_view> all = splitLines(text);
    for (std::size_t n = 0; n < all.size(); ++n) {
        const std::string_view line = all[n];
        const std::vector<std::string_view> w = words(line);
        if (w.empty())
            continue;
        // Tested after the empty check, so a line starting with '#' may hold a tab, while a tab in
        // a comment behind values is refused.
        if (line.find('\t') != std::string_view::npos)
            return fail(n + 1, "tab in a theme line (indent with 2 spaces)");
        const std::size_t indent = line.find_first_not_of(' ');
        if (w[0] == "theme") {
            if (indent != 0 || w.size() != 2)
                return fail(n + 1, "expected 'theme NAME' at the line start");
            theme = &read[std::string(w[1])];
            // The old pointer leads into the previous theme; without this reset a colour line
            // right after the new theme line would land there.
            variant = nullptr;
        } else if (w[0] == "variant") {
            if (!theme || indent != 2 || w.size() != 2)
                return fail(n + 1, "expected 'variant NAME' indented 2 spaces under a theme");
            variant = &theme->variants[std::string(w[1])];
            // The first variant in the file becomes the active one: Light before Dark gives
            // "Light".
            if (theme->active.empty())
                theme->active = std::string(w[1]);
        } else {
            if (!variant || indent != 4 || w.size() != 2)
                return fail(n + 1, "expected 'LABEL #RRGGBB' indented 4 spaces under a variant");
            const std::optional<Color> c = Color::parse(w[1]);
            if (!c)
                return fail(n + 1, "bad colour '" + std::string(w[1]) + "' for " + std::string(w[0]));
            variant->colors[std::string(w[0])] = *c;
        }
    }
    for (auto& [name, t] : read) {
        auto old = themes_.find(name);
        // A copy, because tsl::ordered_map iterators give const values and the active name may
        // still change below.
        Theme incoming = t;
        // A reload keeps the variant the user chose when the new file still has it.
        if (old != themes_.end() && incoming.variants.count(old->second.active))
            incoming.active = old->second.active;
        themes_[name] = std::move(incoming);
    }
    return true;
}

bool Themes::loadAsset(const Assets& assets, std::string_view name)
{
    std::string text;
    if (!assets.readText(name, text))
        return false;
    // Messages then show the file's path instead of the asset name.
    return loadText(text, assets.pathOf(name).string());
}

void Themes::setColor(std::string_view theme, std::string_view variant, std::string_view label, Color color)
{
    Theme& t = themes_[std::string(theme)];
    if (t.active.empty())
        t.active = std::string(variant);
    t.variants[std::string(variant)].colors[std::string(label)] = color;
}

bool Themes::hasTheme(std::string_view theme) const
{
    return themes_.count(std::string(theme)) != 0;
}

std::vector<std::string> Themes::variants(std::string_view theme) const
{
    std::vector<std::string> out;
    auto it = themes_.find(std::string(theme));
    if (it != themes_.end())
        for (const auto& [name, v] : it->second.variants)
            out.push_back(name);
    return out;
}

std::vector<std::string> Themes::labels(std::string_view theme) const
{
    std::vector<std::string> out;
    auto it = themes_.find(std::string(theme));
    if (it == themes_.end())
        return out;
    // Light with Row1, Row2 and Dark with Row1, Background give Row1, Row2, Background: the search
    // in `out` drops repeats and keeps the order.
    for (const auto& [name, v] : it->second.variants)
        for (const auto& [label, c] : v.colors)
            if (std::find(out.begin(), out.end(), label) == out.end())
                out.push_back(label);
    return out;
}

bool Themes::activate(std::string_view theme, std::string_view variant)
{
    auto it = themes_.find(std::string(theme));
    if (it == themes_.end() || !it->second.variants.count(std::string(variant))) {
        log("themes: no variant '" + std::string(variant) + "' in theme '" + std::string(theme) + "'");
        return false;
    }
    // Choosing the variant that is already active succeeds without an event.
    if (it->second.active == variant)
        return true;
    // Stored before the event, so a listener that asks for colours already gets those of the new
    // variant.
    it.value().active = std::string(variant);
    changed_.invoke(std::string(theme));
    return true;
}

std::string Themes::activeVariant(std::string_view theme) const
{
    auto it = themes_.find(std::string(theme));
    return it == themes_.end() ? std::string() : it->second.active;
}

std::optional<Color> Themes::color(std::string_view theme, std::string_view label) const
{
    auto it = themes_.find(std::string(theme));
    if (it == themes_.end())
        return std::nullopt;
    // A theme line with no variants under it leaves `active` empty, so this search fails and the
    // answer is nullopt.
    auto v = it->second.variants.find(it->second.active);
    if (v == it->second.variants.end())
        return std::nullopt;
    auto c = v->second.colors.find(std::string(label));
    if (c == v->second.colors.end())
        return std::nullopt;
    return c->second;
}

} // namespace pf

/*
 * Splits a label's text into coloured runs in one left-to-right pass. readOpenTag recognises an
 * opening tag and resolves its value through parseHtmlColor; parseColorTags keeps the open colours
 * on a stack and hands each stretch between tags to append. Whatever does not read as a tag stays
 * in the current stretch. stripColorTags runs the same pass, so drawn and plain text agree on what
 * counts as a tag.
 */
#include "platform/RichText.h"

#include <array>
#include <utility>

namespace pf {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The count must match the entries: a larger one would leave entries with an empty name, which the
// empty value in "<color=>" would match. Lookup is linear, so the order is free.
constexpr std::array<NamedColor, 23> kNamed{{
    {"aqua", {0, 255, 255, 255}},     {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},       {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},     {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},  {"gray", {128, 128, 128, 255}},
    {"green", {0, 128, 0, 255}},      {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}},  {"maroon", {128, 0, 0, 255}},
    {"navy", {0, 0, 128, 255}},       {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},   {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},        {"silver", {192, 192, 192, 255}},
    {"teal", {0, 128, 128, 255}},     {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Needs `at` <= text.size(), or the unsigned subtraction wraps around.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    return text.size() - at >= prefix.size() && equalsIgnoringCase(text.substr(at, prefix.size()), prefix);
}

// Reads "<color=VALUE>" at `at`; on success gives its colour and the index after '>'.
bool readOpenTag(std::string_view text, std::size_t at, Color& color, std::size_t& end)
{
    if (!startsWithIgnoringCase(text, at, kOpen))
        return false;
    const std::size_t close = text.find('>', at + kOpen.size());
    if (close == std::string_view::npos)
        return false;
    // For "<color='red'>" at 0 the value starts at 7 and '>' is at 12, giving 'red' with its
    // quotes; the pair is then cut off and `end` becomes 13. Quotes that do not match stay in the
    // value.
    std::string_view value = text.substr(at + kOpen.size(), close - at - kOpen.size());
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    const std::optional<Color> c = parseHtmlColor(value);
    if (!c)
        return false;
    color = *c;
    end = close + 1;
    return true;
}

// Merging compares colours only, so a tag that repeats the colour around it starts no new run.
void append(std::vector<TextRun>& runs, std::string_view text, Color color)
{
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

} // namespace

std::optional<Color> namedColor(std::string_view name)
{
    for (const NamedColor& n : kNamed)
        if (equalsIgnoringCase(n.name, name))
            return n.color;
    return std::nullopt;
}

std::optional<Color> parseHtmlColor(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        return Color::parse(text);
    return namedColor(text);
}

// In "3 <color=green>W</color>" the tag at 2 emits "3 " in `base` and moves plainStart to 15; the
// closing tag at 16 emits "W" in green and moves it to 24, the end, so the last append adds
// nothing.
std::vector<TextRun> parseColorTags(std::string_view text, Color base)
{
    std::vector<TextRun> runs;
    std::vector<Color> open; // innermost last
    std::size_t plainStart = 0;
    std::size_t i = 0;
    auto current = [&] { return open.empty() ? base : open.back(); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        Color c;
        std::size_t end = 0;
        if (readOpenTag(text, i, c, end)) {
            append(runs, text.substr(plainStart, i - plainStart), current());
            open.push_back(c);
            i = plainStart = end;
        } else if (!open.empty() && startsWithIgnoringCase(text, i, kClose)) {
            append(runs, text.substr(plainStart, i - plainStart), current());
            open.pop_back();
            i = plainStart = i + kClose.size();
        } else {
            // Only `i` moves on, not plainStart, so the '<' stays part of the plain stretch.
            ++i;
        }
    }
    append(runs, text.substr(plainStart), current());
    return runs;
}

std::string stripColorTags(std::string_view text)
{
    std::string out;
    for (const TextRun& run : parseColorTags(text, Color{}))
        out += run.text;
    return out;
}

} // namespace pf

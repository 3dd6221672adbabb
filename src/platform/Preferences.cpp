/*
 * Holds the preferences in memory and mirrors them to a text file. The constructor reads the file
 * once; from then on lookups use only the map, and a change goes through write, which rebuilds the
 * whole file from the map. A failed write rolls the map back, so a setter that returns false has
 * changed nothing. Keys are checked and strings escaped so that each entry stays on one line that
 * read can split again.
 */
#include "platform/Preferences.h"

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/TextLines.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace pf {
namespace {

// '=' ends the key in the file and a line break ends the entry. Blanks are fine, as read splits
// the type off at the first one.
bool validKey(std::string_view key)
{
    return !key.empty() && key.find_first_of("=\n\r") == std::string_view::npos;
}

std::string escape(std::string_view s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Reverses escape. A lone backslash at the end or an unknown pair such as \t gives nullopt, so the
// line is skipped instead of being half read.
std::optional<std::string> unescape(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size())
            return std::nullopt;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file))
{
    read();
}

Preferences Preferences::open()
{
    const std::filesystem::path dir = dataDirectory();
    return Preferences(dir.empty() ? std::filesystem::path() : dir / "preferences.txt");
}

void Preferences::read()
{
    if (file_.empty())
        return;
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return; // first run: nothing stored yet
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::string_view> all = splitLines(text);
    for (std::size_t n = 0; n < all.size(); ++n) {
        std::string_view line = all[n];
        if (line.empty() || line.front() == '#')
            continue;
        // Both searches take the first hit, so a key may hold blanks and a value may hold '=':
        // "string My Theme=a=b" gives the key "My Theme" and the value "a=b".
        const std::size_t blank = line.find(' ');
        const std::size_t equals = line.find('=');
        bool ok = blank != std::string_view::npos && equals != std::string_view::npos && blank < equals;
        if (ok) {
            std::string_view type = line.substr(0, blank);
            std::string_view key = line.substr(blank + 1, equals - blank - 1);
            std::string_view raw = line.substr(equals + 1);
            ok = validKey(key);
            if (ok && type == "string") {
                auto value = unescape(raw);
                ok = value.has_value();
                // A key that comes twice keeps its first place and takes the later value.
                if (ok)
                    values_[std::string(key)] = std::move(*value);
            } else if (ok && type == "int") {
                int value = 0;
                ok = parseInt(raw, value);
                if (ok)
                    values_[std::string(key)] = value;
            } else {
                ok = false;
            }
        }
        // A bad line costs only itself. It isn't kept in memory, so the next write leaves it out
        // of the file.
        if (!ok)
            log(file_.string() + ":" + formatInt(static_cast<std::int64_t>(n + 1)) +
                ": skipped a preference line that does not read");
    }
}

bool Preferences::hasKey(std::string_view key) const
{
    return values_.count(std::string(key)) != 0;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const
{
    auto it = values_.find(std::string(key));
    // get_if gives null for a value of the other type, which then counts as absent.
    if (it != values_.end())
        if (const auto* s = std::get_if<std::string>(&it->second))
            return *s;
    return std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) const
{
    auto it = values_.find(std::string(key));
    if (it != values_.end())
        if (const int* i = std::get_if<int>(&it->second))
            return *i;
    return fallback;
}

bool Preferences::setString(std::string_view key, std::string_view value)
{
    return store(key, std::string(value));
}

bool Preferences::setInt(std::string_view key, int value)
{
    return store(key, value);
}

bool Preferences::store(std::string_view key, Value value)
{
    if (!validKey(key)) {
        log("preferences: bad key '" + std::string(key) + "'");
        return false;
    }
    // Keep memory and file in step: a change that could not be written is undone.
    auto before = values_;
    // This may also change the type of an existing key.
    values_[std::string(key)] = std::move(value);
    if (write())
        return true;
    values_ = std::move(before);
    return false;
}

bool Preferences::deleteKey(std::string_view key)
{
    if (!hasKey(key))
        return true;
    // The whole map is copied because setting the key again would put it last and change the file
    // order.
    auto before = values_;
    values_.erase(std::string(key));
    if (write())
        return true;
    values_ = std::move(before);
    return false;
}

bool Preferences::write() const
{
    // Without a file each store fails here and is undone, so lookups keep giving the fallback.
    if (file_.empty()) {
        log("preferences: no data directory, nothing stored");
        return false;
    }
    std::string text = "# Gridiron Dynasty preferences\n";
    for (const auto& [key, value] : values_) {
        if (const auto* s = std::get_if<std::string>(&value))
            text += "string " + key + "=" + escape(*s) + "\n";
        else
            text += "int " + key + "=" + formatInt(std::get<int>(value)) + "\n";
    }
    return writeFileAtomically(file_, text);
}

} // namespace pf

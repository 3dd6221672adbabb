#include "core/StringParser.h"

#include "core/Grade.h"
#include "core/Numbers.h"
#include "core/Trim.h"

#include <array>

namespace gd {

namespace {

using Val = StringParser::Val;

enum class Kind { Text, Bracketed, Integer, Real, Grade, List, Literal };

struct PatternField {
    Kind kind = Kind::Literal;
    std::size_t literalStart = 0; // into CompiledPattern::text, for literals
    std::size_t literalSize = 0;
};

// A pattern split and trimmed once: loaders read thousands of lines with the same one.
struct CompiledPattern {
    std::string text;
    char separator = ',';
    std::vector<PatternField> fields;

    std::string_view literal(const PatternField& field) const
    {
        return std::string_view(text).substr(field.literalStart, field.literalSize);
    }
};

Kind kindOf(std::string_view token)
{
    if (token == "%s") {
        return Kind::Text;
    }
    if (token == "%i" || token == "%d") {
        return Kind::Integer;
    }
    if (token == "%g") {
        return Kind::Grade;
    }
    if (token == "%f") {
        return Kind::Real;
    }
    if (token == "%a") {
        return Kind::Bracketed;
    }
    if (token == "%ls") {
        return Kind::List;
    }
    return Kind::Literal;
}

void compile(std::string_view pattern, char separator, CompiledPattern& compiled)
{
    compiled.text.assign(pattern);
    compiled.separator = separator;
    compiled.fields.clear();
    const std::string_view text(compiled.text);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // substr clamps, so the last field (end == npos) runs to the end of the text.
        const std::string_view token = trim(text.substr(start, end - start));
        PatternField field;
        field.kind = kindOf(token);
        field.literalStart = static_cast<std::size_t>(token.data() - text.data());
        field.literalSize = token.size();
        compiled.fields.push_back(field);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
}

// A few recent patterns per thread; the main thread and a worker job each keep their own.
constexpr std::size_t kCachedPatterns = 8;

struct PatternCache {
    std::array<CompiledPattern, kCachedPatterns> entries;
    std::size_t used = 0;
    std::size_t nextVictim = 0;
};

const CompiledPattern& compiledPattern(std::string_view pattern, char separator)
{
    thread_local PatternCache cache;
    for (std::size_t k = 0; k < cache.used; ++k) {
        const CompiledPattern& entry = cache.entries[k];
        if (entry.separator == separator && std::string_view(entry.text) == pattern) {
            return entry;
        }
    }
    std::size_t slot = cache.used;
    if (slot < kCachedPatterns) {
        ++cache.used;
    } else {
        slot = cache.nextVictim;
        cache.nextVictim = (cache.nextVictim + 1) % kCachedPatterns;
    }
    compile(pattern, separator, cache.entries[slot]);
    return cache.entries[slot];
}

bool bracketed(std::string_view token)
{
    return token.size() >= 2 && token.front() == '[' && token.back() == ']';
}

// The next value slot of `output`. Slots left from the previous line are reused so their
// strings keep their storage; every field but `keep` is set back to its default.
Val& nextSlot(std::vector<Val>& output, std::size_t& used, Kind keep)
{
    if (used == output.size()) {
        ++used;
        return output.emplace_back();
    }
    Val& val = output[used++];
    val.i = 0;
    val.f = 0.0f;
    if (keep != Kind::Text) {
        val.s.clear();
    }
    if (keep != Kind::Bracketed) {
        val.a.reset();
    }
    if (keep != Kind::List) {
        val.ls.reset();
    }
    return val;
}

void splitList(std::string_view inner, std::vector<std::string>& list)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = inner.find('.', start);
        const std::string_view piece = inner.substr(start, end - start);
        if (count < list.size()) {
            list[count].assign(piece);
        } else {
            list.emplace_back(piece);
        }
        ++count;
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    list.resize(count);
}

// Matches one trimmed text field against one pattern field; stores its value, if any. On
// false the slot may hold a partial value: the caller then drops the whole output.
bool matchField(const CompiledPattern& pattern, const PatternField& field, std::string_view token,
                std::vector<Val>& output, std::size_t& used)
{
    if (field.kind == Kind::Literal) {
        return pattern.literal(field) == token;
    }
    Val& val = nextSlot(output, used, field.kind);
    switch (field.kind) {
    case Kind::Text:
        val.s.assign(token);
        return true;
    case Kind::Integer:
        return parseInt(token, val.i);
    case Kind::Grade:
        if (Grade::validGrade(token)) {
            val.i = Grade::getValue(token);
            return true;
        }
        return parseInt(token, val.i);
    case Kind::Real:
        return parseFloat(token, val.f);
    case Kind::Bracketed: {
        if (!bracketed(token)) {
            return false;
        }
        const std::string_view inner = token.substr(1, token.size() - 2);
        if (val.a) {
            val.a->assign(inner);
        } else {
            val.a.emplace(inner);
        }
        return true;
    }
    case Kind::List:
        if (!bracketed(token)) {
            return false;
        }
        if (!val.ls) {
            val.ls.emplace();
        }
        if (token.size() == 2) {
            val.ls->clear(); // "[]" is the empty list, not one empty item
        } else {
            splitList(token.substr(1, token.size() - 2), *val.ls);
        }
        return true;
    case Kind::Literal:
        break;
    }
    return false;
}

} // namespace

bool StringParser::readLine(std::string_view line, char splitChar, std::string_view matchStr,
                            std::vector<Val>& output)
{
    const CompiledPattern& pattern = compiledPattern(trim(matchStr), splitChar);
    std::string_view rest = trim(line);
    std::size_t used = 0;
    const std::size_t count = pattern.fields.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Every field but the last ends at a separator; the last one must take the rest.
        // Fields are short: a plain scan beats a library call per field.
        std::size_t end = 0;
        while (end < rest.size() && rest[end] != splitChar) {
            ++end;
        }
        const bool last = k + 1 == count;
        if (last != (end == rest.size())) {
            output.clear();
            return false;
        }
        if (!matchField(pattern, pattern.fields[k], trim(rest.substr(0, end)), output, used)) {
            output.clear();
            return false;
        }
        rest = last ? std::string_view() : rest.substr(end + 1);
    }
    output.resize(used);
    return true;
}

bool StringParser::readLine(std::string_view line, std::string_view matchStr,
                            std::vector<Val>& output)
{
    return readLine(line, ',', matchStr, output);
}

} // namespace gd

#include "core/StringParser.h"

#include "core/Grade.h"
#include "core/Numbers.h"
#include "core/Trim.h"

#include <algorithm>

namespace gd {

namespace {

// Walks the separated fields of a text, empty ones included; a text always has one.
class Fields {
public:
    Fields(std::string_view text, char separator) : rest_(text), separator_(separator) {}

    // The next field, untrimmed; call at most as often as the text has fields.
    std::string_view next()
    {
        const std::size_t end = rest_.find(separator_);
        const std::string_view field = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return field;
    }

private:
    std::string_view rest_;
    char separator_;
};

bool bracketed(std::string_view token)
{
    return token.size() >= 2 && token.front() == '[' && token.back() == ']';
}

// Matches one trimmed text field against one trimmed pattern field; appends its value.
bool matchField(std::string_view pattern, std::string_view token, std::vector<StringParser::Val>& output)
{
    if (pattern.size() < 2 || pattern[0] != '%') {
        return pattern == token;
    }
    if (pattern == "%s") {
        output.emplace_back().s.assign(token);
        return true;
    }
    if (pattern == "%i" || pattern == "%d") {
        std::int32_t value = 0;
        if (!parseInt(token, value)) {
            return false;
        }
        output.emplace_back().i = value;
        return true;
    }
    if (pattern == "%g") {
        std::int32_t value = 0;
        if (Grade::validGrade(token)) {
            value = Grade::getValue(token);
        } else if (!parseInt(token, value)) {
            return false;
        }
        output.emplace_back().i = value;
        return true;
    }
    if (pattern == "%f") {
        float value = 0.0f;
        if (!parseFloat(token, value)) {
            return false;
        }
        output.emplace_back().f = value;
        return true;
    }
    if (pattern == "%a") {
        if (!bracketed(token)) {
            return false;
        }
        output.emplace_back().a.emplace(token.substr(1, token.size() - 2));
        return true;
    }
    if (pattern == "%ls") {
        if (!bracketed(token)) {
            return false;
        }
        auto& list = output.emplace_back().ls.emplace();
        const std::string_view inner = token.substr(1, token.size() - 2);
        if (token.size() == 2) {
            return true; // "[]" is the empty list
        }
        const auto pieces = static_cast<std::size_t>(std::count(inner.begin(), inner.end(), '.')) + 1;
        list.reserve(pieces);
        Fields items(inner, '.');
        for (std::size_t k = 0; k < pieces; ++k) {
            list.emplace_back(items.next());
        }
        return true;
    }
    return pattern == token;
}

} // namespace

bool StringParser::readLine(std::string_view line, char splitChar, std::string_view matchStr,
                            std::vector<Val>& output)
{
    output.clear();
    const std::string_view pattern = trim(matchStr);
    const std::string_view text = trim(line);
    const auto count = std::count(pattern.begin(), pattern.end(), splitChar);
    if (std::count(text.begin(), text.end(), splitChar) != count) {
        return false;
    }
    Fields patternFields(pattern, splitChar);
    Fields textFields(text, splitChar);
    for (std::ptrdiff_t k = 0; k <= count; ++k) {
        if (!matchField(trim(patternFields.next()), trim(textFields.next()), output)) {
            output.clear();
            return false;
        }
    }
    return true;
}

bool StringParser::readLine(std::string_view line, std::string_view matchStr,
                            std::vector<Val>& output)
{
    return readLine(line, ',', matchStr, output);
}

} // namespace gd

#pragma once
// Regular expressions (ECMAScript syntax) that never throw: a pattern that does
// not compile, or a match the library gives up on, reports false instead.

#include <memory>
#include <regex>
#include <string>
#include <string_view>

namespace pf {

class Regex {
public:
    // An empty regex that matches nothing until compiled.
    Regex() = default;
    // Compiles `pattern`; check valid() before use.
    explicit Regex(std::string_view pattern, bool ignoreCase = false) { compile(pattern, ignoreCase); }

    // Compiles `pattern`; false (and invalid, matching nothing) when it is not a valid pattern.
    bool compile(std::string_view pattern, bool ignoreCase = false);
    // True after a successful compile.
    bool valid() const { return regex_ != nullptr; }
    // True when the whole of `text` matches; false for an invalid regex.
    bool fullMatch(std::string_view text) const;
    // True when some part of `text` matches; false for an invalid regex.
    bool search(std::string_view text) const;

    // `text` with every character that means something in a pattern escaped by '\'.
    static std::string escape(std::string_view text);

private:
    std::shared_ptr<const std::regex> regex_;
};

} // namespace pf

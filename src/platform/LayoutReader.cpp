/*
 * Turns layout text into a flat list of nodes in which depth alone records the tree. readLayout
 * walks the lines and makes a LineReader for each; tokenize cuts the line into words and brackets,
 * and parseNode builds a LayoutNode from them, handing node settings to parseNodeSetting. A
 * failure goes through fail, which logs the place and returns false, and that false is passed
 * straight up, so reading stops at the first error. The caller's Layout is replaced at the very
 * end, once the whole text has been read.
 */
#include "platform/LayoutReader.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <optional>

namespace pf {
namespace {

// A token of one line: a word (maybe key=value) or a bracket.
struct Token {
    enum Kind { Word, Open, Close } kind = Word;
    std::string text;   // the whole word without quotes, or the key when hasValue
    std::string value;  // the part after the first unquoted '='
    // Tells `key=` (true, with an empty value) from the bare word `key`, which look alike by their
    // value.
    bool hasValue = false;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

class LineReader {
public:
    LineReader(std::string_view file, int line) : file_(file), line_(line) {}

    bool fail(std::string_view message)
    {
        log(std::string(file_) + ":" + formatInt(line_) + ": " + std::string(message));
        return false;
    }

    // Splits the rest of a line (after the indentation) into tokens.
    bool tokenize(std::string_view s, std::vector<Token>& out)
    {
        std::size_t i = 0;
        while (i < s.size()) {
            if (isBlank(s[i])) {
                ++i;
                continue;
            }
            // Reached just at the start of a token, so color=#FFFFFF keeps its '#', while one
            // after a blank or a bracket ends the line.
            if (s[i] == '#')
                return true;
            if (s[i] == '[' || s[i] == ']') {
                out.push_back({s[i] == '[' ? Token::Open : Token::Close, std::string(1, s[i]), {}, false});
                ++i;
                continue;
            }
            Token t;
            std::string current;
            while (i < s.size() && !isBlank(s[i]) && s[i] != '[' && s[i] != ']') {
                char c = s[i];
                if (c == '"') {
                    // readQuoted appends to the same buffer, so a"b c"d becomes the one word ab
                    // cd; it has already moved i past the closing quote, hence no further step
                    // here.
                    if (!readQuoted(s, i, current))
                        return false;
                    continue;
                }
                // Only the first '=' splits: a=b=c has the key a and the value b=c. Quoted ones
                // were taken above and do not count, so "a=b" is a plain word.
                if (c == '=' && !t.hasValue) {
                    t.hasValue = true;
                    t.text = std::move(current);
                    current.clear();
                } else {
                    current += c;
                }
                ++i;
            }
            (t.hasValue ? t.value : t.text) = std::move(current);
            out.push_back(std::move(t));
        }
        return true;
    }

    bool parseNode(const std::vector<Token>& tokens, LayoutNode& node)
    {
        if (tokens.empty() || tokens[0].kind != Token::Word || tokens[0].hasValue)
            return fail("a line must start with the node name");
        node.name = tokens[0].text;
        if (node.name.empty())
            return fail("empty node name");
        // Node::find splits paths at '/', so such a name could not be reached by path.
        if (node.name.find('/') != std::string::npos)
            return fail("node name '" + node.name + "' contains '/'");

        // Token 0 was the name. A pass handles one setting or one whole bracket group; after a
        // group i is left on the ']' and the loop's own ++i steps over it.
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            const Token& t = tokens[i];
            if (t.kind == Token::Close)
                return fail("']' without '['");
            if (t.kind == Token::Word) {
                if (!t.hasValue)
                    return fail("expected key=value or [Component], found '" + t.text + "'");
                if (!parseNodeSetting(t, node))
                    return false;
                continue;
            }
            // '[' Type key=value ... ']'
            ++i;
            if (i >= tokens.size() || tokens[i].kind != Token::Word || tokens[i].hasValue ||
                tokens[i].text.empty())
                return fail("expected a component type after '['");
            LayoutComponent comp;
            comp.type = tokens[i].text;
            // Stops at a bracket or at the end of the line, and the tests after the loop tell
            // these apart: the end means a missing ']', a '[' means nesting, and what remains is
            // the closing ']'.
            for (++i; i < tokens.size() && tokens[i].kind == Token::Word; ++i) {
                const Token& s = tokens[i];
                if (!s.hasValue)
                    return fail("expected key=value in [" + comp.type + "], found '" + s.text + "'");
                for (const LayoutSetting& earlier : comp.settings)
                    if (earlier.key == s.text)
                        return fail("setting '" + s.text + "' given twice in [" + comp.type + "]");
                comp.settings.push_back({s.text, s.value});
            }
            if (i >= tokens.size())
                return fail("missing ']' after [" + comp.type);
            if (tokens[i].kind == Token::Open)
                return fail("'[' inside [" + comp.type + "]");
            node.components.push_back(std::move(comp));
        }
        return true;
    }

private:
    // Reads "..." starting at s[i] == '"'; leaves i after the closing quote.
    bool readQuoted(std::string_view s, std::size_t& i, std::string& out)
    {
        for (++i; i < s.size(); ++i) {
            char c = s[i];
            if (c == '"') {
                ++i;
                return true;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++i >= s.size())
                break;
            switch (s[i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            default: return fail(std::string("unknown escape '\\") + s[i] + "' in quotes");
            }
        }
        return fail("missing closing '\"'");
    }

    // The first two numbers end at a comma and the third is whatever remains: "0,-120,0" is cut
    // into 0, -120 and 0. v is read after three successful parses, so it needs no initial values.
    std::optional<Vec3> parseVec3(std::string_view text)
    {
        float v[3];
        for (int k = 0; k < 3; ++k) {
            std::size_t comma = text.find(',');
            std::string_view part = k < 2 ? text.substr(0, comma) : text;
            if ((k < 2 && comma == std::string_view::npos) || !parseFloat(part, v[k]))
                return std::nullopt;
            if (k < 2)
                text.remove_prefix(comma + 1);
        }
        return Vec3{v[0], v[1], v[2]};
    }

    bool parseNodeSetting(const Token& t, LayoutNode& node)
    {
        if (t.text == "active") {
            if (t.value != "true" && t.value != "false")
                return fail("active must be true or false, found '" + t.value + "'");
            node.active = t.value == "true";
            return true;
        }
        if (t.text == "position" || t.text == "scale") {
            auto v = parseVec3(t.value);
            if (!v)
                return fail(t.text + " must be three numbers X,Y,Z, found '" + t.value + "'");
            (t.text == "position" ? node.position : node.scale) = *v;
            return true;
        }
        if (t.text == "size") {
            const std::size_t comma = t.value.find(',');
            float w = 0;
            float h = 0;
            // Without the comma test, "100" would give both halves the whole text, since substr
            // takes npos as the rest and npos + 1 wraps to 0. Zero passes because it stretches the
            // axis.
            if (comma == std::string::npos || !parseFloat(std::string_view(t.value).substr(0, comma), w) ||
                !parseFloat(std::string_view(t.value).substr(comma + 1), h) || w < 0 || h < 0)
                return fail("size must be two numbers W,H of 0 or more, found '" + t.value + "'");
            node.hints.width = w;
            node.hints.height = h;
            return true;
        }
        if (t.text == "stack") {
            if (t.value == "none")
                node.hints.stack = Stack::None;
            else if (t.value == "vertical")
                node.hints.stack = Stack::Vertical;
            else if (t.value == "horizontal")
                node.hints.stack = Stack::Horizontal;
            else
                return fail("stack must be none, vertical or horizontal, found '" + t.value + "'");
            return true;
        }
        if (t.text == "spacing" || t.text == "padding") {
            float v = 0;
            if (!parseFloat(t.value, v) || v < 0)
                return fail(t.text + " must be a number of 0 or more, found '" + t.value + "'");
            (t.text == "spacing" ? node.hints.spacing : node.hints.padding) = v;
            return true;
        }
        if (t.text == "fit" || t.text == "ignoreLayout") {
            if (t.value != "true" && t.value != "false")
                return fail(t.text + " must be true or false, found '" + t.value + "'");
            (t.text == "fit" ? node.hints.fit : node.hints.ignoreLayout) = t.value == "true";
            return true;
        }
        if (t.text == "anchor") {
            float v[4];
            std::string_view rest = t.value;
            for (int k = 0; k < 4; ++k) {
                const std::size_t comma = rest.find(',');
                // The first three numbers need a comma after them and the fourth must have none,
                // so both 0,0,1 and 0,0,1,1,1 fail.
                if ((k < 3) == (comma == std::string_view::npos) || !parseFloat(rest.substr(0, comma), v[k]))
                    return fail("anchor must be four numbers X0,Y0,X1,Y1, found '" + t.value + "'");
                rest = k < 3 ? rest.substr(comma + 1) : std::string_view();
            }
            // These bounds are enough: X0 >= 0, X1 <= 1 and X0 <= X1 keep both X values within 0
            // to 1, and likewise for Y. Equal edges such as 0.5,0,0.5,1 are accepted.
            if (v[0] < 0 || v[1] < 0 || v[2] > 1 || v[3] > 1 || v[0] > v[2] || v[1] > v[3])
                return fail("anchor must lie within 0,0,1,1 with X0 <= X1 and Y0 <= Y1, found '" + t.value + "'");
            node.hints.anchored = true;
            node.hints.anchor = {v[0], v[1], v[2], v[3]};
            return true;
        }
        if (t.text == "include") {
            node.include.clear();
            for (std::string_view part : splitOn(t.value, '|')) {
                if (part.empty() || part.find("..") != std::string::npos)
                    return fail("include must name a layout, found '" + t.value + "'");
                node.include.emplace_back(part);
            }
            return true;
        }
        return fail("unknown node setting '" + t.text +
                    "' (active, position, scale, size, stack, spacing, padding, fit, ignoreLayout, anchor or "
                    "include)");
    }

    std::string_view file_;
    int line_;
};

} // namespace

bool readLayout(std::string_view text, std::string_view file, Layout& out)
{
    Layout layout;
    layout.file = std::string(file);
    const std::vector<std::string_view> lines = splitLines(text);
    // -1 stands for no node yet, so the depth check below accepts the first node at depth 0 and
    // nowhere else.
    int previousDepth = -1;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        LineReader reader(file, static_cast<int>(n + 1));

        // An empty line or one of spaces gives npos here; min turns that into the line's length,
        // so substr gets a valid start and yields no tokens.
        const std::size_t spaces = std::min(line.find_first_not_of(' '), line.size());
        std::vector<Token> tokens;
        if (!reader.tokenize(line.substr(spaces), tokens))
            return false;
        // Skipped before the indentation checks, so blank and comment lines may be indented freely
        // and leave previousDepth as it was.
        if (tokens.empty())
            continue; // blank or comment line
        // tokenize skips tabs as blanks, so a tab before the name has to be caught here. For two
        // spaces, a tab and a name, spaces is 2 and the first non-blank is at 3.
        if (line.find_first_not_of(" \t") > spaces)
            return reader.fail("tab in indentation (indent with 2 spaces)");

        if (spaces % 2 != 0)
            return reader.fail("indentation must be a multiple of 2 spaces");
        const int depth = static_cast<int>(spaces / 2);
        // Going deeper is limited to one level, going back is not: after depth 2 a line may have
        // depth 0 to 3, but 4 fails. So a node below depth 0 has a parent, the nearest earlier
        // node one level up.
        if (depth > previousDepth + 1)
            return reader.fail(previousDepth < 0 ? "the first node must not be indented"
                                                 : "indented more than one level below the line above");
        LayoutNode node;
        node.line = static_cast<int>(n + 1);
        node.depth = depth;
        if (!reader.parseNode(tokens, node))
            return false;
        layout.nodes.push_back(std::move(node));
        previousDepth = depth;
    }
    out = std::move(layout);
    return true;
}

} // namespace pf

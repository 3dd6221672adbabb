#pragma once
// A component field that names another node by its path from the component's own
// node, as list rows, card templates, parking holders and paired views are given
// to the components that use them:
//
//   TeamPicker [TeamPicker teamCard=Offscreen/TeamCard offscreen=Offscreen]
//     Content
//     Offscreen active=false
//       TeamCard [RoundedImage theme=Panel]
//
// A path is a chain of child names separated by '/', walked through children
// whether active or not; ".." steps up to the parent and "." is the node itself
// ("../Body" names a sibling). Declare the member in declareFields like any field
// (fields.add("teamCard", teamCard_)); layouts set the path, copies keep it.
//
// Every reference declared on a component of a layout is checked when the layout is
// built: a path that names no node, or a Hidden reference whose node would show, makes
// the layout fail with "<file>:<line>: <Type>.<key>: ..." like any other layout error,
// so a screen never starts with a template missing. Components made by code
// (Node::addComponent) are not checked: resolve() gives nullptr for a bad path.
//
// Resolve the node when it is used (resolve(node())), never keep the pointer across
// frames: the path stays right when the tree changes, and a destroyed node is not found.

#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Node;

class NodeRef {
public:
    enum class Kind {
        // Any node.
        Any,
        // A row or card template, or a holder that parks unused rows: hidden by its own
        // active=false or by a hidden node between it and the component's node, so that it
        // is neither drawn nor started. Keep the template itself active under a hidden
        // holder: its copies then show as soon as they are placed in a list.
        Hidden,
    };

    explicit NodeRef(Kind kind = Kind::Any, std::string path = "") : kind_(kind), path_(std::move(path)) {}

    // What the reference must name.
    Kind kind() const { return kind_; }
    // The path as the layout gave it ("" when none was given).
    const std::string& path() const { return path_; }
    // Replaces the path.
    void setPath(std::string path) { path_ = std::move(path); }

    // The node the path names from `from` (the component's node), or nullptr when a step
    // is missing or the path is empty.
    Node* resolve(const Node& from) const;
    // Why the reference does not fit from `from`: "" when it names a node of its kind,
    // else a short reason for the layout error.
    std::string problem(const Node& from) const;

    friend bool operator==(const NodeRef&, const NodeRef&) = default;

private:
    Kind kind_;
    std::string path_;
};

// Several paths in one field, separated by '|' in a layout ("../Header|../Footer"), as
// the partners of a paired scroll view. Checked like NodeRef when the layout is built.
class NodeRefList {
public:
    explicit NodeRefList(NodeRef::Kind kind = NodeRef::Kind::Any) : kind_(kind) {}

    NodeRef::Kind kind() const { return kind_; }
    // The paths in order.
    const std::vector<std::string>& paths() const { return paths_; }
    // Replaces the paths.
    void setPaths(std::vector<std::string> paths) { paths_ = std::move(paths); }
    // Reads "a|b|c"; an empty text gives no paths.
    void setText(std::string_view text);
    // The paths joined by '|', as setText reads them.
    std::string text() const;

    // The nodes the paths name from `from`, in order, skipping paths that name none (a
    // partner destroyed meanwhile).
    std::vector<Node*> resolve(const Node& from) const;
    // The first problem of any path (NodeRef::problem), "" when every path fits.
    std::string problem(const Node& from) const;

    friend bool operator==(const NodeRefList&, const NodeRefList&) = default;

private:
    NodeRef::Kind kind_;
    std::vector<std::string> paths_;
};

// The node `path` names from `from` by the rules above, or nullptr.
Node* resolveNodePath(const Node& from, std::string_view path);

} // namespace pf

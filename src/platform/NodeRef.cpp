/*
 * Follows node paths from a component's own node and explains why a path does not fit.
 * resolveNodePath does the walking for both NodeRef and NodeRefList; problemOf uses the same walk
 * and, for the Hidden kind, also looks at active flags above the target. Nothing is cached: a path
 * is walked again at each call, so the result follows the tree as it is then.
 */
#include "platform/NodeRef.h"

#include "platform/Node.h"
#include "platform/TextLines.h"

namespace pf {
namespace {

bool isAncestorOrSelf(const Node& candidate, const Node& of)
{
    for (const Node* n = &of; n; n = n->parent())
        if (n == &candidate)
            return true;
    return false;
}

// True when a node from `target` up to (not including) the nearest ancestor-or-self of
// `from` is hidden: then the target stays hidden whenever `from` shows.
bool hiddenBelowCommonAncestor(const Node& target, const Node& from)
{
    // In the header's example TeamCard is active but Offscreen is not, so the walk answers true at
    // Offscreen. A hidden node above both ends does not count.
    for (const Node* n = &target; n && !isAncestorOrSelf(*n, from); n = n->parent())
        if (!n->activeSelf())
            return true;
    return false;
}

std::string problemOf(NodeRef::Kind kind, const std::string& path, const Node& from)
{
    if (path.empty())
        return "no path given";
    const Node* target = resolveNodePath(from, path);
    if (!target)
        return "no node at '" + path + "'";
    if (kind == NodeRef::Kind::Hidden && !hiddenBelowCommonAncestor(*target, from))
        return "'" + path + "' must be hidden (active=false on it or on a holder above it)";
    return "";
}

} // namespace

Node* resolveNodePath(const Node& from, std::string_view path)
{
    if (path.empty())
        return nullptr;
    Node* at = const_cast<Node*>(&from);
    while (at) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step.empty())
            return nullptr;
        // Above a root parent() gives nullptr, which ends the walk or is returned as the result.
        // "../Body" goes up once, then to the child Body.
        if (step == "..")
            at = at->parent();
        else if (step != ".")
            at = at->child(step);
        if (slash == std::string_view::npos)
            return at;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

Node* NodeRef::resolve(const Node& from) const
{
    return resolveNodePath(from, path_);
}

std::string NodeRef::problem(const Node& from) const
{
    return problemOf(kind_, path_, from);
}

void NodeRefList::setText(std::string_view text)
{
    paths_.clear();
    if (text.empty())
        return;
    for (std::string_view piece : splitOn(text, '|'))
        paths_.emplace_back(piece);
}

std::string NodeRefList::text() const
{
    return joinWith(paths_, '|');
}

std::vector<Node*> NodeRefList::resolve(const Node& from) const
{
    // Can end up shorter than paths_, so an index here need not match the index of its path.
    std::vector<Node*> out;
    for (const std::string& path : paths_)
        if (Node* n = resolveNodePath(from, path))
            out.push_back(n);
    return out;
}

std::string NodeRefList::problem(const Node& from) const
{
    // An empty list fits, unlike a NodeRef with an empty path.
    for (const std::string& path : paths_)
        if (std::string why = problemOf(kind_, path, from); !why.empty())
            return why;
    return "";
}

} // namespace pf

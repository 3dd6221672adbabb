/*
 * Keeps the links of the scene tree and answers questions about it. A node owns its children and
 * components, and parent_ is the way back up; release and adopt change both sides together, and
 * setParent is built on that pair. Roots hang below a hidden container node of the World, which
 * parent() conceals, while activeInHierarchy and topContainer follow parent_ up to it. Creating
 * and destroying nodes is passed on to the World.
 */
#include "platform/Node.h"

#include "platform/World.h"

#include <algorithm>

namespace pf {

Node::~Node() = default;

Node* Node::parent() const
{
    return parent_ && !parent_->container_ ? parent_ : nullptr;
}

bool Node::setParent(Node* parent)
{
    // A container and a node cut from the tree cannot move. The tests come before release, so a
    // refused move changes nothing.
    if (destroyed_ || container_ || !parent_)
        return false;
    if (parent && (parent->destroyed_ || parent->world_ != world_))
        return false;
    Node* target = parent ? parent : world_->sceneRoot_.get();
    // Starts at the target itself, so making a node its own child is refused too.
    for (const Node* a = target; a; a = a->parent_)
        if (a == this)
            return false; // would hang it below itself
    target->adopt(parent_->release(this));
    return true;
}

Node& Node::addChild(std::string name)
{
    return world_->createNode(std::move(name), this);
}

Node* Node::childAt(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

Node* Node::child(std::string_view name) const
{
    for (const auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const
{
    // Null means the walk is still at this node. "A/B" goes to A, then to B; an empty path or
    // step, as in "A//B" or "A/", gives nullptr.
    Node* at = nullptr;
    for (;;) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        if (step.empty())
            return nullptr;
        at = at ? at->child(step) : child(step);
        if (!at || slash == std::string_view::npos)
            return at;
        path.remove_prefix(slash + 1);
    }
}

int Node::siblingIndex() const
{
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void Node::setSiblingIndex(int index)
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int to = std::clamp(index, 0, last);
    const int from = siblingIndex();
    auto begin = siblings.begin();
    // Rotating just the span between both places keeps the others in order: in A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else if (from > to)
        std::rotate(begin + to, begin + from, begin + from + 1);
}

bool Node::activeInHierarchy() const
{
    for (const Node* n = this; n; n = n->parent_) {
        if (n->container_)
            return true;
        if (!n->active_ || n->destroyed_)
            return false;
    }
    return false; // not in the world (being built or destroyed)
}

bool Node::persistent() const
{
    return !destroyed_ && topContainer() == world_->keptRoot_.get();
}

void Node::destroy()
{
    world_->destroy(*this);
}

int Node::sendMessage(std::string_view method)
{
    int ran = 0;
    // By index: a handler may add components to this node.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->receiveMessage(method))
            ++ran;
    return ran;
}

Component* Node::componentAt(int index) const
{
    if (index < 0 || index >= componentCount())
        return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

void Node::attach(std::unique_ptr<Component> component, ComponentFactory maker, std::type_index type)
{
    // Stays valid after the move below, since the object itself keeps its place. The node link and
    // type are set before registerComponent, so the World finds them filled in.
    Component& c = *component;
    c.node_ = this;
    c.maker_ = std::move(maker);
    c.type_ = world_->registry_.nameOf(type);
    if (destroyed_) {
        c.dead_ = true;
        c.life_.reset();
    }
    components_.push_back(std::move(component));
    world_->registerComponent(c);
}

std::unique_ptr<Node> Node::release(Node* child)
{
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != child)
            continue;
        std::unique_ptr<Node> owned = std::move(*it);
        children_.erase(it);
        owned->parent_ = nullptr;
        return owned;
    }
    return nullptr;
}

void Node::adopt(std::unique_ptr<Node> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
}

Node* Node::topContainer() const
{
    if (container_)
        return nullptr; // a container is nobody's ancestor in the public sense
    // Follows parent_, as parent() would stop below the container. A detached subtree ends at a
    // plain node and gives nullptr.
    Node* n = parent_;
    while (n && n->parent_)
        n = n->parent_;
    return n && n->container_ ? n : nullptr;
}

} // namespace pf

#pragma once
// A named node of the scene tree: ordered children, an active flag, a local
// transform and components. Nodes are made and owned by their World; hold a
// raw Node* only within a frame, or a Handle<Node> across frames.

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Vec3.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace pf {

class World;

class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The world that owns it.
    World& world() const { return *world_; }

    // Its name; several siblings may share one (lookups take the first).
    const std::string& name() const { return name_; }
    // Renames it; a '/' in the name makes it unreachable by path.
    void setName(std::string name) { name_ = std::move(name); }

    // Its parent, or nullptr for a root (and for a destroyed node).
    Node* parent() const;
    // Moves it to be the last child of `parent` (nullptr: a scene root), keeping
    // its local position and scale; false for a cycle or a destroyed node.
    bool setParent(Node* parent);
    // Makes a new last child; same as world().createNode(name, this).
    Node& addChild(std::string name);

    // Number of direct children.
    int childCount() const { return static_cast<int>(children_.size()); }
    // The direct child at `index` in child order, or nullptr when out of range.
    Node* childAt(int index) const;
    // The first direct child named `name`, active or not, or nullptr.
    Node* child(std::string_view name) const;
    // Follows "A/B/C" through direct children, active or not; nullptr when a step is missing.
    Node* find(std::string_view path) const;

    // Its position among its siblings (roots: among the roots of its scene or the kept roots).
    int siblingIndex() const;
    // Moves it among its siblings; the index is clamped to the valid range.
    void setSiblingIndex(int index);

    // Its own active flag.
    bool activeSelf() const { return active_; }
    // True when it and all its ancestors are active and it is not destroyed.
    bool activeInHierarchy() const;
    // Shows or hides it and, through activeInHierarchy, its subtree.
    void setActive(bool active) { active_ = active; }

    // Position relative to its parent.
    const Vec3& localPosition() const { return position_; }
    // Sets the position relative to its parent.
    void setLocalPosition(const Vec3& p) { position_ = p; }
    // Scale relative to its parent; (1, 1, 1) by default.
    const Vec3& localScale() const { return scale_; }
    // Sets the scale relative to its parent.
    void setLocalScale(const Vec3& s) { scale_ = s; }

    // Size and stacking hints for the layout pass (Rect.h); layouts set them, code may change them.
    const LayoutHints& layoutHints() const { return hints_; }
    // The hints to change in place; the next layout pass uses them.
    LayoutHints& layoutHints() { return hints_; }
    // Sets the fixed size (0 on an axis stretches); same as changing the hints.
    void setSize(float width, float height)
    {
        hints_.width = width;
        hints_.height = height;
    }
    // Where the last layout pass put it on the screen (scale applied); all zero before
    // the first pass and stale for nodes hidden since.
    const Rect& rect() const { return rect_; }
    // Written by the layout pass and by controls that place a node themselves (a dragged row).
    void setRect(const Rect& rect) { rect_ = rect; }

    // Calls the handlers named `method` of every component on this node, in component
    // order (an animation event calls a method this way); returns how many ran.
    int sendMessage(std::string_view method);

    // True from World::destroy on; it is detached and freed at the end of the frame.
    bool destroyed() const { return destroyed_; }
    // True when it lies under a root kept across scene loads.
    bool persistent() const;
    // Same as world().destroy(*this).
    void destroy();

    // Adds a default-constructed T; its awake() runs before this returns.
    template <class T>
    T& addComponent()
    {
        auto made = std::make_unique<T>();
        T& ref = *made;
        attach(std::move(made), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
               std::type_index(typeid(T)));
        return ref;
    }
    // The first component that is a T (derived types match), or nullptr.
    template <class T>
    T* getComponent() const
    {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    // The first T on the node at `path` below this one (find: "A/B", active or not), or
    // nullptr when the node or the component is missing. Screens find their controls so.
    template <class T>
    T* findComponent(std::string_view path) const
    {
        Node* at = find(path);
        return at ? at->getComponent<T>() : nullptr;
    }
    // Every component that is a T, in the order they were added.
    template <class T>
    std::vector<T*> getComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    // The first T on this node or below, depth first; skips inactive nodes unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = getComponent<T>())
            return t;
        for (const auto& c : children_)
            if (T* t = c->getComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    // Number of components on this node.
    int componentCount() const { return static_cast<int>(components_.size()); }
    // The component at `index` in the order added, or nullptr.
    Component* componentAt(int index) const;

    // Keeps a Handle informed of destruction; Handle<Node> calls it.
    std::weak_ptr<const void> lifeToken() const { return life_; }

private:
    friend class World;

    Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

    void attach(std::unique_ptr<Component> component, ComponentFactory maker, std::type_index type);
    std::unique_ptr<Node> release(Node* child);
    void adopt(std::unique_ptr<Node> child);
    Node* topContainer() const;

    World* world_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_;
    Vec3 scale_{1, 1, 1};
    LayoutHints hints_;
    Rect rect_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    bool active_ = true;
    bool destroyed_ = false;
    bool container_ = false; // the world's hidden holder of scene roots or kept roots
};

} // namespace pf

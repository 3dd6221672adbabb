#pragma once
// Base of everything that sits on a node: screens, managers, controls.
// Lifecycle, all on the main thread:
//   awake()     once, right after creation, when the node and the whole
//               layout or copy it came with exist and its settings are set;
//   start()     once, before its first update, in creation order, in the
//               first frame in which its node is active in the hierarchy;
//   update()    every frame while its node is active in the hierarchy;
//   onDestroy() once, at the end of the frame in which its node was destroyed.
// A derived type declares its settable state in declareFields; layouts set it
// by key and copies of the node get the current values. Constructors run
// before the component is on a node: leave node() and world() alone there.

#include "platform/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

class Node;
class World;
class Component;

// Makes a fresh component of one type; used by the registry and by copies.
using ComponentFactory = std::function<std::unique_ptr<Component>()>;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The node it sits on; valid for the component's whole life.
    Node& node() const { return *node_; }
    // The world of its node.
    World& world() const;
    // The registry name it was made from ("" for a type never registered).
    const std::string& typeName() const { return type_; }
    // True once start() has run.
    bool started() const { return started_; }
    // True from the moment its node is destroyed; it gets no more updates.
    bool destroyed() const { return dead_; }

    // Sets one declared field from text; false for an unknown key or a value that does not parse.
    bool set(std::string_view key, std::string_view value);
    // The declared fields and their current values as text, in declaration order.
    std::vector<std::pair<std::string, std::string>> settings();
    // Keeps a Handle informed of destruction; Handle<T> calls it.
    std::weak_ptr<const void> lifeToken() const { return life_; }
    // Runs the handler this component registered under `method`; false when it has
    // none or is destroyed. Node::sendMessage calls it for every component.
    bool receiveMessage(std::string_view method);

protected:
    Component() = default;

    // After creation, when its node, subtree and settings are in place.
    virtual void awake() {}
    // Once before the first update.
    virtual void start() {}
    // Every frame while the node is active in the hierarchy.
    virtual void update() {}
    // When its node is freed at the end of the frame; the node is still readable.
    virtual void onDestroy() {}
    // Binds the settable members: fields.add("text", text_); keys are literals.
    virtual void declareFields(FieldList& fields) { (void)fields; }
    // Makes `handler` callable by name through Node::sendMessage (an animation event
    // such as "updateAnimation"); register in awake(), a later one of the same name wins.
    // Handlers are runtime state: a copy registers its own in its awake().
    void addMessageHandler(std::string method, std::function<void()> handler);

private:
    friend class Node;
    friend class World;

    Node* node_ = nullptr;
    std::string type_;
    ComponentFactory maker_;
    std::vector<std::pair<std::string, std::function<void()>>> messages_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    bool awoken_ = false;
    bool started_ = false;
    bool dead_ = false;
};

} // namespace pf

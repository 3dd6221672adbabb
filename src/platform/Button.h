#pragma once
// A clickable button. Layout: [Button interactable=false]. Listeners are
// runtime state: a copied button starts with none. Pooled rows drop their
// earlier listeners (removeAllListeners) before they take a row's own.

#include "platform/Component.h"
#include "platform/Event.h"

#include <functional>

namespace pf {

class Button : public Component {
public:
    // Adds a listener called on each click, after those added before it.
    void addListener(std::function<void()> listener) { clicked_.add(std::move(listener)); }
    // Drops every listener; safe inside a listener (the running click finishes).
    void removeAllListeners() { clicked_.removeAll(); }
    // Number of listeners.
    int listenerCount() const { return clicked_.count(); }
    // False makes clicks do nothing.
    bool interactable() const { return interactable_; }
    // Enables or disables clicks.
    void setInteractable(bool on) { interactable_ = on; }

    // A click from the pointer or the headless driver: runs the listeners present when
    // the click began, in order; false (nothing runs) when not interactable, destroyed,
    // not active in the hierarchy, or outside the open prompt (World::modalNode). A
    // listener may remove listeners, destroy this button's node or load a scene.
    bool click();

protected:
    void declareFields(FieldList& fields) override { fields.add("interactable", interactable_); }

private:
    Event<> clicked_;
    bool interactable_ = true;
};

} // namespace pf

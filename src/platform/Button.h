#pragma once
// A clickable button. Layout: [Button interactable=false]. Listeners are
// runtime state: a copied button starts with none.

#include "platform/Component.h"

#include <functional>
#include <vector>

namespace pf {

class Button : public Component {
public:
    // Adds a listener called on each click, after those added before it.
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Drops every listener; safe inside a listener (the running click finishes).
    void removeAllListeners() { listeners_.clear(); }
    // Number of listeners.
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    // False makes clicks do nothing.
    bool interactable() const { return interactable_; }
    // Enables or disables clicks.
    void setInteractable(bool on) { interactable_ = on; }

    // Runs the listeners present when the click began, in order; false (nothing runs)
    // when not interactable, destroyed or not active in the hierarchy. A listener may
    // remove listeners, destroy this button's node or load a scene.
    bool click();

protected:
    void declareFields(FieldList& fields) override { fields.add("interactable", interactable_); }

private:
    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
};

} // namespace pf

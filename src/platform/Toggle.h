#pragma once
// An on/off check box. Layout: [Toggle isOn=true interactable=true]. The change
// event fires only when the state changes, from code or from a click.

#include "platform/Component.h"
#include "platform/Event.h"

namespace pf {

class Toggle : public Component {
public:
    // The state.
    bool isOn() const { return on_; }
    // Sets the state; raises the change event with it when it changed.
    void setIsOn(bool on);
    // Same without the event.
    void setIsOnWithoutNotify(bool on) { on_ = on; }
    // A click (pointer or headless driver) flips the state; false, changing nothing,
    // when not interactable or not taking input (World::acceptsInput).
    bool click();
    // False makes clicks do nothing.
    bool interactable() const { return interactable_; }
    // Enables or disables clicks.
    void setInteractable(bool on) { interactable_ = on; }

    // Raised with the new state after each change.
    Event<bool>& onValueChanged() { return changed_; }

protected:
    void declareFields(FieldList& fields) override
    {
        fields.add("isOn", on_);
        fields.add("interactable", interactable_);
    }

private:
    bool on_ = false;
    bool interactable_ = true;
    Event<bool> changed_;
};

} // namespace pf

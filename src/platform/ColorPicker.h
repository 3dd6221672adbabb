#pragma once
// A colour picker holding one current colour. Layout: [ColorPicker color=#FFFFFF].
// Setting the colour from code raises nothing; a user's pick raises the change
// event when the colour changes.

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace pf {

class ColorPicker : public Component {
public:
    // The current colour.
    const Color& color() const { return color_; }
    // Sets the colour from code, without an event.
    void setColor(const Color& color) { color_ = color; }
    // A user's pick (pointer or headless driver): sets the colour and raises the change
    // event when it differs; false, changing nothing, when not interactable or not
    // taking input (World::acceptsInput).
    bool pick(const Color& color);
    // False makes picks do nothing.
    bool interactable() const { return interactable_; }
    // Enables or disables picks.
    void setInteractable(bool on) { interactable_ = on; }

    // Raised with the new colour after each pick that changed it.
    Event<const Color&>& onColorChanged() { return changed_; }

protected:
    void declareFields(FieldList& fields) override
    {
        fields.add("color", color_);
        fields.add("interactable", interactable_);
    }

private:
    Color color_;
    bool interactable_ = true;
    Event<const Color&> changed_;
};

} // namespace pf

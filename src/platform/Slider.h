#pragma once
// A slider over a range. Layout: [Slider minValue=0 maxValue=100 value=50
// wholeNumbers=true interactable=true]. The value always lies in
// [minValue, maxValue] (rounded to whole numbers when asked): setting it, and
// moving min or max past it, clamps it, and a clamp that moves it raises the
// change event like any other change. A maxValue below minValue reads as minValue.
// Derived sliders (a tooltip slider) override the pointer entry points and call
// the base first.

#include "platform/Component.h"
#include "platform/Event.h"

namespace pf {

class Slider : public Component {
public:
    // The current value.
    float value() const { return value_; }
    // Sets the value (clamped, maybe rounded); raises the change event when it moved.
    void setValue(float value);
    // Same without the event.
    void setValueWithoutNotify(float value);
    // The lower end.
    float minValue() const { return min_; }
    // Moves the lower end and clamps the value into the new range.
    void setMinValue(float value);
    // The upper end.
    float maxValue() const { return max_; }
    // Moves the upper end and clamps the value into the new range.
    void setMaxValue(float value);
    // True when the value snaps to whole numbers.
    bool wholeNumbers() const { return whole_; }
    // Turns snapping on or off; turning it on rounds the value (with the event if it moved).
    void setWholeNumbers(bool on);
    // Where the value lies between the ends, 0 to 1 (0 for an empty range).
    float normalizedValue() const;

    // The pointer went down on the slider: raises the pointer-down event. False (nothing
    // raised) when not interactable or not taking input (World::acceptsInput).
    virtual bool pointerDown();
    // The pointer dragged the handle to `value`: sets it as setValue, then raises the drag
    // event. False, changing nothing, when refused as pointerDown.
    virtual bool dragTo(float value);
    // The pointer was released: raises the pointer-up event; false when refused.
    virtual bool pointerUp();
    // True between pointerDown and pointerUp.
    bool pressed() const { return pressed_; }
    // False makes the pointer entry points refuse.
    bool interactable() const { return interactable_; }
    // Enables or disables the pointer.
    void setInteractable(bool on) { interactable_ = on; }

    // Raised with the new value after each change.
    Event<float>& onValueChanged() { return changed_; }
    // Raised when the pointer goes down.
    Event<>& onPointerDown() { return down_; }
    // Raised when the pointer is released.
    Event<>& onPointerUp() { return up_; }
    // Raised with the value after each drag step.
    Event<float>& onDrag() { return dragged_; }

protected:
    void awake() override { value_ = clamped(value_); }
    void declareFields(FieldList& fields) override
    {
        fields.add("minValue", min_);
        fields.add("maxValue", max_);
        fields.add("wholeNumbers", whole_);
        fields.add("value", value_);
        fields.add("interactable", interactable_);
    }

private:
    float clamped(float value) const;
    void reclamp();
    bool takesInput() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
    Event<float> changed_;
    Event<> down_;
    Event<> up_;
    Event<float> dragged_;
};

} // namespace pf

#pragma once
// A dropdown list of text entries with one chosen entry. Layout:
// [Dropdown options="ALL|QB|HB" value=1 interactable=true]; '|' separates the
// entries in the layout, so an entry set from a layout cannot hold one.
// Setting the value from code raises the change event when the value changes,
// as a user's choice does; clearing the entries puts it on entry 0 silently.

#include "platform/Component.h"
#include "platform/Event.h"

#include <string>
#include <vector>

namespace pf {

class Dropdown : public Component {
public:
    // The entries in order.
    const std::vector<std::string>& options() const { return options_; }
    // Number of entries.
    int optionCount() const { return static_cast<int>(options_.size()); }
    // Replaces the entries; the value is kept when still in range, else moved to the
    // last entry (0 for none) without an event; the shown text is refreshed.
    void setOptions(std::vector<std::string> options);
    // Appends entries; the value stays; the shown text is refreshed.
    void addOptions(const std::vector<std::string>& options);
    // Empties the entries and puts the value on 0, without an event.
    void clearOptions();
    // Renames one entry (out of range: ignored); the shown text waits for refreshShownValue().
    void setOption(int index, std::string text);

    // The chosen entry's index (0 when there are no entries).
    int value() const { return value_; }
    // Chooses an entry from code, clamped to the entries; raises the change event with the
    // new index when it differs from the old one, nothing otherwise.
    void setValue(int index);
    // Same without the event.
    void setValueWithoutNotify(int index);
    // The caption: the chosen entry's text when it was last refreshed ("" for none).
    const std::string& shownText() const { return shown_; }
    // Rewrites the caption from the chosen entry.
    void refreshShownValue();

    // A user's choice (pointer or headless driver): as setValue; false, changing nothing,
    // when not interactable, out of range, or not taking input (World::acceptsInput).
    bool choose(int index);
    // False makes choices do nothing.
    bool interactable() const { return interactable_; }
    // Enables or disables choices.
    void setInteractable(bool on) { interactable_ = on; }

    // Raised with the new index after each change of the value.
    Event<int>& onValueChanged() { return changed_; }

protected:
    void awake() override;
    void declareFields(FieldList& fields) override
    {
        fields.add("options", optionsText_);
        fields.add("value", value_);
        fields.add("interactable", interactable_);
    }

private:
    int clamped(int index) const;
    void syncOptionsText();

    std::vector<std::string> options_;
    std::string optionsText_; // options_ joined by '|', what layouts and copies carry
    std::string shown_;
    int value_ = 0;
    bool interactable_ = true;
    Event<int> changed_;
};

} // namespace pf

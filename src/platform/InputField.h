#pragma once
// A one-line text input. Layout: [InputField text="" placeholder="Page"
// characterLimit=3 interactable=true]. Setting the same text again raises nothing.

#include "platform/Component.h"
#include "platform/Event.h"

#include <string>

namespace pf {

class InputField : public Component {
public:
    // The current text.
    const std::string& text() const { return text_; }
    // Replaces the text from code (cut to the character limit); raises the change
    // event with the new text when it differs, nothing otherwise.
    void setText(std::string text);
    // Same without the event.
    void setTextWithoutNotify(std::string text);
    // The grey hint shown while the text is empty.
    const std::string& placeholder() const { return placeholder_; }
    // Sets the hint.
    void setPlaceholder(std::string text) { placeholder_ = std::move(text); }
    // Most characters (UTF-8 code points) the text may hold; 0 for no limit.
    int characterLimit() const { return limit_; }
    // Sets the limit; the text is cut at the next change, not now.
    void setCharacterLimit(int limit) { limit_ = limit; }

    // What the user typed, as the whole new text: as setText; false, changing nothing,
    // when not interactable or not taking input (World::acceptsInput).
    bool type(std::string text);
    // The user finished editing (focus left, Enter): raises the end-edit event with the
    // text; false when not taking input.
    bool endEdit();
    // False makes typing do nothing.
    bool interactable() const { return interactable_; }
    // Enables or disables typing.
    void setInteractable(bool on) { interactable_ = on; }

    // Raised with the new text after each change.
    Event<const std::string&>& onValueChanged() { return changed_; }
    // Raised with the text when editing ends.
    Event<const std::string&>& onEndEdit() { return ended_; }

protected:
    void declareFields(FieldList& fields) override
    {
        fields.add("text", text_);
        fields.add("placeholder", placeholder_);
        fields.add("characterLimit", limit_);
        fields.add("interactable", interactable_);
    }

private:
    std::string limited(std::string text) const;

    std::string text_;
    std::string placeholder_;
    int limit_ = 0;
    bool interactable_ = true;
    Event<const std::string&> changed_;
    Event<const std::string&> ended_;
};

} // namespace pf

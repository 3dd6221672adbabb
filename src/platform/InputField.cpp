/*
 * Keeps a field's text within its limit and raises its events. Typing passes the input checks and
 * then goes through setText, so typed and code-set text follow the same rules.
 */
#include "platform/InputField.h"

#include "platform/World.h"

namespace pf {

std::string InputField::limited(std::string text) const
{
    if (limit_ <= 0)
        return text;
    int points = 0;
    // With a limit of 3, "añbc" is cut at byte 4, where "c" would start a fourth code point, so no
    // character is split.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that is not a continuation byte starts a code point.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++points > limit_) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void InputField::setText(std::string text)
{
    text = limited(std::move(text));
    // Compared after the cut, so typing past a full field raises no event.
    if (text == text_)
        return;
    text_ = std::move(text);
    changed_.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string text)
{
    text_ = limited(std::move(text));
}

bool InputField::type(std::string text)
{
    if (!interactable_ || destroyed() || !world().acceptsInput(node()))
        return false;
    setText(std::move(text));
    return true;
}

bool InputField::endEdit()
{
    // interactable_ is not asked here, so an edit can still end on a field disabled meanwhile.
    if (destroyed() || !world().acceptsInput(node()))
        return false;
    ended_.invoke(text_);
    return true;
}

} // namespace pf

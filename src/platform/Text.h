#pragma once
// A text label. Layout: [Text text="Loading" color=#FFFFFF].

#include "platform/Color.h"
#include "platform/Component.h"

#include <string>

namespace pf {

class Text : public Component {
public:
    // The shown string.
    const std::string& text() const { return text_; }
    // Replaces the shown string.
    void setText(std::string text) { text_ = std::move(text); }
    // The text colour (opaque white by default).
    const Color& color() const { return color_; }
    // Sets the text colour.
    void setColor(const Color& color) { color_ = color; }

protected:
    void declareFields(FieldList& fields) override
    {
        fields.add("text", text_);
        fields.add("color", color_);
    }

private:
    std::string text_;
    Color color_;
};

} // namespace pf

#pragma once
// A filled or tinted rectangle, such as the prompts' "Blur" backdrop.
// Layout: [Image color=#00000080]. Shown or hidden through its node's active flag.

#include "platform/Color.h"
#include "platform/Component.h"

namespace pf {

class Image : public Component {
public:
    // The fill or tint colour (opaque white by default).
    const Color& color() const { return color_; }
    // Sets the fill or tint colour.
    void setColor(const Color& color) { color_ = color; }

protected:
    void declareFields(FieldList& fields) override { fields.add("color", color_); }

private:
    Color color_;
};

} // namespace pf

#pragma once
// A text label. Layout: [Text text="Loading" color=#FFFFFF theme=Title
// fontSize=24 align=center]. The text may carry inline colour tags
// ("3 <color=red>L</color>", RichText.h); runs() splits it for drawing.

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/RichText.h"

#include <string>
#include <vector>

namespace pf {

class Text : public Component {
public:
    // The shown string, tags included.
    const std::string& text() const { return text_; }
    // Replaces the shown string.
    void setText(std::string text) { text_ = std::move(text); }
    // The colour it is drawn in: its theme label's colour in the active variant of the
    // theme "Theme" when it has a label there, else its own colour (white by default).
    Color color() const;
    // Its own colour, as the layout or setColor gave it.
    const Color& ownColor() const { return color_; }
    // Sets its own colour; a theme label that resolves still wins.
    void setColor(const Color& color) { color_ = color; }
    // The theme label it follows ("" none).
    const std::string& themeLabel() const { return theme_; }
    // Binds it to a theme label; "" unbinds.
    void setThemeLabel(std::string label) { theme_ = std::move(label); }
    // Glyph height in screen units (18 by default).
    float fontSize() const { return fontSize_; }
    // Sets the glyph height; values below 1 draw at 1.
    void setFontSize(float size) { fontSize_ = size; }
    // True when the text shrinks to fit its rect: fontSize is then the largest size, and
    // lines do not wrap. A portrait's jersey number keeps its share at any portrait size.
    bool autoSize() const { return autoSize_; }
    // Turns shrinking to fit on or off.
    void setAutoSize(bool on) { autoSize_ = on; }
    // "left" (default), "center" or "right" within its node's rect; other values read as left.
    const std::string& align() const { return align_; }
    // Sets the horizontal alignment.
    void setAlign(std::string align) { align_ = std::move(align); }
    // The text split at its colour tags, untagged parts in color().
    std::vector<TextRun> runs() const { return parseColorTags(text_, color()); }
    // The text without tags, as a reader sees it.
    std::string plainText() const { return stripColorTags(text_); }

protected:
    void declareFields(FieldList& fields) override
    {
        fields.add("text", text_);
        fields.add("color", color_);
        fields.add("theme", theme_);
        fields.add("fontSize", fontSize_);
        fields.add("align", align_);
        fields.add("autoSize", autoSize_);
    }

private:
    std::string text_;
    Color color_;
    std::string theme_;
    float fontSize_ = 18;
    std::string align_ = "left";
    bool autoSize_ = false;
};

} // namespace pf

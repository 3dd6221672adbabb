#pragma once
// A filled or tinted rectangle, such as the prompts' "Blur" backdrop or a
// portrait layer. Layout: [Image color=#00000080 sprite=face/head theme=Background].
// With a sprite the picture is drawn multiplied by the colour (white shows it
// as is): the vector picture of that name (VectorArt.h), else the pixel file
// sprites/<name>.png; without one the colour fills the rect. Shown or hidden
// through its node's active flag.

#include "platform/Color.h"
#include "platform/Component.h"

#include <string>

namespace pf {

class Image : public Component {
public:
    // The colour it is drawn in: its theme label's colour in the active variant of the
    // theme "Theme" when it has a label there, else its own colour (white by default).
    Color color() const;
    // Its own colour, as the layout or setColor gave it.
    const Color& ownColor() const { return color_; }
    // Sets its own fill or tint colour; a theme label that resolves still wins.
    void setColor(const Color& color) { color_ = color; }
    // The picture's name ("" none): a vector picture, else "sprites/<name>.png".
    const std::string& sprite() const { return sprite_; }
    // Sets the sprite; a sprite that does not load draws as a plain fill.
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    // The theme label it follows ("" none).
    const std::string& themeLabel() const { return theme_; }
    // Binds it to a theme label; "" unbinds.
    void setThemeLabel(std::string label) { theme_ = std::move(label); }
    // Corner radius in screen units; 0 for square corners (RoundedImage sets it).
    virtual float cornerRadius() const { return 0; }

protected:
    void declareFields(FieldList& fields) override
    {
        fields.add("color", color_);
        fields.add("sprite", sprite_);
        fields.add("theme", theme_);
    }

private:
    Color color_;
    std::string sprite_;
    std::string theme_;
};

// An Image with rounded corners, as list rows and swatches use. Layout:
// [RoundedImage color=#1E3A8A radius=12]. getComponent<Image>() finds it too.
class RoundedImage : public Image {
public:
    // Corner radius in screen units (8 by default), at most half the shorter side when drawn.
    float cornerRadius() const override { return radius_; }
    // Sets the corner radius; negative values draw square.
    void setCornerRadius(float radius) { radius_ = radius; }

protected:
    void declareFields(FieldList& fields) override
    {
        Image::declareFields(fields);
        fields.add("radius", radius_);
    }

private:
    float radius_ = 8;
};

} // namespace pf

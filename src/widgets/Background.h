#pragma once
// A recolourable screen background: a picture layer "Gradient" over a colour layer
// "Color". By default the first picture shows; with a colour, the colour layer takes it
// and the second picture (a see-through shading) lies over it.
//
//   Background [Background gradients=BackgroundDefault|BackgroundTint]
//     Color [Image color=#1E3A8A]
//     Gradient [Image sprite=BackgroundDefault]
//
// `gradients` names at least two pictures ('|' between them), each an Image sprite name.
// Nothing in the game calls it yet; "setDefault" can also be sent as a message
// (Node::sendMessage), as an animation event or a layout binding would.

#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class Background : public pf::Component {
public:
    // The pictures, '|'-separated: the first for the default look, the second over a colour.
    std::string gradients;

    // The pictures of `gradients`, in order.
    std::vector<std::string> pictures() const;
    // "Gradient" shows the first picture.
    void setDefault();
    // "Color" takes the colour of `hex` (ColorManager::hexToColor: a text that is no colour
    // gives transparent) and "Gradient" shows the second picture.
    void setColor(std::string_view hex);

protected:
    void awake() override;
    void declareFields(pf::FieldList& fields) override { fields.add("gradients", gradients); }

private:
    void showPicture(std::size_t index);
};

} // namespace gd

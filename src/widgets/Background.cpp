/*
 * Switches a screen background between a plain and a tinted look by changing one child layer's
 * sprite and another's colour. Both looks end in showPicture(), which splits the picture list
 * afresh, so a changed list counts from the next switch.
 */
#include "widgets/Background.h"

#include "core/ColorManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/TextLines.h"

namespace gd {

void Background::awake()
{
    if (pictures().size() < 2)
        pf::log("Background: \"" + node().name() + "\" needs two pictures in gradients, has \"" + gradients + "\"");
    addMessageHandler("setDefault", [this] { setDefault(); });
}

std::vector<std::string> Background::pictures() const
{
    std::vector<std::string> out;
    for (std::string_view piece : pf::splitOn(gradients, '|'))
        out.emplace_back(piece);
    return out;
}

void Background::showPicture(std::size_t index)
{
    const std::vector<std::string> all = pictures();
    pf::Node* layer = node().child("Gradient");
    auto* image = layer ? layer->getComponent<pf::Image>() : nullptr;
    // With a single picture, setColor() still tints the colour layer, but index 1 is out of range
    // and the old picture stays.
    if (image && index < all.size())
        image->setSprite(all[index]);
}

void Background::setDefault()
{
    showPicture(0);
}

void Background::setColor(std::string_view hex)
{
    pf::Node* layer = node().child("Color");
    if (auto* image = layer ? layer->getComponent<pf::Image>() : nullptr)
        image->setColor(ColorManager::hexToColor(hex));
    showPicture(1);
}

} // namespace gd

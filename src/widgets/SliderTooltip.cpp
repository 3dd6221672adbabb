#include "widgets/SliderTooltip.h"

#include "platform/Node.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gd {
namespace {

constexpr std::string_view handlePath = "Handle Slide Area/Handle";
constexpr std::string_view tooltipPath = "Handle Slide Area/Handle/Tooltip";

} // namespace

pf::Node* SliderTooltip::tooltip() const
{
    return node().find(tooltipPath);
}

void SliderTooltip::writeText(float shown)
{
    pf::Node* tip = tooltip();
    if (auto* text = tip ? tip->findComponent<pf::Text>("Text") : nullptr)
        text->setText(pf::formatFloat(shown));
}

void SliderTooltip::start()
{
    if (pf::Node* tip = tooltip())
        tip->setActive(false);
    writeText(value());
}

bool SliderTooltip::pointerDown()
{
    if (!pf::Slider::pointerDown())
        return false;
    if (pf::Node* tip = tooltip())
        tip->setActive(true);
    return true;
}

bool SliderTooltip::dragTo(float value)
{
    if (!pf::Slider::dragTo(value))
        return false;
    writeText(this->value() * static_cast<float>(multiplier));
    return true;
}

bool SliderTooltip::pointerUp()
{
    const bool handled = pf::Slider::pointerUp();
    // Hidden even when the release is refused, so that no tooltip is left standing.
    if (pf::Node* tip = tooltip())
        tip->setActive(false);
    return handled;
}

void SliderTooltip::update()
{
    // Keep the handle over the knob the slider draws, so the tooltip rides along.
    pf::Node* handle = node().find(handlePath);
    pf::Node* area = handle ? handle->parent() : nullptr;
    if (!area)
        return;
    pf::Vec3 p = handle->localPosition();
    p.x = (normalizedValue() - 0.5f) * area->rect().width;
    handle->setLocalPosition(p);
}

} // namespace gd

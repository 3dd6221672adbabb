#pragma once
// A slider that shows its value in a tooltip above the handle while it is pressed, as the
// portrait sliders, the recruit prompt's minutes and the players-leaving call slider do.
// The value shown is the slider's value times `multiplier` (a slider of steps of 15
// minutes runs 0 to 4 and shows 0 to 60).
//
//   Slider size=0,30 [SliderTooltip minValue=0 maxValue=4 wholeNumbers=true]
//     "Handle Slide Area"
//       Handle size=1,30
//         Tooltip size=48,28 position=0,30,0 active=false [RoundedImage theme=Panel]
//           Text [Text theme=Label align=center]
//
// The slider draws its own bar and knob; "Handle" is kept over the knob (its x follows the
// value across "Handle Slide Area"), so the tooltip rides along. Only a drag rewrites the
// text: a press shows the text of the last drag (or the starting value), and a value set
// by code leaves it. SliderTooltip is a pf::Slider: getComponent<pf::Slider>() finds it.

#include "platform/Slider.h"

namespace gd {

class SliderTooltip : public pf::Slider {
public:
    // The factor the tooltip shows the value with; 1 unless the owner sets it.
    int multiplier = 1;

    bool pointerDown() override;
    bool dragTo(float value) override;
    bool pointerUp() override;

    // The tooltip node ("Handle Slide Area" > "Handle" > "Tooltip"), or nullptr.
    pf::Node* tooltip() const;

protected:
    void start() override;
    void update() override;
    void declareFields(pf::FieldList& fields) override
    {
        pf::Slider::declareFields(fields);
        fields.add("multiplier", multiplier);
    }

private:
    void writeText(float shown);
};

} // namespace gd

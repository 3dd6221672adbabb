#pragma once
// The animated on/off switch of the settings: a rounded track whose colour follows the
// state, a handle that slides from one end to the other, an icon for each state that
// fades in and out, and a change callback once each animation completes.
//
//   AutoSave size=64,32 [ToggleController isOn=false onColorBg=#16A34A offColorBg=#9CA3AF toggleBgImage=Track handle=Handle onIcon=Track/On offIcon=Track/Off handleOffset=3 speed=2]
//     Track [RoundedImage radius=16]
//       On position=-14,0,0 [GroupAlpha] [Text text=ON color=#FFFFFF fontSize=11 align=center]
//       Off position=14,0,0 [GroupAlpha] [Text text=OFF color=#FFFFFF fontSize=11 align=center]
//     Handle size=26,26 [RoundedImage color=#FFFFFF radius=13]
//     Button [Image color=#00000000] [Button]
//
// The switch and its handle need fixed widths (the handle's travel is worked out from
// them when the switch is made). A click on the child "Button" starts the animation;
// while it runs a further click changes nothing. Each frame advances the shared progress
// `t` by 4 x speed x frame time (colour, two icon fades and the move each add their share
// and use the value after it); when t passes 1 the state flips, t goes back to 0 and the
// callback gets the new state. A jump (Toggle(status, false)) sets everything at once and
// calls nothing. The progress is one value for every switch: a screen holds one switch.

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/NodeRef.h"

#include <functional>

namespace gd {

class ToggleController : public pf::Component {
public:
    // The state; the layout gives the first one.
    bool isOn = false;
    // The track's colour in each state.
    pf::Color onColorBg{0x16, 0xA3, 0x4A, 255};
    pf::Color offColorBg{0x9C, 0xA3, 0xAF, 255};
    // The track image, the switch's own rectangle (default: the node itself) and the handle.
    pf::NodeRef toggleBgImage;
    pf::NodeRef toggle{pf::NodeRef::Kind::Any, "."};
    pf::NodeRef handle;
    // The inset of the handle from the switch's ends, in screen units.
    float handleOffset = 0;
    // The icons of each state, each carrying a GroupAlpha for its fade.
    pf::NodeRef onIcon;
    pf::NodeRef offIcon;
    // Animation rate: each of the four steps adds speed x frame time to t.
    float speed = 1;

    // The animation progress, 0 to 1, shared by every switch.
    static inline float t = 0;
    // True while the animation runs.
    bool switching = false;

    // The handle's width and its local x in each state, from the size set-up.
    float handleSize = 0;
    float onPosX = 0;
    float offPosX = 0;

    // status false-jump or true-animate: see the top of this file.
    void Toggle(bool toggleStatus, bool update);
    // Sets the state, then runs one animation step from it.
    void Toggle(bool toggleStatus);
    // Starts the animation (the click of "Button"); it runs from the next frame.
    void Switching();
    // The callback told the new state after each completed animation (replacing an earlier one).
    void addListener(std::function<void(bool)> callback);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void declareFields(pf::FieldList& fields) override;

private:
    void sizeSetup();
    void SmoothColor(bool status);
    void Transparency(pf::Node* icon, float from, float to);
    float SmoothMove(bool status);
    void StopSwitching();
    void setTrackColor(const pf::Color& color);

    std::function<void(bool)> callback_;
    bool initiated_ = false;
};

} // namespace gd

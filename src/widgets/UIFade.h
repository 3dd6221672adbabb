#pragma once
// The holder through which a fade reports its key moment: the layout's Animation on the
// same node calls "updateAnimation" at the moment the faded content is to change (when it
// is fully faded out), and the owner swaps what the node shows in its callback.
//
//   Card [GroupAlpha] [Animation length=3 loop=true playOnStart=true alpha="0:1;1.3:1;1.5:0;1.7:1;3:1" events="1.5:updateAnimation"] [UIFade]

#include "platform/Component.h"

#include <functional>

namespace gd {

class UIFade : public pf::Component {
public:
    // The callback run at the animation's event (replacing an earlier one; an empty
    // function removes it).
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    // Runs the callback when one is set; the animation event calls it.
    void updateAnimation();

protected:
    void awake() override;

private:
    std::function<void()> callback_;
};

} // namespace gd

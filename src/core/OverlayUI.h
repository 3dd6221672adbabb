#pragma once

#include "core/Helper.h"

namespace gd {

// The persistent overlay on the object "Overlay": the blurred backdrop and the
// parent of every screen's prompt container.
class OverlayUI : public Helper {
};

} // namespace gd

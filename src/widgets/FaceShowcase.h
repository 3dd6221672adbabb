#pragma once
// The scene behind assets/layouts/FaceShowcase.layout: portraits and state badges on a
// dynasty, to look at the art at the sizes the screens use (56 in rows, 140 on cards):
//   gridiron --scene FaceShowcase --screenshot faces.png
// Players in their teams' colours and a prospect, the user's coach in each outfit with
// no, square and round glasses, other teams' coaches, and a row of state badges. Not one
// of the game's screens. Opened on its own, it starts the registry and makes the seed-1
// default dynasty itself; opened on a loaded dynasty it shows that one.

#include "core/Helper.h"

namespace gd {

class FaceShowcase : public Helper {
public:
    // True once the portraits and badges are drawn.
    bool filled() const { return filled_; }

protected:
    void start() override;
    void update() override;

private:
    bool ensureDynasty(GameManager& gm);
    void fill(GameManager& gm);

    bool bootRequested_ = false;
    bool filled_ = false;
};

} // namespace gd

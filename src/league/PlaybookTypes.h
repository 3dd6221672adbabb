#pragma once
// The keys of the built-in playbooks, stored in a team's game plan.

namespace gd {

struct PlaybookTypes {
    // Offensive playbooks, in table order.
    enum class Offensive : int { // stand-in
        WestCoastPass = 0,
        WestCoastRun = 1,
        WestCoastBalanced = 2,
        Spread = 3,
        Balanced = 4,
        PowerRun = 5,
        Wishbone = 6,
        RunAndGun = 7,
    };
    // Defensive playbooks, in table order.
    enum class Defensive : int { // stand-in
        Four3 = 0,
        Three4 = 1,
        Four4 = 2,
    };
};

} // namespace gd

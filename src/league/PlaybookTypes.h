#pragma once
// The keys of the built-in playbooks. A team's game plan stores one of each and the
// teams file writes them as their numbers, so the values are part of the save format.

namespace gd {

struct PlaybookTypes {
    // Offensive playbooks, in the order the playbook tables are filled and walked.
    enum class Offensive : int {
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
    enum class Defensive : int {
        Four3 = 0,
        Three4 = 1,
        Four4 = 2,
    };

    // How many keys each kind has: a number read from a file must be below it.
    static constexpr int OFFENSIVE_COUNT = 8;
    static constexpr int DEFENSIVE_COUNT = 3;
};

} // namespace gd

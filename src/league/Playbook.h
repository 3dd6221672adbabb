#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "league/PlaybookTypes.h"

#include <tsl/ordered_map.h>

#include <array>
#include <string>
#include <string_view>

namespace gd {

// An offensive playbook: how often the play caller passes and how deep, and who is on the
// field (one quarterback is implied).
class OffensivePlaybook {
public:
    std::string name;
    int passPref = 0;  // % chance of a pass on a down without a special situation
    int shortPref = 0; // % short passes; shown only, the play caller does not use it
    int medPref = 0;   // % chance of a medium pass once a long one was not chosen
    int longPref = 0;  // % chance of a long pass
    int hb = 0;        // players on the field
    int ol = 0;
    int te = 0;
    int wr = 0;

    OffensivePlaybook() = default;
    // The fields in declaration order.
    OffensivePlaybook(std::string name, int passPref, int shortPref, int medPref, int longPref, int hb,
                      int ol, int te, int wr);
};

// A defensive playbook: who is on the field.
class DefensivePlaybook {
public:
    std::string name;
    int dl = 0;
    int lb = 0;
    int cb = 0;
    int s = 0;

    DefensivePlaybook() = default;
    // The fields in declaration order.
    DefensivePlaybook(std::string name, int dl, int lb, int cb, int s);
};

// The eleven built-in playbooks, built at start-up and never changed: constants of the
// game, neither saved nor edited. A team's game plan stores one key of each kind.
class PlaybookManager : public Helper, public RegistryEntry {
public:
    // Offensive playbook keys (WestCoastPass 0 ... RunAndGun 7), as Team::offensivePlaybook
    // stores them; the teams file writes the number. Shared with the league layer.
    using Offensive = PlaybookTypes::Offensive;
    // Defensive playbook keys (Four3 0, Three4 1, Four4 2), as Team::defensivePlaybook stores them.
    using Defensive = PlaybookTypes::Defensive;

    // One row of the built-in offensive table.
    struct OffensiveRow {
        Offensive type;
        std::string_view name;
        int passPref, shortPref, medPref, longPref, hb, ol, te, wr;
    };
    // One row of the built-in defensive table.
    struct DefensiveRow {
        Defensive type;
        std::string_view name;
        int dl, lb, cb, s;
    };

    // The built-in playbooks, in key order (the order the dictionaries are filled and walked).
    static constexpr std::array<OffensiveRow, 8> offensiveTable = {{
        {Offensive::WestCoastPass, "West Coast - Pass", 70, 70, 20, 10, 1, 4, 2, 3},
        {Offensive::WestCoastRun, "West Coast - Run", 30, 70, 20, 10, 2, 4, 1, 3},
        {Offensive::WestCoastBalanced, "West Coast - Balanced", 50, 70, 20, 10, 1, 4, 2, 3},
        {Offensive::Spread, "Spread", 70, 25, 35, 40, 1, 4, 1, 4},
        {Offensive::Balanced, "Balanced", 60, 50, 35, 15, 2, 4, 1, 3},
        {Offensive::PowerRun, "Power Run", 30, 40, 35, 25, 1, 5, 1, 3},
        {Offensive::Wishbone, "Wishbone", 40, 40, 35, 25, 2, 5, 1, 2},
        {Offensive::RunAndGun, "Run and Gun", 35, 25, 45, 30, 1, 4, 1, 4},
    }};
    static constexpr std::array<DefensiveRow, 3> defensiveTable = {{
        {Defensive::Four3, "4-3", 4, 3, 2, 2},
        {Defensive::Three4, "3-4", 3, 4, 2, 2},
        {Defensive::Four4, "4-4", 4, 4, 2, 1},
    }};

    // The offensive playbooks by key, in key order; filled when the component starts.
    tsl::ordered_map<Offensive, OffensivePlaybook> offensive;
    // The defensive playbooks by key, in key order; filled when the component starts.
    tsl::ordered_map<Defensive, DefensivePlaybook> defensive;

    void bind(GameManager& gm) override { gm.playbookManager = this; }

    // The playbook of a key, or nullptr for a value outside the enumeration.
    const OffensivePlaybook* getOffensive(Offensive type) const;
    const DefensivePlaybook* getDefensive(Defensive type) const;

    // Fills both dictionaries from the built-in tables (start() does it).
    void initializePlaybooks();
    // Adds one offensive playbook under `type`; an existing key keeps its playbook.
    void createOffensive(Offensive type, std::string name, int passPref, int shortPassPref, int medPassPref,
                         int longPassPref, int hb, int ol, int te, int wr);
    // Adds one defensive playbook under `type`; an existing key keeps its playbook.
    void createDefensive(Defensive type, std::string name, int dl, int lb, int cb, int s);

protected:
    void start() override;
};

} // namespace gd

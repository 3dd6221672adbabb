#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

#include <string>
#include <vector>

namespace gd {

// The first and last names new players and coaches are named from: filled once at
// start-up from the default names asset, never cleared. A name listed twice is drawn
// twice as often.
class NameManager : public Helper, public RegistryEntry {
public:
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;

    void bind(GameManager& gm) override { gm.nameManager = this; }

    // A uniformly drawn first name; "" (and no draw) while the pool is empty.
    std::string getFirstName() const;
    // A uniformly drawn last name; "" (and no draw) while the pool is empty.
    std::string getLastName() const;
    // First name, one blank, last name; the first name is drawn first.
    std::string getFullname() const;
    // Appends the names of the default names asset. False, with a debug-log line, when the
    // asset is missing or either pool is still empty afterwards.
    bool loadNames();
    // Appends the names of asset lines: first cell a first name, second a last name, empty
    // cells and further cells ignored. False when either pool is still empty afterwards.
    bool loadNames(const std::vector<std::string>& lines);
    // As loadNames(lines) over a data-directory file; logs the two pool sizes as "F_L".
    bool loadNames(const std::string& filename);

protected:
    void start() override;
};

} // namespace gd

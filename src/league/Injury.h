#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace gd {

// The fixed catalogue of 38 injuries and the random rolls of the game: whether a player is
// hurt on a play, which injury it is and how many weeks it lasts. A player's injury state
// itself lives on Player (injury, injuryType, injuryLength, playThroughInjury).
class InjuryManager : public Helper, public RegistryEntry {
public:
    // Body area of an injury.
    enum class InjuryType : int { Head = 0, Arm = 1, Torso = 2, Leg = 3 };

    // One catalogue entry.
    class Injury {
    public:
        int id = 0;            // index in `injuries`; saved as Player::injuryType
        std::string name;      // shown on the injury cards
        InjuryType type = InjuryType::Head;
        int minLength = 0;     // weeks out, least
        int maxLength = 0;     // weeks out, most
        float injuryPenalty = 1.0f; // times the durability of a player playing through it
        float skillPenalty = 1.0f;  // times the skills of a player playing through it
        float rarity = 0.0f;   // 0..100, higher is more common within its area
    };

    // Number of catalogue entries; saved injury ids are checked against it.
    static constexpr int INJURY_COUNT = 38;

    // The catalogue in id order, built when the component starts and never changed
    // afterwards (the ids are in every save, so the order is part of the players file).
    std::vector<Injury> injuries;

    void bind(GameManager& gm) override { gm.injuryManager = this; }

    // The per-play roll for a player of durability `injuryGrade` (times the injury's
    // injuryPenalty, truncated, while he plays through one). The injury he suffers, or
    // nullptr; a grade of 99 or more never draws past the first number.
    const Injury* checkInjury(int injuryGrade) const
    {
        // Inline: every player on the field rolls after every step of every game.
        if (Rand::rand(0, 100) <= injuryGrade)
            return nullptr;
        return injuredPastDurability(injuryGrade);
    }
    // The same roll with its first two draws from a batch (the whole field rolls after every
    // step); the rare draws past them come from Rand under a pause of the batch.
    const Injury* checkInjury(int injuryGrade, RandBatch& draws) const
    {
        // The second draw is decided on its raw bits: the same outcome as
        // randF(0, 100) > kInjuryChance, without forming the float.
        if (draws.rand(0, 100) <= injuryGrade || !draws.randFAtMost<0.0f, 100.0f, kInjuryChance>())
            return nullptr;
        const RandBatch::Pause pause(draws);
        return getRandInjury(getRandInjuryType(), injuryGrade);
    }

    // A random body area: head 12.5 %, arm 22.5 %, torso 15 %, leg 50 %.
    InjuryType getRandInjuryType() const;

    // An injury of the area, common ones first, a durable player stopping sooner; the
    // area's rarest when none is taken; nullptr when the area has none.
    const Injury* getRandInjury(InjuryType type, int injuryGrade) const;

    // getRandInjury of a random area, without checkInjury's first rolls.
    const Injury* getRandomInjury(int injuryGrade) const;

    // The area's entries, most common first, then shorter minimum and maximum lengths.
    // Entries equal on all three keep catalogue order. Pointers into `injuries`.
    std::vector<const Injury*> getInjuryByType(InjuryType type) const;

    // Weeks a new injury lasts, minLength to maxLength; a durable player tends to the least.
    int getInjuryLength(const Injury& injury, int injuryGrade) const;

    // Appends one entry with the next id and sorts its area's list again; only the catalogue
    // build uses it.
    void addInjury(const std::string& name, InjuryType type, int minLength, int maxLength,
                   float injuryPenalty, float skillPenalty, float rarity);

protected:
    void start() override;

private:
    // Percent of the plays past the durability roll that hurt: two in a thousand.
    static constexpr float kInjuryChance = 0.2f;
    // checkInjury after the durability roll let the player through.
    const Injury* injuredPastDurability(int injuryGrade) const;

    // getInjuryByType's lists, one per area, kept as the catalogue is built: a hit walks
    // its area's list, and sorting it again on every hit cost more than the rest of the
    // roll. They stand for the catalogue as long as `injuries` is the vector they were made
    // from (same storage, same size); otherwise the area is sorted afresh.
    std::array<std::vector<const Injury*>, 4> areas_;
    const Injury* listedFrom_ = nullptr;
    std::size_t listedCount_ = 0;
    void listAreas();
    // The area's list: the kept one while it stands for the catalogue, else sorted into
    // `fresh`.
    std::span<const Injury* const> area(InjuryType type, std::vector<const Injury*>& fresh) const;
};

} // namespace gd

/*
 * Turns a player's injury into the three lines of his row. injuryOf finds the table entry,
 * injuryTexts words it, and injuryPenalty supplies the reduced numbers in between.
 */
#include "screens/InjuryTexts.h"

#include "core/Numbers.h"
#include "league/Player.h"

namespace gd {
namespace {

// Shows the reduced value and the loss: 60 reduced to 45 gives "45 (-15)" in red.
std::string penaltyText(const char* label, int value, int penalised)
{
    return std::string(label) + "<color='red'>" + formatInt(penalised) + " (-" + formatInt(value - penalised) +
           ")</color>";
}

} // namespace

InjuryPenalty injuryPenalty(const Player& player, const InjuryManager::Injury& injury)
{
    // Single precision on purpose: 0.9f x 70 rounds to 63 in float, 62.99... in double.
    const float skill = injury.injuryPenalty * static_cast<float>(player.injury);
    // The factor named injuryPenalty scales the durability above, and skillPenalty scales the
    // overall here.
    const float overall = injury.skillPenalty * static_cast<float>(player.overall);
    // The casts drop the fraction, so 76.5 becomes 76.
    return {static_cast<int>(skill), static_cast<int>(overall)};
}

InjuryTexts injuryTexts(const Player& player, const InjuryManager::Injury* injury)
{
    InjuryTexts texts;
    const std::string weeks = formatInt(player.injuryLength) + (player.injuryLength == 1 ? " Week" : " Weeks");
    // Without an entry there are no factors to apply, but the weeks are still shown.
    if (!injury) {
        texts.info = "Injury: " + weeks;
        texts.skill = "Injury Skill:";
        texts.overall = "Injury Overall:";
        return texts;
    }
    const InjuryPenalty penalty = injuryPenalty(player, *injury);
    texts.info = injury->name + ": " + weeks;
    texts.skill = penaltyText("Injury Skill: ", player.injury, penalty.skill);
    texts.overall = penaltyText("Injury Overall: ", player.overall, penalty.overall);
    return texts;
}

const InjuryManager::Injury* injuryOf(const InjuryManager& injuries, const Player& player)
{
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (player.injuryType < 0 || player.injuryType >= static_cast<int>(injuries.injuries.size()))
        return nullptr;
    return &injuries.injuries[static_cast<std::size_t>(player.injuryType)];
}

} // namespace gd

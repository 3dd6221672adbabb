#pragma once
// What an injury costs a player who plays through it, as the injury rows write it: his
// durability and his overall, each times the injury's factor in single precision and
// truncated, with what he loses, inside red colour tags. Pure functions, any thread.
//
//   overall 70, durability 85, a sprained ankle (both factors 0.9):
//   "Injury Skill: <color='red'>76 (-9)</color>", "Injury Overall: <color='red'>63 (-7)</color>"

#include "league/Injury.h"

#include <string>

namespace gd {

class Player;

// The penalised values: the durability and the overall of a player playing through
// `injury`.
struct InjuryPenalty {
    int skill = 0;
    int overall = 0;
};
InjuryPenalty injuryPenalty(const Player& player, const InjuryManager::Injury& injury);

// The row's three texts. `injury` nullptr (an injury index outside the table): "Injury: "
// stands for the name and the penalties read "Injury Skill:" and "Injury Overall:".
struct InjuryTexts {
    std::string info;    // "Sprained Ankle: 2 Weeks", "...: 1 Week"
    std::string skill;   // "Injury Skill: ..."
    std::string overall; // "Injury Overall: ..."
};
InjuryTexts injuryTexts(const Player& player, const InjuryManager::Injury* injury);

// The table entry at the player's injuryType, or nullptr when it lies outside the table.
const InjuryManager::Injury* injuryOf(const InjuryManager& injuries, const Player& player);

} // namespace gd

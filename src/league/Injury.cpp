/*
 * Holds the injury catalogue and turns random draws into an injury and its length. start() builds
 * the catalogue through addInjury, and listAreas keeps one sorted list of pointers for each body
 * area. A roll goes from chance to area to a walk down that area's list; getInjuryLength picks the
 * weeks separately. The kept lists point into the injuries vector, so they must be rebuilt when it
 * grows, and area() checks for this before using them. Adding or reordering draws changes what a
 * seeded run produces.
 */
#include "league/Injury.h"

#include "core/Rand.h"

#include <algorithm>

namespace gd {

namespace {

// The area's entries in getInjuryByType's order.
std::vector<const InjuryManager::Injury*> sortedArea(const std::vector<InjuryManager::Injury>& injuries,
                                                     InjuryManager::InjuryType type)
{
    using Injury = InjuryManager::Injury;
    std::vector<const Injury*> list;
    for (const Injury& injury : injuries) {
        if (injury.type == type)
            list.push_back(&injury);
    }
    // Stable, so that equal entries come in catalogue order and seeded runs repeat on every
    // standard library.
    std::stable_sort(list.begin(), list.end(), [](const Injury* a, const Injury* b) {
        // In the torso list Back Contusion (80) is first and Broken Tailbone (10) last. At equal
        // rarity the shorter minimum leads: Turf Toe (1 to 3 weeks) comes before MCL Tear (2 to
        // 3), both at 75.
        if (a->rarity != b->rarity)
            return a->rarity > b->rarity;
        if (a->minLength != b->minLength)
            return a->minLength < b->minLength;
        return a->maxLength < b->maxLength;
    });
    return list;
}

} // namespace

void InjuryManager::start()
{
    Helper::start();
    injuries.clear();
    // On a second start the lists still point at the entries just cleared; this empties them.
    listAreas();
    injuries.reserve(INJURY_COUNT);
    using T = InjuryType;
    // name, area, weeks out (least, most), durability and skill factors while playing
    // through, rarity within the area.
    addInjury("Concussion", T::Head, 1, 2, 0.8f, 0.85f, 100);
    addInjury("Back Contusion", T::Torso, 1, 2, 0.95f, 0.95f, 80);
    addInjury("Broken Ribs", T::Torso, 2, 4, 0.85f, 0.85f, 75);
    addInjury("Abdominal Tear", T::Torso, 2, 4, 0.85f, 0.85f, 65);
    addInjury("Broken Collarbone", T::Torso, 2, 5, 0.85f, 0.85f, 60);
    addInjury("Broken Tailbone", T::Torso, 3, 6, 0.85f, 0.85f, 10);
    addInjury("Calf Strain", T::Leg, 1, 2, 0.95f, 0.95f, 85);
    addInjury("Quad Tear", T::Leg, 1, 2, 0.9f, 0.95f, 80);
    addInjury("Calf Contusion", T::Leg, 1, 2, 0.9f, 0.95f, 80);
    addInjury("Sprained Ankle", T::Leg, 1, 2, 0.9f, 0.9f, 80);
    addInjury("Turf Toe", T::Leg, 1, 3, 0.85f, 0.85f, 75);
    addInjury("Pulled Groin", T::Leg, 1, 3, 0.85f, 0.85f, 75);
    addInjury("MCL Tear", T::Leg, 2, 3, 0.8f, 0.8f, 75);
    addInjury("PCL Tear", T::Leg, 2, 3, 0.8f, 0.8f, 75);
    addInjury("Broken Toe", T::Leg, 2, 3, 0.8f, 0.8f, 75);
    addInjury("Dislocated Hip", T::Leg, 2, 4, 0.8f, 0.8f, 70);
    addInjury("Groin Tear", T::Leg, 2, 4, 0.6f, 0.75f, 70);
    addInjury("Hamstring Tear", T::Leg, 2, 4, 0.75f, 0.75f, 70);
    addInjury("Knee Cartilage Tear", T::Leg, 2, 4, 0.75f, 0.75f, 70);
    addInjury("Dislocated Knee", T::Leg, 2, 4, 0.75f, 0.75f, 70);
    addInjury("Fractured Foot", T::Leg, 3, 5, 0.75f, 0.75f, 65);
    addInjury("Fractured Hip", T::Leg, 3, 5, 0.75f, 0.75f, 65);
    addInjury("Dislocated Ankle", T::Leg, 3, 5, 0.75f, 0.75f, 65);
    addInjury("Broken Ankle", T::Leg, 4, 7, 0.75f, 0.75f, 55);
    addInjury("Broken Fibula", T::Leg, 4, 7, 0.75f, 0.75f, 55);
    // The three entries of 20 to 25 weeks share the leg's lowest rarity and tie on both lengths,
    // so catalogue order puts Achilles Tear at the very end. That makes it the leg injury
    // getRandInjury falls back on.
    addInjury("ACL Tear", T::Leg, 20, 25, 0.5f, 0.5f, 50);
    addInjury("Broken Tibia", T::Leg, 20, 25, 0.5f, 0.5f, 50);
    addInjury("Achilles Tear", T::Leg, 20, 25, 0.5f, 0.5f, 50);
    addInjury("Dislocated Finger", T::Arm, 1, 2, 0.9f, 0.9f, 85);
    addInjury("Shoulder Tear", T::Arm, 1, 3, 0.9f, 0.9f, 80);
    addInjury("Separated Shoulder", T::Arm, 1, 4, 0.9f, 0.9f, 80);
    addInjury("Dislocated Elbow", T::Arm, 1, 4, 0.9f, 0.9f, 80);
    addInjury("Broken Thumb", T::Arm, 2, 4, 0.9f, 0.9f, 75);
    addInjury("Broken Hand", T::Arm, 2, 4, 0.85f, 0.85f, 75);
    addInjury("Torn Bicep", T::Arm, 2, 4, 0.85f, 0.85f, 75);
    addInjury("Broken Wrist", T::Arm, 2, 4, 0.85f, 0.85f, 75);
    addInjury("Fractured Forearm", T::Arm, 2, 4, 0.7f, 0.7f, 70);
    addInjury("Fractured Elbow", T::Arm, 4, 8, 0.7f, 0.7f, 70);
}

void InjuryManager::addInjury(const std::string& name, InjuryType type, int minLength,
                              int maxLength, float injuryPenalty, float skillPenalty,
                              float rarity)
{
    Injury injury;
    // The size before the push is the entry's index, so ids run from 0 without gaps. A row
    // inserted in the middle would shift the ids of those after it.
    injury.id = static_cast<int>(injuries.size());
    injury.name = name;
    injury.type = type;
    injury.minLength = minLength;
    injury.maxLength = maxLength;
    injury.injuryPenalty = injuryPenalty;
    injury.skillPenalty = skillPenalty;
    injury.rarity = rarity;
    injuries.push_back(std::move(injury));
    // A push may move the whole catalogue, so every area is listed again: 38 entries, once
    // each at start.
    listAreas();
}

void InjuryManager::listAreas()
{
    // The array index is the enum value, so a new body area needs the next number and a larger
    // areas_.
    for (std::size_t type = 0; type < areas_.size(); ++type) {
        areas_[type] = sortedArea(injuries, static_cast<InjuryType>(type));
    }
    // Storage and size are noted after sorting, as the mark of the vector these pointers belong
    // to.
    listedFrom_ = injuries.data();
    listedCount_ = injuries.size();
}

// fresh is the caller's storage for the fallback. The returned span may point into it, so fresh
// has to live at least as long as the span.
std::span<const InjuryManager::Injury* const> InjuryManager::area(InjuryType type,
                                                                   std::vector<const Injury*>& fresh) const
{
    const auto index = static_cast<std::size_t>(type);
    // If the vector has moved or changed size, the kept pointers may dangle and are not used. A
    // type outside the enum also takes the fallback and gives an empty list. An entry edited in
    // place would not show up here, so rarity and lengths must stay fixed after the build.
    if (listedFrom_ == injuries.data() && listedCount_ == injuries.size() && index < areas_.size()) {
        return areas_[index];
    }
    fresh = sortedArea(injuries, type);
    return fresh;
}

const InjuryManager::Injury* InjuryManager::injuredPastDurability(int injuryGrade) const
{
    // A draw of 0.15 goes on to an injury, 0.3 ends the roll. The order of chance, area, then
    // injury matches the checkInjury overload that takes a batch.
    if (Rand::randF(0.0f, 100.0f) > kInjuryChance)
        return nullptr;
    return getRandInjury(getRandInjuryType(), injuryGrade);
}

InjuryManager::InjuryType InjuryManager::getRandInjuryType() const
{
    // One draw is compared with running totals: 12.5, then 12.5 + 22.5 = 35, then 35 + 15 = 50,
    // and the rest is Leg. A draw of 20 is past Head and gives Arm. Changing one share means
    // moving the later limits too.
    const float x = Rand::randF(0.0f, 100.0f);
    if (x <= 12.5f)
        return InjuryType::Head;
    if (x <= 35.0f)
        return InjuryType::Arm;
    if (x <= 50.0f)
        return InjuryType::Torso;
    return InjuryType::Leg;
}

std::vector<const InjuryManager::Injury*> InjuryManager::getInjuryByType(InjuryType type) const
{
    std::vector<const Injury*> fresh;
    const std::span<const Injury* const> list = area(type, fresh);
    // Copied out because the span may point into fresh, which ends with this call.
    return {list.begin(), list.end()};
}

const InjuryManager::Injury* InjuryManager::getRandInjury(InjuryType type, int injuryGrade) const
{
    std::vector<const Injury*> fresh;
    const std::span<const Injury* const> list = area(type, fresh);
    if (list.empty())
        return nullptr;
    // An entry has to pass two draws, and the second is made only if the first passes, so the
    // number of draws varies. Calf Strain (85) at grade 90 is taken with draws 60 and 70; with 60
    // and 95 the walk moves on. A low grade fails more often and so drifts towards the rarer end.
    for (const Injury* injury : list) {
        if (injury->rarity >= static_cast<float>(Rand::randInt(0, 100)) &&
            Rand::randInt(0, 100) <= injuryGrade)
            return injury;
    }
    // Nothing common was taken: the rarest, usually longest injury of the area.
    return list.back();
}

const InjuryManager::Injury* InjuryManager::getRandomInjury(int injuryGrade) const
{
    return getRandInjury(getRandInjuryType(), injuryGrade);
}

int InjuryManager::getInjuryLength(const Injury& injury, int injuryGrade) const
{
    // Each extra week takes a draw above the grade. For 2 to 4 weeks at grade 80, draws of 85 and
    // 40 give 3. Equal limits return at once without a draw.
    int weeks = injury.minLength;
    while (weeks < injury.maxLength) {
        if (Rand::rand(0, 100) <= injuryGrade)
            break;
        ++weeks;
    }
    return weeks;
}

} // namespace gd

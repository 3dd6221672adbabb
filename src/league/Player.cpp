/*
 * Implements the parts of a player's record that need no dice of their own: plain setters, skill
 * access by index, the redshirt and class-year steps, the injury countdown, and the translation
 * between codes and numbers. Skills are reached through a table of member pointers, so loops and
 * lookups share one index order. The redshirt rules read games played from the season statistics,
 * found by the player's uid. The yearly and injury steps each do one small change and rely on the
 * caller for their order.
 */
#include "league/Player.h"

#include "core/Grade.h"
#include "league/PlayerSkills.h"
#include "league/StatManager.h"

#include <array>
#include <string_view>
#include <utility>

namespace gd {

namespace {

// Position codes by enum value 0..11; RET and anything outside is "RET".
constexpr std::array<std::string_view, 12> kPositionCodes = {
    "QB", "HB", "WR", "TE", "OL", "DL", "LB", "CB", "S", "K", "P", "ATH"};

// Skill codes by skill index.
constexpr std::array<std::string_view, Player::SKILL_COUNT> kSkillCodes = {
    "THP", "THA", "SPD", "BKT", "CAR", "PBL", "RBL", "RTR",
    "CAT", "PRS", "RST", "TAK", "COV", "HTP", "KP",  "KA"};

// A redshirt is lost once a player has played in more than this many games of the season.
constexpr int kRedshirtGames = 4;

} // namespace

// --- The record ---------------------------------------------------------------------------

void Player::initialize()
{
    *this = Player();
}

void Player::setName(const std::string& first, const std::string& last)
{
    firstName = first;
    lastName = last;
}

void Player::setLocation(const std::string& homeState, const std::string& homeCity)
{
    state = homeState;
    city = homeCity;
}

void Player::setYear(int classYear, int redshirtState)
{
    year = classYear;
    redshirt = redshirtState;
}

// The clamp keeps potential in 0..100 here, which matters because checkStats() does not look at
// it.
void Player::setProgression(int potential)
{
    progression = SanityCheck::grade(potential);
}

std::string Player::getName() const
{
    return firstName + " " + lastName;
}

bool Player::createAvatar(GameManager& gm)
{
    if (!avatar.random(gm, false))
        return false;
    // A set coach flag marks a face not drawn yet, so it is cleared only after the draw has
    // succeeded.
    avatar.isCoach(false);
    return true;
}

void Player::addAward(std::shared_ptr<Award> award)
{
    awards.push_back(std::move(award));
}

int Player::getSkill(int type) const
{
    if (type == -1)
        return progression;
    // The overall's category, 16, also ends here and gives 0; it is read from `overall` instead.
    if (type < 0 || type >= SKILL_COUNT)
        return 0;
    return this->*skills::byIndex[static_cast<std::size_t>(type)];
}

tsl::ordered_map<int, int> Player::getSkills() const
{
    tsl::ordered_map<int, int> values;
    for (int index = 0; index < SKILL_COUNT; ++index)
        values.emplace(index, getSkill(index));
    return values;
}

bool Player::checkStats() const
{
    for (skills::Field field : skills::byIndex) {
        if (!checkStat(this->*field))
            return false;
    }
    return true;
}

// --- Redshirts and class years --------------------------------------------------------------

bool Player::redshirtElligible(GameManager& gm) const
{
    if (!gm.statManager)
        return true;
    const auto it = gm.statManager->seasonStats.find(uid);
    // A player without a statistics record, or without its general part, counts as having played
    // no games and stays eligible.
    if (it == gm.statManager->seasonStats.end() || !it->second || !it->second->general)
        return true;
    // The limit is inclusive: 4 games still pass, 5 do not.
    return it->second->general->gp <= kRedshirtGames;
}

bool Player::toggleRedshirt(GameManager& gm)
{
    if (redshirt == 1)
        return false;
    if (redshirt == 0) {
        // An ineligible player stays at 0 and the result is still true, so a caller must read
        // `redshirt` to learn whether anything changed.
        if (redshirtElligible(gm))
            redshirt = 2;
    } else if (redshirt == 2) {
        redshirt = 0;
    }
    return true;
}

void Player::redshirtCheck(GameManager& gm)
{
    // Run before updateYear(), this makes a redshirting player with 5 games advance a class
    // instead of keeping his year.
    if (redshirt == 2 && !redshirtElligible(gm))
        redshirt = 0;
}

void Player::updateYear()
{
    // A sophomore (year 1) with redshirt 2 leaves with year 1 and redshirt 1; the next call, if he
    // has a team, takes him to year 2.
    if (redshirt == 2) {
        redshirt = 1; // the redshirt year is used up; he stays in his class
        return;
    }
    // A senior still on a roster here kept his place by a redshirt undone after the
    // graduating list was drawn; he plays on as a senior, since no class follows the fourth
    // and the players file would refuse one.
    if (!teamID.empty() && year < 3)
        ++year;
}

// --- Injury state ---------------------------------------------------------------------------

void Player::setInjury(int durability)
{
    // This is the durability grade, not a current injury, and resetInjury() leaves it untouched.
    injury = SanityCheck::grade(durability);
}

void Player::addInjury(int injuryID, int length)
{
    injuryType = injuryID;
    injuryLength = length;
    playThroughInjury = 0;
}

void Player::healInjury()
{
    // Tests for >= 0 because 0 is a valid injury id; only -1 means healthy.
    if (injuryType >= 0)
        --injuryLength;
}

void Player::clearInjury()
{
    // Healing and clearing are separate steps: with 1 week left, healInjury() brings it to 0 and
    // this then resets him, while 2 weeks become 1 and he stays injured.
    if (injuryType >= 0 && injuryLength <= 0)
        resetInjury();
}

void Player::resetInjury()
{
    injuryType = -1;
    injuryLength = 0;
    playThroughInjury = 0;
}

// --- Vocabularies ---------------------------------------------------------------------------

std::string PlayerHelper::positionString(Player::Position position)
{
    const int value = static_cast<int>(position);
    if (value < 0 || value >= static_cast<int>(kPositionCodes.size()))
        return "RET";
    return std::string(kPositionCodes[static_cast<std::size_t>(value)]);
}

Player::Position PlayerHelper::stringToPos(std::string_view code)
{
    for (std::size_t value = 0; value < kPositionCodes.size(); ++value) {
        // The index is cast straight to the enum, so kPositionCodes must keep the order of
        // Position's values.
        if (kPositionCodes[value] == code)
            return static_cast<Player::Position>(value);
    }
    return Player::Position::RET;
}

std::string PlayerHelper::getSkillCategory(int type)
{
    if (type == -1)
        return "PRO";
    // Tested before the range check because 16 has a code but no slot in kSkillCodes.
    if (type == Player::SKILL_COUNT)
        return "OVR";
    if (type < 0 || type > Player::SKILL_COUNT)
        return "";
    return std::string(kSkillCodes[static_cast<std::size_t>(type)]);
}

int PlayerHelper::getSkillCategory(std::string_view statType)
{
    if (statType == "PRO")
        return -1;
    if (statType == "OVR")
        return Player::SKILL_COUNT;
    for (std::size_t index = 0; index < kSkillCodes.size(); ++index) {
        if (kSkillCodes[index] == statType)
            return static_cast<int>(index);
    }
    // 0 is also the index of "THP", so the result alone cannot tell an unknown code from that
    // skill.
    return 0;
}

int PlayerHelper::getStatChange(std::string_view statType, const Progression& progress)
{
    const int category = getSkillCategory(statType);
    for (const StatProgression& entry : progress.stats) {
        if (entry.category == category)
            return entry.change;
    }
    return 0;
}

} // namespace gd

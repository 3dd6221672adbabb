// The players-file line in its three forms: the 33-field save form, the older 28-field save
// form without the form and injury fields, and the 27-field form of the default players
// asset (no uid, the team named by abbreviation).

#include "league/Injury.h"
#include "league/Player.h"
#include "league/PlayerSkills.h"
#include "league/Team.h"

#include "core/Numbers.h"
#include "core/StringParser.h"

#include <string>
#include <vector>

namespace gd {

namespace {

// uid, names, home, position, team, potential, the skills in file order, number, year,
// redshirt, avatar: the 28 fields of the older save form.
constexpr std::string_view kSaveFormOld =
    "%s,%s,%s,%s,%s,%i,%s,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%i,%i,%i,%a";
// The older form followed by streak, durability, injury type, weeks left, play-through.
constexpr std::string_view kSaveForm =
    "%s,%s,%s,%s,%s,%i,%s,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%i,%i,%i,%a,"
    "%i,%i,%i,%i,%i";
// The older form without the uid.
constexpr std::string_view kDefaultForm =
    "%s,%s,%s,%s,%i,%s,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%i,%i,%i,%a";

constexpr int kLastPosition = static_cast<int>(Player::Position::RET);
constexpr int kLastYear = 3;     // senior
constexpr int kLastRedshirt = 2; // redshirting this season

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

std::string Player::output(GameManager& gm, bool defaultSave) const
{
    std::vector<std::string> fields;
    fields.reserve(33);
    if (!defaultSave)
        fields.push_back(uid);
    fields.push_back(firstName);
    fields.push_back(lastName);
    fields.push_back(city);
    fields.push_back(state);
    fields.push_back(formatInt(static_cast<int>(position)));
    if (defaultSave) {
        // Default lines name the team by abbreviation; a team that no longer exists is
        // written as none, so that the line still loads (as a free player).
        const Team* team = (!teamID.empty() && gm.teamManager)
                               ? gm.teamManager->getTeamByID(teamID)
                               : nullptr;
        fields.push_back(team ? team->abbreviation : std::string());
    } else {
        fields.push_back(teamID);
    }
    fields.push_back(formatInt(progression));
    for (skills::Field field : skills::fileOrder)
        fields.push_back(formatInt(this->*field));
    fields.push_back(formatInt(number));
    fields.push_back(formatInt(year));
    fields.push_back(formatInt(redshirt));
    fields.push_back(avatar.output());
    if (!defaultSave) {
        for (int value : {streak, injury, injuryType, injuryLength, playThroughInjury})
            fields.push_back(formatInt(value));
    }

    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            line += ',';
        line += fields[k];
    }
    return line;
}

bool Player::load(GameManager& gm, std::string_view line, bool saveFile)
{
    std::vector<StringParser::Val> v;
    bool hasUID = true;
    bool hasInjury = false;
    if (saveFile) {
        if (!StringParser::readLine(line, kSaveFormOld, v)) {
            if (!StringParser::readLine(line, kSaveForm, v))
                return false;
            hasInjury = true;
        }
    } else {
        if (!StringParser::readLine(line, kDefaultForm, v))
            return false;
        hasUID = false;
    }

    // Read into a copy, so that a line that fails leaves this player as it was.
    Player read;
    std::size_t k = 0;
    if (hasUID)
        read.uid = v[k++].s;
    read.firstName = v[k++].s;
    read.lastName = v[k++].s;
    read.city = v[k++].s;
    read.state = v[k++].s;
    const int positionValue = v[k++].i;
    read.teamID = v[k++].s;
    read.progression = v[k++].i; // taken as written: only setProgression clamps it
    for (skills::Field field : skills::fileOrder)
        read.*field = v[k++].i;
    read.number = v[k++].i;
    read.year = v[k++].i;
    read.redshirt = v[k++].i;
    if (!read.avatar.load(*v[k++].a) || !read.avatar.fits(gm))
        return false;
    if (hasInjury) {
        read.streak = v[k++].i;
        read.injury = v[k++].i;
        read.injuryType = v[k++].i;
        read.injuryLength = v[k++].i;
        read.playThroughInjury = v[k++].i;
    }

    // Position, class year, redshirt and injury type index tables later on (position codes,
    // class labels, the injury catalogue), so an out-of-range value fails the line here.
    if (!inRange(positionValue, 0, kLastPosition) || !inRange(read.year, 0, kLastYear) ||
        !inRange(read.redshirt, 0, kLastRedshirt) ||
        !inRange(read.injuryType, -1, InjuryManager::INJURY_COUNT - 1))
        return false;
    read.position = static_cast<Position>(positionValue);
    read.getOverall();
    if (!read.checkStats())
        return false;

    // Awards and this game's confidence are not in the file: keep what the player holds.
    read.awards = std::move(awards);
    read.confidence = confidence;
    *this = std::move(read);
    return true;
}

} // namespace gd

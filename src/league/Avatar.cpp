/*
 * Draws, writes, reads and checks a face made of ids into the portrait art. A random face takes
 * its ranges from the art's own lists, with tone, hair and hair colour depending on the skin type
 * drawn first. output and load share one field order, and load checks only the form of the text;
 * fits then tells whether the ids exist in the art, so it belongs after load and before the ids
 * are used as indices.
 */
#include "league/Avatar.h"

#include "core/AvatarManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/StringParser.h"

#include <vector>

namespace gd {

namespace {

int countOf(std::size_t size)
{
    // Counts become signed so that an id of -1 compares as less than them; against an unsigned
    // size it would turn into a huge number.
    return static_cast<int>(size);
}

// An id into a list of `count` entries, or -1 when `none` allows it.
bool idIn(int id, int count, bool none = false)
{
    // With a count of 3, ids 0 to 2 pass and 3 fails; -1 passes only where "none" is allowed.
    return (none && id == -1) || (id >= 0 && id < count);
}

} // namespace

void Avatar::initialize()
{
    *this = Avatar();
}

void Avatar::create(int skin, int tone, int eyebrow, int nose, int beard, int hair,
                    int hairColor, int outfitID, int glassesID)
{
    skinType = skin;
    skinTone = tone;
    eyebrowID = eyebrow;
    noseID = nose;
    beardID = beard;
    hairID = hair;
    hairColorID = hairColor;
    outfit = outfitID;
    glasses = glassesID;
}

bool Avatar::random(GameManager& gm, bool isCoachAvatar)
{
    const AvatarManager* art = gm.avatarManager;
    if (!art)
        return false;
    // The draw works on a copy, so a failure below leaves this avatar untouched, and a player
    // keeps the outfit and glasses he had.
    Avatar face = *this;
    face.skinType = Rand::randInt(0, countOf(art->skinTones().size()));
    // Looked up before the other draws because the tone, hair and hair colour counts belong to
    // this skin type.
    const AvatarSkinTone* skin = art->getSkin(face.skinType);
    if (!skin)
        return false;
    face.skinTone = Rand::randInt(0, countOf(skin->colors.size()));
    face.noseID = Rand::randInt(0, countOf(art->noses().size()));
    face.eyebrowID = Rand::randInt(0, countOf(art->eyebrows().size()));
    face.beardID = Rand::randInt(0, countOf(art->beards().size()));
    face.hairID = Rand::randInt(0, countOf(skin->hairs.size()));
    face.hairColorID = Rand::randInt(0, countOf(skin->hairColors.size()));
    if (Rand::randInt(0, 7) == 0)
        face.hairID = -1; // bald one time in seven
    if (Rand::randInt(0, 5) == 0)
        face.beardID = -1; // clean-shaven one time in five
    face.coach = isCoachAvatar;
    if (isCoachAvatar) {
        face.outfit = Rand::randInt(0, OUTFITS);
        // When this draw misses, the glasses keep their earlier value, which is -1 on a new
        // avatar.
        if (Rand::randInt(0, 7) == 0)
            face.glasses = Rand::randInt(0, GLASSES);
    }
    *this = face;
    return true;
}

std::string Avatar::output() const
{
    std::string token = "[";
    for (int value : {skinType, skinTone, noseID, eyebrowID, beardID, hairID, hairColorID,
                      coach ? 1 : 0, outfit, glasses}) {
        // The token holds just "[" before the first value, so no dot precedes it. A new avatar
        // gives [0.0.0.0.0.0.0.0.0.-1].
        if (token.size() > 1)
            token += '.';
        token += formatInt(value);
    }
    token += ']';
    return token;
}

bool Avatar::load(std::string_view text)
{
    std::vector<StringParser::Val> values;
    if (!StringParser::readLine(text, '.', "%i.%i.%i.%i.%i.%i.%i.%i.%i.%i", values))
        return false;
    // Same order as in output, with the nose before the eyebrows, unlike create's parameters.
    // Changing one side alone would mix up saved faces.
    skinType = values[0].i;
    skinTone = values[1].i;
    noseID = values[2].i;
    eyebrowID = values[3].i;
    beardID = values[4].i;
    hairID = values[5].i;
    hairColorID = values[6].i;
    coach = values[7].i == 1;
    outfit = values[8].i;
    glasses = values[9].i;
    return true;
}

bool Avatar::fits(const AvatarManager& art) const
{
    // A null skin ends the test below before its colour and hair lists are read.
    const AvatarSkinTone* skin = art.getSkin(skinType);
    return skin && idIn(skinTone, countOf(skin->colors.size())) && idIn(hairID, countOf(skin->hairs.size()), true) &&
           idIn(hairColorID, countOf(skin->hairColors.size())) && idIn(noseID, countOf(art.noses().size())) &&
           idIn(eyebrowID, countOf(art.eyebrows().size())) && idIn(beardID, countOf(art.beards().size()), true) &&
           idIn(outfit, OUTFITS, true) && idIn(glasses, GLASSES, true);
}

bool Avatar::fits(const GameManager& gm) const
{
    return !gm.avatarManager || fits(*gm.avatarManager);
}

} // namespace gd

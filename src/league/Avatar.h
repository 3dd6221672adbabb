#pragma once

#include <string>
#include <string_view>

namespace gd {

class GameManager;

class AvatarManager;

// The face and outfit of a player or a coach as ids into the portrait art (AvatarManager).
// Saved as one bracketed token of ten values, e.g. [0.2.1.3.-1.4.0.0.0.-1]. The file
// readers check the ids against the art (fits), so the portrait composer can index by them.
class Avatar {
public:
    // Coach outfit variants 0 .. OUTFITS - 1 and glasses variants 0 .. GLASSES - 1.
    static constexpr int OUTFITS = 3;
    static constexpr int GLASSES = 2;

    int skinType = 0;    // index into the art's skin types
    int skinTone = 0;    // index into the colours of that skin type
    int noseID = 0;      // index of the nose shape
    int eyebrowID = 0;   // index of the eyebrow shape
    int beardID = 0;     // index of the beard shape; -1 = no beard
    int hairID = 0;      // index into the hair shapes of that skin type; -1 = no hair
    int hairColorID = 0; // index into the hair colours of that skin type
    // Drawn as a coach (outfit, glasses) rather than a player (jersey). Also marks a face
    // not yet drawn: new players start flagged, new coaches unflagged.
    bool coach = false;
    int outfit = 0;   // coach outfit variant, 0 to 2; -1 = none (an edited player)
    int glasses = -1; // coach glasses variant, 0 or 1; -1 = none

    // Every id 0, no glasses, not a coach.
    Avatar() = default;

    // Back to the state of a new avatar.
    void initialize();

    // Sets the coach flag only.
    void isCoach(bool isCoachAvatar) { coach = isCoachAvatar; }

    // Sets nine values at once; the coach flag keeps its value. Trap: eyebrowID comes
    // before noseID here, unlike the field order.
    void create(int skin, int tone, int eyebrowID, int noseID, int beardID, int hairID,
                int hairColorID, int outfit, int glasses);

    // A random face from the counts of gm.avatarManager; for a coach also an outfit and
    // perhaps glasses, for a player those two stay untouched. False, with the avatar
    // unchanged, when there is no portrait art or it lacks the drawn skin type.
    bool random(GameManager& gm, bool coach);

    // The token "[" ten values joined by "." "]", coach written as 1 or 0.
    std::string output() const;

    // Reads the token's inner text (what the line parser's "%a" hands over): exactly ten
    // integers split on ".". False, with the avatar unchanged, for anything else. Only a
    // coach value of 1 reads as true. The ids are not checked here: see fits.
    bool load(std::string_view text);

    // True when every id names an entry of the art: the skin type, its tone, hair (or -1)
    // and hair colour; the nose, the eyebrows and the beard (or -1); an outfit variant (or
    // -1, none: the player edit stores that) and a glasses variant (or -1). Readers of face ids from a file refuse a face that does
    // not fit.
    bool fits(const AvatarManager& art) const;
    // fits against the registry's art; true when there is no art to check against.
    bool fits(const GameManager& gm) const;
};

} // namespace gd

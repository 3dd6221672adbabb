#pragma once

#include "core/Numbers.h"
#include "core/StringParser.h"

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class GameManager;

// The portrait ids of a player or a coach, saved as one bracketed token of ten values.
class Avatar {
public:
    int skinType = 0;    // stand-in
    int skinTone = 0;    // stand-in
    int noseID = 0;      // stand-in
    int eyebrowID = 0;   // stand-in
    int beardID = 0;     // stand-in
    int hairID = 0;      // stand-in
    int hairColorID = 0; // stand-in
    bool coach = false;  // stand-in
    int outfit = 0;      // stand-in
    int glasses = -1;    // stand-in

    // The token "[a.b.c.d.e.f.g.h.i.j]".
    std::string output() const // stand-in
    {
        return "[" + formatInt(skinType) + "." + formatInt(skinTone) + "." + formatInt(noseID) + "." +
               formatInt(eyebrowID) + "." + formatInt(beardID) + "." + formatInt(hairID) + "." +
               formatInt(hairColorID) + "." + formatInt(coach ? 1 : 0) + "." + formatInt(outfit) +
               "." + formatInt(glasses) + "]";
    }

    // Reads the token's inner text (ten integers split on '.'); false leaves the avatar as it was.
    bool load(std::string_view text) // stand-in
    {
        std::vector<StringParser::Val> v;
        if (!StringParser::readLine(text, '.', "%i.%i.%i.%i.%i.%i.%i.%i.%i.%i", v))
            return false;
        skinType = v[0].i, skinTone = v[1].i, noseID = v[2].i, eyebrowID = v[3].i;
        beardID = v[4].i, hairID = v[5].i, hairColorID = v[6].i, coach = v[7].i == 1;
        outfit = v[8].i, glasses = v[9].i;
        return true;
    }

    // A random face; `coach` sets the coach flag.
    void random(GameManager& gameManager, bool coach) // stand-in
    {
        (void)gameManager;
        this->coach = coach;
    }
};

} // namespace gd

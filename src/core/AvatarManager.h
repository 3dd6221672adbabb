#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gd {

// The portrait art of one skin type. A list position is the avatar's id into it.
struct AvatarSkinTone {
    std::string type;                    // label of the skin type; not used by the game
    std::vector<std::string> colors;     // skin colours "#RRGGBB", by Avatar::skinTone
    std::vector<std::string> hairs;      // hair shape ids, by Avatar::hairID
    std::vector<std::string> hairColors; // hair colours "#RRGGBB", by Avatar::hairColorID
};

// The portrait art catalogue: skin types and the face-part shapes that faces are drawn
// from and that random faces draw their ids within. Loaded once at start-up from the text
// of assets/art/portraits.txt, read-only afterwards (a worker job may read it).
class AvatarManager {
public:
    // Replaces the catalogue with the art in `text`. False, with a debug-log line naming
    // the line, for a bad line or a catalogue missing a list; the old catalogue then stays.
    bool load(std::string_view text);

    // The art of skin type `skinType`, or nullptr below 0 and from skinTones().size() on.
    const AvatarSkinTone* getSkin(int skinType) const;

    // The skin types by name; the count is the range of Avatar::skinType.
    const std::vector<std::string>& skinTones() const { return skinTones_; }
    // One AvatarSkinTone per entry of skinTones(), in the same order.
    const std::vector<AvatarSkinTone>& tones() const { return tones_; }
    // Nose shape ids, by Avatar::noseID.
    const std::vector<std::string>& noses() const { return noses_; }
    // Eyebrow shape ids, by Avatar::eyebrowID.
    const std::vector<std::string>& eyebrows() const { return eyebrows_; }
    // Beard shape ids, by Avatar::beardID.
    const std::vector<std::string>& beards() const { return beards_; }

private:
    std::vector<std::string> skinTones_;
    std::vector<AvatarSkinTone> tones_;
    std::vector<std::string> noses_;
    std::vector<std::string> eyebrows_;
    std::vector<std::string> beards_;
};

} // namespace gd

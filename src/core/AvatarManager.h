#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"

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
// On the registry's child "AvatarManager" it reads its `catalogue` asset when created.
class AvatarManager : public Helper, public RegistryEntry {
public:
    // The art asset read when the component is created.
    std::string catalogue = "art/portraits.txt";

    void bind(GameManager& gm) override { gm.avatarManager = this; }

    // Replaces the catalogue with the art in `text`. False, with a debug-log line naming
    // the line, for a bad line or a catalogue missing a list; the old catalogue then stays.
    bool load(std::string_view text);

    // The art of skin type `skinType`, or nullptr below 0 and from skinTones().size() on.
    const AvatarSkinTone* getSkin(int skinType) const;

    // The skin types by name; the count is the range of Avatar::skinType.
    const std::vector<std::string>& skinTones() const { return art_.skinTones; }
    // One AvatarSkinTone per entry of skinTones(), in the same order.
    const std::vector<AvatarSkinTone>& tones() const { return art_.tones; }
    // Nose shape ids, by Avatar::noseID.
    const std::vector<std::string>& noses() const { return art_.noses; }
    // Eyebrow shape ids, by Avatar::eyebrowID.
    const std::vector<std::string>& eyebrows() const { return art_.eyebrows; }
    // Beard shape ids, by Avatar::beardID.
    const std::vector<std::string>& beards() const { return art_.beards; }

protected:
    void awake() override;
    void declareFields(pf::FieldList& fields) override { fields.add("catalogue", catalogue); }

private:
    // The lists, kept together so that a load replaces them all or none.
    struct Art {
        std::vector<std::string> skinTones;
        std::vector<AvatarSkinTone> tones;
        std::vector<std::string> noses;
        std::vector<std::string> eyebrows;
        std::vector<std::string> beards;
    };
    Art art_;
};

} // namespace gd

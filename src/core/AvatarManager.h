#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "platform/Handle.h"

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
// of assets/art/portraits.txt, read-only afterwards (a worker job may read the lists).
//
// On the registry's child "AvatarManager" it reads its `catalogue` asset when created and
// builds, in its hidden child "Art", one shape object per catalogue entry from the layout
// `shapes`:
//   Art
//     Skins/<skin type>/Hairs/<hair id>   one skin-type object per skin, its hairs in order
//     Noses/<id>  Eyebrows/<id>  Beards/<id>
// A shape object's direct children are its image layers (picture, scale, position, size),
// which a portrait copies into its slot's layers as they are (widgets/Portrait.h). An id
// without a shape object, a shape with fewer layers than its slot in the `portrait` part,
// or a layer whose picture does not exist fails the load: no faces then, and
// artProblems() says why (gridiron-sim check-assets prints it). The shape objects are
// scene nodes: main thread only.
class AvatarManager : public Helper, public RegistryEntry {
public:
    // The art asset read when the component is created.
    std::string catalogue = "art/portraits.txt";
    // The layout holding a shape object for every shape id (Noses/<id>, Eyebrows/<id>,
    // Beards/<id>, Hairs/<id>).
    std::string shapes = "PortraitArt";
    // The portrait part whose slots ("Character" > "Nose" ... > first child) the shapes fill.
    std::string portrait = "Portrait";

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

    // The shape objects of the catalogue's entries; nullptr for an id out of range (-1 is
    // "none") or when the shapes were not built.
    pf::Node* noseShape(int noseID) const { return shapeAt(noseShapes_, noseID); }
    pf::Node* eyebrowShape(int eyebrowID) const { return shapeAt(eyebrowShapes_, eyebrowID); }
    pf::Node* beardShape(int beardID) const { return shapeAt(beardShapes_, beardID); }
    pf::Node* hairShape(int skinType, int hairID) const;
    // The skin-type object of "Art" > "Skins", or nullptr.
    pf::Node* skinObject(int skinType) const;

    // Builds the shape objects under `holder` (made hidden here) from the catalogue, the
    // shapes layout and the portrait part. False, with the reasons in artProblems() and the
    // debug log, when any entry lacks its art; the catalogue is then emptied, so no face is
    // drawn or drawn at random from art that is not there.
    bool buildShapes(pf::Node& holder);
    // Why the last load or build failed; empty when every face can be drawn.
    const std::vector<std::string>& artProblems() const { return problems_; }

protected:
    void awake() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("catalogue", catalogue);
        fields.add("shapes", shapes);
        fields.add("portrait", portrait);
    }

private:
    // The lists, kept together so that a load replaces them all or none.
    struct Art {
        std::vector<std::string> skinTones;
        std::vector<AvatarSkinTone> tones;
        std::vector<std::string> noses;
        std::vector<std::string> eyebrows;
        std::vector<std::string> beards;
    };
    using Shapes = std::vector<pf::Handle<pf::Node>>;
    static pf::Node* shapeAt(const Shapes& list, int id);
    void clearShapes(pf::Node& holder);

    Art art_;
    Shapes noseShapes_;
    Shapes eyebrowShapes_;
    Shapes beardShapes_;
    std::vector<Shapes> hairShapes_; // by skin type
    std::vector<pf::Handle<pf::Node>> skinObjects_;
    std::vector<std::string> problems_;
};

} // namespace gd

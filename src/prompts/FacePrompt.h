#pragma once
// The face sliders shared by the edit prompts of players and coaches (EditPlayerPrompt,
// EditCoachPrompt): "Content" > "Skin", "Tone", "Nose", "Eyebrows", "Beard", "Hair",
// "HairColor", each > "Slider" (a SliderTooltip), the two name inputs "Content" >
// "FirstName" and "LastName", and the preview portrait "Header" > "Avatar". The preview
// face `avatar` belongs to the prompt and is never attached to a record; nothing is written
// until the owner's write-back.
//
// The code sets the maxima from the portrait art and the -1 minima of "Beard" and "Hair";
// the 0 minima and the whole-number stepping are the layout's. Main thread.

#include "core/Helper.h"
#include "league/Avatar.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pf {
class InputField;
class Slider;
} // namespace pf

namespace gd {

class FacePrompt : public Helper {
public:
    // The seven face sliders, in the order a load sets them: "Skin" first, since a change
    // of skin type resets tone, hair and hair colour.
    static constexpr std::array<std::string_view, 7> faceSliders = {"Skin",     "Tone", "Nose",     "Eyebrows",
                                                                    "Beard",    "Hair", "HairColor"};

    // Set-up done.
    bool initiated = false;
    // The preview face (all ids 0, glasses -1, not a coach after set-up).
    Avatar avatar;

    // The set-up, once: Helper::init, the name inputs emptied, the ranges, the listeners,
    // then updateSliders(0). A load runs it first.
    void setUp();
    // A new skin type s: "Tone", "Hair" and "HairColor" get the maxima of that type's art,
    // "Tone" and "HairColor" go to 0 and "Hair" to -1 (no hair), then the preview redraws.
    void updateSliders(int skinType);
    // Redraws the preview from the sliders.
    virtual void updateAvatar() = 0;

    // The slider "Content" > name > "Slider", or nullptr.
    pf::Slider* slider(std::string_view name) const;
    // The slider's value as an integer (truncated); 0 without the slider.
    int sliderValue(std::string_view name) const;
    // The name input "Content" > name ("FirstName", "LastName"), or nullptr.
    pf::InputField* nameInput(std::string_view name) const;

protected:
    void start() override { setUp(); }
    // The prompt's own ranges and listeners, after the face sliders'.
    virtual void setUpExtra() {}
    // The sliders take the face's ids, "Skin" first; the preview redraws after each.
    void showFace(const Avatar& face);
    // avatar.create from the seven sliders with the given outfit and glasses.
    void readFace(Avatar& face, int outfit, int glasses) const;
    // Both inputs show the names in full (an input's limit grows to a longer stored name).
    void showNames(const std::string& first, const std::string& last);
    // Draws `avatar` into "Header" > "Avatar", in the colours of the team `teamID` when there
    // is one; the portrait, or nullptr when the prompt has none.
    pf::Node* drawPreview(const std::string& teamID);
    // The two typed names, trimmed, when both pass the name check (widgets/NameCheck.h).
    std::optional<std::pair<std::string, std::string>> typedNames() const;

private:
    // The layout's character limits of the two inputs, noted at set-up.
    std::array<int, 2> limits_{};
};

} // namespace gd

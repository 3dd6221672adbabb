#pragma once
// The edit-coach prompt "EditCoach": renames any coach and changes his face, outfit and
// glasses, with a preview portrait in his team's colours. Works like EditPlayerPrompt
// (EditPlayerPrompt.h) without the jersey number.
//
// 1. The layout part: Prompts active=false include=CoachInfoPrompt|EditCoachPrompt
//    (assets/layouts/EditCoachPrompt.layout: the face sliders and the names as in
//    FacePrompt.h, "Content" > "Outfit" > "Slider" (0-2), "Content" > "Glasses" > "Slider"
//    (-1 none, 0, 1); "Header" > "Avatar").
// 2. Registration: addPrompt("EditCoach", [this] { editCoach(); }, [this] { closePrompts(); });
// 3. Opening: openPrompt("EditCoach", ""); if (auto* e = EditCoachPrompt::of(*this)) e->loadCoach(uid);
// 4. The accept action: e->updateCoach(); closePrompts(); redraw and select the coach again.
//
// Refused names write nothing; the edit does not mark the game as changed. Main thread.

#include "prompts/FacePrompt.h"

#include <string>

namespace gd {

class Coach;
class Helper;

class EditCoachPrompt : public FacePrompt {
public:
    // The coach being edited, by uid; "" until the first load.
    std::string coach;

    // The component of `screen`'s registered "EditCoach" panel, or nullptr.
    static EditCoachPrompt* of(Helper& screen);

    // Fills the prompt from the coach: the nine sliders, then the names. An unknown uid
    // closes the prompts.
    void loadCoach(const std::string& uid);
    // Writes names and face (outfit and glasses included, coach flag untouched). False,
    // writing nothing, without a coach or for a refused name.
    bool updateCoach();
    // The preview from the nine sliders, drawn as a coach, in his team's colours.
    void updateAvatar() override;
    // The loaded coach, or nullptr.
    Coach* loaded() const;

protected:
    void setUpExtra() override;
};

} // namespace gd

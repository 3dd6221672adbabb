#pragma once
// The players' progression (scene "ProgressionScreen", layout
// assets/layouts/ProgressionScreen.layout): in week -5 the end-of-season progression, in
// week -2 the offseason training. For the team the conference and team filter shows and
// the position filter's entry, one pooled "ProgressionCard" per player under "Players",
// largest overall gain first: his ratings after the step and, beside the overall
// ("OverallChange") and each rating shown ("Stats" > slot > "Change"), this step's gain.
//
// The row template `progressionCard` is set on the scene object; spare rows wait in
// "Offscreen" > "ProgressionCard".

#include "league/Progression.h"
#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"
#include "screens/PositionFilter.h"

#include <string>
#include <string_view>

namespace pf {
class Text;
}

namespace gd {

class Player;

class ProgressionScreen : public OffseasonScreen {
public:
    pf::NodeRef progressionCard{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/ProgressionCard"};
    PositionFilter positionFilter;

    // Redraws the list of the shown team and position.
    void updateTrainingUI();
    // "(+" gain ")" of the record for a rating code ("OVR" the overall): "(+3)", "(+0)",
    // "(+-1)" for a rating that stood at 100.
    static std::string changeText(const Progression& record, std::string_view code);

protected:
    void registerPrompts() override { registerCards(); }
    void setupScreen() override;
    void updateList() override { updateTrainingUI(); }
    void declareFields(pf::FieldList& fields) override { fields.add("progressionCard", progressionCard); }

private:
    void updatePlayerCard(pf::Node& row, const Progression& record, const Player& player);
};

} // namespace gd

#pragma once
// The widget showcase (assets/layouts/WidgetShowcase.layout): a test scene that puts the
// shared widgets to work on the loaded dynasty, for screenshots and the window checks of
// CI:
//
//   gridiron --dynasty-seed 1 --week 3 --scene WidgetShowcase --screenshot showcase.png
//
// It shows the user's coach (his portrait in the team's colours) with his team's badge and
// record, the best prospect of the recruiting class, the user's roster six players a page
// under the page bar (tiles with portraits, copied from a template), the team picker on
// the user's conference, the switch, the tooltip slider, the home state's badge
// (State::thumbnail) and the confetti in the team's colours. Without a loaded
// dynasty it shows its "NotFound" text instead. It is a Screen: the header's back button
// goes back, and it has no help.

#include "platform/NodeRef.h"
#include "widgets/Screen.h"

#include <string>
#include <vector>

namespace gd {

class WidgetShowcase : public Screen {
public:
    // Tiles shown on a roster page.
    static constexpr int playersPerPage = 6;

    // The roster tile template and the holder of tiles not shown.
    pf::NodeRef playerTile{pf::NodeRef::Kind::Hidden, "Offscreen/PlayerTile"};
    pf::NodeRef offscreen{pf::NodeRef::Kind::Hidden, "Offscreen/Tiles"};

    // The user's players in roster order by overall, best first; one page shows six.
    std::vector<std::string> players;

    // Draws roster page `page` (0-based) into the two tile rows.
    void drawRosterPage(int page);

protected:
    void setupScreen() override;
    // The confetti falls from the first frame after every start: the confetti stops itself
    // when it starts, which is after this screen's set-up.
    void update() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("playerTile", playerTile);
        fields.add("offscreen", offscreen);
    }

private:
    void drawCoach();
    void drawProspect();
    void setUpRoster();
    void setUpPicker();
    void setUpControls();
    void setText(std::string_view path, const std::string& text);

    bool confettiDropped_ = false;
};

} // namespace gd

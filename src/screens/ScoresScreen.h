#pragma once
// The scores of one week (scene "ScoresScreen", layout assets/layouts/ScoresScreen.layout):
// the season's games of the chosen week, all of them, those with a top-25 team or one
// conference's, as scoreboard rows (Boxscore.h) best-ranked first; each row opens its
// game card, its team names their team cards. The visit starts on the last week played
// (week 1 before it is played, the title game in the offseason) and on "All". Rows under
// "Scores" > "Viewport" > "Content" are pooled from "Offscreen" > "ScoresRows". Main thread.

#include "platform/NodeRef.h"
#include "prompts/CardLinks.h"
#include "widgets/Screen.h"

#include <string>
#include <vector>

namespace gd {

class ScoresScreen : public Screen {
public:
    // The row template.
    pf::NodeRef matchupRow{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/MatchupRow"};
    // The week shown, 1 to 16.
    int week = 1;
    // The filter entry shown: "All", "Top 25" or a conference abbreviation.
    std::string conference = "All";
    // The games shown, by uid, in display order.
    std::vector<std::string> matchups;
    // The filter's entries.
    std::vector<std::string> conferences;
    CardLinks cards;

    // The week a visit starts on for calendar week `calendarWeek`.
    static int startWeek(int calendarWeek);
    // The week dropdown's entry for week 1 to 16.
    static std::string weekName(int week);

    void initWeeks();
    void initConferences();
    void initButtons();
    void selectConference(const std::string& name);
    void selectWeek(int shownWeek);
    // Asks the schedule for the games and redraws; "NotFound" when there are none.
    void updateMatchups();
    void updateMatchupsUI();

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override { fields.add("matchupRow", matchupRow); }
};

} // namespace gd

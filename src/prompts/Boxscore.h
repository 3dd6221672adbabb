#pragma once
// One scoreboard row: a game's two teams (ranked names, records, badges in their colours,
// a rivalry mark, buttons to their team cards) and either its line score and result or,
// before kick-off, the kind of game or the bowl's name. The game card's "Boxscore" tab and
// every row of the scores screen are filled by it; it keeps nothing.
//
// The row is a layout node (assets/layouts/ScoreRow.layout, built into a row with
// `ScoreRow include=ScoreRow`) whose direct children are looked up by name:
//   "0".."4"                  column headings of the line score (texts)
//   "F"                       heading of the final column (its text is the layout's)
//   "AQ0".."AQ4", "AF"        away points per column and final score (texts)
//   "HQ0".."HQ4", "HF"        home points per column and final score (texts)
//   "Final"                   result line, or the kind of game (text)
//   "Rivalry"                 rivalry mark
//   "PreviewButton", "BoxScoreButton"   shown or hidden here; the caller binds their clicks
//   "AwayTeam", "HomeTeam"    names, "#" rank " " before them when ranked 25 or better
//   "AwayAbbreviation", "HomeAbbreviation"  first character of the name, on the badge
//   "AwayRecord", "HomeRecord"  "8-3 (5-2)": season, then conference record
//   "AwayBackground", "HomeBackground"      badges in the primary colours
//   "AwayInfoButton", "HomeInfoButton"      open the team's card through the callback
//
// A scores screen row:
//
//   Boxscore::updateMatchup(*gameManager, row, matchup, true,
//                           [this](const std::string& team) { cards.viewTeamInfo(team); });
//   ...then bind "PreviewButton" and "BoxScoreButton" to the game card itself.
//
// Main thread.

#include <functional>
#include <string>

namespace pf {
class Node;
}

namespace gd {

class GameManager;
class Matchup;

class Boxscore {
public:
    // Fills `row` from `matchup`. A game with either score above 0 counts as played: its
    // line score shows (regulation: columns 1-4 hold quarters 1-4; overtime: columns 0-4
    // hold quarters 1-4 and the overtime points, headed "OT") and "Final" reads "Final" or
    // "Final - N OT"; ranks are those stored with the result. A game not yet played hides
    // the line score and shows its kind ("Conference", "Out of Conference", "Conference
    // Championship"; after week 14 the name of the bowl holding it, or "Bowl Game"); ranks
    // are today's. With `showButtons` "PreviewButton" shows before the game and
    // "BoxScoreButton" after it; without, both hide. Both info buttons drop every earlier
    // listener and then call `teamCallback` (when given) with their team's uid. A side
    // whose team uid names no team gets empty texts, a clear badge and an inert button.
    static void updateMatchup(GameManager& gm, pf::Node& row, const Matchup& matchup, bool showButtons,
                              const std::function<void(const std::string&)>& teamCallback);
};

} // namespace gd

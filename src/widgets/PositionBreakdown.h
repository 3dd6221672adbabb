#pragma once
// The position breakdown: for one team, how many players it has at each position by class
// year, how many prospects have committed to it, each position's roster minimum and how
// many more each position needs. It is the component of the prompt "PositionBreakdown"
// that the roster-planning screens open with a button.
//
// Layout, in a screen's prompt container, with its part (assets/layouts/PositionBreakdown.layout:
// the title, "Content" > "Breakdown" with the rows "Total", "QB" ... "P", "K", each with the
// texts "FR", "SO", "JR", "SR", "COMMIT", "MIN", "NEED", "TOT", and the close button):
//
//   PositionBreakdownPrompt active=false [Prompt] [PositionBreakdown countSeniors=true] include=PositionBreakdown
//
// Use, in the screen:
//   addPrompt("PositionBreakdown", {}, [this] { closePrompts(); });       // registerPrompts
//   openPrompt("PositionBreakdown", "");
//   getPrompt("PositionBreakdown")->getComponent<PositionBreakdown>()->update(team);
//
// NEED = MIN - players - commitments + seniors: the seniors play their last season, so
// they do not fill next year's need; with countSeniors, in the offseason steps (weeks -4
// to -1) the seniors are next season's and count. Values below 0 show as 0. Main thread.

#include "core/Helper.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class Team;

class PositionBreakdown : public Helper {
public:
    // One row of counts.
    struct Breakdown {
        std::string position;
        int fr = 0;
        int so = 0;
        int jr = 0;
        int sr = 0;
        int min = 0;
        int commits = 0;
        int need = 0;
    };

    // The position rows (P before K); the table's first row is "Total".
    static constexpr std::array<std::string_view, 11> positions = {"QB", "HB", "WR", "TE", "OL", "DL",
                                                                   "LB", "CB", "S",  "P",  "K"};
    // The colours of "NEED": red while a position is short, dark otherwise.
    static constexpr std::string_view needColor = "#FF0000";
    static constexpr std::string_view metColor = "#323232";

    // Set in the layout: in weeks -4 to -1 the seniors count towards the need.
    bool countSeniors = false;

    // Fills the table for `team` (nullptr: nothing changes).
    void update(const Team* team);
    // The rows for `team`, "Total" first, as update shows them (before the 0 floor).
    std::vector<Breakdown> count(const Team& team) const;

protected:
    void declareFields(pf::FieldList& fields) override { fields.add("countSeniors", countSeniors); }
};

} // namespace gd

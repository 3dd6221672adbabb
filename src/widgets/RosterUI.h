#pragma once
// The roster list: one team's players as cards. Two modes, set in the layout:
//   - list mode (roster and new-dynasty screens): the position dropdown filters the roster
//     ("ALL" or a position) and the rating dropdown sorts it, best first;
//   - depth-chart mode (`depthChart=true`, the depth chart screen): the position dropdown
//     picks one of the team's fifteen charts, shown in chart order in a drag-to-reorder
//     list owned by the screen; each row is named by its player's uid, so the screen reads
//     the new order back from the row names. The rating dropdown only picks the rating the
//     "Sort" cell shows.
//
// Layout. List mode, with the card part (assets/layouts/RosterCard.layout):
//
//   Roster stack=vertical spacing=8 [RosterUI redshirt=true edit=true]
//     Filter size=0,36 stack=horizontal spacing=8
//       PositionDropdown [Dropdown]
//       SortDropdown [Dropdown]
//     "Scroll View" [ScrollView]
//       Viewport
//         Content stack=vertical spacing=8 fit=true
//     NotFound active=false [Text text="No players" theme=Muted align=center]
//     Offscreen active=false
//       PlayerCard size=0,112 padding=8 [RoundedImage theme=Panel radius=10] include=RosterCard
//
// Depth-chart mode: the list's own node is the scroll view and its child "Content" holds the
// rows (assets/layouts/DepthChartRow.layout: a row whose "Card" > "RosterCard" is the card):
//
//   "Depth Chart" [ScrollView] [RosterUI depthChart=true redshirt=true edit=true rosterPlayerCard=Offscreen/DepthRow filter=../Filter] [ReorderList content=Content]
//     Content stack=vertical spacing=8 fit=true
//     Offscreen active=false
//       DepthRow include=DepthChartRow
//
// The card's children: "Name", "Overall", "Position", "Year"; "Sort" > "StatType", "Stat";
// "Stats" with five slots (by index) each holding "Label", "Stat" and "Divider"; the
// portrait "Avatar" > "Avatar"; "RedshirtButton" > "Active"; "Streak" > "HotIcon",
// "ColdIcon"; "Injury"; the buttons "InfoButton", "PlayerInfoButton" and "EditButton".
//
// Use:
//   auto* roster = node().findComponent<RosterUI>("Roster");
//   roster->showRoster(team, [this](const std::string& uid) { ...info... },
//                      [this](const std::string& uid) { ...toggle his redshirt, redraw... },
//                      [this](bool found) { updateNotFound(node(), found); },
//                      [this](const std::string& uid) { ...edit... });
//   roster->showRoster(nullptr, false);   // redraw the same team, keeping the scroll
//
// The set-up (the dropdowns' entries, no team selected) runs when the list starts or at its
// first drawing, whichever comes first. Surplus rows are hidden, never destroyed; each card
// button acts only for the card's current player. Main thread.

#include "core/Helper.h"
#include "league/Player.h"
#include "platform/NodeRef.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class Dropdown;
class Node;
} // namespace pf

namespace gd {

class GameManager;
class Team;

class RosterUI : public Helper {
public:
    // The row template (list mode: the card itself; depth-chart mode: a row holding
    // "Card" > "RosterCard").
    pf::NodeRef rosterPlayerCard{pf::NodeRef::Kind::Hidden, "Offscreen/PlayerCard"};
    // The holder of "PositionDropdown" and "SortDropdown"; none given: the child "Filter".
    pf::NodeRefList filter;
    // Depth-chart mode.
    bool depthChart = false;
    // Cards may show the redshirt button.
    bool redshirt = false;
    // Cards show the edit button.
    bool edit = false;

    // The list-mode position entries (P before K).
    static constexpr std::array<std::string_view, 12> positions = {"ALL", "QB", "HB", "WR", "TE", "OL",
                                                                   "DL",  "LB", "CB", "S",  "P",  "K"};
    // The rating keys of the rating dropdown.
    static constexpr std::array<std::string_view, 17> sort = {"OVR", "THP", "THA", "SPD", "BKT", "CAR",
                                                              "PBL", "RBL", "CAT", "RTR", "PRS", "RST",
                                                              "TAK", "HTP", "COV", "KP",  "KA"};

    // Told after every drawing whether any player was shown.
    std::function<void(bool)> foundCallback;
    // A card's info buttons ("InfoButton", "PlayerInfoButton"), with the player's uid.
    std::function<void(const std::string&)> infoClick;
    // A card's "RedshirtButton", with the player's uid.
    std::function<void(const std::string&)> toggleRedshirtClick;
    // A card's "EditButton", with the player's uid.
    std::function<void(const std::string&)> editClick;

    // The team drawn last (resolved by uid at each call), or nullptr.
    Team* selectedTeam() const;
    const std::string& selectedTeamID() const { return selectedTeam_; }
    // The position or chart code of the last drawing ("ALL" before the first).
    const std::string& currentPosition() const { return currentPosition_; }

    // The one-time set-up: Helper::init, "ALL", the filter, no team, the dropdowns filled
    // (list mode opens on "QB", depth-chart mode on the "QB" chart; the rating on "OVR"),
    // and their changes redraw. A second call does nothing.
    void setUpList();
    // Stores the four callbacks (any may be empty), then draws `team` from the top.
    void showRoster(Team* team, std::function<void(const std::string&)> info,
                    std::function<void(const std::string&)> redshirtClick, std::function<void(bool)> found,
                    std::function<void(const std::string&)> editCallback);
    // Draws `team` from the top with the stored callbacks.
    void showRoster(Team* team);
    // Draws `team` (nullptr: the selected team again; nothing when none is selected);
    // `updateScroll` false keeps the scroll position.
    void showRoster(Team* team, bool updateScroll);

    // The players the dropdowns select, in display order.
    std::vector<Player*> getPlayers(const Team& team);
    // The players of `team` for a code: "ALL" or "All" every roster player in roster
    // order; one of the fifteen chart codes the players of that chart in chart order, only
    // those of that very position unless `depthChart` (then everyone on the chart); any
    // other code none. Uids naming no player are skipped.
    static std::vector<Player*> getPlayers(GameManager& gm, const Team& team, std::string_view pos, bool depthChart);
    // The rating a key names ("OVR" the stored overall, "THP" pass power ... "KA"); 0 for
    // any other key.
    static int getStatType(const Player& player, std::string_view key);
    // The key ratings of a position, in display order (none for ATH and RET).
    static std::span<const std::string_view> keyRatings(Player::Position position);
    // Fills the "Stats" child of `card` with the key ratings of the player's position:
    // one slot each (label, rating in its grade colour, a divider between ratings), the
    // other slots hidden.
    static void displayStats(pf::Node& card, const Player& player);

protected:
    void start() override { setUpList(); }
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("rosterPlayerCard", rosterPlayerCard);
        fields.add("filter", filter);
        fields.add("depthChart", depthChart);
        fields.add("redshirt", redshirt);
        fields.add("edit", edit);
    }

private:
    pf::Node* filterNode() const;
    pf::Dropdown* dropdown(std::string_view name) const;
    pf::Node* rowsHolder() const;
    void scrollToTop();
    void fillCard(pf::Node& card, const Player& player, const std::string& code, std::string_view key);

    std::string selectedTeam_;
    std::string currentPosition_ = "ALL";
    bool setUp_ = false;
};

} // namespace gd

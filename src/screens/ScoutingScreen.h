#pragma once
// The user's recruiting desk (scene "ScoutScreen", layout assets/layouts/ScoutScreen.layout):
// the minutes left this week, three tabs and a footer counting commitments and targets.
//
//   States   the 51 states, scouted first, then those with a pipeline, then by tier and
//            name; a state's "ScoutButton" asks ("StateScout") before spending its cost.
//   Players  the prospects that pass the recruit filter ("Filter"), narrowed by the
//            position dropdown, by stars and then name, twenty to a page; each on a
//            prospect card with its scout, target and recruit buttons.
//   Targets  the user's target board in his own order, on the same cards, reordered by
//            dragging (the ReorderList on "Tabs" > "Targets" > "Scroll View"); each card is
//            named by its prospect's uid, which is how the new order is read back.
//
// The screen owns the recruit prompt ("Recruit"), the filter, the pipeline prompt and the
// position breakdown. Every change goes through the user's TeamRecruiting (the board of
// GameInfo's team): the screen itself marks nothing changed. While recruiting is closed
// (weeks -4 to -1) the cards' and states' buttons are disabled and the three actions
// refuse as well, so no prompt button gets past a disabled card. Main thread.
//
// Sections: frame, prompts and States tab ....... ScoutingScreen.cpp
//           Players tab and the actions .......... ScoutingPlayers.cpp
//           Targets board ........................ ScoutingTargets.cpp
//           the prospect card .................... ProspectCard.cpp

#include "platform/NodeRef.h"
#include "screens/PositionFilter.h"
#include "widgets/Screen.h"
#include "widgets/TabBar.h"

#include <string>
#include <vector>

namespace pf {
class Node;
}

namespace gd {

class Pagination;
class Recruit;
class Team;
class TeamRecruiting;

class ScoutingScreen : public Screen {
public:
    // Prospects per page on the Players tab (the layout may set `maxRows`).
    static constexpr int MAX_ROWS = 20;

    // The row templates: a state row, a prospect card, a target card.
    pf::NodeRef stateCard{pf::NodeRef::Kind::Hidden, "Templates/StateCard"};
    pf::NodeRef scoutCard{pf::NodeRef::Kind::Hidden, "Templates/ScoutCard"};
    pf::NodeRef targetCard{pf::NodeRef::Kind::Hidden, "Templates/TargetCard"};
    int maxRows = MAX_ROWS;
    // The Players tab's page bar (a node with a Pagination); optional.
    pf::NodeRefList pagination_;

    ScoutingScreen() { helpKey = "Recruit"; }

    // Refills the filter's result (FilterPrompt::filterAll), then narrows it by position
    // and draws page 1.
    void updateRecruits();
    // The "Filter" prompt's dismissal: reads its controls, refilters, closes the prompts.
    void filter();
    // Rebuilds the board view from the user's target board and redraws its cards.
    void updateTargets(bool resetScroll);

    // ---- The user's actions (the cards' and prompts' buttons call these) ----

    // Shows the tab ("States", "Players" or "Targets") and redraws it.
    void switchTab(const std::string& tab);
    // Asks through "StateScout" to scout the state (its abbreviation).
    void scoutStatePrompt(const std::string& state);
    // "StateScout"'s accept: scouts the state asked about; "Error" or "Success".
    void scoutState();
    // Puts the prospect on the board or takes him off; "Error" when refused.
    void toggleTarget(const std::string& playerID);
    // Scouts the prospect one level further; "Error" when refused.
    void scoutPlayer(const std::string& playerID);
    // After an action of the recruit prompt: redraws the cards and the time.
    void recruitPlayer(const std::string& playerID);
    // The position dropdown: entry x of positions, back to page 1.
    void positionSelected(int x);
    // The page bar's callback (0-based).
    void pageChanged(int x);
    // The end of a drag on the board: writes the cards' order back to the board.
    void targetBoardChanged();

    // ---- What the tabs show (uids, resolved when drawn) ----

    // The filter's result, in its order.
    const std::vector<std::string>& allRecruits() const { return allRecruits_; }
    // After the position filter, sorted: the Players tab's list.
    const std::vector<std::string>& filteredRecruits() const { return filteredRecruits_; }
    // The board as last rebuilt, in board order.
    const std::vector<std::string>& targets() const { return targets_; }
    // The Players tab's page, 0-based.
    int pageSelected() const { return pageSelected_; }
    // The selected position entry.
    const std::string& position() const { return positions_.position(); }
    // The state awaiting confirmation.
    const std::string& currentState() const { return currentState_; }

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void update() override { tabs_.update(); }
    void declareFields(pf::FieldList& fields) override;

private:
    // The user's team and its board; nullptr when there is none.
    Team* userTeam() const;
    TeamRecruiting* board() const;
    // True while recruiting is closed (weeks -4 to -1).
    bool closed() const;

    void initTabs();
    void updateTimeRemaining();
    void updateFooterUI();
    void updateStates();
    void updateStateCard(pf::Node& card, const std::string& state, TeamRecruiting& board, const Team& team);

    void initPlayerUI();
    Pagination* pagination() const;
    void filterRecruits();
    void updatePagination();
    void updatePlayerUI(bool resetScroll);
    void openFilter();

    void updateTargetUI(bool resetScroll);
    void updatePlayerCard(pf::Node& card, const Recruit& recruit);

    // The node at a path of the screen, or nullptr.
    pf::Node* at(std::string_view path) const;
    void resetScrollAt(std::string_view scrollView);

    TabBar tabs_;
    std::string currentState_;
    PositionFilter positions_;
    int pageSelected_ = 0;
    std::vector<std::string> allRecruits_;
    std::vector<std::string> filteredRecruits_;
    std::vector<std::string> targets_;
};

} // namespace gd

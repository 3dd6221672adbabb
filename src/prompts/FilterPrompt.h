#pragma once
// The recruit filter "Filter": narrows the class on the scouting screen's Players tab. It
// holds a filter model (names, yes/no conditions, states, positions, stars, scouting levels,
// interest bands) and its controls, and answers which recruits pass, in which order. The
// controls are read into the model only when the owner asks (updateValues); the prompt's
// own buttons (All, None, Reset) act on the model and redraw the controls.
//
// 1. The layout part: Prompts active=false include=RecruitPrompt|FilterPrompt|PipelinePrompt
//    (assets/layouts/FilterPrompt.layout: "Content" > "Scroll View" > "Viewport" >
//    "Content" holds "General", "Scouted", "States", "Star", "Positions", "Interest", each
//    yes/no control with a child "Toggle"; "Footer" > "ResetButton"). The state toggles are
//    made from the row template `stateCard`, one per state, named by its abbreviation.
// 2. Registration: the filter has no apply button; it applies when dismissed, so the
//    screen's filter action is its cancel:
//
//      addPrompt("Filter", {}, [this] { applyFilter(); });   // closePrompts() inside
//      if (auto* f = FilterPrompt::of(*this)) f->update(gameManager->gameInfo->team());
//
// 3. Use: openPrompt("Filter", "") shows it; applyFilter() calls f->updateValues() and
//    lists f->filterAll(); after a new state is scouted, f->resetStates().
//
// Names match as globs (only "*" is special, case-sensitive): the prospect's name contains
// the typed text, or the typed text contains his whole name. Main thread.

#include "core/Helper.h"
#include "platform/NodeRef.h"

#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_set.h>

namespace gd {

class Recruit;
class Team;

class FilterPrompt : public Helper {
public:
    // The position texts the filter offers, in order (prospects only have these).
    static constexpr const char* positions[] = {"QB", "HB", "WR", "TE", "OL", "DL", "LB", "CB", "S", "P", "K"};

    // The template of one state's toggle row (its name is set to the abbreviation).
    pf::NodeRef stateCard{pf::NodeRef::Kind::Hidden};
    // Set-up done.
    bool initiated = false;

    // The component of `screen`'s registered "Filter" panel, or nullptr.
    static FilterPrompt* of(Helper& screen);

    // The model (read-only outside the prompt).
    const std::string& firstName() const { return firstName_; }
    const std::string& lastName() const { return lastName_; }
    bool targeted() const { return targeted_; }
    bool scouted() const { return scouted_; }
    bool recruited() const { return recruited_; }
    bool visit() const { return visit_; }
    bool scholarship() const { return scholarship_; }
    bool committed() const { return committed_; }
    bool notCommitted() const { return notCommitted_; }
    const tsl::ordered_set<std::string>& selectedPositions() const { return selectedPositions_; }
    const tsl::ordered_set<std::string>& selectedStates() const { return selectedStates_; }
    const std::set<int>& recruitGrades() const { return recruitGrades_; }
    const std::set<int>& scoutedType() const { return scoutedType_; }
    const std::set<int>& interest() const { return interest_; }
    // The team whose board the conditions read, by uid; "" when unbound.
    const std::string& team() const { return team_; }

    // Set-up if needed, the model and the controls back to the defaults, `shown` bound.
    void update(const Team* shown);
    // Reads every control into the model: general, scouted levels, states, stars,
    // positions, interest.
    void updateValues();
    // Every scouted state selected (after a new state is scouted), controls redrawn.
    void resetStates();
    // The controls' scroll view back to the top.
    void resetScroll();
    // Every recruit of the class that passes, sorted.
    std::vector<Recruit*> filterAll() const;
    // Those of `recruits` that pass, sorted by stars (most first), last name, first name.
    std::vector<Recruit*> filter(const std::vector<Recruit*>& recruits) const;

    // The name test of one name: "" passes; else the name contains the text (each "*" any
    // run) or the text contains the whole name.
    static bool nameMatches(const std::string& text, const std::string& name);
    // The interest band of place p in a top ten: -1 gives 0, 1 gives 5, 2-3 4, 4-5 3,
    // 6-7 2, 8-10 1.
    static int interestBand(int place);

protected:
    void start() override;
    void declareFields(pf::FieldList& fields) override { fields.add("stateCard", stateCard); }

private:
    void setUp();
    void resetAll();
    void buildStates();
    void drawGeneral();
    void drawStates();
    void drawSets();
    pf::Node* content() const;

    std::string firstName_;
    std::string lastName_;
    bool targeted_ = false;
    bool scouted_ = false;
    bool recruited_ = false;
    bool visit_ = false;
    bool scholarship_ = false;
    bool committed_ = false;
    bool notCommitted_ = true;
    tsl::ordered_set<std::string> selectedPositions_;
    tsl::ordered_set<std::string> selectedStates_;
    std::set<int> recruitGrades_;
    std::set<int> scoutedType_;
    std::set<int> interest_;
    std::string team_;
};

} // namespace gd

#pragma once
// The team picker of the new-dynasty screen: a horizontal carousel of team cards, one a
// page, narrowed by a filter dropdown to one conference, one prestige star level ("1*" to
// "5*") or the current "Top 25"; the team of the card shown is the selection, reported
// through one callback when it changes.
//
//   TeamPicker size=0,220 [PageView] [TeamPicker teamCard=Offscreen/TeamCard offscreen=Offscreen/Cards]
//     Content
//     Filter
//       ConferenceDropdown [Dropdown]
//     Offscreen active=false
//       Cards
//       TeamCard [RoundedImage theme=Panel radius=12]
//         MainBlock size=72,72 position=0,40,0 [RoundedImage radius=10]
//         Abbreviation size=72,72 position=0,40,0 [Text fontSize=40 align=center]
//         Name [Text theme=Label]
//         Nickname [Text theme=Muted]
//         ActiveStars stack=horizontal
//           Star1 [Image sprite=ui/star] ... five star images
//
// Cards are pooled: a refill parks every card under `offscreen` (a holder of its own, not
// the template's parent, which would hand out the template itself) and takes parked cards
// before it copies the template, so after the first fill of the largest filter no card is
// copied again. The picker keeps its selection as a team uid and resolves it when read.
//
// Order of set-up: setUpPicker() must run before the owner first uses the picker (it
// empties the lists and the callback). The picker runs it when it starts; an owner whose
// own set-up comes first (a screen starts before the nodes below it) calls it itself.

#include "core/Helper.h"
#include "platform/NodeRef.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class Dropdown;
class PageView;
} // namespace pf

namespace gd {

class GameManager;
class Team;

class TeamPicker : public Helper {
public:
    // The card template, copied when no parked card is left.
    pf::NodeRef teamCard{pf::NodeRef::Kind::Hidden};
    // The hidden holder where cards not shown are parked.
    pf::NodeRef offscreen{pf::NodeRef::Kind::Hidden};
    // The team uids in card order: card i shows teams[i].
    std::vector<std::string> teams;
    // The filter values in dropdown order.
    std::vector<std::string> conferences;

    // The one-time set-up: Helper::init, empty lists, the page view's end-of-change event
    // selecting the card shown, no selection and no callback. A second call does nothing.
    void setUpPicker();
    // The dropdown's entries: the league conferences with the independents (registry
    // order), then "1*" to "5*" and "Top 25"; choosing entry x shows conferences[x]. Once a
    // screen.
    void fillDropdowns();
    // Shows the teams of one filter value: a conference abbreviation, "1*" to "5*" or
    // "Top 25" (any other value changes nothing). Conferences and star levels list their
    // teams by name (the culture-aware order), the top 25 by rank. The first card is shown
    // and its team selected; an empty result leaves the selection as it was.
    void fillInConference(const std::string& filter);
    // The callback told of every new selection (replacing an earlier one).
    void addListener(std::function<void(Team&)> callback);

    // The team selected last, or nullptr before the first selection (or when it is gone).
    Team* selectedTeam() const;
    // Its uid; "" before the first selection.
    const std::string& selectedTeamID() const { return selectedTeam_; }

    // The league (non-FCS) teams whose prestige, truncated to a whole number, gives the
    // star level of `text`'s first character ('1' to '5'; anything else matches no team)
    // by Grade::prestigeToStars, in the team manager's order.
    static std::vector<std::string> getTeamsByPrestige(const GameManager& gm, std::string_view text);

protected:
    void start() override;
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("teamCard", teamCard);
        fields.add("offscreen", offscreen);
    }

private:
    enum class Filter { None, Stars, Top, Conference };
    Filter classify(const std::string& filter) const;
    void updateConference(const std::string& filter);
    void updateCard(pf::Node& card, const Team& team);
    void selectTeam(int index);
    pf::PageView* scroll() const;
    pf::Dropdown* dropdown() const;

    std::string selectedTeam_;
    std::function<void(Team&)> teamSelectedCallback_;
    bool setUp_ = false;
};

} // namespace gd

#pragma once
// The player card, the prompt "Info": one player's header (name, position, class year,
// home town with the state's badge, portrait, team badge, hot or cold streak, injury) and
// three tabs: "Skills" (every rating), "Stats" (his last game, season and career lines in
// the statistics category of his position) and "Awards" (his awards, filtered by season,
// league or conference and weekly or yearly). The team badge links to the team card.
//
// The component sits on the panel "InfoPrompt" (assets/layouts/InfoPrompt.layout); a
// screen registers and links it with CardLinks (prompts/CardLinks.h) and shows a player
// with CardLinks::viewPlayerInfo.
//
// Layout contract, below the panel:
//   "Header" > "Name", "Position", "Location", "Year" (texts), "Avatar" (a portrait),
//     "Team" > "Thumbnail" (> "Name"), "TeamInfoButton",
//     "State" > "Thumbnail" > "State" (the home-state badge holder, StateBadge.h),
//     "Streak" > "HotIcon", "ColdIcon", "Injury" > "Info"
//   "Content" > "Bar" > "Skills", "Stats", "Awards", "Selected" (tab bar)
//   "Content" > "Tabs" > "Skills" > rating code ("OVR", "PRO", "THP" ... "INJ") > "Stat"
//   "Content" > "Tabs" > "Stats" > "StatsContainer", "NotFound"
//   "Content" > "Tabs" > "Awards" > "NotFound" and "AwardsContainer" with
//     "Filter" > "YearDropdown", "TypeDropdown", "Type2Dropdown",
//     "Content" (a scroll view) > "Viewport" > "Rows", and the pool "Offscreen" > "AwardRow"
// The award row template (`awardRow`) has "Name" (text) and "Background" (image).
// Main thread.

#include "prompts/InfoCard.h"
#include "platform/Color.h"
#include "platform/NodeRef.h"
#include "widgets/StateBadge.h"
#include "widgets/TabBar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gd {

class Award;
class Player;
class Team;

class PlayerPromptUI : public InfoCard {
public:
    // The tabs in bar order.
    static constexpr const char* tabNames[] = {"Skills", "Stats", "Awards"};

    // The award row template, copied into the award list.
    pf::NodeRef awardRow{pf::NodeRef::Kind::Hidden};
    // The backgrounds of even and odd award rows (0 is even); the theme's "Row1" and "Row2"
    // replace them at every draw where the theme has them.
    pf::Color rowColor1{255, 255, 255, 255};
    pf::Color rowColor2{229, 231, 235, 255};

    // The player shown, kept by uid; "" before the first load.
    std::string playerID;
    // Called with the player's team uid by the team badge's button ("" for a prospect:
    // the screen decides which team that stands for).
    std::function<void(const std::string&)> teamCallback;
    // His awards as loaded, in stored order, and the seasons among them in order of first
    // appearance.
    std::vector<std::shared_ptr<Award>> playerAwards;
    std::vector<int> years;
    // The award filters: the season (0 any), 0 all / 1 conference / 2 league, and 0 all /
    // 1 weekly / 2 yearly.
    int awardSeason = 0;
    int awardType = 0;
    int awardType2 = 0;

    // Loads the player into the header and every tab, keeping the tab that is open; the
    // award filters return to "All" but for weekly-or-yearly, which carries over. A null
    // player closes every prompt of the screen that registered the card.
    void updateUI(const Player* player);
    // Shows the tab `name` and slides the marker under its button.
    void switchTab(const std::string& name);
    void addTeamCallback(std::function<void(const std::string&)> callback) { teamCallback = std::move(callback); }
    // The team badge's link: the team callback with the player's team uid. Nothing without
    // a callback or a player, nor for a player who has no team and is no prospect.
    void teamClick();
    // The three award filters, by the entry chosen in their dropdowns; a change redraws
    // the list.
    void seasonUpdated(int index);
    void typeUpdated(int index);
    void type2Updated(int index);
    // The statistics table's report whether it found a row: "Stats" > "NotFound" shows
    // when it did not.
    void found(bool any);

    // The player shown, or nullptr.
    Player* player() const;
    // The tab bar.
    TabBar& tabs() { return tabs_; }
    // The statistics category of a position (the table's category index): QB passing,
    // HB rushing, WR and TE receiving, OL blocking, defenders defense, P punting, K
    // kicking, anyone else general.
    static int statCategory(int position);
    // Whether an award of kind `type` passes the kind filters.
    static bool passesFilters(int type, int awardType, int awardType2);
protected:
    // The tabs on "Skills", the statistics table in its one-player mode, the filter
    // entries and listeners, the team button.
    void setUpCard() override;
    void update() override { tabs_.update(); }
    void declareFields(pf::FieldList& fields) override
    {
        fields.add("awardRow", awardRow);
        fields.add("rowColor1", rowColor1);
        fields.add("rowColor2", rowColor2);
    }

private:
    void fillHeader(const Player& player);
    void fillSkills(const Player& player);
    void fillStats(const Player& player);
    void loadAwards(const Player& player);
    void drawAwards();
    // The team whose badge the card shows: his own, else the one a prospect committed to.
    const Team* badgeTeam(const Player& player) const;

    TabBar tabs_;
    StateBadge stateBadge_;
};

} // namespace gd

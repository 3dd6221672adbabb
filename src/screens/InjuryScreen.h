#pragma once
// The injury screen (scene "InjuryScreen", layout assets/layouts/InjuryScreen.layout): the
// injured players of one top-division team, shortest injuries first (then the better
// overall), each with his injury, the weeks left and what playing through it would cost
// him. On the user's own team a player with at most 3 weeks left can be sent to play
// through it ("PlayButton") or benched again ("BenchButton"); both mark the game as
// changed. The conference and team filter picks the team; it opens on the user's.
//
// Rows: copies of `injuryCard` in "Injuries" > "Scroll View" > "Viewport" > "Content",
// spares in "Offscreen" > "InjuryCard". Main thread.

#include "platform/NodeRef.h"
#include "screens/OffseasonScreen.h"
#include "screens/PooledList.h"

#include <string>
#include <vector>

namespace gd {

class Player;
class Team;

class InjuryScreen : public OffseasonScreen {
public:
    // The longest injury a player may play through.
    static constexpr int maxPlayThroughWeeks = 3;

    pf::NodeRef injuryCard{pf::NodeRef::Kind::Hidden, "Offscreen/Templates/InjuryCard"};

    InjuryScreen() { helpKey = "Injury"; }

    void showPlayerInfo(const std::string& playerID) { cards.viewPlayerInfo(playerID); }
    // "PlayButton" and "BenchButton": the player's play-through flag 1 or 0, the list
    // redrawn, the game marked as changed.
    void playThroughInjury(const std::string& playerID);
    void benchPlayer(const std::string& playerID);

    // The team's injured players in list order: injured (a type of 0 or more and weeks
    // left), fewest weeks first, then the higher overall. Uids naming no player are skipped.
    static std::vector<Player*> injuredPlayers(GameManager& gm, const Team& team);

protected:
    void registerPrompts() override;
    void setupScreen() override;
    void declareFields(pf::FieldList& fields) override { fields.add("injuryCard", injuryCard); }
    // Draws the injured players of the shown team (selectTeam, viewTeam and the filter).
    void updateList() override { drawList(ListScroll::Top); }

private:
    void drawList(ListScroll scroll);
    void drawRow(pf::Node& row, const Player& player);
    void setPlayThrough(const std::string& playerID, int flag);
};

} // namespace gd

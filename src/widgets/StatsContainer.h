#pragma once
// The player statistics table: one row per player (or, in the individual mode, one row per
// kind of total of one player), the columns of one statistics category, the values of one
// kind of total ("Last Game", "Season" or "Career"). Used by the player statistics screen,
// the game card's Stats tab and the player card. Sorting, paging, pooled rows and row taps
// are the shared table's (StatsTable.h).
//
// In a layout, with its part (assets/layouts/PlayerStatsTable.layout: the category and type
// dropdowns "Filter" > "StatDropdown" / "TypeDropdown", the header, the body, the header
// templates and the 18-cell row template):
//
//   StatsContainer stack=vertical spacing=4 [StatsContainer pagination=../Pages] include=PlayerStatsTable
//   Pages size=0,44 stack=horizontal spacing=8 [Pagination] ...   # optional page bar
//
// Use:
//   auto* table = node().findComponent<StatsContainer>("StatsContainer");
//   table->addRowCallback([this](const std::string& uid) { ...a player row tapped... });
//   table->addFoundCallback([this](bool found) { updateNotFound(node(), found); });
//   table->setHighlightID(gameManager->gameInfo->teamID);   // the user's players
//   table->setStatType(1);                                   // "Season"
//   table->updatePlayers(uids);                              // every new choice of players
//
// Every fill returns to page 1 sorted by the category's default column. The category and
// type stay until a dropdown or showStats(category, type) changes them; the player list,
// the individual mode and the highlight until the owner changes them. The table does not
// follow later changes of the statistics by itself: fill it again. Main thread.

#include "widgets/StatsTable.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class PlayerStat;

class StatsContainer : public StatsTableOf<Stat> {
public:
    using StatDescription = gd::StatDescription;
    using Stat = gd::Stat;

    static constexpr int MAX_ROWS = 40;
    // Category keys by category index.
    static constexpr std::array<std::string_view, 10> STAT_CATEGORIES = {
        "Pass", "Rush", "Receiving", "Blocking", "Defense", "KickReturn", "PuntReturn", "Punt", "Kick", "General"};
    // The category dropdown's labels, same order.
    static constexpr std::array<std::string_view, 10> STAT_NAMES = {
        "Passing", "Rushing", "Receiving", "Blocking", "Defense", "Kick Return", "Punt Return", "Punting", "Kicking",
        "General"};
    // The type dropdown's labels by type index: the last game, the season, the career.
    static constexpr std::array<std::string_view, 3> TYPE_NAMES = {"Last Game", "Season", "Career"};

    // The players to list, in the owner's order.
    std::vector<std::string> players;
    // Individual mode: each listed player gives a row per kind of total, labelled by it.
    bool individualStats = false;
    // Team uid whose players' rows are highlighted; "" for none.
    std::string highlightID;
    // The category and the type shown.
    int currentCategory = 0;
    int currentType = 0;
    // Told after every draw whether it built any row; none until set.
    std::function<void(bool)> foundCallback;

    StatsContainer();

    // Set-up if not yet done; lists `uids` (copied) with the current category and type
    // from page 1, then asks the page bar for page 1.
    void updatePlayers(const std::vector<std::string>& uids);
    // Set-up if not yet done; chooses category `statCategory` in the category dropdown,
    // whose change redraws (choosing the category shown changes nothing).
    void showStats(int statCategory);
    // Set-up if not yet done; chooses type `val` in the type dropdown, whose change redraws.
    // A type chosen before the table starts survives its set-up.
    void setStatType(int val);
    // Draws category `statCategory` with type `type` and makes them current, leaving the
    // dropdowns and the page bar alone.
    void showStats(int statCategory, int type);

    void setIndividualStats(bool flag) { individualStats = flag; }
    void setHighlightID(const std::string& uid) { highlightID = uid; }
    void addFoundCallback(std::function<void(bool)> callback) { foundCallback = std::move(callback); }
    // Calls foundCallback with `flag` when one is set.
    void callFoundCallback(bool flag);

    // The columns of category `statCategory` (header "" instead of "Name" in the individual
    // mode) and the index of its default sort column.
    static std::vector<StatDescription> categoryColumns(int statCategory, bool individual, int& defaultColumn);
    // The row of player `playerID` for type `type` in category `statCategory`: his uid, his
    // name (or the type's label), his position, then the category's values; empty when no
    // player has the uid or he has no such total or no values of the category.
    std::vector<Stat> getStat(const std::string& playerID, int type, bool showName, int statCategory) const;

protected:
    void setUpTable() override;
    bool highlighted(int row) const override;

private:
    void drawFromPageOne(int statCategory, int type);
    const PlayerStat* totals(const std::string& playerID, int type) const;
};

} // namespace gd

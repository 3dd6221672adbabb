/*
 * Turns a list of player uids into a sorted, paged table of one statistics category. The dropdown
 * handlers and updatePlayers go through drawFromPageOne to the two-argument showStats, which
 * builds the columns with categoryColumns and a row per player with getStat, then hands both to
 * the shared table's drawSorted. Headers and values are matched only by position, so the category
 * table and addValues must keep the same order. The chosen players, category and type are kept in
 * members, so changing one redraws with the others unchanged. The one-time set-up must run before
 * those members are filled, because it clears the player list.
 */
#include "widgets/StatsContainer.h"

#include "core/GameManager.h"
#include "league/Player.h"
#include "league/PlayerStat.h"
#include "league/StatManager.h"
#include "platform/Dropdown.h"
#include "platform/Node.h"
#include "widgets/Pagination.h"

#include <span>

namespace gd {
namespace {

// The value columns of one category, headers in order; every one is short and largest
// first. `floats` marks the float columns, `sortOn` the default sort column's header.
struct Category {
    // This order must be the order in which addValues pushes the category's values; nothing checks
    // it at run time.
    std::vector<std::string_view> headers;
    // Must name exactly the columns whose values addValues stores with real(). A float column left
    // out would be read through the integer member and show 0.
    std::vector<std::string_view> floats;
    // Has to equal one of the headers letter for letter; otherwise categoryColumns reports -1 and
    // the rows are drawn unsorted.
    std::string_view sortOn;
};

const std::array<Category, 10>& categories()
{
    // The position in this table is the category index, shared with STAT_NAMES and the cases of
    // addValues, so a new category goes at the same place in all three. "SCK" is a float column
    // under defense only; passing and blocking hold it as an integer.
    static const std::array<Category, 10> table = {{
        {{"CMP", "ATT", "CMP%", "YDS", "YDS/A", "LNG", "TD", "INT", "SCK"}, {"CMP%", "YDS/A"}, "YDS"},
        {{"ATT", "YDS", "AVG", "LNG", "BRKT", "TD"}, {"AVG"}, "YDS"},
        {{"REC", "TGS", "DRP", "YDS", "AVG", "YAC", "LNG", "BRKT", "TD"}, {"AVG"}, "YDS"},
        {{"PAN", "SCK"}, {}, "PAN"},
        {{"TK", "TFL", "SCK", "FF", "FR", "INT", "SFTY", "YDS", "LNG", "TD"}, {"SCK"}, "TK"},
        {{"ATT", "YDS", "AVG", "LNG", "BRKT", "TD"}, {"AVG"}, "YDS"},
        {{"ATT", "YDS", "AVG", "LNG", "BRKT", "TD"}, {"AVG"}, "YDS"},
        {{"PNT", "YDS", "AVG", "LNG", "TB", "IN20", "RT", "RTYRD", "NET"}, {"AVG", "NET"}, "AVG"},
        {{"Md FG", "Ms FG", "Md 1-19", "Ms 1-19", "Md 20-29", "Ms 20-29", "Md 30-39", "Ms 30-39", "Md 40-49",
          "Ms 40-49", "Md 50+", "Ms 50+", "Md XP", "Ms XP", "LNG", "PTS"},
         {},
         "PTS"},
        {{"GP", "SNPS", "FUM"}, {}, "SNPS"},
    }};
    return table;
}

// Fills only the integer member and leaves the float at 0, so the column must be declared INTEGER
// to sort and print correctly.
Stat integer(int value)
{
    Stat s;
    s.i = value;
    return s;
}

Stat real(float value)
{
    Stat s;
    s.f = value;
    return s;
}

// A rate in floating point: 12 of 20 is 0.6, not 0.
float ratio(int part, int whole)
{
    // A zero divisor gives 0 rather than infinity or NaN; a NaN would also break the ordering
    // std::sort needs.
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

// Serves kick and punt returns alike, so categories 5 and 6 must keep identical headers. 92 yards
// on 4 returns give an average of 23.
void addReturns(std::vector<Stat>& row, const ReturnStat& r)
{
    row.push_back(integer(r.att));
    row.push_back(integer(r.yds));
    row.push_back(real(ratio(r.yds, r.att)));
    row.push_back(integer(r.lng));
    row.push_back(integer(r.brkt));
    row.push_back(integer(r.td));
}

// Appends the category's values; false when the player has no values of that family.
bool addValues(std::vector<Stat>& row, const PlayerStat& stat, int category)
{
    // Each case either pushes one value per header or pushes nothing and returns false, so a row
    // never ends up with part of a category. An unknown category counts as having no values.
    switch (category) {
    case 0:
        if (const auto& p = stat.passing) {
            row.push_back(integer(p->cmp));
            row.push_back(integer(p->att));
            // Scaled to a percentage, unlike ratio: 15 of 24 gives 62.5. No attempts give 0.
            row.push_back(real(p->att == 0 ? 0.0f : static_cast<float>(p->cmp) * 100.0f / static_cast<float>(p->att)));
            row.push_back(integer(p->yds));
            row.push_back(real(ratio(p->yds, p->att)));
            row.push_back(integer(p->lng));
            row.push_back(integer(p->td));
            row.push_back(integer(p->interception));
            row.push_back(integer(p->sack));
            return true;
        }
        return false;
    case 1:
        if (const auto& r = stat.rushing) {
            row.push_back(integer(r->att));
            row.push_back(integer(r->yds));
            row.push_back(real(ratio(r->yds, r->att)));
            row.push_back(integer(r->lng));
            row.push_back(integer(r->brkt));
            row.push_back(integer(r->td));
            return true;
        }
        return false;
    case 2:
        if (const auto& r = stat.receiving) {
            row.push_back(integer(r->rec));
            row.push_back(integer(r->tgts));
            row.push_back(integer(r->drops));
            row.push_back(integer(r->yds));
            row.push_back(real(ratio(r->yds, r->rec)));
            row.push_back(integer(r->yac));
            row.push_back(integer(r->lng));
            row.push_back(integer(r->brkt));
            row.push_back(integer(r->td));
            return true;
        }
        return false;
    case 3:
        if (const auto& b = stat.blocking) {
            row.push_back(integer(b->pancakes));
            row.push_back(integer(b->sacksAllowed));
            return true;
        }
        return false;
    case 4:
        if (const auto& d = stat.defense) {
            row.push_back(integer(d->tackle));
            row.push_back(integer(d->tfl));
            row.push_back(real(d->sack));
            row.push_back(integer(d->ff));
            row.push_back(integer(d->fr));
            row.push_back(integer(d->interception));
            row.push_back(integer(d->safety));
            row.push_back(integer(d->yds));
            row.push_back(integer(d->lng));
            row.push_back(integer(d->td));
            return true;
        }
        return false;
    case 5:
        if (stat.kickReturn) {
            addReturns(row, *stat.kickReturn);
            return true;
        }
        return false;
    case 6:
        if (stat.puntReturn) {
            addReturns(row, *stat.puntReturn);
            return true;
        }
        return false;
    case 7:
        if (const auto& p = stat.punting) {
            // Averages over the punts, over 1 when there were none.
            const int punts = p->punts == 0 ? 1 : p->punts;
            // Shows the real count, so a player without punts still reads 0 here although the
            // averages divide by 1.
            row.push_back(integer(p->punts));
            row.push_back(integer(p->yds));
            row.push_back(real(ratio(p->yds, punts)));
            row.push_back(integer(p->lng));
            row.push_back(integer(p->tb));
            row.push_back(integer(p->in20));
            row.push_back(integer(p->returns));
            row.push_back(integer(p->returnYds));
            // With 5 punts, 210 yards and 190 net yards, the average above is 42 and this one is
            // 38.
            row.push_back(real(ratio(p->netYds, punts)));
            return true;
        }
        return false;
    case 8:
        if (const auto& k = stat.kicking) {
            // Sixteen integers in header order, made and missed alternating up to the extra
            // points. With the id, name and position the row has 19 cells, the longest of all
            // categories.
            for (int value : {k->madeFG, k->missFG, k->made1to19, k->miss1to19, k->made20to29, k->miss20to29,
                              k->made30to39, k->miss30to39, k->made40to49, k->miss40to49, k->made50Plus,
                              k->miss50Plus, k->madeXP, k->missXP, k->lng, k->pts})
                row.push_back(integer(value));
            return true;
        }
        return false;
    case 9:
        if (const auto& g = stat.general) {
            row.push_back(integer(g->gp));
            row.push_back(integer(g->snaps));
            row.push_back(integer(g->fum));
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

// All other traits keep their defaults: column k reads cell k + 1, and initStats draws once before
// the sort draws again. A fill therefore reports a first row twice, the first time in the unsorted
// order.
StatsContainer::StatsContainer()
    : StatsTableOf<Stat>(TableTraits{.maxRows = MAX_ROWS})
{
}

void StatsContainer::setUpTable()
{
    // Runs inside initiate(), so a list stored before the first set-up is lost.
    players.clear();
    const auto fill = [this](std::string_view path, auto labels, std::function<void(int)> changed) {
        auto* dropdown = node().findComponent<pf::Dropdown>(path);
        if (!dropdown)
            return;
        dropdown->clearOptions();
        dropdown->addOptions(std::vector<std::string>(labels.begin(), labels.end()));
        // Old handlers go and the new one is added after the options are in, so filling the
        // dropdown cannot reach it.
        dropdown->onValueChanged().removeAll();
        dropdown->onValueChanged().add(std::move(changed));
    };
    // Each dropdown supplies its own index and takes the other from the current state, so changing
    // the category keeps the type and the reverse.
    fill("Filter/StatDropdown", STAT_NAMES, [this](int x) { drawFromPageOne(x, currentType); });
    fill("Filter/TypeDropdown", TYPE_NAMES, [this](int x) { drawFromPageOne(currentCategory, x); });
}

void StatsContainer::drawFromPageOne(int statCategory, int type)
{
    // Reset before drawing, because showStats draws whatever page is current; the page bar is told
    // afterwards, once it knows the new page count.
    currentPage = 0;
    showStats(statCategory, type);
    if (Pagination* pages = navigator())
        pages->updateCurrentPage(0);
}

void StatsContainer::updatePlayers(const std::vector<std::string>& uids)
{
    initiate();
    // Must follow initiate(), whose first run empties this list.
    players = uids;
    drawFromPageOne(currentCategory, currentType);
}

void StatsContainer::showStats(int statCategory)
{
    initiate();
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/StatDropdown"))
        dropdown->setValue(statCategory);
}

void StatsContainer::setStatType(int val)
{
    // The set-up refills the dropdown at entry 0; run it first so that the choice stays.
    initiate();
    if (auto* dropdown = node().findComponent<pf::Dropdown>("Filter/TypeDropdown"))
        dropdown->setValue(val);
}

void StatsContainer::callFoundCallback(bool flag)
{
    if (foundCallback)
        foundCallback(flag);
}

std::vector<StatDescription> StatsContainer::categoryColumns(int statCategory, bool individual, int& defaultColumn)
{
    std::vector<StatDescription> out;
    out.push_back({individual ? "" : "Name", LONG, TEXT, true});
    out.push_back({"POS", SHORT, TEXT, true});
    // Stays -1 for a category outside the table, which then has only the name and position
    // columns.
    defaultColumn = -1;
    if (statCategory < 0 || statCategory >= static_cast<int>(categories().size()))
        return out;
    const Category& category = categories()[static_cast<std::size_t>(statCategory)];
    for (std::string_view header : category.headers) {
        const bool isFloat =
            std::find(category.floats.begin(), category.floats.end(), header) != category.floats.end();
        // The size before the push is the index this column is about to get: passing "YDS" is the
        // fourth header after two fixed columns, so 5.
        if (header == category.sortOn)
            defaultColumn = static_cast<int>(out.size());
        out.push_back({std::string(header), SHORT, isFloat ? FLOAT : INTEGER, false});
    }
    return out;
}

const PlayerStat* StatsContainer::totals(const std::string& playerID, int type) const
{
    if (!gameManager || !gameManager->statManager)
        return nullptr;
    const StatManager& stats = *gameManager->statManager;
    // Any type other than 0 and 1 means the career here; getStat lets only 0 to 2 through.
    const auto& scope = type == 0 ? stats.lastGameStats : type == 1 ? stats.seasonStats : stats.careerStats;
    const auto it = scope.find(playerID);
    return it == scope.end() ? nullptr : it->second.get();
}

std::vector<Stat> StatsContainer::getStat(const std::string& playerID, int type, bool showName, int statCategory) const
{
    const Player* player = gameManager ? gameManager->playerManager->getPlayer(playerID) : nullptr;
    const PlayerStat* stat = player && type >= 0 && type <= 2 ? totals(playerID, type) : nullptr;
    // Covers an unknown player, a type out of range and missing totals at once, so the player
    // pointer and the TYPE_NAMES index below are valid.
    if (!stat)
        return {};
    std::vector<Stat> row;
    row.reserve(20);
    Stat id;
    id.str = playerID;
    // Cell order is fixed: the hidden id that rowID reads, then name, position and values. Passing
    // yards, column 5, are thus cell 6.
    row.push_back(std::move(id));
    Stat name;
    name.str = showName ? player->getName() : std::string(TYPE_NAMES[static_cast<std::size_t>(type)]);
    row.push_back(std::move(name));
    Stat position;
    position.str = PlayerHelper::positionString(player->position);
    row.push_back(std::move(position));
    if (!addValues(row, *stat, statCategory))
        return {};
    return row;
}

void StatsContainer::showStats(int statCategory, int type)
{
    initiate();
    currentType = type;
    currentCategory = statCategory;
    int defaultColumn = -1;
    std::vector<StatDescription> newColumns = categoryColumns(statCategory, individualStats, defaultColumn);
    // Set before the draw because the header buttons are marked from sortBy as soon as they are
    // made, ahead of the sort.
    sortBy = defaultColumn;
    std::vector<Row> newRows;
    newRows.reserve(individualStats ? players.size() * 3 : players.size());
    for (const std::string& uid : players) {
        if (individualStats) {
            // Individual mode ignores `type` and tries all three totals, leaving out those without
            // values. The rows are then sorted like any others, so a career total of 3000 yards
            // comes before a season of 900.
            for (int t = 0; t < 3; ++t)
                if (Row row = getStat(uid, t, false, statCategory); !row.empty())
                    newRows.push_back(std::move(row));
        } else if (Row row = getStat(uid, type, true, statCategory); !row.empty()) {
            newRows.push_back(std::move(row));
        }
    }
    // Called before the new rows are put in, so a callback that looks at `rows` still finds the
    // previous fill.
    callFoundCallback(!newRows.empty());
    drawSorted(std::move(newColumns), std::move(newRows), sortBy);
}

bool StatsContainer::highlighted(int row) const
{
    // Without the empty check, a player whose team uid is empty would match "no highlight".
    if (highlightID.empty() || !gameManager)
        return false;
    const Player* player = gameManager->playerManager->getPlayer(rowID(row));
    return player && player->teamID == highlightID;
}

} // namespace gd

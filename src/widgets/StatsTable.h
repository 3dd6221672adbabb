#pragma once
// The sortable paged table behind every statistics and recruiting table of the game: a row
// of column header buttons above a body that shows one page of rows, re-sorted by a tap on
// a header, paged by the page bar below it. The five tables (StatsContainer, the players;
// TeamStatsContainer; CoachStatsContainer; RecruitingStatsContainer; PipelineStateContainer)
// derive from StatsTableOf<Cell> and add only their columns, their cells and the few
// things they do differently (TableTraits). They are pure views: they read the league and
// change nothing.
//
// Layout contract, under the table's own node (each table's part builds it, for example
// "StatsContainer stack=vertical [StatsContainer pagination=../Pages] include=PlayerStatsTable"):
//
//   Header [ScrollRectPair horizontal=true vertical=false content=Viewport/Buttons] [ScrollRectPairValues pairWith=../Content pairHorizontal=true]
//     Viewport
//       Buttons stack=horizontal fit=true        # the header buttons, one per column
//   Content [ScrollRectPair horizontal=true content=Viewport/Rows] [ScrollRectPairValues pairWith=../Header pairHorizontal=true]
//     Viewport
//       Rows stack=vertical fit=true             # the rows of the page shown
//   Offscreen active=false
//     StatsRows                                  # the pool of spare rows
//     ShortButton, LongButton, MidButton         # header templates by size class, each
//                                                # with a text "Name" (and "Sorted" > "Arrow")
//     Row                                        # the row template: a Button, a rounded
//                                                # image, then the cells in column order,
//                                                # each a rounded image with a text "Stat"
//
// The header and the body scroll sideways together. Cell widths and heights are the row
// template's fixed sizes; each header template is as wide as the cells of its size class.
//
// Rows and cells. A row is a list of cells; cell 0 is the row's id (a player, team or coach
// uid), never shown, and column k shows and sorts by cell k + 1 (the pipeline table: cell
// k, its cell 0 being both the id and the first column).
//
// Sorting. sort(index, mode, reuse): mode 2 (a fill) and mode 1 on a new column select that
// column in its natural order; mode 1 on the sorted column flips the direction; mode 0 (a
// page change, a redraw) keeps both. Integers and floats compare by value, texts by the
// culture-aware order (pf::compareText); the sort is not stable and has no second key.
//
// Every draw reports the id of the first row of the page to rowClickCallback. Main thread.

#include "core/Helper.h"
#include "platform/Color.h"
#include "platform/NodeRef.h"
#include "platform/TextCompare.h"
#include "widgets/Pagination.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace pf {
class Node;
class Text;
} // namespace pf

namespace gd {

// One column: what its header says and how its cells sort.
struct StatDescription {
    // Header text, also the header button's name (a name holding '/' is not reachable by
    // path: find header buttons by index).
    std::string name;
    // Header size class: StatsTable::SHORT, LONG or MID.
    int size = 0;
    // Value type of its cells: StatsTable::INTEGER, FLOAT or TEXT.
    int type = 0;
    // The natural order: true smallest first (names, ranks, yards allowed), false largest
    // first (counts, totals, averages).
    bool ascending = false;
};

// One cell: the member its column's type reads (i, f or str).
struct Stat {
    float f = 0;
    int i = 0;
    std::string str;
};

// What sets one table apart from the others.
struct TableTraits {
    // When the row colours are read from the theme "Theme".
    enum class ThemeColors {
        EveryDraw, // "Row1" and "Row2" before every draw (the highlight stays as configured)
        AtSetUp,   // "Row1", "Row2" and "RowHighlight" once, in the set-up
        AfterDraw, // all three after every draw, then the rows' own images are coloured
        Never,     // the configured colours only
    };
    // What a drawn row colours and sizes.
    enum class Paint {
        Cells,      // child k is column k: its image and the row's take the colour, "Stat" the text
        TextsOnly,  // child k is a plain text showing column k; only the row's image is coloured
        Background, // a child "Background" takes the colour; the other children are the cells
    };

    int maxRows = 40;
    // 1: column k reads cell k + 1; 0: column k reads cell k.
    int cellOffset = 1;
    // The column sorted before the first fill (-1: none).
    int initialSortBy = -1;
    ThemeColors themeColors = ThemeColors::EveryDraw;
    Paint paint = Paint::Cells;
    // Whether rows and the body get the width of their cells (else the layout sizes them).
    bool setsWidth = true;
    // Whether initStats draws the page before the sort that follows it draws it again.
    bool initStatsDraws = true;
    // Which header templates the table declares (its layout part must hold those).
    bool usesShort = true;
    bool usesLong = true;
    bool usesMid = false;
};

class StatsTable : public Helper {
public:
    // Header size classes.
    static constexpr int SHORT = 0;
    static constexpr int LONG = 1;
    static constexpr int MID = 2;
    // Cell value types.
    static constexpr int INTEGER = 0;
    static constexpr int FLOAT = 1;
    static constexpr int TEXT = 2;

    // Header button templates by size class (each table declares those it uses).
    pf::NodeRef shortButton{pf::NodeRef::Kind::Hidden, "Offscreen/ShortButton"};
    pf::NodeRef longButton{pf::NodeRef::Kind::Hidden, "Offscreen/LongButton"};
    pf::NodeRef midButton{pf::NodeRef::Kind::Hidden, "Offscreen/MidButton"};
    // The row template.
    pf::NodeRef statsRow{pf::NodeRef::Kind::Hidden, "Offscreen/Row"};
    // The page bar (a node with a Pagination); none: only the first page can be seen.
    pf::NodeRefList pagination;
    // Colours of rows at even and odd places on the page (the first is even) and of a
    // highlighted row, as configured; the theme replaces them as TableTraits says.
    pf::Color rowColor1{255, 255, 255, 255};
    pf::Color rowColor2{229, 231, 235, 255};
    pf::Color highlightColor{253, 230, 138, 255};

    // What a row tap reports: the row's id. None until the owner sets it.
    std::function<void(const std::string&)> rowClickCallback;
    // The current columns.
    std::vector<StatDescription> columns;
    // Index of the sorted column; -1 (or the table's own start value) until the first fill.
    int sortBy = -1;
    // The direction flag: true shows the sorted column in its natural order.
    bool ascending = false;
    // The page shown, from 0.
    int currentPage = 0;
    // Set once initiate() ran.
    bool initiated = false;

    // Rows a page shows.
    int maxRows() const { return traits_.maxRows; }
    // Rows the table holds, all pages.
    virtual int rowCount() const = 0;
    // The id (cell 0) of row `row` in the current order.
    virtual const std::string& rowID(int row) const = 0;
    // ceil(rowCount / maxRows): what the page bar is told.
    int pageCount() const;
    // The page bar's component, or nullptr when none is configured.
    Pagination* navigator() const;

    // The one-time set-up, run by start() and by every public fill, whichever comes first:
    // Helper::init, empty columns and rows, the table's own set-up, the header buttons
    // destroyed, pageChanged made the page bar's callback.
    void initiate();
    // Re-sorts all rows by column `index` as `updateSort` says (2 fill, 1 header tap, 0
    // page change) and draws the current page; `reuse` keeps the row objects and the
    // scroll position (a header tap).
    void sort(int index, int updateSort, bool reuse);
    // Shows page `page` (0-based) in the current order, with fresh row pooling.
    void pageChange(int page);
    // The page bar's callback: the same as pageChange.
    void pageChanged(int newPage);

    // Destroys the header buttons and makes one per column from the template of its size
    // class; a tap on one calls sort(index, 1, true).
    void createButtons();
    void createButton(const StatDescription& descriptor, int index);
    void clearButtons();
    // Draws the current page (see sort for `reuse`).
    void createRows(bool reuse);
    // Draws row `statIndex` into the row object at `rowIndex` of the page; returns its width.
    float createRow(int rowIndex, int statIndex);

    // Calls rowClickCallback with `id` when one is set.
    void rowCallback(const std::string& id);
    // Sets rowClickCallback.
    void addRowCallback(std::function<void(const std::string&)> callback);

    // The header buttons' holder, "Header" > "Viewport" > "Buttons" (nullptr without one).
    pf::Node* headerButtons() const;
    // The body's row holder, "Content" > "Viewport" > "Rows" (nullptr without one).
    pf::Node* bodyRows() const;

protected:
    explicit StatsTable(TableTraits traits);

    void start() override { initiate(); }
    void declareFields(pf::FieldList& fields) override;

    // The table's own part of the set-up (dropdowns, theme colours, rankings).
    virtual void setUpTable() {}
    // Empties the rows.
    virtual void clearRows() = 0;
    // Sorts the rows by cell `cell` read as `type`, every comparison negated by `negate`.
    virtual void sortRows(int cell, int type, bool negate) = 0;
    // Reverses the row order.
    virtual void reverseRows() = 0;
    // The cell `cell` of row `row`.
    virtual const Stat& cellAt(int row, int cell) const = 0;
    // The text column `column` of row `row` shows; by default the value as its type says
    // (formatCell).
    virtual std::string cellText(int row, int column) const;
    // True when row `row` is drawn in highlightColor.
    virtual bool highlighted(int row) const
    {
        (void)row;
        return false;
    }

    // True when row `row` is the user's team (GameInfo's), or the user's coach; never
    // without one.
    bool rowIsUsersTeam(int row) const;
    bool rowIsUsersCoach(int row) const;
    // An integer in plain digits, a float with two decimals ("{0:0.00}"), a text as it is.
    static std::string formatCell(const Stat& cell, int type);
    // Reads "Row1", "Row2" and, with `highlight`, "RowHighlight" of the active theme into
    // the row colours; a label the theme lacks keeps the configured colour.
    void loadThemeColors(bool highlight);

    const TableTraits& traits() const { return traits_; }

private:
    pf::Node* buttonTemplate(int size) const;
    // The text of the row template that shows column `column`, whose alignment the
    // column's header label takes, so labels line up with their values.
    pf::Text* templateCellText(int column) const;
    // Shows the sort mark on the sorted column's header only, pointing the way it sorts.
    void markSortedColumn();
    pf::Color rowColor(int rowIndex, int statIndex) const;
    void paintCells(pf::Node& row, int statIndex, const pf::Color& color, float& width, float& height);
    void paintTexts(pf::Node& row, int statIndex);
    void paintWithBackground(pf::Node& row, int statIndex, const pf::Color& color, float& width, float& height);

    TableTraits traits_;
};

// The rows and their sort for one kind of cell (Stat or a cell derived from it).
template <class Cell>
class StatsTableOf : public StatsTable {
public:
    using Row = std::vector<Cell>;

    // The rows in the current order.
    std::vector<Row> rows;

    int rowCount() const override { return static_cast<int>(rows.size()); }
    const std::string& rowID(int row) const override { return rows[static_cast<std::size_t>(row)][0].str; }

    // Replaces the columns and the rows, rebuilds the header buttons and draws the current
    // page with fresh row pooling, unless the table draws only in the sort that follows.
    void initStats(std::vector<StatDescription> newColumns, std::vector<Row> newRows)
    {
        columns = std::move(newColumns);
        rows = std::move(newRows);
        createButtons();
        if (traits().initStatsDraws)
            createRows(false);
    }

protected:
    using StatsTable::StatsTable;

    // Tells the page bar the page count of `newRows`, puts the columns and rows in and shows
    // them sorted by `defaultColumn` in its natural order, on the current page.
    void drawSorted(std::vector<StatDescription> newColumns, std::vector<Row> newRows, int defaultColumn)
    {
        const int pages = newRows.empty() ? 0 : (static_cast<int>(newRows.size()) + maxRows() - 1) / maxRows();
        if (Pagination* bar = navigator())
            bar->updateTotalPages(pages);
        initStats(std::move(newColumns), std::move(newRows));
        sort(defaultColumn, 2, false);
    }
    // A fill: page 1, drawSorted, then the page bar asked for page 1.
    void fill(std::vector<StatDescription> newColumns, std::vector<Row> newRows, int defaultColumn)
    {
        currentPage = 0;
        drawSorted(std::move(newColumns), std::move(newRows), defaultColumn);
        if (Pagination* bar = navigator())
            bar->updateCurrentPage(0);
    }

    void clearRows() override { rows.clear(); }
    void reverseRows() override { std::reverse(rows.begin(), rows.end()); }
    const Stat& cellAt(int row, int cell) const override
    {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)];
    }
    void sortRows(int cell, int type, bool negate) override
    {
        const std::size_t k = static_cast<std::size_t>(cell);
        if (type == INTEGER)
            std::sort(rows.begin(), rows.end(), [k, negate](const Row& a, const Row& b) {
                return negate ? b[k].i < a[k].i : a[k].i < b[k].i;
            });
        else if (type == FLOAT)
            std::sort(rows.begin(), rows.end(), [k, negate](const Row& a, const Row& b) {
                return negate ? b[k].f < a[k].f : a[k].f < b[k].f;
            });
        else
            std::sort(rows.begin(), rows.end(), [k, negate](const Row& a, const Row& b) {
                return negate ? pf::compareText(b[k].str, a[k].str) < 0 : pf::compareText(a[k].str, b[k].str) < 0;
            });
    }
};

} // namespace gd

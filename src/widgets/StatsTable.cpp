// Map of this file: [set-up] initiate, fields; [sort] sort, pages; [header] buttons and the
// sort mark; [body] createRows, createRow and the three ways of painting a row.

#include "widgets/StatsTable.h"

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "widgets/Pagination.h"

namespace gd {
namespace {

constexpr std::string_view kBackground = "Background";

// A cell without a "Stat" text is passed over silently.
void setCellText(pf::Node& cell, const std::string& text)
{
    if (auto* t = cell.findComponent<pf::Text>("Stat"))
        t->setText(text);
}

void paint(pf::Node& node, const pf::Color& color)
{
    if (auto* image = node.getComponent<pf::Image>())
        image->setColor(color);
}

} // namespace

// [set-up]

StatsTable::StatsTable(TableTraits traits) : traits_(traits)
{
    sortBy = traits_.initialSortBy;
}

void StatsTable::declareFields(pf::FieldList& fields)
{
    // Only the templates in use become layout fields; buttonTemplate applies the same traits and
    // never resolves the others.
    if (traits_.usesShort)
        fields.add("shortButton", shortButton);
    if (traits_.usesLong)
        fields.add("longButton", longButton);
    if (traits_.usesMid)
        fields.add("midButton", midButton);
    fields.add("statsRow", statsRow);
    fields.add("pagination", pagination);
    fields.add("rowColor1", rowColor1);
    fields.add("rowColor2", rowColor2);
    fields.add("highlightColor", highlightColor);
}

void StatsTable::initiate()
{
    if (initiated)
        return;
    // Set before the work starts, so a fill triggered from within the set-up finds initiate() done
    // and does not start it again.
    initiated = true;
    init();
    columns.clear();
    clearRows();
    setUpTable();
    // Comes after the table's own set-up, so header buttons present in the layout or made during
    // the set-up are gone before the first fill.
    clearButtons();
    if (Pagination* pages = navigator())
        pages->setCallback([this](int page) { pageChanged(page); });
    if (traits_.themeColors == TableTraits::ThemeColors::AtSetUp)
        loadThemeColors(true);
}

int StatsTable::pageCount() const
{
    const int n = rowCount();
    // Rounds up: with 40 rows a page, 80 rows give 119 / 40 = 2 pages and 81 rows give 120 / 40 =
    // 3.
    return n <= 0 ? 0 : (n + traits_.maxRows - 1) / traits_.maxRows;
}

Pagination* StatsTable::navigator() const
{
    for (pf::Node* bar : pagination.resolve(node()))
        if (auto* pages = bar->getComponent<Pagination>())
            return pages;
    return nullptr;
}

pf::Node* StatsTable::headerButtons() const
{
    return node().find("Header/Viewport/Buttons");
}

pf::Node* StatsTable::bodyRows() const
{
    return node().find("Content/Viewport/Rows");
}

void StatsTable::rowCallback(const std::string& id)
{
    if (rowClickCallback)
        rowClickCallback(id);
}

void StatsTable::addRowCallback(std::function<void(const std::string&)> callback)
{
    rowClickCallback = std::move(callback);
}

void StatsTable::loadThemeColors(bool highlight)
{
    const pf::Themes& themes = world().themes();
    if (const auto c = themes.color("Row1"))
        rowColor1 = *c;
    if (const auto c = themes.color("Row2"))
        rowColor2 = *c;
    if (highlight)
        if (const auto c = themes.color("RowHighlight"))
            highlightColor = *c;
}

bool StatsTable::rowIsUsersTeam(int row) const
{
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    // The empty check keeps a row with an empty id from matching when the user has no team.
    return info && !info->teamID.empty() && rowID(row) == info->teamID;
}

bool StatsTable::rowIsUsersCoach(int row) const
{
    const GameInfo* info = gameManager ? gameManager->gameInfo : nullptr;
    return info && !info->coachID.empty() && rowID(row) == info->coachID;
}

std::string StatsTable::formatCell(const Stat& cell, int type)
{
    switch (type) {
    case INTEGER:
        return formatInt(cell.i);
    case FLOAT:
        return formatFixed(cell.f, 2);
    default:
        return cell.str;
    }
}

std::string StatsTable::cellText(int row, int column) const
{
    // `column` must be a valid index into columns, and the row must hold a cell at that index plus
    // the offset.
    return formatCell(cellAt(row, column + traits_.cellOffset), columns[static_cast<std::size_t>(column)].type);
}

// [sort]

void StatsTable::sort(int index, int updateSort, bool reuse)
{
    // Mode 2 always returns to the natural order, even when the column is already sorted; mode 1
    // flips it in that case. Any other mode leaves both members alone.
    if (updateSort == 2) {
        sortBy = index;
        ascending = true;
    } else if (updateSort == 1) {
        if (index == sortBy) {
            ascending = !ascending;
        } else {
            sortBy = index;
            ascending = true;
        }
    }
    markSortedColumn();
    // An index without a column, such as -1 before the first fill, skips the sorting but still
    // draws the rows in the order they have.
    if (index >= 0 && index < static_cast<int>(columns.size())) {
        const StatDescription& column = columns[static_cast<std::size_t>(index)];
        // Sorts into the natural order every time and reverses afterwards, so the result does not
        // depend on the previous direction. A largest-first column holding 45, 300, 120 becomes
        // 300, 120, 45, and after a second tap 45, 120, 300.
        sortRows(index + traits_.cellOffset, column.type, !column.ascending);
        if (!ascending)
            reverseRows();
    }
    createRows(reuse);
}

void StatsTable::pageChange(int page)
{
    currentPage = page;
    // Goes through the sort with mode 0 so that column and direction stay; the rows are set up
    // afresh because the last page may hold fewer.
    sort(sortBy, 0, false);
}

void StatsTable::pageChanged(int newPage)
{
    pageChange(newPage);
}

// [header]

pf::Node* StatsTable::buttonTemplate(int size) const
{
    // A size class the table does not declare gives nullptr, and createButton then makes no
    // button.
    switch (size) {
    case SHORT:
        return traits_.usesShort ? shortButton.resolve(node()) : nullptr;
    case LONG:
        return traits_.usesLong ? longButton.resolve(node()) : nullptr;
    case MID:
        return traits_.usesMid ? midButton.resolve(node()) : nullptr;
    default:
        return nullptr;
    }
}

void StatsTable::clearButtons()
{
    pf::Node* holder = headerButtons();
    if (!holder)
        return;
    // Takes the first child each time because destroying one shortens the list; counting an index
    // upwards would skip every second button.
    while (holder->childCount() > 0)
        holder->childAt(0)->destroy(); // detached at once, freed at the end of the frame
}

void StatsTable::createButtons()
{
    clearButtons();
    // markSortedColumn pairs buttons with columns by position, so each column needs its button,
    // made in column order.
    for (std::size_t i = 0; i < columns.size(); ++i)
        createButton(columns[i], static_cast<int>(i));
    markSortedColumn();
}

void StatsTable::createButton(const StatDescription& descriptor, int index)
{
    pf::Node* holder = headerButtons();
    pf::Node* source = buttonTemplate(descriptor.size);
    if (!holder || !source)
        return; // a layout fault: the table's part has every template it declares
    pf::Node* button = world().copy(*source, holder);
    if (!button)
        return;
    button->setName(descriptor.name);
    button->setLocalPosition({0, 0, 0});
    button->setLocalScale({1, 1, 1});
    if (auto* label = button->findComponent<pf::Text>("Name")) {
        label->setText(descriptor.name);
        // Copied from the row template, so the header must be built with the template already in
        // the layout.
        if (const pf::Text* cell = templateCellText(index))
            label->setAlign(cell->align());
    }
    // The captured index stays right because every fill destroys these buttons and makes new ones
    // for its columns. A tap keeps the row objects, since sorting changes neither the page nor its
    // number of rows.
    if (auto* tap = button->getComponent<pf::Button>())
        tap->addListener([this, index] { sort(index, 1, true); });
}

pf::Text* StatsTable::templateCellText(int column) const
{
    pf::Node* row = statsRow.resolve(node());
    if (!row)
        return nullptr;
    switch (traits_.paint) {
    case TableTraits::Paint::Cells: {
        pf::Node* cell = row->childAt(column);
        return cell ? cell->findComponent<pf::Text>("Stat") : nullptr;
    }
    case TableTraits::Paint::TextsOnly: {
        pf::Node* cell = row->childAt(column);
        return cell ? cell->getComponent<pf::Text>() : nullptr;
    }
    case TableTraits::Paint::Background:
        // k counts only the real cells: with children Background, A, B, column 1 is B although it
        // is child 2.
        for (int i = 0, k = 0; i < row->childCount(); ++i) {
            pf::Node* cell = row->childAt(i);
            if (cell->name() == kBackground)
                continue;
            if (k++ == column)
                return cell->findComponent<pf::Text>("Stat");
        }
        return nullptr;
    }
    return nullptr;
}

void StatsTable::markSortedColumn()
{
    pf::Node* holder = headerButtons();
    if (!holder)
        return;
    // Bounded by both counts, since the holder and the columns need not be equally long.
    for (int i = 0; i < holder->childCount() && i < static_cast<int>(columns.size()); ++i) {
        pf::Node* mark = holder->childAt(i)->child("Sorted");
        if (!mark)
            continue;
        mark->setActive(i == sortBy);
        if (i != sortBy)
            continue;
        // The way the values run down the page: the natural order of the column, or its reverse.
        const bool smallestFirst = columns[static_cast<std::size_t>(i)].ascending == ascending;
        // A largest-first column in its natural order compares false with true and gets the down
        // arrow; one more tap makes both false and the arrow points up. A name column starts with
        // the up arrow.
        if (auto* arrow = mark->findComponent<pf::Image>("Arrow"))
            arrow->setSprite(smallestFirst ? "ui/sort-up" : "ui/sort-down");
    }
}

// [body]

void StatsTable::createRows(bool reuse)
{
    pf::Node* content = bodyRows();
    if (!content)
        return;
    const int total = rowCount();
    const int first = currentPage * traits_.maxRows;
    // Page 2 of 95 rows starts at 80 and shows 15. A page past the end gives a negative
    // difference, which the clamp turns into an empty page.
    const int count = std::clamp(total - first, 0, traits_.maxRows);
    // Keeping the rows is right only while `count` is unchanged. This block also holds the scroll
    // reset, so a header tap leaves the view where it was.
    if (!reuse) {
        pf::Node* pool = node().find("Offscreen/StatsRows");
        pf::Node* rowTemplate = statsRow.resolve(node());
        if (!pool || !rowTemplate)
            return;
        setupRows(*content, *rowTemplate, {1, 1, 1}, *pool, count, true);
        for (std::string_view view : {"Content", "Header"})
            if (auto* scroll = node().findComponent<pf::ScrollView>(view))
                scroll->setNormalizedPosition(0, 1);
    }
    // Must precede the rows, which take their colours while they are drawn.
    if (traits_.themeColors == TableTraits::ThemeColors::EveryDraw)
        loadThemeColors(false);
    float width = 0;
    for (int r = 0; r < count; ++r)
        width = createRow(r, first + r);
    if (traits_.themeColors == TableTraits::ThemeColors::AfterDraw) {
        loadThemeColors(true);
        for (int r = 0; r < count && r < content->childCount(); ++r)
            paint(*content->childAt(r), rowColor(r, first + r));
    }
    // Runs on sorting and paging too, not just on fills, so the callback must not refill this
    // table unconditionally: each fill would call it again without end.
    if (count > 0)
        rowCallback(rowID(first));
    // Takes the width of the last row drawn, and 0 for an empty page.
    if (traits_.setsWidth)
        content->setSize(width, content->layoutHints().height);
}

pf::Color StatsTable::rowColor(int rowIndex, int statIndex) const
{
    if (highlighted(statIndex))
        return highlightColor;
    // Stripes go by the place on the page, so each page begins with rowColor1, whereas the
    // highlight goes by the row's data.
    return rowIndex % 2 == 1 ? rowColor2 : rowColor1;
}

float StatsTable::createRow(int rowIndex, int statIndex)
{
    pf::Node* content = bodyRows();
    pf::Node* row = content ? content->childAt(rowIndex) : nullptr;
    if (!row)
        return 0;
    if (auto* tap = row->getComponent<pf::Button>()) {
        // Row objects are used again for other data; without this, one tap would also report the
        // ids drawn here earlier.
        tap->removeAllListeners();
        // The id is copied into the handler because rowID returns a reference into rows, which the
        // next sort or fill moves or frees.
        tap->addListener([this, id = rowID(statIndex)] { rowCallback(id); });
    }
    const pf::Color color = rowColor(rowIndex, statIndex);
    float width = 0;
    float height = 0;
    switch (traits_.paint) {
    case TableTraits::Paint::Cells:
        paintCells(*row, statIndex, color, width, height);
        break;
    case TableTraits::Paint::TextsOnly:
        paintTexts(*row, statIndex);
        // Leaves before the sizing and painting below; such a row gets its image colour only from
        // the AfterDraw pass in createRows.
        return 0;
    case TableTraits::Paint::Background:
        paintWithBackground(*row, statIndex, color, width, height);
        break;
    }
    if (traits_.setsWidth)
        row->setSize(width, height);
    paint(*row, color);
    return width;
}

void StatsTable::paintCells(pf::Node& row, int statIndex, const pf::Color& color, float& width, float& height)
{
    const int shown = static_cast<int>(columns.size());
    for (int k = 0; k < row.childCount(); ++k) {
        pf::Node& cell = *row.childAt(k);
        paint(cell, color);
        if (k >= shown) {
            // A cell beyond the columns is blank, and out of the stack so that it shows
            // nothing beside the row.
            setCellText(cell, "");
            cell.setActive(false);
            continue;
        }
        // Undoes the hiding by an earlier, narrower fill: a row that showed 4 blocking columns
        // needs its other cells back for kicking's 18.
        cell.setActive(true);
        // Adds to the caller's width, which must start at 0. Hidden cells are left out, so the row
        // is as wide as its visible columns.
        width += cell.layoutHints().width;
        if (k == 0)
            height = cell.layoutHints().height;
        setCellText(cell, cellText(statIndex, k));
    }
}

void StatsTable::paintTexts(pf::Node& row, int statIndex)
{
    // Stops at the shorter of columns and children, so a template with fewer texts than columns is
    // not overrun.
    for (int k = 0; k < static_cast<int>(columns.size()) && k < row.childCount(); ++k)
        if (auto* text = row.childAt(k)->getComponent<pf::Text>())
            text->setText(cellText(statIndex, k));
}

void StatsTable::paintWithBackground(pf::Node& row, int statIndex, const pf::Color& color, float& width,
                                     float& height)
{
    int column = 0;
    for (int i = 0; i < row.childCount(); ++i) {
        pf::Node& child = *row.childAt(i);
        paint(child, color);
        if (child.name() == kBackground)
            continue;
        // Surplus cells are blanked and add no width but, unlike in paintCells, stay active.
        if (column >= static_cast<int>(columns.size())) {
            setCellText(child, "");
            continue;
        }
        width += child.layoutHints().width;
        if (column == 0)
            height = child.layoutHints().height;
        setCellText(child, cellText(statIndex, column));
        // Advances only past real cells, so the position of the Background child does not shift
        // the values.
        ++column;
    }
}

} // namespace gd

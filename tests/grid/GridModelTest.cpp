// SPDX-License-Identifier: GPL-3.0-or-later
// The grid as a model: counts and their flags, default cells, cell classes, items.

#include "GridFixture.h"

#include "grid/GridCellCombo.h"

#include <QFontMetrics>

namespace merlin::test {
namespace {

// Masks out every state bit except the three fixed flags, so read-only or selected bits do not
// affect the comparisons.
constexpr unsigned kFixedFlags = CELL_FIXED | CELL_FIXEDROW | CELL_FIXEDCOL;

// Needs only the application. Each case builds its own grid and never calls Create, so no window
// exists.
class GridModel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
};

// All four default cells are checked: data, fixed row, fixed column and corner. The margin is one
// space wide, the width is a space, twelve X and a space, and the height is one and a half font
// heights by integer division, so a height of 13 gives 19.
TEST_F(GridModel, DefaultCellsMeasureWithTheMessageFont) {
    CGridCtrl grid;
    const QFontMetrics fm(CGridDefaultCell::MessageFont());
    for (bool fixedRow : {false, true}) {
        for (bool fixedCol : {false, true}) {
            const CGridDefaultCell* def = grid.GetDefaultCell(fixedRow, fixedCol);
            EXPECT_EQ(def->GetMargin(), static_cast<unsigned>(fm.horizontalAdvance(' ')));
            EXPECT_EQ(def->GetWidth(), fm.horizontalAdvance(" XXXXXXXXXXXX "));
            EXPECT_EQ(def->GetHeight(), fm.height() * 3 / 2);
            EXPECT_EQ(def->GetFormat(), 0x8824u);
            EXPECT_TRUE(def->GetState() & CELL_READONLY);
        }
    }
}

TEST_F(GridModel, FixedFlagsFollowTheCounts) {
    CGridCtrl grid(11, 6, 1, 2);
    const int height = grid.GetDefaultCell(false, false)->GetHeight();
    // Row 0 and columns 0 and 1 are fixed. For example, (0,0) expects all three flags, (0,3)
    // FIXED|FIXEDROW, (5,1) FIXED|FIXEDCOL and (5,3) none.
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(grid.GetRowHeight(row), height);
        for (int col = 0; col < 6; ++col) {
            unsigned want = 0;
            if (row < 1)
                want |= CELL_FIXED | CELL_FIXEDROW;
            if (col < 2)
                want |= CELL_FIXED | CELL_FIXEDCOL;
            EXPECT_EQ(grid.GetItemState(row, col) & kFixedFlags, want) << row << "," << col;
        }
    }
    // New cells take the format of their area's default cell.
    EXPECT_EQ(grid.GetCell(3, 3)->GetFormat(), grid.GetDefaultCell(false, false)->GetFormat());
}

// Fixing all six columns clears the focus and resets the colour of cell (4,3), which was a data
// cell. A colour set on a header cell while every column is fixed survives the return to two fixed
// columns.
TEST_F(GridModel, SixFixedColumnsLockEveryCellAndTwoRestoreTheLayout) {
    CGridCtrl grid(11, 6, 1, 2);
    grid.SetItemBkColour(4, 3, GridRGB(255, 0, 0));
    grid.SetItemFgColour(0, 4, GridRGB(0, 255, 0));
    grid.SetFocusCell(4, 3);

    ASSERT_TRUE(grid.SetFixedColumnCount(6));
    EXPECT_EQ(grid.GetFocusCell(), CGridCellPos());
    EXPECT_EQ(grid.GetItemBkColour(4, 3), CLR_DEFAULT);
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(grid.GetItemState(row, col) & (CELL_FIXED | CELL_FIXEDCOL),
                      CELL_FIXED | CELL_FIXEDCOL);
    // Nothing can take the focus while every column is fixed.
    grid.SetFocusCell(4, 3);
    EXPECT_EQ(grid.GetFocusCell(), CGridCellPos());

    grid.SetItemBkColour(0, 4, GridRGB(0, 0, 255));
    // Back at two fixed columns, row 0 of columns 2 to 5 keeps only its row flags, and body cells
    // lose every fixed flag.
    ASSERT_TRUE(grid.SetFixedColumnCount(2));
    for (int col = 2; col < 6; ++col) {
        EXPECT_EQ(grid.GetItemState(0, col) & kFixedFlags, CELL_FIXED | CELL_FIXEDROW);
        EXPECT_EQ(grid.GetItemState(5, col) & kFixedFlags, 0u);
    }
    EXPECT_EQ(grid.GetItemBkColour(0, 4), GridRGB(0, 0, 255)); // header rows keep their colours
}

TEST_F(GridModel, ShrinkingRowsClearsTheFocusAndLowersTheFixedCount) {
    // Three fixed rows to start with. Cutting the rows to 8 removes the focus at row 8 and the
    // selected cell at row 9. Cutting to 2 rows lowers the fixed count from 3 to 2, and a negative
    // count is refused.
    CGridCtrl grid(11, 6, 3, 2);
    grid.SetFocusCell(8, 3);
    grid.SetItemState(9, 3, grid.GetItemState(9, 3) | CELL_SELECTED);
    ASSERT_TRUE(grid.SetRowCount(8));
    EXPECT_EQ(grid.GetFocusCell(), CGridCellPos());
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    ASSERT_TRUE(grid.SetRowCount(2));
    EXPECT_EQ(grid.GetFixedRowCount(), 2);
    EXPECT_FALSE(grid.SetRowCount(-1));
}

// SetCellType replaces the cell object and carries over its text, read-only state, format and grid
// pointer. The combo starts with its own defaults: a drop-down list style and no options.
TEST_F(GridModel, SetCellTypeKeepsContentsAndRefusesNonCellClasses) {
    CGridCtrl grid(11, 6, 1, 2);
    grid.SetItemText(3, 4, QStringLiteral("None"));
    grid.SetItemState(3, 4, grid.GetItemState(3, 4) | CELL_READONLY);
    grid.SetItemFormat(3, 4, 0x8825);

    ASSERT_TRUE(grid.SetCellType(3, 4, GridCellClassOf<CGridCellCombo>()));
    auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(3, 4));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetText(), QStringLiteral("None"));
    EXPECT_TRUE(combo->IsReadOnly());
    EXPECT_EQ(combo->GetFormat(), 0x8825u);
    EXPECT_EQ(combo->GetStyle(), CBS_DROPDOWNLIST);
    EXPECT_TRUE(combo->GetOptions().isEmpty());
    EXPECT_EQ(combo->GetGrid(), &grid);

    // Refused in turn: a class record with null members that is not a cell class, the abstract
    // base, row 11 of an 11-row grid, and the same record passed as the default type. After these
    // refusals, cell (3,4) is still the same combo object.
    static const CGridCellClass notACell{"CPlainObject", nullptr, nullptr};
    EXPECT_FALSE(grid.SetCellType(3, 4, &notACell));
    EXPECT_FALSE(grid.SetCellType(3, 4, &CGridCellBase::Class())); // abstract
    EXPECT_FALSE(grid.SetCellType(11, 4, GridCellClassOf<CGridCell>()));
    EXPECT_FALSE(grid.SetDefaultCellType(&notACell));
    EXPECT_EQ(dynamic_cast<CGridCellCombo*>(grid.GetCell(3, 4)), combo);
}

// Only the fields named in the mask are applied. The first call, with TEXT|FORMAT, ignores the
// colour and the read-only state. The second call, with STATE|BKCLR, applies the colour and the
// selected state, and the cell then joins the selected set.
TEST_F(GridModel, SetItemAppliesOnlyTheMaskedValues) {
    CGridCtrl grid(11, 6, 1, 2);
    GRID_ITEM item;
    item.row = 2;
    item.col = 3;
    item.mask = ITEM_TEXT | ITEM_FORMAT;
    item.strText = QStringLiteral("Y");
    item.nFormat = 0x8825;
    item.crBkClr = GridRGB(1, 2, 3);
    item.nState = CELL_READONLY;
    ASSERT_TRUE(grid.SetItem(item));
    EXPECT_EQ(grid.GetItemText(2, 3), QStringLiteral("Y"));
    EXPECT_EQ(grid.GetItemFormat(2, 3), 0x8825u);
    EXPECT_EQ(grid.GetItemBkColour(2, 3), CLR_DEFAULT);
    EXPECT_FALSE(grid.GetItemState(2, 3) & CELL_READONLY);

    item.mask = ITEM_STATE | ITEM_BKCLR;
    item.nState = CELL_SELECTED;
    ASSERT_TRUE(grid.SetItem(item));
    EXPECT_EQ(grid.GetItemBkColour(2, 3), GridRGB(1, 2, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    item.row = 11;
    EXPECT_FALSE(grid.SetItem(item));
}

// Setting text marks both the cell and the grid modified. SetModified(false) clears both flags.
TEST_F(GridModel, ModifiedFlags) {
    CGridCtrl grid(11, 6, 1, 2);
    grid.SetModified(false);
    ASSERT_TRUE(grid.SetItemText(5, 2, QStringLiteral("27.1850")));
    EXPECT_TRUE(grid.GetModified(5, 2));
    EXPECT_TRUE(grid.GetModified());
    EXPECT_FALSE(grid.GetModified(5, 3));
    grid.SetModified(false);
    EXPECT_FALSE(grid.GetModified(5, 2));
    EXPECT_FALSE(grid.GetModified());
}

// Selecting the same cell twice counts once. Clearing the flag removes the cell, and a refused
// invalid row adds nothing.
TEST_F(GridModel, SelectedCellSetFollowsTheSelectedFlag) {
    CGridCtrl grid(11, 6, 1, 2);
    const unsigned state = grid.GetItemState(4, 2);
    grid.SetItemState(4, 2, state | CELL_SELECTED);
    grid.SetItemState(4, 2, state | CELL_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(grid.IsCellSelected(4, 2));
    grid.SetItemState(4, 2, state);
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_FALSE(grid.SetItemState(-1, 2, CELL_SELECTED));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

// Rows 4464 and 70000 once shared one entry of the selected-cell set (16-bit row keys).
TEST_F(GridModel, SelectionKeysDoNotCollideBeyond65536Rows) {
    // 70001 rows and no fixed ones. The selected range is the bounding box of the selected cells:
    // 4464 to 70000 while both are selected, then the single cell once row 70000 is cleared.
    CGridCtrl grid(70001, 3, 0, 0);
    grid.SetItemState(4464, 2, CELL_SELECTED);
    grid.SetItemState(70000, 2, CELL_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 2);
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(4464, 2, 70000, 2));
    grid.SetItemState(70000, 2, 0);
    EXPECT_EQ(grid.GetSelectedCellRange(), Range(4464, 2, 4464, 2));
}

// Reads out of range return empty text, a null cell, state 0, or -1 for sizes. A width of 0 is
// accepted but -1 is not. Row 11 makes a range invalid in an 11-row grid.
TEST_F(GridModel, InvalidPositionsAndSizes) {
    CGridCtrl grid(11, 6, 1, 2);
    EXPECT_TRUE(grid.GetItemText(-1, 0).isEmpty());
    EXPECT_TRUE(grid.GetItemText(11, 0).isEmpty());
    EXPECT_EQ(grid.GetCell(0, 6), nullptr);
    EXPECT_EQ(grid.GetItemState(11, 0), 0u);
    EXPECT_FALSE(grid.SetItemText(0, -1, QStringLiteral("x")));
    EXPECT_EQ(grid.GetColumnWidth(6), -1);
    EXPECT_EQ(grid.GetRowHeight(-1), -1);
    EXPECT_FALSE(grid.SetColumnWidth(3, -1));
    EXPECT_TRUE(grid.SetColumnWidth(3, 0));
    EXPECT_EQ(grid.GetColumnWidth(3), 0);
    EXPECT_FALSE(grid.IsValid(CGridCellRange(1, 2, 11, 5)));
    EXPECT_TRUE(grid.IsValid(CGridCellRange(1, 2, 10, 5)));
}

// The font change recomputes the default cells' heights from the new metrics, but existing rows
// keep their height. The palette's Base colour becomes the data cells' default background, while a
// colour set on an item is kept.
TEST_F(GridModel, FontAndPaletteChangesReachTheDefaultCells) {
    CGridCtrl grid(11, 6, 1, 2);
    const int rowHeight = grid.GetRowHeight(3);
    QFont big = grid.font();
    big.setPointSize(big.pointSize() * 3);
    grid.setFont(big);
    const QFontMetrics fm(big);
    EXPECT_EQ(grid.GetDefaultCell(true, false)->GetHeight(), fm.height() * 3 / 2);
    EXPECT_EQ(grid.GetRowHeight(3), rowHeight);

    grid.SetItemBkColour(2, 2, GridRGB(9, 9, 9));
    QPalette pal = grid.palette();
    pal.setColor(QPalette::Base, QColor(10, 20, 30));
    grid.setPalette(pal);
    EXPECT_EQ(grid.GetDefaultCell(false, false)->GetBackClr(), GridRGB(10, 20, 30));
    EXPECT_EQ(grid.GetItemBkColour(2, 2), GridRGB(9, 9, 9));
}

// With no window, nothing reaches the owner or the link window, even though both are set. Sending
// returns 0, editing opens no editor and no cell counts as visible.
TEST_F(GridModel, AWindowlessGridIsAModelOnly) {
    CGridCtrl grid(11, 6, 1, 2);
    std::vector<Note> log;
    Listener owner("owner", &log);
    grid.SetOwner(&owner);
    grid.SetLinkWindow(&owner);
    EXPECT_EQ(grid.SendMessageToParent(1, 2, GRIDN_BEGINEDIT), 0);
    grid.SetFocusCell(1, 2);
    grid.OnEditCell(1, 2, QPoint(), '7');
    EXPECT_FALSE(grid.IsCellVisible(1, 2));
    EXPECT_EQ(grid.GetInPlaceEditor(), nullptr);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace merlin::test

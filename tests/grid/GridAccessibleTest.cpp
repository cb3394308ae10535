// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the grid through Qt's accessibility layer: the table, its
// cells and headers, the focus cell, the selection, and the events as they change.

#include "GridFixture.h"

#include "grid/InPlaceEdit.h"
#include "tests/support/AccessibleEvents.h"

#include <gmock/gmock.h>

namespace merlin::test {
namespace {

// Row 0 holds the column headers and columns 0 and 1 act as row headers; the log is cleared after
// set-up so header texts set there are not counted.
class GridAccessible : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        // The padding spaces are deliberate: the accessible names must come out trimmed, as
        // "FREQUENCY".
        const char* headers[] = {" G ", "CH", " FREQUENCY ", " DECODE ", " ENCODE ", " SCAN "};
        for (int col = 0; col < 6; ++col)
            grid->SetItemText(0, col, QString::fromLatin1(headers[col]));
        table = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        heard.Clear();
    }

    QAccessibleInterface* Cell(int row, int col) const {
        return table->tableInterface()->cellAt(row, col);
    }

    AccessibleEventLog heard;
    QAccessibleInterface* table = nullptr;
};

TEST_F(GridAccessible, IsATableOfAllItsCellsWithTheFixedOnesAsHeaders) {
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* t = table->tableInterface();
    EXPECT_EQ(t->rowCount(), 11);
    EXPECT_EQ(t->columnCount(), 6);
    // 11 rows by 6 columns gives 66 children; cellAt one row or column past the end gives nullptr.
    EXPECT_EQ(table->childCount(), 66);
    EXPECT_EQ(t->cellAt(11, 0), nullptr);
    EXPECT_EQ(t->cellAt(0, 6), nullptr);
    EXPECT_EQ(t->columnDescription(2), QStringLiteral("FREQUENCY"));
    // A row's description is the text of its column 1 cell, so row 4 reads "P3".
    EXPECT_EQ(t->rowDescription(4), QStringLiteral("P3"));

    const struct {
        int row, col;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {0, 0, QAccessible::ColumnHeader, "G"},    {0, 2, QAccessible::ColumnHeader, "FREQUENCY"},
        {0, 5, QAccessible::ColumnHeader, "SCAN"}, {4, 0, QAccessible::RowHeader, ""},
        {4, 1, QAccessible::RowHeader, "P3"},      {4, 2, QAccessible::Cell, "r4c2"},
        {10, 5, QAccessible::Cell, "r10c5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        QAccessibleInterface* cell = t->cellAt(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        // Repeated cellAt calls must return the same pointer, so a cell's interface is created
        // once and kept.
        EXPECT_EQ(cell, t->cellAt(c.row, c.col)) << "one interface per cell";
        EXPECT_EQ(cell->role(), c.role);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(cell->state().focusable, c.role == QAccessible::Cell);
        EXPECT_EQ(cell->parent(), table);
        const int index = table->indexOfChild(cell);
        // Children are numbered row by row: cell (4, 2) is 4 * 6 + 2 = 26.
        EXPECT_EQ(index, c.row * 6 + c.col);
        EXPECT_EQ(table->child(index), cell);
        // Hit-testing the centre of a cell's rectangle must lead back to that cell.
        EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

        QAccessibleTableCellInterface* tc = cell->tableCellInterface();
        ASSERT_NE(tc, nullptr);
        EXPECT_EQ(tc->rowIndex(), c.row);
        EXPECT_EQ(tc->columnIndex(), c.col);
        EXPECT_EQ(tc->table(), table);
        // A bridge asks cell (0, c) for the header of column c and cell (r, 0) for that of row
        // r, and takes the first answer.
        EXPECT_EQ(tc->columnHeaderCells(), QList{t->cellAt(0, c.col)});
        // Row 0 has no row header; other rows give column 1 before column 0, so row 4 answers "P3"
        // first and a bridge taking the first answer gets the named header.
        const auto rowHeaders = c.row == 0 ? QList<QAccessibleInterface*>{}
                                           : QList{t->cellAt(c.row, 1), t->cellAt(c.row, 0)};
        EXPECT_EQ(tc->rowHeaderCells(), rowHeaders);
    }
}

TEST_F(GridAccessible, ReportsTheFocusCellAndTheSelection) {
    // One click both focuses and selects (3, 2) and raises a single Focus event naming it.
    Click(3, 2);
    QAccessibleInterface* focus = Cell(3, 2);
    EXPECT_EQ(table->focusChild(), focus);
    EXPECT_TRUE(focus->state().focused);
    EXPECT_TRUE(focus->state().selected);
    EXPECT_FALSE(Cell(4, 2)->state().focused);
    EXPECT_EQ(heard.Of(QAccessible::Focus),
              (std::vector<AccessibleEvent>{CellEvent(QAccessible::Focus, 3, 2, "r3c2")}));

    heard.Clear();
    // Shift+Down extends the selection to (4, 2), moves the focus there and raises Focus,
    // SelectionAdd and a SelectionWithin on the grid itself.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(table->focusChild(), Cell(4, 2));
    EXPECT_EQ(table->tableInterface()->selectedCells(), (QList{Cell(3, 2), Cell(4, 2)}));
    EXPECT_EQ(table->tableInterface()->selectedCellCount(), 2);
    EXPECT_THAT(heard.events, testing::Contains(CellEvent(QAccessible::Focus, 4, 2, "r4c2")));
    EXPECT_THAT(heard.events,
                testing::Contains(CellEvent(QAccessible::SelectionAdd, 4, 2, "r4c2")));
    EXPECT_TRUE(std::any_of(heard.events.begin(), heard.events.end(), [&](const auto& e) {
        return e.type == QAccessible::SelectionWithin && e.object == grid;
    })) << "the table tells that its selection changed";

    // Selecting all takes only plain cells: rows 1 to 10 by columns 2 to 5 is 10 * 4 = 40.
    grid->SelectAllCells();
    QAccessibleTableInterface* t = table->tableInterface();
    EXPECT_EQ(t->selectedCellCount(), 40);
    EXPECT_EQ(t->selectedRows(), (QList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(t->selectedColumns(), (QList{2, 3, 4, 5}));
    EXPECT_FALSE(Cell(0, 3)->state().selected) << "a header is never selected";

    heard.Clear();
    // Clearing the range drops the focus cell as well and raises one SelectionRemove for each of
    // the 40 cells.
    grid->ResetSelectedRange();
    EXPECT_EQ(t->selectedCellCount(), 0);
    EXPECT_EQ(table->focusChild(), nullptr);
    EXPECT_EQ(heard.Of(QAccessible::SelectionRemove).size(), 40u);
}

// The grid's own focus event comes first; the focus cell must be the last word.
TEST_F(GridAccessible, TakingTheKeyboardFocusReportsTheFocusCell) {
    Focus(5, 3);
    owner->setFocus();
    heard.Clear();
    // The focus goes to the owner and back; processEvents delivers the queued events, and the
    // cell's Focus event must come after the grid's own.
    grid->setFocus();
    QCoreApplication::processEvents();
    const auto focus = heard.Of(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), CellEvent(QAccessible::Focus, 5, 3, "r5c3"));
    EXPECT_EQ(table->focusChild(), Cell(5, 3));
}

TEST_F(GridAccessible, AnEditAnnouncesTheCellsNewText) {
    Focus(6, 2);
    // Pressing "2" opens the in-place editor starting with that key, so typing "7.5" after it
    // makes "27.5".
    Key(Qt::Key_2);
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<CInPlaceEdit*>(grid->GetInPlaceEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(table->focusChild(), QAccessible::queryAccessibleInterface(editor))
        << "while the editor is open, it has the focus";
    QTest::keyClicks(editor, QStringLiteral("7.5"));
    heard.Clear();
    // Return commits the edit, and exactly one NameChanged names the cell's new text.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(heard.Of(QAccessible::NameChanged),
              (std::vector<AccessibleEvent>{CellEvent(QAccessible::NameChanged, 6, 2, "27.5")}));
    EXPECT_EQ(Cell(6, 2)->text(QAccessible::Name), QStringLiteral("27.5"));

    heard.Clear();
    // Setting (6, 2) to the text it already holds raises nothing; only the change at (7, 4) is
    // heard.
    grid->SetItemText(6, 2, QStringLiteral("27.5"));
    grid->SetItemText(7, 4, QStringLiteral("88.5"));
    EXPECT_EQ(heard.events,
              (std::vector<AccessibleEvent>{CellEvent(QAccessible::NameChanged, 7, 4, "88.5")}))
        << "an unchanged text is not announced";
}

} // namespace
} // namespace merlin::test

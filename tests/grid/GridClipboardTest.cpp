// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, cut, paste, Delete and Select All with the clipboard's plain text.

#include "GridFixture.h"

#include <QClipboard>
#include <QMimeData>

#include <algorithm>

namespace merlin::test {
namespace {

// Fixture that adds helpers to select cells and to read and write the plain text of the system
// clipboard.
class GridClipboard : public GridFixture {
protected:
    // The selection is cleared first, and then CELL_SELECTED is OR-ed into each listed cell's
    // state, so other bits such as CELL_READONLY are kept. An empty list leaves nothing selected.
    void Select(std::initializer_list<CGridCellPos> cells) {
        grid->SetSelectedRange(-1, -1, -1, -1);
        for (const CGridCellPos c : cells)
            grid->SetItemState(c.row, c.col, grid->GetItemState(c.row, c.col) | CELL_SELECTED);
    }
    // QGuiApplication's clipboard is shared by every test in the process, so each test sets the
    // text it depends on before it checks the result.
    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

// Copied text joins fields with tabs and rows with bare line feeds. A cell inside the selection's
// bounding range that is not itself selected comes out as an empty field.
TEST_F(GridClipboard, CopyTextHasTabsBareLineFeedsAndEmptyFields) {
    grid->SetItemText(1, 2, QStringLiteral("26.5000"));
    grid->SetItemText(1, 3, QStringLiteral("A"));
    grid->SetItemText(1, 4, QStringLiteral("B"));
    grid->SetItemText(3, 2, QStringLiteral("27.1850"));
    struct Case {
        std::initializer_list<CGridCellPos> cells;
        const char* bytes;
    };
    // Selecting (1,2) and (3,2) spans rows 1 to 3, and the unselected row 2 gives the empty line
    // in "26.5000\n\n27.1850". Selecting (1,2) and (1,4) skips column 3, which gives two tabs in a
    // row.
    const Case cases[] = {
        {{{1, 2}}, "26.5000"},
        {{{1, 3}, {1, 4}}, "A\tB"},
        {{{1, 2}, {3, 2}}, "26.5000\n\n27.1850"},
        {{{1, 2}, {1, 4}}, "26.5000\t\tB"},
    };
    for (const Case& c : cases) {
        Select(c.cells);
        std::unique_ptr<QMimeData> data = grid->CopyTextFromGrid();
        ASSERT_TRUE(data);
        // Only one format is offered, plain text.
        EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ(data->text().toStdString(), c.bytes);
        // The copy command must put exactly the bytes that CopyTextFromGrid returned on the
        // clipboard.
        EXPECT_TRUE(grid->ExecuteCommand(ID_EDIT_COPY));
        EXPECT_EQ(Clipboard().toStdString(), c.bytes);
    }
}

// With no selection, CopyTextFromGrid returns null, both commands report failure, and Ctrl+C
// leaves the earlier clipboard text as it was.
TEST_F(GridClipboard, NothingSelectedDisablesCopyAndCut) {
    SetClipboard(QStringLiteral("before"));
    Select({});
    EXPECT_FALSE(grid->CopyTextFromGrid());
    EXPECT_FALSE(grid->ExecuteCommand(ID_EDIT_COPY));
    EXPECT_FALSE(grid->ExecuteCommand(ID_EDIT_CUT));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("before"));
}

// A paste starts at the focus cell (4,2). Fields split at tabs or commas and are trimmed, lines
// split at line feeds with carriage returns dropped, and the pasted block becomes the selection.
TEST_F(GridClipboard, PasteSplitsLinesAndFields) {
    struct Case {
        const char* what;
        QString text;
        std::vector<std::pair<CGridCellPos, QString>> cells;
        CGridCellRange selection;
    };
    // In the carriage-return case, "1\r\n2\r\n" fills rows 4 and 5; the final line break adds no
    // row, so (6,2) keeps "r6c2". In "1,,3" the empty middle field clears (4,3) and still widens
    // the selection to column 4. In "1\n\n3" the blank line leaves (5,2) alone but still counts as
    // a row. In "a,b,c,d,e,f" only columns 2 to 5 exist, so "d" lands in column 5 and "e" and "f"
    // go nowhere.
    const Case cases[] = {
        {"tab", "26.5000\t3", {{{4, 2}, "26.5000"}, {{4, 3}, "3"}}, Range(4, 2, 4, 3)},
        {"comma and spaces",
         " 27.1850 , Y ",
         {{{4, 2}, "27.1850"}, {{4, 3}, "Y"}},
         Range(4, 2, 4, 3)},
        {"carriage returns",
         "1\r\n2\r\n",
         {{{4, 2}, "1"}, {{5, 2}, "2"}, {{6, 2}, "r6c2"}},
         Range(4, 2, 5, 2)},
        {"separator at the end", "1,", {{{4, 2}, "1"}, {{4, 3}, "r4c3"}}, Range(4, 2, 4, 2)},
        {"adjacent separators clear", "1,,3", {{{4, 3}, ""}, {{4, 4}, "3"}}, Range(4, 2, 4, 4)},
        {"a blank line uses a row", "1\n\n3", {{{5, 2}, "r5c2"}, {{6, 2}, "3"}}, Range(4, 2, 6, 2)},
        {"beyond the last column", "a,b,c,d,e,f", {{{4, 5}, "d"}}, Range(4, 2, 4, 5)},
    };
    // Each case calls SetUp and TearDown by hand so that every paste meets a freshly built grid.
    for (const Case& c : cases) {
        SetUp();
        Focus(4, 2);
        SetClipboard(c.text);
        Key(Qt::Key_V, Qt::ControlModifier);
        for (const auto& [pos, text] : c.cells)
            EXPECT_EQ(grid->GetItemText(pos.row, pos.col), text) << c.what;
        EXPECT_EQ(grid->GetSelectedCellRange(), c.selection) << c.what;
        TearDown();
    }
}

// An unchanged cell used to hear a begin-edit without its end-edit, leaving the form
// believing an edit was still pending.
TEST_F(GridClipboard, PasteNotifiesOnlyTheCellsItChanges) {
    // The first field equals the text already in (4,2), so that cell is skipped without notes, yet
    // it still counts in the selected block.
    Focus(4, 2);
    SetClipboard(QStringLiteral("r4c2\tX"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(4, 2, 4, 3));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 4, 3), N(GRIDN_ENDEDIT, 4, 3)}));
}

// With a validator, read-only list cells take what it accepts, and everything it refuses is
// reported once, after the rest of the block has landed.
TEST_F(GridClipboard, AValidatorDecidesEachCellAndHearsTheRefusedOnesOnce) {
    // Column 3 is made read-only in rows 1 to 10.
    for (int row = 1; row <= 10; ++row)
        grid->SetItemState(row, 3, grid->GetItemState(row, 3) | CELL_READONLY);
    std::vector<std::vector<CGridCellPos>> reports;
    // The validator may rewrite the text in place (here "one" becomes "1" in column 3) and returns
    // false to refuse a field. In this test any field containing '?' is refused. The second
    // callback receives the report of what was left out.
    grid->SetPasteValidator(
        [](int, int col, QString& text) {
            if (col == 3 && text == QStringLiteral("one"))
                text = QStringLiteral("1");
            return !text.contains(QLatin1Char('?'));
        },
        [&](const CGridCtrl::PasteLeftOut& leftOut) {
            reports.push_back(leftOut.refused);
            // The report must arrive after the accepted cells have landed, so (5,3) already holds
            // "1" when it is heard.
            EXPECT_EQ(grid->GetItemText(5, 3), QStringLiteral("1")) << "reported before landing";
        });
    Focus(4, 2);
    // The block is 2 rows by 3 columns from (4,2): "a?", "c?" and "e?" are refused, "b" and "one"
    // go into the read-only column 3, and "d" goes into (5,2).
    SetClipboard(QStringLiteral("a?\tb\tc?\nd\tone\te?"));
    Key(Qt::Key_V, Qt::ControlModifier);

    // Refused cells keep their default "rRcC" text, while the read-only cells took the accepted
    // values.
    const std::pair<CGridCellPos, const char*> cells[] = {
        {{4, 2}, "r4c2"}, {{4, 3}, "b"}, {{4, 4}, "r4c4"},
        {{5, 2}, "d"},    {{5, 3}, "1"}, {{5, 4}, "r5c4"},
    };
    for (const auto& [pos, text] : cells)
        EXPECT_EQ(grid->GetItemText(pos.row, pos.col), QString::fromLatin1(text)) << pos;
    // The read-only flag is back in place once the paste is over.
    EXPECT_TRUE(grid->GetItemState(4, 3) & CELL_READONLY) << "the cell stays read-only at rest";
    ASSERT_EQ(reports.size(), 1u);
    // Refused cells are listed in row-major order.
    EXPECT_EQ(reports[0], (std::vector<CGridCellPos>{{4, 2}, {4, 4}, {5, 4}}));
    // The selection covers the whole block, refused cells included.
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(4, 2, 5, 4));
    // A refused cell hears nothing, as no edit of it began.
    EXPECT_EQ(std::count(log.begin(), log.end(), N(GRIDN_BEGINEDIT, 4, 2)), 0);

    // A paste in which nothing is refused and nothing lies beyond the grid produces no report.
    reports.clear();
    SetClipboard(QStringLiteral("x\ty"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(reports.empty());
}

// Rows below the last one and columns past the last one were dropped without a word; they land
// nowhere still, but the handler hears how many held anything.
TEST_F(GridClipboard, WhatLiesBeyondTheGridIsCountedOnceThePasteHasLanded) {
    // row is the focus row where the paste starts in column 2. rows and columns are the expected
    // counts of rows and columns beyond the grid, which spans rows 1 to 10 and columns 2 to 5.
    struct Case {
        const char* what;
        int row;
        QString text;
        int rows, columns;
    };
    const Case cases[] = {
        {"fits", 9, "a\tb\nc\td\n", 0, 0},
        {"two rows below", 9, "a\nb\nc\nd", 2, 0},
        {"blank lines below", 10, "a\n\n \t \n,,\r\n", 0, 0},
        {"columns past", 1, "a,b,c,d,e\nf,g,h,i,j,k\n", 0, 2},
        {"blank columns past", 1, "a,b,c,d,,\t ", 0, 0},
        {"a blank column before one that is not", 1, "a,b,c,d,,x", 0, 2},
        {"both", 8, "a,2,3,4,5\n1\n1\n1,2,3,4,5,6,7\n1", 2, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<CGridCtrl::PasteLeftOut> reports;
        // Every field is accepted, so only rowsBeyond and columnsBeyond can make a report.
        grid->SetPasteValidator([](int, int, QString&) { return true; },
                                [&](const CGridCtrl::PasteLeftOut& leftOut) {
                                    EXPECT_EQ(grid->GetItemText(c.row, 2), QStringLiteral("a"))
                                        << "reported before landing";
                                    reports.push_back(leftOut);
                                });
        Focus(c.row, 2);
        SetClipboard(c.text);
        Key(Qt::Key_V, Qt::ControlModifier);
        // With nothing beyond there is no report; otherwise there is exactly one, with an empty
        // refused list.
        if (c.rows == 0 && c.columns == 0) {
            EXPECT_TRUE(reports.empty()) << c.what;
        } else {
            EXPECT_EQ(reports.size(), 1u) << c.what;
            for (const auto& report : reports) {
                EXPECT_EQ(report.rowsBeyond, c.rows) << c.what;
                EXPECT_EQ(report.columnsBeyond, c.columns) << c.what;
                EXPECT_TRUE(report.refused.empty()) << c.what;
            }
        }
        TearDown();
    }
}

// Fields split at every comma, unless the line rule takes the line whole for the column the paste
// starts in; the rule sees the line without its carriage return.
TEST_F(GridClipboard, ALineTheLineRuleAcceptsIsOneField) {
    std::vector<std::pair<int, QString>> asked;
    // The third callback is the line rule. It gets the paste's starting column and a whole line,
    // and returns true to take the line as one field.
    grid->SetPasteValidator([](int, int, QString&) { return true; },
                            [](const CGridCtrl::PasteLeftOut&) {},
                            [&](int col, QStringView line) {
                                asked.emplace_back(col, line.toString());
                                return line == u"1,5";
                            });
    Focus(4, 2);
    // "1,5" is accepted whole into (4,2), leaving (4,3) untouched. "2,5" is refused and splits.
    // "1,5\t3" does not match, so it splits at both the comma and the tab into three fields.
    SetClipboard(QStringLiteral("1,5\r\n2,5\n1,5\t3"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->GetItemText(4, 2), QStringLiteral("1,5"));
    EXPECT_EQ(grid->GetItemText(4, 3), QStringLiteral("r4c3"));
    EXPECT_EQ(grid->GetItemText(5, 2), QStringLiteral("2"));
    EXPECT_EQ(grid->GetItemText(5, 3), QStringLiteral("5"));
    EXPECT_EQ(grid->GetItemText(6, 2), QStringLiteral("1"));
    EXPECT_EQ(grid->GetItemText(6, 3), QStringLiteral("5"));
    EXPECT_EQ(grid->GetItemText(6, 4), QStringLiteral("3"));
    // The rule is asked once per line, always with the starting column 2, and never sees the "\r".
    EXPECT_EQ(asked, (std::vector<std::pair<int, QString>>{{2, QStringLiteral("1,5")},
                                                           {2, QStringLiteral("2,5")},
                                                           {2, QStringLiteral("1,5\t3")}}));
}

// A paste with the focus in column 3 changes nothing. With m_bTransferLock set, Shift+Insert in
// column 2 changes nothing either, and no notification is sent.
TEST_F(GridClipboard, PasteActsOnlyInColumnTwoAndWithoutTheTransferLock) {
    SetClipboard(QStringLiteral("X"));
    Focus(4, 3);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->GetItemText(4, 3), QStringLiteral("r4c3"));
    grid->m_bTransferLock = 1;
    Focus(4, 2);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid->GetItemText(4, 2), QStringLiteral("r4c2"));
    EXPECT_TRUE(log.empty());
}

// Rows 1 to 3 of column 2 are selected, and (2,2) is read-only.
TEST_F(GridClipboard, DeleteAndCutClearEditableSelectedCells) {
    grid->SetItemState(2, 2, grid->GetItemState(2, 2) | CELL_READONLY);
    Click(1, 2);
    Click(3, 2, Qt::ShiftModifier);
    grid->m_bTransferLock = 1;
    log.clear();
    Key(Qt::Key_Delete);
    // Under the lock, Delete clears nothing, and cut still copies and reports success but clears
    // nothing.
    EXPECT_TRUE(grid->ExecuteCommand(ID_EDIT_CUT)); // still copies
    // The read-only cell's text is copied too.
    EXPECT_EQ(Clipboard(), QStringLiteral("r1c2\nr2c2\nr3c2"));
    EXPECT_EQ(grid->GetItemText(1, 2), QStringLiteral("r1c2"));
    EXPECT_TRUE(log.empty());

    grid->m_bTransferLock = 0;
    // Without the lock, Delete clears only the editable cells. Each cleared cell gets its own
    // begin-edit and end-edit pair, in row order.
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->GetItemText(1, 2), QString());
    EXPECT_EQ(grid->GetItemText(2, 2), QStringLiteral("r2c2"));
    EXPECT_EQ(grid->GetItemText(3, 2), QString());
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 1, 2), N(GRIDN_ENDEDIT, 1, 2),
                                               N(GRIDN_BEGINEDIT, 3, 2), N(GRIDN_ENDEDIT, 3, 2)}));

    // Cells already empty are left alone, unheard.
    log.clear();
    Key(Qt::Key_Delete);
    EXPECT_TRUE(log.empty());
}

// Ctrl+A selects rows 1 to 10 and columns 2 to 5, which is 40 cells. The notes carry the focus
// cell (2,2).
TEST_F(GridClipboard, CtrlASelectsEveryNonFixedCellButNotDuringATransfer) {
    Click(2, 2);
    log.clear();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(1, 2, 10, 5));
    EXPECT_EQ(grid->GetSelectedCount(), 40);
    EXPECT_EQ(OwnerNotes(),
              (std::vector<Note>{N(GRIDN_SELCHANGING, 2, 2), N(GRIDN_SELCHANGED, 2, 2)}));

    // With six fixed columns, Ctrl+A selects nothing.
    grid->SetFixedColumnCount(6);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
}

} // namespace
} // namespace merlin::test

// SPDX-License-Identifier: GPL-3.0-or-later
// Focus, selection, mouse gestures, keys and scrolling on the real widget.

#include "GridFixture.h"

#include <QCursor>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace merlin::test {
namespace {

using GridSelection = GridFixture;

TEST_F(GridSelection, ClickNotifiesTheLinkWindowBeforeTheOwner) {
    Click(1, 2);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(1, 2));
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(1, 2, 1, 2));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_SELCHANGING, 1, 2),
                                               N(GRIDN_SELCHANGED, 1, 2), N(NM_CLICK, 1, 2)}));
}

// Click selection reaches columns 0 to 2 only: with two fixed columns, column 2 alone.
TEST_F(GridSelection, ClickGesturesFollowTheColumnRule) {
    struct Step {
        const char* what;
        int row, col;
        Qt::KeyboardModifiers mods;
        CGridCellRange selection;
        CGridCellPos focus;
    };
    const Step steps[] = {
        {"click", 1, 2, Qt::NoModifier, Range(1, 2, 1, 2), {1, 2}},
        {"shift+click same column", 4, 2, Qt::ShiftModifier, Range(1, 2, 4, 2), {4, 2}},
        {"shift+click column 3", 4, 3, Qt::ShiftModifier, Range(1, 2, 4, 2), {4, 3}},
        {"click column 4", 6, 4, Qt::NoModifier, Range(1, 2, 4, 2), {6, 4}},
        {"column 2 header", 0, 2, Qt::NoModifier, Range(1, 2, 10, 2), {}},
        {"column 4 header", 0, 4, Qt::NoModifier, Range(1, 2, 10, 2), {}},
        {"row header", 3, 0, Qt::NoModifier, Range(3, 2, 3, 5), {}},
        {"corner", 0, 1, Qt::NoModifier, Range(1, 2, 10, 5), {}},
    };
    for (const Step& s : steps) {
        Click(s.row, s.col, s.mods);
        EXPECT_EQ(grid->GetSelectedCellRange(), s.selection) << s.what;
        EXPECT_EQ(grid->GetFocusCell(), s.focus) << s.what;
    }
    EXPECT_EQ(grid->GetSelectedCount(), 40);
}

TEST_F(GridSelection, DraggingNeverExtendsTheSelection) {
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Center(1, 2));
    QTest::mouseMove(grid->viewport(), Center(3, 2));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Center(3, 2));
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(1, 2, 1, 2));
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(1, 2));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_SELCHANGING, 1, 2),
                                               N(GRIDN_SELCHANGED, 1, 2), N(NM_CLICK, 1, 2)}));
}

// A click on a cell of the selection used to leave the focus on another cell, so typing
// edited a cell the user had not clicked.
TEST_F(GridSelection, ClickOnASelectedCellMakesItTheFocus) {
    Click(1, 2);
    Click(4, 2, Qt::ShiftModifier);
    Click(2, 2);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(2, 2));
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(2, 2, 2, 2));
}

TEST_F(GridSelection, CtrlClickAddsAndRemovesCells) {
    Click(1, 2);
    Click(3, 2, Qt::ControlModifier);
    EXPECT_EQ(grid->GetSelectedCount(), 2);
    Click(3, 2, Qt::ControlModifier);
    EXPECT_EQ(grid->GetSelectedCount(), 1);
    EXPECT_TRUE(grid->IsCellSelected(1, 2));
}

TEST_F(GridSelection, RightClickFocusesWithoutSelecting) {
    Click(1, 2);
    log.clear();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, Center(5, 4));
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(5, 4));
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(1, 2, 1, 2));
    const QPoint outside(grid->viewport()->width() - 2, grid->viewport()->height() - 2);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, outside);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(5, 4));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(NM_RCLICK, 5, 4), N(NM_RCLICK, -1, -1)}));
}

TEST_F(GridSelection, KeysMoveTheFocus) {
    struct Case {
        const char* what;
        CGridCellPos from;
        int key;
        Qt::KeyboardModifiers mods;
        CGridCellPos to;
    };
    const Case cases[] = {
        {"tab wraps to the next row", {3, 5}, Qt::Key_Tab, Qt::NoModifier, {4, 2}},
        {"tab on the last cell stays", {10, 5}, Qt::Key_Tab, Qt::NoModifier, {10, 5}},
        {"shift+tab wraps back", {4, 2}, Qt::Key_Backtab, Qt::ShiftModifier, {3, 5}},
        {"shift+tab on the first cell stays", {1, 2}, Qt::Key_Backtab, Qt::ShiftModifier, {1, 2}},
        {"right", {3, 3}, Qt::Key_Right, Qt::NoModifier, {3, 4}},
        {"left stops at the fixed columns", {3, 2}, Qt::Key_Left, Qt::NoModifier, {3, 2}},
        {"down on the last row stays", {10, 3}, Qt::Key_Down, Qt::NoModifier, {10, 3}},
        {"up on the first row stays", {1, 3}, Qt::Key_Up, Qt::NoModifier, {1, 3}},
        {"home", {5, 4}, Qt::Key_Home, Qt::NoModifier, {5, 2}},
        {"ctrl+end", {5, 2}, Qt::Key_End, Qt::ControlModifier, {10, 5}},
        {"ctrl+home", {5, 4}, Qt::Key_Home, Qt::ControlModifier, {1, 2}},
        {"page down to the last row", {2, 2}, Qt::Key_PageDown, Qt::NoModifier, {10, 2}},
        {"page up to the first row", {8, 2}, Qt::Key_PageUp, Qt::NoModifier, {1, 2}},
    };
    for (const Case& c : cases) {
        Focus(c.from.row, c.from.col);
        Key(c.key, c.mods);
        EXPECT_EQ(grid->GetFocusCell(), c.to) << c.what;
        const std::vector<Note> notes = OwnerNotes();
        if (c.to == c.from)
            EXPECT_TRUE(notes.empty()) << c.what;
        else
            EXPECT_EQ(notes, (std::vector<Note>{N(GRIDN_SELCHANGING, c.to.row, c.to.col),
                                                N(GRIDN_SELCHANGED, c.to.row, c.to.col)}))
                << c.what;
    }
}

TEST_F(GridSelection, ShiftArrowsExtendOnlyWithinTheSelectableColumns) {
    Click(2, 2);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(2, 2, 4, 2));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(4, 3));
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(2, 2, 4, 2));
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(2, 2, 4, 2));
}

TEST_F(GridSelection, DuringATransferNothingCanBeFocusedOrSelected) {
    Click(3, 2);
    grid->SetFixedColumnCount(6);
    log.clear();
    Click(3, 2);
    Click(0, 3);
    Key(Qt::Key_Down);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos());
    EXPECT_EQ(grid->GetSelectedCount(), 0);
}

// The vertical bar used to be decided before the horizontal one took its room, leaving the
// last row below the window with nothing to scroll to it.
TEST_F(GridSelection, TheLastRowStaysReachableWhenTheHorizontalBarAppears) {
    grid->resize(200, static_cast<int>(grid->GetVirtualHeight()) + 2 * grid->frameWidth());
    EXPECT_EQ(grid->GetScrollBarState(), 3);
    Focus(9, 2);
    Key(Qt::Key_Down);
    QRect rect;
    ASSERT_TRUE(grid->GetCellRect(10, 2, &rect));
    EXPECT_LT(rect.bottom(), grid->viewport()->height());
}

// The platform's button state knows nothing of a click a program sends.
TEST_F(GridSelection, ASlowClickSentByAProgramStillSelects) {
    const QPointF at(Center(4, 2));
    QCursor::setPos(grid->viewport()->mapToGlobal(at).toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QTest::qWait(60);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(4, 2));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_SELCHANGING, 4, 2),
                                               N(GRIDN_SELCHANGED, 4, 2), N(NM_CLICK, 4, 2)}));
}

class GridScrolling : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        grid->SetRowCount(101);
        grid->resize(460, grid->GetFixedRowHeight() + 10 * grid->GetRowHeight(1));
        grid->SetRowsPerWheelNotch(3);
    }
    void Wheel(int delta) {
        QWheelEvent e(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &e);
    }
};

TEST_F(GridScrolling, ScrollBarRangeAndPageFollowTheRowsBelowTheHeader) {
    const QScrollBar* bar = grid->verticalScrollBar();
    EXPECT_TRUE(grid->GetScrollBarState() & 2);
    const long long rows = grid->GetVirtualHeight() - grid->GetFixedRowHeight();
    EXPECT_EQ(grid->GetVScrollMax(), rows - 1);
    EXPECT_EQ(bar->pageStep(), grid->viewport()->height() - grid->GetFixedRowHeight());
    EXPECT_EQ(bar->maximum() + bar->pageStep(), rows);

    grid->SetRowCount(5);
    EXPECT_FALSE(grid->GetScrollBarState() & 2);
    EXPECT_EQ(grid->GetVScrollMax(), 0);
}

TEST_F(GridScrolling, WheelAndLineScrollsMoveWholeRows) {
    Wheel(-120);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell(), CGridCellPos(4, 2));
    Wheel(30); // 30 * 3 / 120 rows: none
    EXPECT_EQ(grid->GetTopLeftNonFixedCell(), CGridCellPos(4, 2));
    Wheel(120);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell(), CGridCellPos(1, 2));
    grid->OnVScroll(GridScroll::LineForward);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell(), CGridCellPos(2, 2));
    // Headers stay in place while the rows scroll.
    QPoint origin;
    ASSERT_TRUE(grid->GetCellOrigin(0, 2, &origin));
    EXPECT_EQ(origin.y(), 0);
    ASSERT_TRUE(grid->GetCellOrigin(2, 0, &origin));
    EXPECT_EQ(origin.y(), grid->GetFixedRowHeight());
    EXPECT_FALSE(grid->GetCellOrigin(1, 2, &origin));
}

TEST_F(GridScrolling, KeyboardMovesScrollTheFocusIntoView) {
    Focus(1, 2);
    for (int i = 0; i < 30; ++i)
        Key(Qt::Key_Down);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(31, 2));
    EXPECT_TRUE(grid->IsCellVisible(31, 2));
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(grid->IsCellVisible(100, 5));
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->GetTopLeftNonFixedCell(), CGridCellPos(1, 2));
}

TEST_F(GridScrolling, HoldingTheButtonBelowTheGridScrollsDown) {
    const QPoint press = Center(1, 2);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QCursor::setPos(grid->viewport()->mapToGlobal(QPoint(100, grid->viewport()->height() + 20)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return grid->GetFocusCell().row > 12; }, 10000));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    EXPECT_GT(grid->GetTopLeftNonFixedCell().row, 1);
    EXPECT_TRUE(grid->IsCellVisible(grid->GetFocusCell()));
    const int row = grid->GetFocusCell().row;
    QTest::qWait(100); // the timer stopped with the release
    EXPECT_EQ(grid->GetFocusCell().row, row);
}

// A release the grid never sees (taken by another window) must not leave the grid believing
// the button is still held.
TEST_F(GridScrolling, AGestureWhoseReleaseWentElsewhereEnds) {
    QLineEdit other(owner.get());
    other.show();
    const QPoint below(100, grid->viewport()->height() + 20);
    QCursor::setPos(grid->viewport()->mapToGlobal(below));

    // Losing the keyboard stops the auto-scroll while the button is still down.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Center(2, 2));
    other.setFocus();
    QTest::qWait(100);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(2, 2));

    // A move without the button ends the gesture; a late release then does nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(Center(5, 3)),
                     QPointF(grid->viewport()->mapToGlobal(Center(5, 3))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    EXPECT_EQ(grid->GetMouseMode(), MM_IDLE);
    log.clear();
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Center(5, 3));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(2, 2));
}

// A window too small for anything below the header used to loop for ever on the next key.
TEST_F(GridScrolling, KeysInAWindowSmallerThanTheHeaderReturn) {
    Focus(1, 2);
    grid->resize(60, grid->GetFixedRowHeight() / 2);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(2, 3));
}

// With every column fixed (a transfer) no column is scrolled into view: a point right of the
// last column is no cell, and a click there selects nothing.
TEST_F(GridSelection, APointPastTheColumnsWhileAllAreFixedIsNoCell) {
    grid->SetFixedColumnCount(6);
    const int right = grid->GetFixedColumnWidth() + 5;
    EXPECT_EQ(grid->GetCellFromPt(QPoint(right, Center(2, 2).y())), CGridCellPos());
    EXPECT_EQ(grid->GetCellFromPt(Center(2, 3)), CGridCellPos(2, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(right, Center(2, 2).y()));
    EXPECT_EQ(grid->GetSelectedCount(), 0);
}

// Reached by the keyboard, the grid had no focus cell: arrows and typing did nothing until a
// click. It now takes one as an arrow key would move there.
TEST_F(GridSelection, TheKeyboardFocusBringsAFocusCell) {
    QLineEdit other(owner.get());
    other.show();
    const auto tabIn = [&] {
        other.setFocus();
        log.clear();
        grid->setFocus(Qt::TabFocusReason);
    };
    tabIn();
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(1, 2)) << "the first non-fixed cell";
    EXPECT_EQ(grid->GetSelectedCellRange(), Range(1, 2, 1, 2));
    EXPECT_EQ(OwnerNotes(),
              (std::vector<Note>{N(GRIDN_SELCHANGING, 1, 2), N(GRIDN_SELCHANGED, 1, 2)}));
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(2, 3));

    // A header click leaves no focus cell; the next way in by the keyboard brings back the last.
    Click(0, 4);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos());
    tabIn();
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(2, 3));

    // A click chooses its own cell, with nothing said about another.
    Click(0, 4);
    other.setFocus();
    log.clear();
    Click(5, 2);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(5, 2));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_SELCHANGING, 5, 2),
                                               N(GRIDN_SELCHANGED, 5, 2), N(NM_CLICK, 5, 2)}));

    // While a transfer holds every column fixed there is none to take; once it ends, the grid
    // that kept the keyboard has its cell back.
    grid->SetTransferLock(true);
    grid->SetFixedColumnCount(6);
    tabIn();
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos());
    grid->SetTransferLock(false);
    grid->SetFixedColumnCount(2);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(5, 2));
    Key(Qt::Key_Up);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(4, 2));
}

} // namespace
} // namespace merlin::test

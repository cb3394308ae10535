// SPDX-License-Identifier: GPL-3.0-or-later
// In-place editing: starting, the key filter, ending, validation, vetoes and the combo cell.

#include "GridFixture.h"

#include "grid/GridCellCombo.h"
#include "grid/InPlaceCombo.h"
#include "grid/InPlaceEdit.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace merlin::test {
namespace {

// Fixture that installs an edit validator, records each of its calls, and lets a test rewrite the
// text through rewrite.
class GridEdit : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        // The validator is given (col, row, text). Each call is stored as a Note carrying row and
        // column, so that it can be compared with {"validator", 0, row, col}.
        grid->SetEditValidator([this](int col, int row, QString& text) {
            validated.push_back({"validator", 0, row, col});
            validatedTexts.push_back(text);
            if (rewrite)
                rewrite(text);
        });
    }
    // Both return null when no editor is open or when the open editor is of the other kind.
    CInPlaceEdit* Editor() const { return qobject_cast<CInPlaceEdit*>(grid->GetInPlaceEditor()); }
    CInPlaceCombo* Combo() const { return qobject_cast<CInPlaceCombo*>(grid->GetInPlaceEditor()); }
    // Typing on the grid opens the editor; the first character reaches it a moment later.
    void TypeOnGrid(int key) {
        // processEvents lets the first character reach the new editor before the test looks at it.
        Key(key);
        QCoreApplication::processEvents();
    }

    std::vector<Note> validated;
    QStringList validatedTexts;
    // When set, this is applied to the text inside the validator, so it can change what gets
    // committed or trigger re-entrant calls.
    std::function<void(QString&)> rewrite;
};

// In column 2, a digit opens an editor that exits on arrow keys. A letter ends the edit without
// being typed, the validator runs once with "7", and the focus stays put.
TEST_F(GridEdit, ADigitOpensTheEditorAndALetterEndsItInTheFrequencyColumn) {
    Focus(3, 2);
    TypeOnGrid(Qt::Key_7);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), QStringLiteral("7"));
    EXPECT_TRUE(Editor()->GetExitOnArrows());

    QTest::keyClick(Editor(), Qt::Key_K);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid->GetItemText(3, 2), QStringLiteral("7"));
    EXPECT_EQ(validatedTexts, QStringList{QStringLiteral("7")});
    EXPECT_EQ(validated, (std::vector<Note>{{"validator", 0, 3, 2}}));
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(3, 2));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 2), N(GRIDN_ENDEDIT, 3, 2)}));
}

// The character that opened the editor used to be posted, and a key typed right after it
// reached the editor first: typing 8 then 7 gave 78.
TEST_F(GridEdit, TwoKeysTypedBackToBackKeepTheirOrder) {
    // Events are not processed between the two keys, so the order of "8" then "7" has to be kept
    // without that help.
    Focus(3, 2);
    Key(Qt::Key_8);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_7);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor()->text(), QStringLiteral("87"));
}

// The editor takes a digit while its text plus two spaces is narrower than GetNumericEditWidth. So
// the full text is at or past the limit, and one character shorter is under it. After a backspace,
// exactly one more "9" fits, and a "." is refused at the limit.
TEST_F(GridEdit, TheNumericColumnsStopTakingDigitsAtTheWidthLimit) {
    Focus(3, 2);
    TypeOnGrid(Qt::Key_1);
    QTest::keyClicks(Editor(), QStringLiteral("234567890123456789012345"));
    const QFontMetrics fm = Editor()->fontMetrics();
    const QString full = Editor()->text();
    const auto width = [&](const QString& t) { return fm.horizontalAdvance(t + "  "); };
    EXPECT_GE(width(full), grid->GetNumericEditWidth());
    EXPECT_LT(width(full.chopped(1)), grid->GetNumericEditWidth());
    EXPECT_LT(full.size(), 25);

    QTest::keyClick(Editor(), Qt::Key_Backspace);
    QTest::keyClicks(Editor(), QStringLiteral("99"));
    EXPECT_EQ(Editor()->text(), full.chopped(1) + QStringLiteral("9"));
    QTest::keyClicks(Editor(), QStringLiteral("."));
    EXPECT_EQ(Editor()->text(), full.chopped(1) + QStringLiteral("9"));
}

// Text an input method commits used to bypass the digit filter and the width limit of the
// numeric columns, and the grid kept only its first character.
TEST_F(GridEdit, InputMethodTextPassesTheNumericFilter) {
    // Sends a committed input-method string directly to a widget.
    const auto commit = [](QWidget* to, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(to, &e);
    };
    Focus(3, 2);
    // "27" committed to the grid opens the editor with the whole string.
    commit(grid, QStringLiteral("27"));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), QStringLiteral("27"));
    // "." and "1" pass the filter, "x" ends the edit as a letter key would, and the "9" after it
    // is dropped, which leaves "27.1".
    commit(Editor(), QStringLiteral(".1x9"));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid->GetItemText(3, 2), QStringLiteral("27.1"));

    Focus(4, 2);
    // Forty digits are cut off at the same width limit as typed ones.
    commit(grid, QString(40, QLatin1Char('1')));
    ASSERT_NE(Editor(), nullptr);
    const QString text = Editor()->text();
    const QFontMetrics fm = Editor()->fontMetrics();
    EXPECT_LT(fm.horizontalAdvance(text.chopped(1) + "  "), grid->GetNumericEditWidth());
    EXPECT_LT(text.size(), 40);
}

// In column 4, letters are accepted. The editor widens past the cell but its right edge stays
// inside the viewport. Return commits the text, keeps the focus and marks the cell modified.
TEST_F(GridEdit, OtherColumnsTakeLettersAndTheEditorGrowsWithinTheGrid) {
    Focus(3, 4);
    TypeOnGrid(Qt::Key_H);
    const int cellWidth = Editor()->width();
    QTest::keyClicks(Editor(), QStringLiteral("ello, a much wider text than the cell"));
    EXPECT_GT(Editor()->width(), cellWidth);
    EXPECT_LE(Editor()->geometry().right(), grid->viewport()->width());

    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("hello, a much wider text than the cell"));
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(3, 4));
    EXPECT_TRUE(grid->GetModified(3, 4));
}

// F2 opens with the caret at the end ("r3c4" is 4 characters long) and nothing selected. Plain
// arrows move the caret, while Ctrl+Right ends the edit and moves the focus.
TEST_F(GridEdit, F2KeepsTheArrowsForTheCaretAndCtrlArrowMovesOn) {
    Focus(3, 4);
    Key(Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_FALSE(Editor()->hasSelectedText());
    EXPECT_EQ(Editor()->cursorPosition(), 4);
    QTest::keyClick(Editor(), Qt::Key_Left);
    EXPECT_EQ(Editor()->cursorPosition(), 3);
    QTest::keyClick(Editor(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(3, 5));
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("r3c4"));
    // An unchanged text sends no end-of-edit notification.
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 4), N(GRIDN_SELCHANGING, 3, 5),
                                               N(GRIDN_SELCHANGED, 3, 5)}));
}

// A typed edit exits on arrows: Down commits the text, and its end-edit note comes before the
// selection notes.
TEST_F(GridEdit, AnArrowEndsATypedEditAndMovesTheFocus) {
    Focus(3, 4);
    TypeOnGrid(Qt::Key_X);
    QTest::keyClick(Editor(), Qt::Key_Down);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("x"));
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(4, 4));
    EXPECT_EQ(OwnerNotes(),
              (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 4), N(GRIDN_ENDEDIT, 3, 4),
                                 N(GRIDN_SELCHANGING, 4, 4), N(GRIDN_SELCHANGED, 4, 4)}));
}

// In column 4, Escape restores the text and sends no end-edit note. In column 2, Escape still
// commits through the validator: "26.5" becomes "26.5000" by the rewrite.
TEST_F(GridEdit, EscapeRestoresTextExceptInTheNumericColumns) {
    Focus(3, 4);
    TypeOnGrid(Qt::Key_X);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("r3c4"));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 4)}));

    rewrite = [](QString& text) { text += QStringLiteral("000"); };
    Focus(3, 2);
    TypeOnGrid(Qt::Key_2);
    QTest::keyClicks(Editor(), QStringLiteral("6.5"));
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(validatedTexts.back(), QStringLiteral("26.5"));
    EXPECT_EQ(grid->GetItemText(3, 2), QStringLiteral("26.5000"));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 2), N(GRIDN_ENDEDIT, 3, 2)}));
}

// An owner answer of -1 to the end-edit note keeps the old text, and -1 to the begin-edit note
// stops the editor from opening. The same answers from link are ignored.
TEST_F(GridEdit, TheOwnerCanVetoButTheLinkWindowCannot) {
    owner->answers[GRIDN_ENDEDIT] = -1;
    Focus(3, 4);
    TypeOnGrid(Qt::Key_X);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("r3c4"));

    owner->answers = {{GRIDN_BEGINEDIT, -1}};
    TypeOnGrid(Qt::Key_X);
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);

    owner->answers.clear();
    link->answers = {{GRIDN_BEGINEDIT, -1}, {GRIDN_ENDEDIT, -1}};
    TypeOnGrid(Qt::Key_Y);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("y"));
}

// The first click only moves the focus. A second click on the focus cell opens an editor that does
// not exit on arrows.
TEST_F(GridEdit, ClicksStartEditsOnTheFocusCellOnly) {
    Click(5, 4);
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);
    log.clear();
    Click(5, 4);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_FALSE(Editor()->GetExitOnArrows());
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 5, 4)}));
    // A click elsewhere takes the focus from the editor, which ends the edit.
    Click(6, 2);
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(6, 2));

    // A double-click on a read-only cell opens nothing, while one on the editable (8,4) does.
    grid->SetItemState(7, 4, grid->GetItemState(7, 4) | CELL_READONLY);
    Click(7, 4);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Center(7, 4));
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Center(8, 4));
    EXPECT_NE(Editor(), nullptr);
}

// The end-of-edit routine may be asked to run again from inside itself, as when its modal
// box takes the focus away.
TEST_F(GridEdit, TheEndOfAnEditRunsOnce) {
    // The validator calls EndEditing from inside the end of the edit. The validator must still run
    // once, and only one begin/end pair may be sent.
    rewrite = [this](QString&) { grid->EndEditing(); };
    Focus(3, 4);
    TypeOnGrid(Qt::Key_Z);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(validated.size(), 1u);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("z"));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 4), N(GRIDN_ENDEDIT, 3, 4)}));
}

TEST_F(GridEdit, AGridDestroyedDuringAnEditHearsNothingFromItsEditor) {
    Focus(3, 4);
    TypeOnGrid(Qt::Key_X);
    ASSERT_NE(Editor(), nullptr);
    // The pointer is cleared so that nothing later reaches the deleted grid.
    delete grid;
    grid = nullptr;
    EXPECT_TRUE(validated.empty());
    // The editor's teardown must neither validate nor notify, so the log is empty or ends with the
    // begin-edit note.
    EXPECT_TRUE(log.empty() || log.back().code == GRIDN_BEGINEDIT);
}

// The validation box of an edit that a click ends is modal: the release made while it is up
// never reaches the grid. The grid used to stay in its button-held state, so typing no longer
// edited, arrows moved the focus without telling the form and the auto-scroll walked the focus.
TEST_F(GridEdit, AReleaseSwallowedByTheValidationBoxDropsTheClick) {
    // The press on (6,2) ends the edit. The validator clears the text and runs a modal dialog, and
    // inside the dialog's loop a zero-delay timer sends the button release to the owner window and
    // accepts the dialog.
    Focus(3, 2);
    TypeOnGrid(Qt::Key_2);
    const QPoint target = Center(6, 2);
    rewrite = [&](QString& text) {
        text.clear();
        QDialog box(owner.get());
        box.setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(0, &box, [&] {
            QWindow* window = owner->windowHandle();
            const QPoint global = grid->viewport()->mapToGlobal(target);
            QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(global));
            box.accept();
        });
        box.exec();
    };
    // The cursor is placed 20 pixels below the viewport, where a button still seen as held would
    // start the auto-scroll.
    QCursor::setPos(grid->viewport()->mapToGlobal(QPoint(100, grid->viewport()->height() + 20)));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, target);
    // Cleared so that the later edit in this test is not rewritten.
    rewrite = nullptr;
    EXPECT_EQ(grid->GetItemText(3, 2), QString());
    // After the dropped release the grid is idle, and 100 ms later the focus has not moved.
    EXPECT_EQ(grid->GetMouseMode(), MM_IDLE);
    QTest::qWait(100);
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(3, 2));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 2), N(GRIDN_ENDEDIT, 3, 2)}));

    log.clear();
    // Arrow moves notify the form again, and typing opens an editor again.
    Key(Qt::Key_Down);
    EXPECT_EQ(OwnerNotes(),
              (std::vector<Note>{N(GRIDN_SELCHANGING, 4, 2), N(GRIDN_SELCHANGED, 4, 2)}));
    TypeOnGrid(Qt::Key_5);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), QStringLiteral("5"));
}

// An editor open when a transfer started used to survive it and later commit its old text
// over what the radio read had filled in.
TEST_F(GridEdit, ATransferEndsAnOpenEditWithoutTakingItsText) {
    // start begins a transfer in one of three ways. editorCloses tells whether that alone closes
    // the open editor.
    struct Case {
        const char* what;
        std::function<void(CGridCtrl*)> start;
        bool editorCloses;
    };
    // Setting six fixed columns closes the editor without validating. The lock alone leaves it
    // open, and a later Return runs the validator but neither takes its text nor sends an end-edit
    // note.
    const Case cases[] = {
        {"the form's order",
         [](CGridCtrl* g) {
             g->SetTransferLock(true);
             g->SetFixedColumnCount(6);
         },
         true},
        {"fixed columns alone", [](CGridCtrl* g) { g->SetFixedColumnCount(6); }, true},
        {"the lock alone", [](CGridCtrl* g) { g->m_bTransferLock = 1; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        validated.clear();
        Focus(3, 2);
        TypeOnGrid(Qt::Key_2);
        QTest::keyClicks(Editor(), QStringLiteral("7.1"));
        c.start(grid);
        EXPECT_EQ(grid->GetInPlaceEditor() == nullptr, c.editorCloses) << c.what;
        grid->SetItemText(3, 2, QStringLiteral("27.1850")); // the radio read
        if (Editor())
            QTest::keyClick(Editor(), Qt::Key_Return);
        // The transfer is ended and the focus moved elsewhere, and posted events run, so any
        // delayed commit would show by now.
        grid->SetTransferLock(false);
        grid->SetFixedColumnCount(2);
        Click(5, 2);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->GetItemText(3, 2), QStringLiteral("27.1850")) << c.what;
        EXPECT_FALSE(grid->IsItemEditing(3, 2)) << c.what;
        EXPECT_EQ(validated.empty(), c.editorCloses) << c.what;
        EXPECT_EQ(std::count(log.begin(), log.end(), N(GRIDN_ENDEDIT, 3, 2)), 0) << c.what;
        TearDown();
    }
}

// Fixture in which the owner turns the column-4 cell into a drop-down list cell when its edit
// begins.
class GridComboEdit : public GridEdit {
protected:
    void SetUp() override {
        GridEdit::SetUp();
        // As the form does: the list cell becomes a combo cell when its edit begins.
        owner->onNotify = [this](const GRID_NOTIFY& nm) {
            // Only a begin-edit in column 4 changes the cell.
            if (nm.hdr.code != GRIDN_BEGINEDIT || nm.iColumn != 4)
                return;
            grid->SetCellType(nm.iRow, nm.iColumn, GridCellClassOf<CGridCellCombo>());
            auto* cell = dynamic_cast<CGridCellCombo*>(grid->GetCell(nm.iRow, nm.iColumn));
            cell->SetOptions(options);
            cell->SetStyle(CBS_DROPDOWNLIST);
        };
    }
    // The last option is wide enough to test the list-width cap.
    QStringList options{QStringLiteral("None"), QStringLiteral("[001]  67.0"),
                        QStringLiteral("[002]  71.9"),
                        QStringLiteral("an option far wider than any list may be drawn")};
};

// "none" selects "None" as a case-insensitive prefix match. The list's width stays within
// kMaxListWidth.
TEST_F(GridComboEdit, AListenerCanReplaceTheCellBeforeItsEditorOpens) {
    grid->SetItemText(3, 4, QStringLiteral("none"));
    Focus(3, 4);
    Key(Qt::Key_F2);
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->count(), 4);
    EXPECT_EQ(Combo()->currentIndex(), 0); // prefix match, any case
    EXPECT_LE(Combo()->ListWidth(), CInPlaceCombo::kMaxListWidth);

    // The popup is hidden first so that Return reaches the combo itself, which commits option 2
    // and keeps the focus.
    Combo()->hidePopup();
    Combo()->setCurrentIndex(2);
    QTest::keyClick(Combo(), Qt::Key_Return);
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("[002]  71.9"));
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(3, 4));
    EXPECT_FALSE(grid->IsItemEditing(3, 4));
}

// The transfer lock closes the list and its editor: the popup hides, the text stays, and no
// end-edit note is sent.
TEST_F(GridComboEdit, ATransferClosesAnOpenListUnheard) {
    Focus(3, 4);
    Key(Qt::Key_F2);
    ASSERT_NE(Combo(), nullptr);
    QPointer<CInPlaceCombo> combo = Combo();
    combo->setCurrentIndex(2);
    grid->SetTransferLock(true);
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_FALSE(grid->IsItemEditing(3, 4));
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("r3c4"));
    EXPECT_EQ(OwnerNotes(), (std::vector<Note>{N(GRIDN_BEGINEDIT, 3, 4)}));
    // The combo is deleted only once its deferred delete is delivered, which the QPointer then
    // shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(combo.isNull());
}

// A drop-down list opened on a text none of its options starts with used to hand back an
// empty text, clearing the cell.
TEST_F(GridComboEdit, ClosingAListWithoutAChoiceKeepsTheText) {
    // The text is not a prefix of any option, so no option is current.
    grid->SetItemText(3, 4, QStringLiteral("[038] 250.3"));
    Focus(3, 4);
    Key(Qt::Key_F2);
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->currentIndex(), -1);
    // Escape on the popup closes the editor and keeps the text.
    QTest::keyClick(Combo()->view(), Qt::Key_Escape);
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("[038] 250.3"));

    // A click elsewhere also keeps the text while the focus moves.
    Key(Qt::Key_F2);
    ASSERT_NE(Combo(), nullptr);
    Combo()->hidePopup(); // a click outside the open list closes it first
    Click(5, 2);
    EXPECT_EQ(grid->GetItemText(3, 4), QStringLiteral("[038] 250.3"));
    EXPECT_EQ(grid->GetFocusCell(), CGridCellPos(5, 2));
}

} // namespace
} // namespace merlin::test

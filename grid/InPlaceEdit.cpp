// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/InPlaceEdit.h"

#include "grid/GridCell.h"
#include "grid/GridCtrl.h"
#include "grid/GridLog.h"
#include "grid/InPlaceKeys.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include <algorithm>

namespace merlin {

// Shared by every CInPlaceEdit: it stays set for the span of one EndEdit, so any EndEdit that
// starts meanwhile, from this editor or another, returns at once.
bool CInPlaceEdit::s_bEnding = false;

// The base's exitOnArrows is true for any start but a mouse click. An edit started by a key leaves
// the editor on a bare arrow, while one started by the mouse moves the caret with arrows and
// leaves only with Ctrl.
CInPlaceEdit::CInPlaceEdit(CGridCtrl* grid, const QRect& rect, Qt::Alignment align, int id, int row,
                           int col, const QString& initText, unsigned firstChar)
    : QLineEdit(grid->viewport()),
      CInPlaceEditorBase(grid, id, row, col, initText, firstChar != GRID_EDIT_BY_MOUSE),
      m_Rect(rect) {
    setObjectName(QStringLiteral("CInPlaceEdit"));
    // With this attribute, each close() in CancelEdit and EndEdit ends in the editor's deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setAlignment(align);
    setFrame(true);
    setGeometry(rect);
    if (const CGridDefaultCell* def = grid->GetDefaultCell(false, false))
        setFont(*def->GetFont());
    setText(initText);
    grid->SetInPlaceEditor(this);
    show();
    setFocus(Qt::OtherFocusReason);

    // Mouse, Enter and Backspace starts put the caret after the text with nothing selected. Any
    // other first character selects all, so the creator's typing replaces the old text: 'a' on a
    // cell holding "42" leaves "a", while Backspace on "42" leaves "4".
    switch (firstChar) {
    case GRID_EDIT_BY_MOUSE:
    case '\r':
        deselect();
        setCursorPosition(static_cast<int>(text().size()));
        break;
    case '\b':
        deselect();
        setCursorPosition(static_cast<int>(text().size()));
        break;
    default:
        selectAll();
        break;
    }
}

// Mouse, Enter, Tab and Space only open the editor. Any other first character, Backspace and
// Escape included, is typed into it by the creator.
bool CInPlaceEdit::TypesFirstChar(unsigned firstChar) {
    switch (firstChar) {
    case GRID_EDIT_BY_MOUSE:
    case '\r':
    case '\t':
    case ' ':
        return false;
    default:
        return true;
    }
}

CInPlaceEdit::~CInPlaceEdit() = default;

// sendEvent delivers at once through event() and keyPressEvent, so the character meets the numeric
// filter, width limit and growth like a real key. Going through UCS-4 keeps a character beyond 16
// bits whole.
void CInPlaceEdit::TypeChar(unsigned ch) {
    const char32_t c = ch;
    QKeyEvent e(QEvent::KeyPress, KeyOfChar(ch), Qt::NoModifier, QString::fromUcs4(&c, 1));
    QCoreApplication::sendEvent(this, &e);
}

// EndUnheard clears m_pGrid first, so the focus-out and close below report nothing. The focus
// returns to the grid only if the editor held it.
void CInPlaceEdit::CancelEdit() {
    if (m_bEnded)
        return;
    const QPointer<CGridCtrl> grid = EndUnheard();
    if (grid && hasFocus())
        grid->setFocus(Qt::OtherFocusReason);
    close();
}

bool CInPlaceEdit::IsNumericColumn() const {
    return m_pGrid && m_pGrid->IsNumericEditColumn(GetColumn());
}

int CInPlaceEdit::NumericWidthLimit() const {
    return m_pGrid ? m_pGrid->GetNumericEditWidth() : 0;
}

bool CInPlaceEdit::event(QEvent* e) {
    // Tab ends the edit; it must not move the focus along the dialog's chain first.
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* e) {
    // Accepting first keeps every key, the dropped ones too, from travelling on to the viewport.
    e->accept();
    // A key that arrives after the edit ended (queued behind the one that ended it): drop it.
    if (m_bEnded)
        return;
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // Alt combinations are swallowed: they are neither typed nor passed to QLineEdit.
    if (mods & Qt::AltModifier)
        return;

    if (IsArrowOrPageKey(key)) {
        if (GetExitOnArrows() || (mods & Qt::ControlModifier)) {
            // Leaving by a key resets the measure, so GetMeasuredWidth then reads 0.
            m_nMeasuredWidth = 0;
            LeaveToGrid(key, mods);
        } else {
            QLineEdit::keyPressEvent(e);
            e->accept();
        }
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        m_nMeasuredWidth = 0;
        // Backtab is handed on as Tab with Shift added, so the grid sees one key for both
        // directions.
        LeaveToGrid(Qt::Key_Tab, key == Qt::Key_Backtab ? mods | Qt::ShiftModifier : mods);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_nMeasuredWidth = 0;
        LeaveToGrid(Qt::Key_Return, mods);
        return;
    }

    unsigned ch = 0;
    // Keys that type no character, such as Delete, Home or Ctrl shortcuts, go to QLineEdit as they
    // are.
    if (!CharOfKeyEvent(*e, &ch)) {
        QLineEdit::keyPressEvent(e);
        e->accept();
        return;
    }
    qCDebug(lcGrid, "key!!!");
    const bool numeric = IsNumericColumn();
    if (numeric) {
        // Backspace resets the measure, which GrowToFit does not take again here. The next digit
        // therefore passes the width check whatever the text's width was.
        if (ch == '\b') {
            m_nMeasuredWidth = 0;
            QLineEdit::keyPressEvent(e);
            e->accept();
            return;
        }
        if (!((ch >= '0' && ch <= '9') || ch == '.')) {
            // Anything but a digit or the point ends the edit, Escape included, keeping the
            // text typed so far.
            LeaveToGrid(0, mods);
            return;
        }
        // The width checked is GrowToFit's measure from the previous key, text plus two spaces.
        // With a limit of 60 and a measure of 60 the digit is dropped and the measure stays, so
        // every digit is dropped until Backspace.
        if (m_nMeasuredWidth >= NumericWidthLimit())
            return;
    } else if (ch == 0x1B) {
        // The old text is restored before leaving, so the grid receives the cell's original text
        // with Escape as the end key.
        setText(m_sInitText);
        LeaveToGrid(Qt::Key_Escape, mods);
        return;
    }
    QLineEdit::keyPressEvent(e);
    e->accept();
    GrowToFit();
}

void CInPlaceEdit::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
    if (m_bEnded)
        return;
    const QString commit = e->commitString();
    // While composing, or in a text column, QLineEdit handles the event as usual; the editor grows
    // only when something was committed.
    if (commit.isEmpty() || !IsNumericColumn()) {
        QLineEdit::inputMethodEvent(e);
        if (!commit.isEmpty())
            GrowToFit();
        return;
    }
    // What an input method commits here is typed character by character, through the same
    // filter and width limit as keys; the composition is shown again afterwards.
    QInputMethodEvent endComposition;
    QLineEdit::inputMethodEvent(&endComposition);
    // A typed character can end the edit, since a letter leaves a numeric column, and the grid may
    // then delete the editor. So the pointer and m_bEnded are checked before each character.
    const QPointer<CInPlaceEdit> self(this);
    for (const char32_t c : commit.toUcs4()) {
        if (!self || m_bEnded)
            return;
        TypeChar(c);
    }
    if (self && !m_bEnded && !e->preeditString().isEmpty()) {
        QInputMethodEvent composing(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&composing);
    }
}

// Measures the text plus two spaces of slack and widens to it, never pulling the right edge left.
// Example: left 100, measure 80, parent 150 wide: right 180 is capped to 150, so r.right becomes
// 149 unless it was already further.
void CInPlaceEdit::GrowToFit() {
    const int width = fontMetrics().horizontalAdvance(text() + QStringLiteral("  "));
    const bool grow = IsNumericColumn() ? width < NumericWidthLimit() : true;
    if (grow && width > this->width()) {
        QRect r = geometry();
        int right = r.left() + width;
        if (QWidget* host = parentWidget())
            right = std::min(right, host->width());
        r.setRight(std::max(r.right(), right - 1));
        setGeometry(r);
        m_Rect = r;
    }
    // Stored even when nothing grew, for the next key's numeric check.
    m_nMeasuredWidth = width;
}

void CInPlaceEdit::LeaveToGrid(int key, Qt::KeyboardModifiers modifiers) {
    SetEndKey(key, modifiers);
    if (m_pGrid)
        m_pGrid->setFocus(Qt::OtherFocusReason);
    // The focus change ends the edit when the window is active; otherwise end it here.
    EndEdit();
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // The edit's own context menu takes the focus for a moment only.
    if (e->reason() != Qt::PopupFocusReason)
        EndEdit();
}

void CInPlaceEdit::EndEdit() {
    // m_bEnded stops a second end of this editor; s_bEnding stops one begun while the validator or
    // the grid is still running.
    if (m_bEnded || s_bEnding)
        return;
    s_bEnding = true;
    QPointer<CInPlaceEdit> self(this);

    QString finalText = text();
    if (m_pGrid)
        m_pGrid->RunEditValidator(GetColumn(), GetRow(), finalText);
    // The editor may be deleted while the validator runs; then nothing is reported and only the
    // static flag is reset.
    if (!self) {
        s_bEnding = false;
        return;
    }
    // ReportEnd marks the edit ended before the grid hears, so a focus change the grid makes
    // meanwhile finds it ended.
    ReportEnd(this, finalText);
    // The grid may have deleted the editor while handling the report; only a living editor hands
    // back the focus and closes.
    if (self) {
        if (hasFocus() && m_pGrid)
            m_pGrid->setFocus(Qt::OtherFocusReason);
        close();
    }
    s_bEnding = false;
}

} // namespace merlin

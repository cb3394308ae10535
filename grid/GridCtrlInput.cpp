// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's focus cell, selection, notifications, mouse and keyboard.

#include "grid/GridAccessible.h"
#include "grid/GridCellBase.h"
#include "grid/GridCtrl.h"
#include "grid/GridLog.h"
#include "grid/GridNotify.h"
#include "grid/InPlaceEdit.h"
#include "grid/InPlaceKeys.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>

#include <algorithm>

namespace merlin {

// ---- Notifications ----

int CGridCtrl::SendMessageToParent(int row, int col, int code) {
    // Returns 0 when the grid has no window or no owner; otherwise it returns the owner receiver's
    // answer. A negative answer is a veto: OnEditCell and ModifyCellContents stop when
    // GRIDN_BEGINEDIT gets one, and OnEndEditCell puts the old text back when GRIDN_ENDEDIT gets
    // one.
    if (!m_bHasWindow)
        return 0;
    GRID_NOTIFY nm;
    // The header carries the grid itself, its control id and the notification code, so a receiver
    // can tell which grid and which event it is.
    nm.hdr = {this, m_nID, code};
    nm.iRow = row;
    nm.iColumn = col;

    QObject* owner = GetOwner();
    if (!owner)
        return 0;
    // The same window never hears a notification twice.
    QObject* link = m_hLinkWnd.data();
    // The link window is told first and its answer is discarded; only the owner's answer is
    // returned.
    if (link && link != owner) {
        if (IGridNotifyReceiver* receiver = GridReceiverOf(link))
            receiver->OnGridNotify(nm);
    }
    owner = GetOwner(); // the link window's handler may have closed it
    // The receiver is looked up again from the owner fetched after the link's handler has run.
    if (IGridNotifyReceiver* receiver = owner ? GridReceiverOf(owner) : nullptr)
        return receiver->OnGridNotify(nm);
    return 0;
}

// ---- Focus ----

CGridCellPos CGridCtrl::SetFocusCell(int row, int col) {
    // Returns the cell that had focus before the call. A request for the current cell changes
    // nothing and returns that cell.
    CGridCellPos cell(row, col);
    if (cell == m_idCurrentCell)
        return m_idCurrentCell;
    const CGridCellPos prev = m_idCurrentCell;
    // Rows and columns are raised out of the fixed band, but -1 is kept so that focus can be
    // cleared. Example: with one fixed row, a request for row 0 becomes row 1.
    if (cell.row != -1 && cell.row < GetFixedRowCount())
        cell.row = GetFixedRowCount();
    if (cell.col != -1 && cell.col < GetFixedColumnCount())
        cell.col = GetFixedColumnCount();
    // With every column fixed, a raised position lies outside the grid: no focus then.
    if (!IsValid(cell))
        cell = {};
    // Raising may land on the cell that already has focus; nothing is redrawn or notified then.
    if (cell == prev)
        return prev;

    // m_LastFocusCell keeps only valid cells, so a later TakeFocusCell can bring back the last
    // real focus after focus was cleared.
    m_idCurrentCell = cell;
    if (IsValid(cell))
        m_LastFocusCell = cell;
    // The old cell loses CELL_FOCUSED and is repainted. With focus tracking on, only the header
    // row or column that differs from the new cell is repainted.
    if (IsValid(prev)) {
        SetItemState(prev.row, prev.col, GetItemState(prev.row, prev.col) & ~CELL_FOCUSED);
        RedrawCell(prev.row, prev.col);
        if (m_bTrackFocusCell)
            RedrawHeadersOf(prev, cell);
    }
    if (IsValid(cell)) {
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | CELL_FOCUSED);
        RedrawCell(cell.row, cell.col);
        if (m_bTrackFocusCell)
            RedrawHeadersOf(cell, prev);
        // NotifyGridFocusCell runs only when a valid cell gains focus; clearing focus sends
        // nothing.
        NotifyGridFocusCell(this);
    }
    return prev;
}

// Gives keyboard focus a cell only when none is set, no transfer lock is on, the grid has a window
// and no mouse gesture is running.
void CGridCtrl::TakeFocusCell() {
    if (m_bTransferLock || !m_bHasWindow || IsValid(m_idCurrentCell) || m_MouseMode != MM_IDLE)
        return;
    CGridCellPos next = m_LastFocusCell;
    // The last focus cell is rejected when it is outside the grid, has become fixed, or lies in a
    // row or column of zero size. The first visible non-fixed row and column are used instead.
    if (!IsValid(next) || IsCellFixed(next.row, next.col) || GetRowHeight(next.row) <= 0 ||
        GetColumnWidth(next.col) <= 0)
        next = {m_Rows.SkipHidden(GetFixedRowCount(), 1, GetRowCount()),
                m_Cols.SkipHidden(GetFixedColumnCount(), 1, GetColumnCount())};
    // A grid with no visible non-fixed cell stays without a focus cell.
    if (!IsValid(next))
        return;
    // The selection is set first without extending, so the new cell also becomes the anchor. Then
    // the cell takes focus and is scrolled into view.
    SelectByKeyboard(next, false);
    SetFocusCell(next);
    EnsureVisible(next);
}

// The selection follows a keyboard move to the cell, with its listeners told before and after;
// extend keeps the selection's anchor where it was.
void CGridCtrl::SelectByKeyboard(CGridCellPos next, bool extend) {
    // The method borrows m_MouseMode to pick OnSelecting's branch and resets it to idle at the
    // end, so it must not run while a mouse gesture owns the mode.
    if (m_MouseMode != MM_IDLE)
        return;
    // Clearing the saved map means a keyboard move never re-applies a selection kept from a
    // Ctrl+click.
    m_PrevSelectedCellMap.clear();
    m_MouseMode = m_bListMode ? MM_SELECT_ROW : MM_SELECT_CELLS;
    if (!extend)
        m_SelectionStartCell = next;
    SendMessageToParent(next.row, next.col, GRIDN_SELCHANGING);
    OnSelecting(next);
    SendMessageToParent(next.row, next.col, GRIDN_SELCHANGED);
    m_MouseMode = MM_IDLE;
}

// The fixed cells of the cell's column and row, where the other cell does not share them.
void CGridCtrl::RedrawHeadersOf(CGridCellPos cell, CGridCellPos other) {
    // Repaints rows 0 to fixed-1 of the cell's column. Example: with two fixed rows and focus
    // moving from column 3 to column 5, rows 0 and 1 are repainted in both columns.
    if (cell.col != other.col && GetFixedRowCount() > 0)
        RedrawRange(CGridCellRange(0, cell.col, GetFixedRowCount() - 1, cell.col));
    if (cell.row != other.row && GetFixedColumnCount() > 0)
        RedrawRange(CGridCellRange(cell.row, 0, cell.row, GetFixedColumnCount() - 1));
}

// ---- Selection ----

void CGridCtrl::SetSelectedRange(const CGridCellRange& range, bool forceRepaint, bool selectCells) {
    // Unpacks the range into the corner form.
    SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, forceRepaint,
                     selectCells);
}

// The unnamed flag is not read; what gets repainted comes from comparing the selection before and
// after.
void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, bool,
                                 bool select) {
    if (!m_bEnableSelection)
        return;
    // Indices inside the fixed band are raised to the first non-fixed index, while negative values
    // pass through unchanged. Example: with one fixed row, 0 becomes 1 and -1 stays -1.
    const auto raiseRow = [this](int r) {
        return r >= 0 && r < GetFixedRowCount() ? GetFixedRowCount() : r;
    };
    const auto raiseCol = [this](int c) {
        return c >= 0 && c < GetFixedColumnCount() ? GetFixedColumnCount() : c;
    };
    minRow = raiseRow(minRow);
    maxRow = raiseRow(maxRow);
    minCol = raiseCol(minCol);
    maxCol = raiseCol(maxCol);

    // Only a grid on screen repaints, and then only what changed.
    SelectionMap before;
    // The snapshot is needed only for the repaint comparison, which runs only for a grid that can
    // draw.
    if (m_bHasWindow && m_bAllowDraw)
        before = m_SelectedCellMap;
    bool changed = false;
    // Selecting first clears every selected cell. Positions are copied out first because erase
    // changes the map during the loop, and entries no longer inside the grid are dropped.
    if (select) {
        std::vector<CGridCellPos> old;
        old.reserve(m_SelectedCellMap.size());
        for (const auto& entry : m_SelectedCellMap)
            old.push_back(entry.second);
        for (const CGridCellPos pos : old) {
            if (!IsValid(pos)) {
                m_SelectedCellMap.erase(SelectionKey(pos.row, pos.col));
                continue;
            }
            SetItemState(pos.row, pos.col, GetItemState(pos.row, pos.col) & ~CELL_SELECTED);
            changed = true;
        }
        // The selection saved by Ctrl+click is added back, which is how Ctrl+click adds to a
        // selection. This is skipped in single-row list mode and for a negative range such as
        // ResetSelectedRange's.
        if (!(m_bSingleRowSelection && m_bListMode) && minRow >= 0 && minCol >= 0 && maxRow >= 0 &&
            maxCol >= 0) {
            for (const auto& entry : m_PrevSelectedCellMap) {
                const CGridCellPos pos = entry.second;
                if (IsValid(pos)) {
                    SetItemState(pos.row, pos.col, GetItemState(pos.row, pos.col) | CELL_SELECTED);
                    changed = true;
                }
            }
        }
    }

    // With select false, only the range is cleared and the rest of the selection stays. Ctrl+click
    // on a selected cell uses this to deselect that one cell or row.
    const CGridCellRange range(minRow, minCol, maxRow, maxCol);
    if (IsValid(range)) {
        for (int row = range.minRow; row <= range.maxRow; ++row) {
            for (int col = range.minCol; col <= range.maxCol; ++col) {
                const unsigned state = GetItemState(row, col);
                // Cells already in the wanted state are skipped, so a call that moves nothing
                // causes no repaint and no notification.
                if (static_cast<bool>(state & CELL_SELECTED) == select)
                    continue;
                SetItemState(row, col, select ? state | CELL_SELECTED : state & ~CELL_SELECTED);
                changed = true;
            }
        }
    }
    // Repaint and notification happen only when some cell's state flag actually changed.
    if (changed) {
        UpdateSelectionPaint(before);
        NotifyGridSelection(this);
    }
}

// Repaints the cells that are in only one of the two maps, before or now; a cell selected in both
// needs no repaint.
void CGridCtrl::UpdateSelectionPaint(const SelectionMap& before) {
    if (!m_bHasWindow || !m_bAllowDraw)
        return;
    // A large selection is mostly off screen: cells outside the visible range are passed over
    // without a look at their geometry.
    const CGridCellRange shown = GetVisibleNonFixedCellRange();
    const auto redraw = [&](CGridCellPos pos) {
        // Fixed rows and columns always count as on screen; only non-fixed indices are checked
        // against the visible range.
        const bool rowOff =
            pos.row >= GetFixedRowCount() && (pos.row < shown.minRow || pos.row > shown.maxRow);
        const bool colOff =
            pos.col >= GetFixedColumnCount() && (pos.col < shown.minCol || pos.col > shown.maxCol);
        if (!rowOff && !colOff)
            RedrawCell(pos.row, pos.col);
    };
    for (const auto& [key, pos] : before)
        if (!m_SelectedCellMap.contains(key))
            redraw(pos);
    for (const auto& [key, pos] : m_SelectedCellMap)
        if (!before.contains(key))
            redraw(pos);
}

// Clears the saved Ctrl+click map, then calls with all -1. That clears every selected cell without
// re-applying the map or selecting any range, and then drops focus.
void CGridCtrl::ResetSelectedRange() {
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
}

// The range runs from the first non-fixed cell to the last cell of the grid.
void CGridCtrl::SelectAllCells() {
    if (!m_bEnableSelection)
        return;
    SetSelectedRange(GetFixedRowCount(), GetFixedColumnCount(), GetRowCount() - 1,
                     GetColumnCount() - 1);
}

// A negative limit means no limit; otherwise columns up to and including the limit can be
// selected. Example: with a limit of 4, column 5 is refused.
bool CGridCtrl::InSelectColumns(int col) const {
    return m_nSelectColumnLimit < 0 || col <= m_nSelectColumnLimit;
}

// The anchor of a range selection; the cell itself when there is none yet.
static CGridCellPos AnchorOr(CGridCellPos anchor, CGridCellPos cell) {
    // A click with no prior anchor selects just the clicked cell.
    return anchor.IsValid() ? anchor : cell;
}

// Selects whole columns of non-fixed rows. A cell in a fixed column, or an invalid one, is
// ignored.
void CGridCtrl::SelectColumns(CGridCellPos cell, bool forceRedraw, bool select) {
    if (!m_bEnableSelection || !IsValid(cell) || cell.col < GetFixedColumnCount())
        return;
    // Single-column mode selects only the clicked column and does not check the column limit.
    if (m_bSingleColSelection) {
        SetSelectedRange(GetFixedRowCount(), cell.col, GetRowCount() - 1, cell.col, forceRedraw,
                         select);
        return;
    }
    if (!InSelectColumns(cell.col))
        return;
    // The span runs between the anchor column and the cell column in either order. Example: anchor
    // column 5 and cell column 2 select columns 2 to 5.
    const CGridCellPos anchor = AnchorOr(m_SelectionStartCell, cell);
    SetSelectedRange(GetFixedRowCount(), std::min(anchor.col, cell.col), GetRowCount() - 1,
                     std::max(anchor.col, cell.col), forceRedraw, select);
}

void CGridCtrl::SelectRows(CGridCellPos cell, bool forceRedraw, bool select) {
    if (!m_bEnableSelection || !IsValid(cell) || cell.row < GetFixedRowCount())
        return;
    // Single-row selection applies only in list mode; otherwise rows span from the anchor, as
    // columns do.
    if (m_bSingleRowSelection && m_bListMode) {
        SetSelectedRange(cell.row, GetFixedColumnCount(), cell.row, GetColumnCount() - 1,
                         forceRedraw, select);
        return;
    }
    const CGridCellPos anchor = AnchorOr(m_SelectionStartCell, cell);
    SetSelectedRange(std::min(anchor.row, cell.row), GetFixedColumnCount(),
                     std::max(anchor.row, cell.row), GetColumnCount() - 1, forceRedraw, select);
}

// Both corners must be non-fixed and the column within the limit. The rectangle spans the anchor
// and the cell.
void CGridCtrl::SelectCells(CGridCellPos cell, bool forceRedraw, bool select) {
    if (!m_bEnableSelection || !IsValid(cell) || cell.row < GetFixedRowCount() ||
        cell.col < GetFixedColumnCount() || !InSelectColumns(cell.col))
        return;
    const CGridCellPos anchor = AnchorOr(m_SelectionStartCell, cell);
    SetSelectedRange(std::min(anchor.row, cell.row), std::min(anchor.col, cell.col),
                     std::max(anchor.row, cell.row), std::max(anchor.col, cell.col), forceRedraw,
                     select);
}

// Dispatches on m_MouseMode, so callers set the mode first; idle, prepare-edit and any other mode
// select nothing.
void CGridCtrl::OnSelecting(CGridCellPos cell) {
    if (!m_bEnableSelection)
        return;
    switch (m_MouseMode) {
    case MM_SELECT_ALL:
        SelectAllCells();
        break;
    case MM_SELECT_COL:
        SelectColumns(cell);
        break;
    case MM_SELECT_ROW:
        SelectRows(cell);
        break;
    case MM_SELECT_CELLS:
        SelectCells(cell);
        break;
    default:
        break;
    }
}

// With nothing selected the result has its minimum above its maximum.
CGridCellRange CGridCtrl::GetSelectedCellRange() const {
    if (m_SelectedCellMap.empty())
        return CGridCellRange(GetRowCount(), GetColumnCount(), -1, -1);
    // The minimums start at the counts and the maximums at -1, so any selected entry pulls them
    // in. Example: entries (2,3) and (4,1) give rows 2 to 4 and columns 1 to 3.
    CGridCellRange range(GetRowCount(), GetColumnCount(), -1, -1);
    for (const auto& entry : m_SelectedCellMap) {
        const CGridCellPos pos = entry.second;
        range.minRow = std::min(range.minRow, pos.row);
        range.minCol = std::min(range.minCol, pos.col);
        range.maxRow = std::max(range.maxRow, pos.row);
        range.maxCol = std::max(range.maxCol, pos.col);
    }
    return range;
}

// ---- Mouse ----

QPoint CGridCtrl::CellRelative(CGridCellPos cell, QPoint point) const {
    // Returns the point relative to the cell's origin, or (0,0) when the origin cannot be found.
    QPoint origin;
    if (!GetCellOrigin(cell.row, cell.col, &origin))
        return QPoint(0, 0);
    return point - origin;
}

// The right button only records that it is down. Other buttons do nothing but are still accepted.
void CGridCtrl::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Only a press from the platform can be checked against the platform's button state.
        m_bPlatformPress = e->spontaneous();
        OnLButtonDown(e->position().toPoint(), e->modifiers());
    } else if (e->button() == Qt::RightButton)
        m_bRMouseButtonDown = true;
    e->accept();
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        OnLButtonUp(e->position().toPoint());
    else if (e->button() == Qt::RightButton)
        OnRButtonUp(e->position().toPoint());
    e->accept();
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        OnLButtonDblClk(e->position().toPoint());
    e->accept();
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* e) {
    OnMouseMove(e->position().toPoint(), e->buttons());
    e->accept();
}

// True when a real press's button is no longer down, meaning its release went elsewhere.
// Synthesized presses never count as missed.
bool CGridCtrl::ReleaseMissed() const {
    return m_bPlatformPress && !(QGuiApplication::mouseButtons() & Qt::LeftButton);
}

// Ends a left-button gesture in full: the button flag, autoscroll and the mouse mode.
void CGridCtrl::EndButtonGesture() {
    m_bLMouseButtonDown = false;
    m_AutoScrollTimer.stop();
    m_MouseMode = MM_IDLE;
}

void CGridCtrl::OnLButtonDown(QPoint point, Qt::KeyboardModifiers modifiers) {
    // Taking the focus ends a running edit, whose validation may show a modal box; a release
    // made while the box was up never reaches the grid, so the press is dropped then.
    setFocus(Qt::MouseFocusReason);
    // The release may already have been lost while the focus change ran.
    if (ReleaseMissed()) {
        EndButtonGesture();
        return;
    }
    m_bLMouseButtonDown = true;
    m_LeftClickDownPoint = point;
    // A press outside every cell still marks the button as down but does nothing else.
    m_LeftClickDownCell = GetCellFromPt(point);
    if (!IsValid(m_LeftClickDownCell))
        return;
    const CGridCellPos down = m_LeftClickDownCell;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;

    // Shift keeps an existing anchor, or takes the focus cell when there is none. A plain click
    // makes the clicked cell the anchor.
    if (shift) {
        if (!IsValid(m_SelectionStartCell))
            m_SelectionStartCell = m_idCurrentCell;
    } else {
        m_SelectionStartCell = down;
    }
    // Ending the edit runs validation, which may show a modal box, so the lost-release check is
    // repeated.
    EndEditing();
    if (ReleaseMissed()) {
        EndButtonGesture();
        return;
    }

    // inText is true only when the cell reports a text rectangle that contains the press point.
    bool inText = false;
    if (CGridCellBase* cell = GetCell(down.row, down.col)) {
        cell->OnClickDown(CellRelative(down, point));
        QRect rect;
        if (GetCellRect(down.row, down.col, &rect)) {
            QRect textRect = rect;
            if (cell->GetTextRect(textRect))
                inText = textRect.contains(point);
        }
    }
    // A plain click in the text of the focus cell, when it is editable, only arms editing;
    // OnLButtonUp opens the editor on release.
    if (down == m_idCurrentCell && !ctrl && inText && IsCellEditable(down)) {
        m_MouseMode = MM_PREPARE_EDIT;
        return;
    }

    // Clicking an unselected fixed cell clears focus, because focus never rests on a fixed cell.
    const bool fixed = IsCellFixed(down.row, down.col);
    if (!IsCellSelected(down)) {
        if (!fixed)
            SetFocusCell(down);
        else
            SetFocusCell(-1, -1);
    } else if (ctrl) {
        // Ctrl+click on a selected cell deselects just that cell, or its row in list mode. It
        // returns before any gesture starts.
        SetFocusCell(down);
        if (m_bListMode)
            SelectRows(down, true, false);
        else
            SelectCells(down, true, false);
        return;
    } else {
        // Typing goes to the focus cell, so the clicked cell must become it.
        SetFocusCell(down);
    }

    // GRIDN_SELCHANGING is sent here; OnLButtonUp sends the matching GRIDN_SELCHANGED.
    SendMessageToParent(down.row, down.col, GRIDN_SELCHANGING);
    // With Ctrl held, the current selection is saved so that SetSelectedRange adds it back and the
    // click extends it.
    m_PrevSelectedCellMap.clear();
    if (ctrl)
        m_PrevSelectedCellMap = m_SelectedCellMap;
    // A fixed row is checked first, so a corner cell, in both a fixed row and a fixed column,
    // takes the fixed-row path.
    if (down.row < GetFixedRowCount()) {
        OnFixedRowClick(down);
    } else if (down.col < GetFixedColumnCount()) {
        OnFixedColumnClick(down);
    } else {
        m_MouseMode = m_bListMode ? MM_SELECT_ROW : MM_SELECT_CELLS;
        OnSelecting(down);
        // Autoscroll runs only for drags that start in a non-fixed cell.
        m_AutoScrollTimer.start(m_nTimerInterval);
    }
    m_LastMousePoint = point;
}

void CGridCtrl::OnFixedRowClick(CGridCellPos cell) {
    if (!m_bFixedRowSelectsColumn)
        return;
    // The corner cell selects every cell; any other fixed-row cell selects its column.
    m_MouseMode = cell.col < GetFixedColumnCount() ? MM_SELECT_ALL : MM_SELECT_COL;
    OnSelecting(cell);
}

void CGridCtrl::OnFixedColumnClick(CGridCellPos cell) {
    if (!m_bFixedColumnSelectsRow)
        return;
    // The corner cell selects every cell; any other fixed-column cell selects its row.
    m_MouseMode = cell.row < GetFixedRowCount() ? MM_SELECT_ALL : MM_SELECT_ROW;
    OnSelecting(cell);
}

void CGridCtrl::OnMouseMove(QPoint point, Qt::MouseButtons buttons) {
    // The release went to another window (a modal box, a grab elsewhere).
    if (m_bLMouseButtonDown && m_bPlatformPress && !(buttons & Qt::LeftButton))
        EndButtonGesture();
    // With no gesture running, the move is a hover: the cell under the pointer is told, and the
    // mode is forced to idle.
    if (!m_bLMouseButtonDown || m_MouseMode == MM_IDLE) {
        m_MouseMode = MM_IDLE;
        const CGridCellPos cell = GetCellFromPt(point);
        if (CGridCellBase* c = GetCell(cell.row, cell.col))
            c->OnMouseOver();
        m_LastMousePoint = point;
        return;
    }
    // Dragging with the button held never extends a selection: the gesture turns idle.
    if (IsValid(m_LeftClickDownCell))
        m_MouseMode = MM_IDLE;
    // The pointer position is kept on every path.
    m_LastMousePoint = point;
}

void CGridCtrl::OnLButtonUp(QPoint point) {
    // The release of a press that was dropped or already ended.
    if (!m_bLMouseButtonDown)
        return;
    // The flag is cleared before anything else, so a second release or a timer tick ends nothing
    // twice.
    m_bLMouseButtonDown = false;
    m_AutoScrollTimer.stop();

    const CGridCellPos focus = m_idCurrentCell;
    // An armed edit opens on the focus cell, with the release point made relative to that cell.
    if (m_MouseMode == MM_PREPARE_EDIT) {
        m_MouseMode = MM_IDLE;
        OnEditCell(focus.row, focus.col, CellRelative(focus, point), GRID_EDIT_BY_MOUSE);
    } else {
        m_MouseMode = MM_IDLE;
        // Sent for the focus cell as it is after the press, which may differ from the pressed
        // cell.
        SendMessageToParent(focus.row, focus.col, GRIDN_SELCHANGED);
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
            cell->OnClick(CellRelative(m_idCurrentCell, point));
        // NM_CLICK reports the pressed cell, not the focus cell.
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, NM_CLICK);
    }
    // commandClicked is queued, so it is emitted after this handler returns. The id is copied into
    // the lambda.
    if (IsValid(m_LeftClickDownCell) && GetOwner()) {
        const int id = m_nID;
        QMetaObject::invokeMethod(
            this, [this, id] { emit commandClicked(id); }, Qt::QueuedConnection);
    }
}

// A double click on no cell does nothing.
void CGridCtrl::OnLButtonDblClk(QPoint point) {
    qCDebug(lcGrid, "CGridCtrl::OnLButtonDblClk");
    const CGridCellPos cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return;
    if (m_MouseMode == MM_IDLE) {
        bool inText = false;
        QRect rect;
        if (CGridCellBase* c = GetCell(cell.row, cell.col);
            c && GetCellRect(cell.row, cell.col, &rect)) {
            QRect textRect = rect;
            if (c->GetTextRect(textRect))
                inText = textRect.contains(point);
        }
        // Editing by double click needs a non-fixed cell, a hit on its text, and either a valid
        // pressed cell or list mode.
        if (!IsCellFixed(cell.row, cell.col) && inText &&
            (IsValid(m_LeftClickDownCell) || m_bListMode))
            OnEditCell(cell.row, cell.col, CellRelative(cell, point), GRID_EDIT_BY_MOUSE);
    }
    // The cell's double-click handler and NM_DBLCLK run whether or not editing started.
    if (CGridCellBase* c = GetCell(cell.row, cell.col))
        c->OnDblClick(CellRelative(cell, point));
    SendMessageToParent(cell.row, cell.col, NM_DBLCLK);
}

// Any edit is ended first. A right click outside every cell sends NM_RCLICK with -1,-1.
void CGridCtrl::OnRButtonUp(QPoint point) {
    m_bRMouseButtonDown = false;
    const CGridCellPos cell = GetCellFromPt(point);
    EndEditing();
    if (!IsValid(cell)) {
        SendMessageToParent(-1, -1, NM_RCLICK);
        return;
    }
    // Focus is cleared first, so even the same cell is set again and notified. The cell is raised
    // out of the fixed band; example: with one fixed column, a click on column 0 focuses column 1.
    SetFocusCell(-1, -1);
    SetFocusCell(std::max(cell.row, GetFixedRowCount()), std::max(cell.col, GetFixedColumnCount()));
    if (CGridCellBase* c = GetCell(cell.row, cell.col))
        c->OnRClick(CellRelative(cell, point));
    SendMessageToParent(cell.row, cell.col, NM_RCLICK);
}

// Each tick ends the gesture if the button is already up or its release was missed.
void CGridCtrl::OnAutoScrollTimer() {
    if (!m_bLMouseButtonDown || ReleaseMissed()) {
        EndButtonGesture();
        return;
    }
    const QPoint pt = viewport()->mapFromGlobal(QCursor::pos());
    const QRect client = GetClientRect();
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    // The clamped coordinate keeps the sample point inside the client area. max(...,0) keeps the
    // bounds ordered for an empty area.
    const int clampedX = std::clamp(pt.x(), 0, std::max(client.width() - 1, 0));
    const int clampedY = std::clamp(pt.y(), 0, std::max(client.height() - 1, 0));
    // Below the area, focus moves down one row, as with the Down key, and the selection extends to
    // the cell at the bottom edge.
    if (pt.y() > client.bottom()) {
        OnKeyDown(Qt::Key_Down, mods);
        OnSelecting(GetCellFromPt(QPoint(clampedX, client.bottom())));
    } else if (pt.y() < GetFixedRowHeight()) {
        OnKeyDown(Qt::Key_Up, mods);
        OnSelecting(GetCellFromPt(QPoint(clampedX, GetFixedRowHeight() + 1)));
    }
    // Horizontal moves are handled separately, so a pointer past a corner scrolls both ways in one
    // tick.
    if (pt.x() > client.right()) {
        OnKeyDown(Qt::Key_Right, mods);
        OnSelecting(GetCellFromPt(QPoint(client.right(), clampedY)));
    } else if (pt.x() < GetFixedColumnWidth()) {
        OnKeyDown(Qt::Key_Left, mods);
        OnSelecting(GetCellFromPt(QPoint(GetFixedColumnWidth() + 1, clampedY)));
    }
}

// The base handler runs first.
void CGridCtrl::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    // A click chooses its own cell, and a closing menu or list gives back a focus the grid never
    // lost to the user; every other way in is the keyboard's, which needs a cell to work on.
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason)
        TakeFocusCell();
}

// Losing focus pauses the drag rather than ending it.
void CGridCtrl::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    PauseButtonGesture();
}

// Only a release already missed ends the gesture here; otherwise OnLButtonUp will still end it.
void CGridCtrl::PauseButtonGesture() {
    // Nothing scrolls under a window that has lost the keyboard; a release still to come ends
    // the gesture as usual.
    m_AutoScrollTimer.stop();
    if (m_bLMouseButtonDown && ReleaseMissed())
        EndButtonGesture();
}

// ---- Keyboard ----

bool CGridCtrl::event(QEvent* e) {
    // Tab moves between cells; it must not move the focus to the next control.
    if (e->type() == QEvent::KeyPress && m_bHandleTabKey) {
        // Tab is taken here because QWidget would otherwise use it to move focus to the next
        // widget. Ctrl+Tab still moves focus.
        auto* ke = static_cast<QKeyEvent*>(e);
        if ((ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) &&
            !(ke->modifiers() & Qt::ControlModifier)) {
            keyPressEvent(ke);
            ke->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void CGridCtrl::keyPressEvent(QKeyEvent* e) {
    // Alt combinations are system keys: menus and mnemonics, not cell moves.
    if (e->modifiers() & Qt::AltModifier) {
        e->ignore();
        return;
    }
    // Both handlers get the key: navigation first, then typing. Either one handling it marks the
    // event accepted.
    const bool handled = OnKeyDown(e->key(), e->modifiers());
    unsigned ch = 0;
    const bool typed = CharOfKeyEvent(*e, &ch) && OnChar(ch, e->modifiers());
    if (handled || typed)
        e->accept();
    else
        e->ignore();
}

// Committed text opens an editor on the focus cell. Text is ignored while a gesture runs or no
// cell has focus.
void CGridCtrl::inputMethodEvent(QInputMethodEvent* e) {
    e->accept();
    const QString text = e->commitString();
    if (text.isEmpty() || m_MouseMode != MM_IDLE || !IsValid(m_idCurrentCell))
        return;
    // A character outside the Basic Multilingual Plane arrives as two QChars; they are combined
    // into one code point so the editor gets the whole character.
    const bool pair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    const char32_t first = pair ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
    OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, QPoint(-1, -1), first);
    // The first character opened the editor; the rest of the text is the editor's.
    const QString rest = text.mid(pair ? 2 : 1);
    // The rest of the text goes to the new editor only when it is a CInPlaceEdit.
    if (auto* editor = qobject_cast<CInPlaceEdit*>(m_pInPlaceEditor.data());
        editor && !rest.isEmpty()) {
        QInputMethodEvent more;
        more.setCommitString(rest);
        QCoreApplication::sendEvent(editor, &more);
    }
}

// Ctrl combinations, running gestures and Escape (0x1B) never start typing into a cell.
bool CGridCtrl::OnChar(unsigned ch, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::ControlModifier) || m_MouseMode != MM_IDLE || ch == 0x1B)
        return false;
    // Tab is left for OnKeyDown when the grid handles Tab itself.
    if (ch == '\t' && m_bHandleTabKey)
        return false;
    if (!IsValid(m_idCurrentCell))
        return false;
    OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, QPoint(-1, -1), ch);
    return true;
}

// Every key needs a focus cell. Shift+Tab (Backtab) is turned into Tab with Shift.
bool CGridCtrl::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!IsValid(m_idCurrentCell))
        return false;
    const bool ctrl = modifiers & Qt::ControlModifier;
    bool shift = modifiers & Qt::ShiftModifier;
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        shift = true;
    }
    const bool isTab = key == Qt::Key_Tab;
    CGridCellPos next = m_idCurrentCell;
    bool handled = false;

    // Ctrl shortcuts for clipboard and select-all return at once. Other Ctrl keys fall through to
    // navigation.
    if (ctrl) {
        switch (key) {
        case Qt::Key_Insert:
        case Qt::Key_C:
            OnEditCopy();
            return true;
        case Qt::Key_A:
            OnEditSelectAll();
            return true;
        case Qt::Key_V:
            OnEditPaste();
            return true;
        case Qt::Key_X:
            OnEditCut();
            return true;
        default:
            break;
        }
    } else if (shift && key == Qt::Key_Insert) {
        OnEditPaste();
        return true;
    }

    bool wrapped = false;
    switch (key) {
    // Delete clears the selected text through CutSelectedText.
    case Qt::Key_Delete:
        CutSelectedText();
        return true;
    case Qt::Key_Down: {
        // SkipHidden returns its stop value when no visible row is left, so focus then stays put.
        const int row = m_Rows.SkipHidden(next.row + 1, 1, GetRowCount());
        if (row < GetRowCount())
            next.row = row;
        handled = true;
        break;
    }
    case Qt::Key_Up: {
        const int row = m_Rows.SkipHidden(next.row - 1, -1, GetFixedRowCount() - 1);
        if (row >= GetFixedRowCount())
            next.row = row;
        handled = true;
        break;
    }
    case Qt::Key_Right:
    case Qt::Key_Tab:
        if (key == Qt::Key_Right || !shift) {
            int col = next.col + 1;
            // Tab past the last column wraps to the first non-fixed column of the next visible
            // row. Example: with 5 columns, focus at row 2, column 4 moves to row 3.
            if (isTab && col >= GetColumnCount() && next.row < GetRowCount() - 1) {
                const int row = m_Rows.SkipHidden(next.row + 1, 1, GetRowCount());
                if (row < GetRowCount()) {
                    next.row = row;
                    col = GetFixedColumnCount();
                    wrapped = true;
                }
            }
            col = m_Cols.SkipHidden(col, 1, GetColumnCount());
            if (col < GetColumnCount())
                next.col = col;
            handled = true;
            break;
        }
        [[fallthrough]];
    case Qt::Key_Left: {
        int col = next.col - 1;
        // Shift+Tab before the first non-fixed column wraps to the last column of the previous
        // row, unless focus is already in the first non-fixed row.
        if (isTab && col < GetFixedColumnCount() && next.row > GetFixedRowCount()) {
            next.row = m_Rows.SkipHidden(next.row - 1, -1, GetFixedRowCount());
            col = GetColumnCount() - 1;
            wrapped = true;
        }
        col = m_Cols.SkipHidden(col, -1, GetFixedColumnCount() - 1);
        if (col >= GetFixedColumnCount())
            next.col = col;
        handled = true;
        break;
    }
    // Focus moves by as many rows as the view scrolled. Example: the top row goes 10→30 and focus
    // at 15 goes to 35. If nothing scrolled, focus goes to the last row.
    case Qt::Key_PageDown: {
        const CGridCellPos before = GetTopLeftNonFixedCell();
        OnVScroll(GridScroll::PageForward);
        const int moved = GetTopLeftNonFixedCell().row - before.row;
        next.row = moved == 0 ? GetRowCount() - 1 : std::min(next.row + moved, GetRowCount() - 1);
        handled = true;
        break;
    }
    case Qt::Key_PageUp: {
        const CGridCellPos before = GetTopLeftNonFixedCell();
        OnVScroll(GridScroll::PageBack);
        const int moved = before.row - GetTopLeftNonFixedCell().row;
        // If nothing scrolled, focus goes to the first non-fixed row; otherwise it moves up by the
        // rows scrolled.
        next.row = moved == 0 ? GetFixedRowCount() : std::max(next.row - moved, GetFixedRowCount());
        handled = true;
        break;
    }
    // Ctrl+Home also goes to the first row. Both ends then skip hidden rows and columns.
    case Qt::Key_Home:
        if (ctrl) {
            OnVScroll(GridScroll::ToStart);
            next.row = GetFixedRowCount();
        }
        OnHScroll(GridScroll::ToStart);
        next.col = GetFixedColumnCount();
        if (const int col = m_Cols.SkipHidden(next.col, 1, GetColumnCount());
            col < GetColumnCount())
            next.col = col;
        if (const int row = m_Rows.SkipHidden(next.row, 1, GetRowCount()); row < GetRowCount())
            next.row = row;
        handled = true;
        break;
    case Qt::Key_End:
        if (ctrl) {
            OnVScroll(GridScroll::ToEnd);
            next.row = GetRowCount() - 1;
        }
        OnHScroll(GridScroll::ToEnd);
        // End starts at the last column and steps back over zero-width columns. The loop never
        // goes below the second non-fixed column.
        next.col = GetColumnCount() - 1;
        while (next.col > GetFixedColumnCount() + 1 && GetColumnWidth(next.col) == 0)
            --next.col;
        while (next.row > GetFixedRowCount() + 1 && GetRowHeight(next.row) == 0)
            --next.row;
        handled = true;
        break;
    case Qt::Key_F2:
        // F2 opens the editor with GRID_EDIT_BY_MOUSE in place of a typed character.
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, QPoint(-1, -1), GRID_EDIT_BY_MOUSE);
        return true;
    default:
        return false;
    }

    // A move extends the selection with Shift, except for Tab. If the new cell is off screen, the
    // view first scrolls one line in the key's direction, then is made to show it.
    if (next != m_idCurrentCell && IsValid(next)) {
        SelectByKeyboard(next, shift && !isTab);
        SetFocusCell(next);
        if (!IsCellVisible(next)) {
            switch (key) {
            case Qt::Key_Tab:
                if (wrapped) {
                    // A wrapped Tab also scrolls a line down (up with Shift) and jumps
                    // horizontally to the start (to the end with Shift).
                    OnVScroll(shift ? GridScroll::LineBack : GridScroll::LineForward);
                    OnHScroll(shift ? GridScroll::ToEnd : GridScroll::ToStart);
                } else {
                    OnHScroll(shift ? GridScroll::LineBack : GridScroll::LineForward);
                }
                break;
            case Qt::Key_Right:
                OnHScroll(GridScroll::LineForward);
                break;
            case Qt::Key_Left:
                OnHScroll(GridScroll::LineBack);
                break;
            case Qt::Key_Down:
                OnVScroll(GridScroll::LineForward);
                break;
            case Qt::Key_Up:
                OnVScroll(GridScroll::LineBack);
                break;
            default:
                break;
            }
            EnsureVisible(next);
            Refresh();
        }
        EnsureVisible(next);
    }
    // Navigation keys report handled even at the grid's edge, where focus does not move, so the
    // key is still accepted.
    return handled;
}

} // namespace merlin

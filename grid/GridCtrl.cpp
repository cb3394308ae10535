// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's model: construction, counts, cells, items, flags and options.

#include "grid/GridCtrl.h"

#include "grid/GridAccessible.h"
#include "grid/GridCell.h"
#include "grid/GridLog.h"
#include "grid/InPlaceEditorBase.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <new>

namespace merlin {

CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols)
    : QAbstractScrollArea(nullptr), m_pRtcDefault(&CGridCell::Class()) {
    setProperty("windowClass", QString::fromLatin1(kWindowClassName));
    // Colours are read before the default cells are set up, because SetupDefaultCells copies them
    // in. The grid background then takes the shadow colour.
    ReadSystemColours();
    m_nRowsPerWheelNotch = QApplication::wheelScrollLines();
    SetupDefaultCells();
    m_crGridBkColour = m_crShadow;

    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::ArrowCursor);
    // Moves without a button tell the grid that a release it never saw has happened.
    viewport()->setMouseTracking(true);
    // Qt never shows its own bars. Their actions are routed to ApplyScrollAction, which scrolls by
    // the grid's own rules.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { ApplyScrollAction(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { ApplyScrollAction(Qt::Vertical, action); });
    m_AutoScrollTimer.setInterval(m_nTimerInterval);
    connect(&m_AutoScrollTimer, &QTimer::timeout, this, &CGridCtrl::OnAutoScrollTimer);

    // Plain counts come first and need the default cells created above. A fixed count larger than
    // its plain count would grow the grid anyway through SetRowCount or SetColumnCount.
    SetRowCount(rows);
    SetColumnCount(cols);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
    InstallGridAccessibility(this);
}

CGridCtrl::~CGridCtrl() {
    // Editors are children of the viewport and outlive this body; they must not report to a
    // grid that is half gone.
    for (QWidget* child : viewport()->findChildren<QWidget*>()) {
        if (auto* editor = dynamic_cast<CInPlaceEditorBase*>(child))
            editor->Detach();
    }
    // Clearing m_bHasWindow makes the remaining teardown behave as before Create. The selection
    // map goes before the rows, so it never names a destroyed cell.
    m_AutoScrollTimer.stop();
    m_bHasWindow = false;
    m_SelectedCellMap.clear();
    m_RowData.clear();
}

bool CGridCtrl::Create(const QRect& rect, QWidget* parent, int id) {
    // A second Create fails and leaves the grid unchanged.
    if (m_bHasWindow)
        return false;
    m_nID = id;
    setParent(parent);
    setGeometry(rect);
    m_bHasWindow = true;
    const CGridDefaultCell* def = GetDefaultCell(false, false);
    // Every row and column is reset to the normal default cell's height and width, discarding
    // sizes set before Create.
    m_Rows.Fill(def->GetHeight());
    m_Cols.Fill(def->GetWidth());
    ResetScrollBars();
    show();
    return true;
}

QObject* CGridCtrl::GetOwner() const {
    // The owner is held by a QPointer, so a deleted owner reads as null and the parent widget is
    // used.
    if (m_pOwner)
        return m_pOwner;
    return parentWidget();
}

void CGridCtrl::ReadSystemColours() {
    const QPalette pal = QApplication::palette(this);
    m_crWindowText = FromQColor(pal.color(QPalette::Text));
    m_crWindowColour = FromQColor(pal.color(QPalette::Base));
    m_cr3DFace = FromQColor(pal.color(QPalette::Button));
    m_crShadow = FromQColor(pal.color(QPalette::Dark));
}

void CGridCtrl::SetupDefaultCells() {
    m_cellDefault = std::make_unique<CGridDefaultCell>();
    m_cellFixedColDef = std::make_unique<CGridDefaultCell>();
    m_cellFixedRowDef = std::make_unique<CGridDefaultCell>();
    m_cellFixedRowColDef = std::make_unique<CGridDefaultCell>();
    for (CGridDefaultCell* def : {m_cellDefault.get(), m_cellFixedColDef.get(),
                                  m_cellFixedRowDef.get(), m_cellFixedRowColDef.get()}) {
        def->SetGrid(this);
        def->SetTextClr(m_crWindowText);
        // Only the normal default takes the window base colour; the three fixed defaults take the
        // button face colour.
        def->SetBackClr(def == m_cellDefault.get() ? m_crWindowColour : m_cr3DFace);
    }
}

CGridDefaultCell* CGridCtrl::GetDefaultCell(bool fixedRow, bool fixedCol) const {
    // Both flags pick the corner default. The fixed-row flag is tested before the fixed-column
    // one.
    if (fixedRow && fixedCol)
        return m_cellFixedRowColDef.get();
    if (fixedRow)
        return m_cellFixedRowDef.get();
    if (fixedCol)
        return m_cellFixedColDef.get();
    return m_cellDefault.get();
}

// ---- Counts ----

bool CGridCtrl::SetRowCount(int rows) {
    // A negative count fails. An equal count returns true at once, without marking the grid
    // modified or repainting.
    if (rows < 0)
        return false;
    const int oldRows = GetRowCount();
    const int cols = GetColumnCount();
    if (rows == oldRows)
        return true;
    // An edit whose cell would be removed is cancelled. The cached top-left cell is cleared so it
    // is recalculated for the new count.
    CancelEditOutside(GetFixedRowCount(), GetFixedColumnCount(), rows, cols);
    m_idTopLeftCell = {};
    // Shrinking below the fixed count lowers it to match: 5 rows with 3 fixed cut to 2 rows leaves
    // 2 fixed rows.
    if (rows < GetFixedRowCount())
        m_Rows.SetFixedCount(rows);
    if (m_idCurrentCell.row >= rows)
        SetFocusCell(-1, -1);

    bool ok = true;
    if (rows < oldRows) {
        // Each removed cell goes through DestroyCell, which first clears its state so the
        // selection map drops it. The storage and the axis shrink only afterwards.
        for (int row = rows; row < oldRows; ++row)
            for (int col = 0; col < cols; ++col)
                DestroyCell(row, col);
        m_RowData.resize(static_cast<std::size_t>(rows));
        m_Rows.Resize(rows);
    } else {
        try {
            // Reserved first, the row lists and the sizes grow together, a whole row at a time.
            m_RowData.reserve(static_cast<std::size_t>(rows));
            m_Rows.Reserve(rows);
            const int height = GetDefaultCell(false, false)->GetHeight();
            for (int row = oldRows; row < rows; ++row) {
                // If bad_alloc strikes while a row is built, the partial row is discarded before
                // it is pushed. Both m_RowData and m_Rows then keep only the whole rows added so
                // far. Example: growing 2 to 5 rows with 4 columns adds 3 rows of 4 cells each.
                CellRow cells(static_cast<std::size_t>(cols));
                for (int col = 0; col < cols; ++col)
                    cells[static_cast<std::size_t>(col)] = CreateCell(row, col);
                m_RowData.push_back(std::move(cells));
                m_Rows.Resize(row + 1, height);
            }
        } catch (const std::bad_alloc&) {
            qCWarning(lcGrid, "Out of memory adding grid rows");
            // After a failure, the rows already added stay and the call returns false. The
            // modified flag, scroll bars and repaint are still updated.
            ok = false;
        }
    }
    SetModified(true);
    ResetScrollBars();
    Refresh();
    return ok;
}

bool CGridCtrl::SetColumnCount(int cols) {
    if (cols < 0)
        return false;
    const int oldCols = GetColumnCount();
    const int rows = GetRowCount();
    if (cols == oldCols)
        return true;
    // The edit check and the resets mirror SetRowCount, applied to columns.
    CancelEditOutside(GetFixedRowCount(), GetFixedColumnCount(), rows, cols);
    m_idTopLeftCell = {};
    if (cols < GetFixedColumnCount())
        m_Cols.SetFixedCount(cols);
    if (m_idCurrentCell.col >= cols)
        SetFocusCell(-1, -1);

    bool ok = true;
    if (cols < oldCols) {
        // Removed cells are destroyed first, then every row is cut to the new width, then the
        // axis.
        for (int row = 0; row < rows; ++row)
            for (int col = cols; col < oldCols; ++col)
                DestroyCell(row, col);
        for (CellRow& cells : m_RowData)
            cells.resize(static_cast<std::size_t>(cols));
        m_Cols.Resize(cols);
    } else {
        try {
            // Only the axis is reserved. Each existing row is widened in place, and its new slots
            // are filled by CreateCell.
            m_Cols.Reserve(cols);
            for (int row = 0; row < rows; ++row) {
                CellRow& cells = m_RowData[static_cast<std::size_t>(row)];
                cells.resize(static_cast<std::size_t>(cols));
                for (int col = oldCols; col < cols; ++col)
                    cells[static_cast<std::size_t>(col)] = CreateCell(row, col);
            }
            // New columns take the width of the fixed-column default cell, not the normal
            // default's width.
            m_Cols.Resize(cols, GetDefaultCell(false, true)->GetWidth());
        } catch (const std::bad_alloc&) {
            qCWarning(lcGrid, "Out of memory adding grid columns");
            // On bad_alloc, every row is cut back to the old width. The axis has not been resized
            // by then, so the rows and the axis stay the same length.
            for (CellRow& cells : m_RowData)
                cells.resize(static_cast<std::size_t>(oldCols));
            ok = false;
        }
    }
    SetModified(true);
    ResetScrollBars();
    Refresh();
    return ok;
}

bool CGridCtrl::SetFixedRowCount(int fixedRows) {
    if (fixedRows < 0)
        return false;
    if (fixedRows == GetFixedRowCount())
        return true;
    // The check uses the new fixed count, so an edit in a row about to become fixed is cancelled.
    CancelEditOutside(fixedRows, GetFixedColumnCount(), GetRowCount(), GetColumnCount());
    ResetSelectedRange();
    m_idTopLeftCell = {};
    // More fixed rows than rows grows the grid first. If that fails, the call fails before any
    // cell's state changes.
    if (fixedRows > GetRowCount() && !SetRowCount(fixedRows))
        return false;
    if (m_idCurrentCell.row < fixedRows)
        SetFocusCell(-1, -1);

    const int old = GetFixedRowCount();
    // Rows entering the fixed band gain CELL_FIXED and CELL_FIXEDROW, and their colours reset to
    // CLR_DEFAULT.
    for (int row = old; row < fixedRows; ++row) {
        for (int col = 0; col < GetColumnCount(); ++col) {
            if (CGridCellBase* cell = GetCell(row, col)) {
                cell->SetState(cell->GetState() | CELL_FIXED | CELL_FIXEDROW);
                cell->SetTextClr(CLR_DEFAULT);
                cell->SetBackClr(CLR_DEFAULT);
            }
        }
    }
    // Rows leaving the band: a cell still in a fixed column keeps CELL_FIXED and loses only
    // CELL_FIXEDROW; any other cell loses both bits and its colours. Example: going from 2 fixed
    // rows to 1 with 1 fixed column, cell (1,0) stays fixed as a column cell, and cell (1,3)
    // becomes an ordinary cell.
    for (int row = fixedRows; row < old && row < GetRowCount(); ++row) {
        for (int col = 0; col < GetColumnCount(); ++col) {
            CGridCellBase* cell = GetCell(row, col);
            if (!cell)
                continue;
            if (col < GetFixedColumnCount()) {
                cell->SetState(cell->GetState() & ~CELL_FIXEDROW);
            } else {
                cell->SetState(cell->GetState() & ~(CELL_FIXED | CELL_FIXEDROW));
                cell->SetTextClr(CLR_DEFAULT);
                cell->SetBackClr(CLR_DEFAULT);
            }
        }
    }
    m_Rows.SetFixedCount(fixedRows);
    ResetScrollBars();
    Refresh();
    // Only a grid holding the keyboard focus picks a new focus cell.
    if (hasFocus())
        TakeFocusCell();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int fixedCols) {
    if (fixedCols < 0)
        return false;
    if (fixedCols == GetFixedColumnCount())
        return true;
    CancelEditOutside(GetFixedRowCount(), fixedCols, GetRowCount(), GetColumnCount());
    // This mirrors SetFixedRowCount, except the focus check runs before the selection reset.
    if (fixedCols > GetColumnCount() && !SetColumnCount(fixedCols))
        return false;
    if (m_idCurrentCell.col < fixedCols)
        SetFocusCell(-1, -1);
    ResetSelectedRange();
    m_idTopLeftCell = {};

    const int old = GetFixedColumnCount();
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int col = old; col < fixedCols; ++col) {
            if (CGridCellBase* cell = GetCell(row, col)) {
                cell->SetState(cell->GetState() | CELL_FIXED | CELL_FIXEDCOL);
                cell->SetTextClr(CLR_DEFAULT);
                cell->SetBackClr(CLR_DEFAULT);
            }
        }
        // Columns leaving the fixed band: a cell in a fixed row keeps CELL_FIXED and loses only
        // CELL_FIXEDCOL; any other cell loses both bits and its colours.
        for (int col = fixedCols; col < old && col < GetColumnCount(); ++col) {
            CGridCellBase* cell = GetCell(row, col);
            if (!cell)
                continue;
            if (row < GetFixedRowCount()) {
                cell->SetState(cell->GetState() & ~CELL_FIXEDCOL);
            } else {
                cell->SetState(cell->GetState() & ~(CELL_FIXED | CELL_FIXEDCOL));
                cell->SetTextClr(CLR_DEFAULT);
                cell->SetBackClr(CLR_DEFAULT);
            }
        }
    }
    m_Cols.SetFixedCount(fixedCols);
    ResetScrollBars();
    Refresh();
    if (hasFocus())
        TakeFocusCell();
    return true;
}

// ---- Sizes ----

int CGridCtrl::GetRowHeight(int row) const {
    return m_Rows.GetSize(row);
}

int CGridCtrl::GetColumnWidth(int col) const {
    return m_Cols.GetSize(col);
}

bool CGridCtrl::SetRowHeight(int row, int height) {
    // A size the axis refuses returns false and leaves the scroll bars untouched.
    if (!m_Rows.SetSize(row, height))
        return false;
    ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int col, int width) {
    if (!m_Cols.SetSize(col, width))
        return false;
    ResetScrollBars();
    return true;
}

int CGridCtrl::GetFixedRowHeight() const {
    return m_Rows.GetFixedExtent();
}

int CGridCtrl::GetFixedColumnWidth() const {
    return m_Cols.GetFixedExtent();
}

long long CGridCtrl::GetVirtualHeight() const {
    // The totals are long long, wider than the int per-row and per-column sizes.
    return m_Rows.GetTotalExtent();
}

long long CGridCtrl::GetVirtualWidth() const {
    return m_Cols.GetTotalExtent();
}

// ---- Cells ----

bool CGridCtrl::IsValid(int row, int col) const {
    return row >= 0 && row < GetRowCount() && col >= 0 && col < GetColumnCount();
}

bool CGridCtrl::IsValid(const CGridCellRange& range) const {
    // The range checks itself; only its upper bounds are checked here against the grid's counts.
    return range.IsValid() && range.maxRow < GetRowCount() && range.maxCol < GetColumnCount();
}

CGridCellBase* CGridCtrl::GetCell(int row, int col) const {
    // Out-of-range positions give null, and every item accessor below relies on this for its
    // bounds check. A slot may also hold null when CreateCell produced none.
    if (!IsValid(row, col))
        return nullptr;
    return m_RowData[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].get();
}

bool CGridCtrl::SetDefaultCellType(const CGridCellClass* cls) {
    // Only derivation is checked. A token without a create function is accepted, and CreateCell
    // then returns null for every new position.
    if (!cls || !cls->IsCellClass())
        return false;
    m_pRtcDefault = cls;
    return true;
}

std::unique_ptr<CGridCellBase> CGridCtrl::CreateCell(int row, int col) {
    if (!m_pRtcDefault || !m_pRtcDefault->IsCellClass())
        return nullptr;
    std::unique_ptr<CGridCellBase> cell = m_pRtcDefault->CreateObject();
    if (!cell)
        return nullptr;
    cell->SetGrid(this);
    cell->SetCoords(row, col);
    // The new cell's own state is kept, and fixed bits are added from the current fixed counts. A
    // corner cell gets CELL_FIXED, CELL_FIXEDCOL and CELL_FIXEDROW.
    unsigned state = cell->GetState();
    if (col < GetFixedColumnCount())
        state |= CELL_FIXED | CELL_FIXEDCOL;
    if (row < GetFixedRowCount())
        state |= CELL_FIXED | CELL_FIXEDROW;
    cell->SetState(state);
    // The format is copied from the default cell the new cell reports, after its grid and state
    // are set.
    if (const CGridDefaultCell* def = cell->GetDefaultCell())
        cell->SetFormat(def->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int row, int col) {
    if (!IsValid(row, col))
        return;
    // The state is cleared through SetItemState first, so a selected cell leaves m_SelectedCellMap
    // and its deselection is notified before the slot empties.
    SetItemState(row, col, 0);
    m_RowData[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].reset();
}

bool CGridCtrl::SetCellType(int row, int col, const CGridCellClass* cls) {
    if (!IsValid(row, col) || !cls || !cls->IsCellClass())
        return false;
    std::unique_ptr<CGridCellBase> cell = cls->CreateObject();
    if (!cell)
        return false;
    // The replacement copies the old cell through Assign. With no old cell, only the grid is set.
    // The coordinates are then set to this position.
    if (const CGridCellBase* old = GetCell(row, col))
        cell->Assign(*old);
    else
        cell->SetGrid(this);
    cell->SetCoords(row, col);
    // Assigning the unique_ptr destroys the old cell, after its data has been copied.
    m_RowData[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(cell);
    return true;
}

// ---- Items ----

bool CGridCtrl::SetItem(const GRID_ITEM& item) {
    CGridCellBase* cell = GetCell(item.row, item.col);
    if (!cell)
        return false;
    // The cell is marked modified before any field is applied, even when the mask is empty.
    SetModified(true, item.row, item.col);
    if (item.mask & ITEM_TEXT) {
        // The text notification fires only when the text actually differs.
        const bool changed = cell->GetText() != item.strText;
        cell->SetText(item.strText);
        if (changed)
            NotifyGridCellText(this, item.row, item.col);
    }
    if (item.mask & ITEM_PARAM)
        cell->SetData(item.lParam);
    if (item.mask & ITEM_IMAGE)
        cell->SetImage(item.iImage);
    // State goes through SetItemState, so the selection map and its notification follow.
    if (item.mask & ITEM_STATE)
        SetItemState(item.row, item.col, item.nState);
    if (item.mask & ITEM_FORMAT)
        cell->SetFormat(item.nFormat);
    if (item.mask & ITEM_BKCLR)
        cell->SetBackClr(item.crBkClr);
    if (item.mask & ITEM_FGCLR)
        cell->SetTextClr(item.crFgClr);
    if (item.mask & ITEM_FONT)
        cell->SetFont(&item.lfFont);
    if (item.mask & ITEM_MARGIN)
        cell->SetMargin(item.nMargin);
    return true;
}

bool CGridCtrl::GetItem(GRID_ITEM& item) const {
    const CGridCellBase* cell = GetCell(item.row, item.col);
    if (!cell)
        return false;
    if (item.mask & ITEM_TEXT)
        item.strText = cell->GetText();
    if (item.mask & ITEM_PARAM)
        item.lParam = cell->GetData();
    if (item.mask & ITEM_IMAGE)
        item.iImage = cell->GetImage();
    if (item.mask & ITEM_STATE)
        item.nState = cell->GetState();
    if (item.mask & ITEM_FORMAT)
        item.nFormat = cell->GetFormat();
    if (item.mask & ITEM_BKCLR)
        item.crBkClr = cell->GetBackClr();
    if (item.mask & ITEM_FGCLR)
        item.crFgClr = cell->GetTextClr();
    // The font is copied only when the cell has one; otherwise item.lfFont keeps the caller's
    // value.
    if ((item.mask & ITEM_FONT) && cell->GetFont())
        item.lfFont = *cell->GetFont();
    if (item.mask & ITEM_MARGIN)
        item.nMargin = cell->GetMargin();
    return true;
}

bool CGridCtrl::SetItemText(int row, int col, const QString& text) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    // The cell is marked modified even when the text is unchanged; only the notification depends
    // on a change.
    const bool changed = cell->GetText() != text;
    cell->SetText(text);
    SetModified(true, row, col);
    if (changed)
        NotifyGridCellText(this, row, col);
    return true;
}

QString CGridCtrl::GetItemText(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetText() : QString();
}

bool CGridCtrl::SetItemState(int row, int col, unsigned state) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    // Only a change of CELL_SELECTED touches the map or notifies; other bits are stored silently.
    // The key holds the row in the high 32 bits and the column in the low 32 bits, so (2,5)
    // becomes 0x0000000200000005.
    const bool selected = cell->GetState() & CELL_SELECTED;
    if (selected && !(state & CELL_SELECTED))
        m_SelectedCellMap.erase(SelectionKey(row, col));
    else if (!selected && (state & CELL_SELECTED))
        m_SelectedCellMap[SelectionKey(row, col)] = CGridCellPos(row, col);
    cell->SetState(state);
    if (selected != static_cast<bool>(state & CELL_SELECTED))
        NotifyGridCellSelected(this, row, col, !selected);
    return true;
}

unsigned CGridCtrl::GetItemState(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetState() : 0;
}

bool CGridCtrl::SetItemFormat(int row, int col, unsigned format) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetFormat(format);
    return true;
}

unsigned CGridCtrl::GetItemFormat(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetFormat() : 0;
}

bool CGridCtrl::SetItemBkColour(int row, int col, GridColour clr) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetBackClr(clr);
    return true;
}

GridColour CGridCtrl::GetItemBkColour(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetBackClr() : CLR_DEFAULT;
}

bool CGridCtrl::SetItemFgColour(int row, int col, GridColour clr) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetTextClr(clr);
    return true;
}

GridColour CGridCtrl::GetItemFgColour(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextClr() : CLR_DEFAULT;
}

bool CGridCtrl::SetItemFont(int row, int col, const QFont* font) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetFont(font);
    return true;
}

const QFont* CGridCtrl::GetItemFont(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetFont() : nullptr;
}

bool CGridCtrl::SetItemData(int row, int col, std::int32_t value) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetData(value);
    return true;
}

std::int32_t CGridCtrl::GetItemData(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetData() : 0;
}

bool CGridCtrl::SetItemImage(int row, int col, int image) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetImage(image);
    return true;
}

int CGridCtrl::GetItemImage(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    // Missing cells read as -1 here, as CLR_DEFAULT for colours, null for fonts, and 0 for data,
    // state and format.
    return cell ? cell->GetImage() : -1;
}

bool CGridCtrl::IsItemEditing(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell && cell->IsEditing();
}

void CGridCtrl::SetModified(bool modified, int row, int col) {
    // A -1 in either coordinate sets the grid-wide flag directly. Marking a cell modified also
    // sets the grid flag; clearing a cell leaves the grid flag as it is.
    if (row == -1 || col == -1) {
        m_bModified = modified;
    } else if (CGridCellBase* cell = GetCell(row, col)) {
        if (!modified) {
            cell->SetState(cell->GetState() & ~CELL_MODIFIED);
        } else {
            cell->SetState(cell->GetState() | CELL_MODIFIED);
            m_bModified = true;
        }
    }
    // Whenever the grid-wide flag ends false, every cell loses CELL_MODIFIED, so no cell stays
    // modified in an unmodified grid. SetModified(false) clears them all.
    if (!m_bModified) {
        for (CellRow& cells : m_RowData)
            for (auto& cell : cells)
                if (cell)
                    cell->SetState(cell->GetState() & ~CELL_MODIFIED);
    }
}

bool CGridCtrl::GetModified(int row, int col) const {
    if (row == -1 || col == -1)
        return m_bModified;
    const CGridCellBase* cell = GetCell(row, col);
    return cell && (cell->GetState() & CELL_MODIFIED);
}

bool CGridCtrl::IsCellEditable(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    // Both the grid-wide switch and the cell's read-only bit must allow the edit; a missing cell
    // is never editable.
    return m_bEditable && cell && !(cell->GetState() & CELL_READONLY);
}

bool CGridCtrl::IsCellSelected(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    // With selection disabled, no cell reads as selected, even when its bit is set.
    return m_bEnableSelection && cell && (cell->GetState() & CELL_SELECTED);
}

// ---- Options ----

void CGridCtrl::EnableSelection(bool on) {
    // The current selection is cleared before the switch changes, whichever way it goes.
    ResetSelectedRange();
    m_bEnableSelection = on;
}

void CGridCtrl::SetGridLines(int mode) {
    // Out-of-range modes are clamped to the nearest end, so any value above GRIDLINES_BOTH becomes
    // GRIDLINES_BOTH.
    m_nGridLines = std::clamp(mode, GRIDLINES_NONE, GRIDLINES_BOTH);
    Refresh();
}

void CGridCtrl::SetGridLineColor(GridColour clr) {
    m_crGridLineColour = clr;
    Refresh();
}

void CGridCtrl::SetGridBkColor(GridColour clr) {
    m_crGridBkColour = clr;
    Refresh();
}

void CGridCtrl::SetNumericEditColumns(int first, int last, int maxWidth) {
    m_nNumericEditFirst = first;
    m_nNumericEditLast = last;
    m_nNumericEditWidth = maxWidth;
}

bool CGridCtrl::IsNumericEditColumn(int col) const {
    // Both ends are inclusive, and a negative column never qualifies. With the defaults 2..3,
    // columns 2 and 3 are numeric; if first exceeds last, no column is.
    return col >= 0 && col >= m_nNumericEditFirst && col <= m_nNumericEditLast;
}

void CGridCtrl::RunEditValidator(int col, int row, QString& text) const {
    // With no validator set, the text passes through unchanged. Note that the column comes before
    // the row.
    if (m_EditValidator)
        m_EditValidator(col, row, text);
}

} // namespace merlin

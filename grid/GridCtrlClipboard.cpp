// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, cut, paste, clear and select all, with the clipboard's plain text.

#include "grid/GridCellBase.h"
#include "grid/GridCtrl.h"
#include "grid/PasteText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>

namespace merlin {

// Rows run from the selection's bounding range, with tabs between columns and newlines between
// rows. Rows of height 0 and columns of width 0 are skipped along with their separators. A cell
// inside the range that is not itself selected still gives an empty field and keeps its tab. For
// example, rows 2–3 and columns 1–2, all selected, holding a, b, c, d, give "a\tb\nc\td". An
// invalid selection gives nullptr, so callers must test the result.
std::unique_ptr<QMimeData> CGridCtrl::CopyTextFromGrid() const {
    const CGridCellRange sel = GetSelectedCellRange();
    if (!IsValid(sel))
        return nullptr;
    QString text;
    for (int row = sel.minRow; row <= sel.maxRow; ++row) {
        if (GetRowHeight(row) == 0)
            continue;
        for (int col = sel.minCol; col <= sel.maxCol; ++col) {
            if (GetColumnWidth(col) == 0)
                continue;
            const CGridCellBase* cell = GetCell(row, col);
            if (cell && cell->IsSelected())
                text += cell->GetText();
            if (col != sel.maxCol)
                text += QLatin1Char('\t');
        }
        if (row != sel.maxRow)
            text += QLatin1Char('\n');
    }
    auto mime = std::make_unique<QMimeData>();
    mime->setText(text);
    return mime;
}

void CGridCtrl::OnEditCopy() {
    // release() hands the mime data to the clipboard, which takes ownership.
    if (std::unique_ptr<QMimeData> mime = CopyTextFromGrid())
        QGuiApplication::clipboard()->setMimeData(mime.release());
}

void CGridCtrl::OnEditCut() {
    // A grid that can't be edited returns before the clipboard is touched, so a refused cut leaves
    // the clipboard as it was.
    if (!m_bEditable)
        return;
    std::unique_ptr<QMimeData> mime = CopyTextFromGrid();
    if (!mime)
        return;
    QGuiApplication::clipboard()->setMimeData(mime.release());
    // The cells are cleared only after the copy has been placed on the clipboard, so the clipboard
    // holds their old text.
    CutSelectedText();
}

void CGridCtrl::CutSelectedText() {
    if (m_bTransferLock || !m_bEditable)
        return;
    // The listeners may change the selection while cells are cleared: work on a copy, in
    // reading order.
    std::vector<CGridCellPos> cells;
    // Only the selected cells are cleared, not the whole bounding range. Sorting by row, then
    // column, gives listeners a fixed order no matter how the map stores them.
    cells.reserve(m_SelectedCellMap.size());
    for (const auto& entry : m_SelectedCellMap)
        cells.push_back(entry.second);
    std::sort(cells.begin(), cells.end(), [](CGridCellPos a, CGridCellPos b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    for (const CGridCellPos pos : cells)
        ValidateAndModifyCellContents(pos.row, pos.col, QString());
}

CGridCellPos CGridCtrl::PasteTarget() const {
    // The first valid choice wins: the selection's top-left cell, then the current cell, then the
    // top-left scrolled cell. A non-negative m_nPasteColumn refuses any target outside that
    // column. Every refusal returns the default, invalid position.
    if (!m_bEditable || m_bTransferLock)
        return {};
    const CGridCellRange sel = GetSelectedCellRange();
    CGridCellPos target = IsValid(sel) ? sel.GetTopLeft() : m_idCurrentCell;
    if (!IsValid(target))
        target = GetTopLeftNonFixedCell();
    if (!IsValid(target) || (m_nPasteColumn >= 0 && target.col != m_nPasteColumn))
        return {};
    return target;
}

void CGridCtrl::OnEditPaste() {
    const CGridCellPos target = PasteTarget();
    if (!IsValid(target))
        return;
    // While the target cell is being edited in a line edit, the clipboard goes into that editor
    // and the grid's cells are left as they are.
    if (const CGridCellBase* cell = GetCell(target.row, target.col); cell && cell->IsEditing()) {
        if (auto* edit = qobject_cast<QLineEdit*>(cell->GetEditWnd())) {
            edit->paste();
            return;
        }
    }
    if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData())
        PasteTextToGrid(target, mime, true);
}

bool CGridCtrl::PasteTextToGrid(CGridCellPos target, const QMimeData* clip, bool selectPasted) {
    // Returns false without changing anything when the target is invalid or read-only, or when the
    // clipboard holds no text. Otherwise it returns true, even if every field was refused.
    if (!IsValid(target) || !IsCellEditable(target) || !clip || !clip->hasText())
        return false;
    const QString text = clip->text();
    // The maxima start at -1 and grow only with cells actually written.
    CGridCellRange pasted(target.row, target.col, -1, -1);
    PasteLeftOut leftOut;

    // Rows and columns beyond the grid are only counted: a line below the last row counts when
    // it holds a field that is not blank, and so does a column past the last one.
    int row = target.row - 1;
    int col = 0;
    int beyond = 0; // fields of this line past the last column
    bool blankLine = true;
    // Closes the line just walked. Only a line below the last row that holds some non-blank field
    // counts as left out.
    const auto endLine = [&] {
        if (row >= GetRowCount() && !blankLine)
            ++leftOut.rowsBeyond;
    };
    const auto onLine = [&] {
        endLine();
        // Inside the grid, the next shown row is found from row+1 on. For example, target row 5
        // starts the walk at 4, and the first line lands on 5 unless it is hidden. Past the last
        // row the index just counts up.
        row = row < GetRowCount() ? m_Rows.SkipHidden(row + 1, 1, GetRowCount()) : row + 1;
        // Starting one column early lets the first field's SkipHidden land on target.col, or on
        // the first shown column after it.
        col = target.col - 1;
        beyond = 0;
        blankLine = true;
        return true;
    };
    const auto onField = [&](std::u16string_view field) {
        const QStringView view(field.data(), static_cast<qsizetype>(field.size()));
        const bool blank = view.trimmed().isEmpty();
        blankLine = blankLine && blank;
        // Lines below the grid only feed blankLine, and their fields are never written.
        if (row >= GetRowCount())
            return true;
        // Once col reaches the column count it stays there, so each further field counts as
        // beyond. For example, with 10 columns and target column 8, "a\tb\tc\td" writes a to 8 and
        // b to 9. If d is not blank, it sets columnsBeyond to 2.
        col = col < GetColumnCount() ? m_Cols.SkipHidden(col + 1, 1, GetColumnCount()) : col;
        if (col >= GetColumnCount()) {
            ++beyond;
            if (!blank)
                leftOut.columnsBeyond = std::max(leftOut.columnsBeyond, beyond);
            return true;
        }
        QString value = view.trimmed().toString();
        // Fixed cells, and grids without a paste validator, go through
        // ValidateAndModifyCellContents. Otherwise the validator decides, and a rejected cell is
        // only recorded.
        if (!m_PasteValidator || IsCellFixed(row, col))
            ValidateAndModifyCellContents(row, col, value);
        else if (m_PasteValidator(row, col, value))
            ModifyCellContents(row, col, value);
        else
            leftOut.refused.push_back({row, col});
        // The written cell is dropped from the selection here. The repaint after the walk shows
        // it.
        SetItemState(row, col, GetItemState(row, col) & ~CELL_SELECTED);
        pasted.maxRow = std::max(pasted.maxRow, row);
        pasted.maxCol = std::max(pasted.maxCol, col);
        return true;
    };
    // Without an m_PasteOneField handler, this answers false for every line.
    const auto oneField = [&](std::u16string_view line) {
        return m_PasteOneField &&
               m_PasteOneField(target.col,
                               QStringView(line.data(), static_cast<qsizetype>(line.size())));
    };
    // The view points into text's UTF-16 buffer without a copy. text outlives the call.
    WalkPasteText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                      static_cast<std::size_t>(text.size())),
                  onLine, onField, oneField);
    // onLine closes the previous line only when a new one starts, so the last line is closed here.
    endLine();
    // The pasted cells left the selection without a repaint.
    RedrawRange(pasted);
    if (selectPasted)
        SetSelectedRange(pasted, true);
    else
        ResetSelectedRange();
    // The handler hears only of refused cells, or of rows and columns that didn't fit.
    if (m_PasteRefused &&
        (!leftOut.refused.empty() || leftOut.rowsBeyond > 0 || leftOut.columnsBeyond > 0))
        m_PasteRefused(leftOut);
    return true;
}

void CGridCtrl::OnEditSelectAll() {
    // SELCHANGING names the last left-click cell, and SELCHANGED names the current cell after
    // SelectAllCells.
    SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GRIDN_SELCHANGING);
    SelectAllCells();
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GRIDN_SELCHANGED);
}

bool CGridCtrl::IsCommandEnabled(int commandId) const {
    switch (commandId) {
    case ID_EDIT_COPY:
        return GetSelectedCount() > 0;
    case ID_EDIT_CUT:
        // Unlike Clear, Cut is not refused under the transfer lock. OnEditCut then copies, and
        // CutSelectedText returns without clearing.
        return m_bEditable && GetSelectedCount() > 0;
    case ID_EDIT_CLEAR:
        return m_bEditable && !m_bTransferLock && GetSelectedCount() > 0;
    case ID_EDIT_PASTE: {
        const CGridCellPos target = PasteTarget();
        if (!IsValid(target) || !IsCellEditable(target))
            return false;
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime && mime->hasText();
    }
    case ID_EDIT_SELECT_ALL:
        return m_bEnableSelection;
    default:
        return false;
    }
}

// Each command is checked with IsCommandEnabled first. A disabled or unknown command returns
// false, and every run command returns true.
bool CGridCtrl::ExecuteCommand(int commandId) {
    if (!IsCommandEnabled(commandId))
        return false;
    switch (commandId) {
    case ID_EDIT_COPY:
        OnEditCopy();
        break;
    case ID_EDIT_CUT:
        OnEditCut();
        break;
    case ID_EDIT_CLEAR:
        // Clear empties the selected cells and leaves the clipboard alone.
        CutSelectedText();
        break;
    case ID_EDIT_PASTE:
        OnEditPaste();
        break;
    case ID_EDIT_SELECT_ALL:
        OnEditSelectAll();
        break;
    default:
        return false;
    }
    return true;
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and ending in-place edits, and text changes made as if edited.

#include "grid/GridCellBase.h"
#include "grid/GridCtrl.h"
#include "grid/GridLog.h"
#include "grid/InPlaceEditorBase.h"
#include "grid/InPlaceKeys.h"

namespace merlin {

void CGridCtrl::OnEditCell(int row, int col, QPoint point, unsigned firstChar) {
    if (!m_bHasWindow || !IsValid(row, col) || !IsCellEditable(row, col))
        return;
    EnsureVisible(row, col);
    if (!IsCellVisible(row, col))
        return;
    QRect rect;
    if (!GetCellRect(row, col, &rect))
        return;
    if (SendMessageToParent(row, col, GRIDN_BEGINEDIT) < 0)
        return;
    // Looked up only now: the listener may have replaced the cell.
    CGridCellBase* cell = GetCell(row, col);
    if (!cell || !GetCellRect(row, col, &rect))
        return;
    cell->Edit(row, col, rect, point, ID_INPLACE_EDITOR, firstChar);
}

void CGridCtrl::EndEditing() {
    qCDebug(lcGrid, "void CGridCtrl::EndEditing()");
    if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
        cell->EndEdit();
    // An editor whose cell was replaced meanwhile is still ended.
    if (auto* editor = dynamic_cast<CInPlaceEditorBase*>(m_pInPlaceEditor.data()))
        editor->EndEdit();
}

void CGridCtrl::CancelEditing() {
    auto* editor = dynamic_cast<CInPlaceEditorBase*>(m_pInPlaceEditor.data());
    if (!editor)
        return;
    const int row = editor->GetRow();
    const int col = editor->GetColumn();
    m_pInPlaceEditor = nullptr;
    editor->CancelEdit();
    if (CGridCellBase* cell = GetCell(row, col))
        cell->OnEndEdit();
    RedrawCell(row, col);
}

void CGridCtrl::CancelEditOutside(int fixedRows, int fixedCols, int rows, int cols) {
    const auto* editor = dynamic_cast<const CInPlaceEditorBase*>(m_pInPlaceEditor.data());
    if (!editor)
        return;
    const int row = editor->GetRow();
    const int col = editor->GetColumn();
    if (row < fixedRows || col < fixedCols || row >= rows || col >= cols)
        CancelEditing();
}

void CGridCtrl::SetTransferLock(bool on) {
    m_bTransferLock = on ? 1 : 0;
    if (on)
        CancelEditing();
    else if (hasFocus())
        TakeFocusCell();
}

bool CGridCtrl::ValidateEdit(int row, int col, const QString& text) {
    CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->ValidateEdit(text) : true;
}

int CGridCtrl::OnEndInPlaceEdit(const GRID_EDITINFO& info) {
    if (info.hdr.idFrom != ID_INPLACE_EDITOR)
        return 0;
    if (m_pInPlaceEditor == info.hdr.hwndFrom)
        m_pInPlaceEditor = nullptr;
    if (m_bHasWindow)
        OnEndEditCell(info.item.row, info.item.col, info.item.strText);
    const int key = static_cast<int>(info.item.lParam);
    if (IsFocusMovingKey(key))
        OnKeyDown(key, info.modifiers);
    return 0;
}

void CGridCtrl::OnEndEditCell(int row, int col, const QString& text) {
    if (!GetCell(row, col))
        return;
    const QString previous = GetItemText(row, col);
    // A cell that became fixed while its editor was open takes no edit, and while a transfer
    // runs the texts are the radio's.
    const bool accepted = !IsCellFixed(row, col) && !m_bTransferLock;
    if (accepted && text != previous) {
        SetItemText(row, col, text);
        if (ValidateEdit(row, col, text) && SendMessageToParent(row, col, GRIDN_ENDEDIT) >= 0) {
            SetModified(true, row, col);
            RedrawCell(row, col);
        } else {
            SetItemText(row, col, previous);
        }
    }
    // The listener may have replaced the cell: the one in place now leaves its editing state.
    if (CGridCellBase* cell = GetCell(row, col))
        cell->OnEndEdit();
    RedrawCell(row, col);
}

void CGridCtrl::ValidateAndModifyCellContents(int row, int col, const QString& text) {
    if (IsCellEditable(row, col))
        ModifyCellContents(row, col, text);
}

void CGridCtrl::ModifyCellContents(int row, int col, const QString& text) {
    if (!GetCell(row, col))
        return;
    // An unchanged cell hears nothing: a begin-edit would never see its end-edit.
    if (text == GetItemText(row, col))
        return;
    if (SendMessageToParent(row, col, GRIDN_BEGINEDIT) < 0)
        return;
    const QString previous = GetItemText(row, col);
    if (text == previous)
        return;
    SetItemText(row, col, text);
    if (ValidateEdit(row, col, text) && SendMessageToParent(row, col, GRIDN_ENDEDIT) >= 0) {
        SetModified(true, row, col);
        RedrawCell(row, col);
    } else {
        SetItemText(row, col, previous);
    }
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/InPlaceEditorBase.h"

#include "grid/GridCtrl.h"

namespace merlin {

CInPlaceEditorBase::CInPlaceEditorBase(CGridCtrl* grid, int id, int row, int col,
                                       const QString& initText, bool exitOnArrows)
    : m_pGrid(grid), m_sInitText(initText), m_nID(id), m_nRow(row), m_nColumn(col),
      m_bExitOnArrows(exitOnArrows) {}

CInPlaceEditorBase::~CInPlaceEditorBase() = default;

// After this, EndEdit and CancelEdit return at once on m_bEnded, and ReportEnd finds no grid.
void CInPlaceEditorBase::Detach() {
    m_pGrid = nullptr;
    m_bEnded = true;
}

void CInPlaceEditorBase::SetEndKey(int key, Qt::KeyboardModifiers modifiers) {
    m_nLastKey = key;
    m_LastModifiers = modifiers;
}

// The record carries the end key in lParam (0 when none) and its modifiers. It is delivered only
// while the grid exists and has its window.
void CInPlaceEditorBase::ReportEnd(QWidget* editor, const QString& text) {
    m_bEnded = true;
    GRID_EDITINFO info;
    info.hdr = {editor, m_nID, GRIDN_ENDEDIT};
    info.item.mask = ITEM_TEXT | ITEM_PARAM;
    info.item.row = m_nRow;
    info.item.col = m_nColumn;
    info.item.strText = text;
    info.item.lParam = m_nLastKey;
    info.modifiers = m_LastModifiers;
    if (CGridCtrl* grid = m_pGrid; grid && grid->HasWindow())
        grid->OnEndInPlaceEdit(info);
}

// The pointer is copied before it is cleared, so the caller can still give the grid the focus
// while the grid hears nothing.
QPointer<CGridCtrl> CInPlaceEditorBase::EndUnheard() {
    m_bEnded = true;
    const QPointer<CGridCtrl> grid = m_pGrid;
    m_pGrid = nullptr;
    return grid;
}

} // namespace merlin

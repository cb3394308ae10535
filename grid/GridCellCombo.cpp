// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridCellCombo.h"

#include "grid/GridCtrl.h"
#include "grid/InPlaceCombo.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace merlin {

// The button's side follows the style's scroll-bar thickness, so it changes with the widget style.
int CGridCellCombo::ButtonWidth(const QWidget* grid) {
    return grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
}

const CGridCellClass& CGridCellCombo::Class() {
    // The token is built once, on first use. Its base link is CGridCell's token, so IsDerivedFrom
    // and IsCellClass reach the cell root through CGridCell.
    static const CGridCellClass cls{
        "CGridCellCombo",
        +[]() -> std::unique_ptr<CGridCellBase> { return std::make_unique<CGridCellCombo>(); },
        &CGridCell::Class()};
    return cls;
}

CGridCellCombo::CGridCellCombo() = default;

bool CGridCellCombo::Edit(int row, int col, const QRect& rect, QPoint, int id, unsigned firstChar) {
    // A second call while an edit runs, or a call on a cell with no grid, opens no editor; the
    // answer then says whether an edit is already running.
    if (m_bEditing || !m_pGrid)
        return m_bEditing;
    m_bEditing = true;
    // The in-place combo receives the cell's colours, its options, its current text and the typed
    // first character. The grid becomes its parent.
    m_pEditWnd = new CInPlaceCombo(m_pGrid, rect, m_dwStyle, id, row, col, GetTextClr(),
                                   GetBackClr(), m_Strings, GetText(), firstChar);
    return true;
}

void CGridCellCombo::EndEdit() {
    // Only a live editor derived from CInPlaceEditorBase is told to end; a deleted or other widget
    // is skipped.
    if (auto* editor = dynamic_cast<CInPlaceEditorBase*>(m_pEditWnd.data()))
        editor->EndEdit();
}

QSize CGridCellCombo::GetCellExtent() const {
    QSize size = CGridCell::GetCellExtent();
    if (const CGridCtrl* grid = GetGrid()) {
        // Example: with a button side of 16 and a base extent of 80 x 12, the result is 96 x 16.
        // The button widens the cell and sets its minimum height.
        const int extent = ButtonWidth(grid);
        size.rwidth() += extent;
        size.setHeight(std::max(size.height(), extent));
    }
    return size;
}

bool CGridCellCombo::Draw(QPainter* painter, int row, int col, QRect rect, bool eraseBackground) {
    CGridCtrl* grid = GetGrid();
    if (!grid)
        return false;
    const int extent = ButtonWidth(grid);
    // The button is drawn only at rest, in an editable cell, when the rect is larger than the
    // button both ways. The text area is then cut to end one pixel left of the button.
    if (!m_bEditing && grid->IsCellEditable(row, col) && extent < rect.width() &&
        extent < rect.height()) {
        const QRect button(rect.right() - extent, rect.top(), extent, extent);
        QStyleOptionButton opt;
        opt.initFrom(grid);
        opt.rect = button;
        opt.state |= QStyle::State_Raised | QStyle::State_Enabled;
        grid->style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, painter, grid);
        QStyleOption arrow;
        arrow.initFrom(grid);
        arrow.rect = button.adjusted(3, 3, -3, -3);
        arrow.state |= QStyle::State_Enabled;
        grid->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, grid);
        rect.setRight(button.left() - 1);
    }
    if (!m_bEditing)
        return CGridCell::Draw(painter, row, col, rect, eraseBackground);
    // While the list is open, the text must not show through it.
    const QString text = m_strText;
    // The text is emptied only for the base draw and restored right after, so the cell's stored
    // text is unchanged.
    m_strText.clear();
    const bool drawn = CGridCell::Draw(painter, row, col, rect, eraseBackground);
    m_strText = text;
    return drawn;
}

} // namespace merlin

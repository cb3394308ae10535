// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlanTableView.h"

#include "grid/GridCtrl.h"

namespace merlin {

namespace {
int ColumnOf(PlanField field) {
    switch (field) {
    case PlanField::Frequency:
        return kColumnFrequency;
    case PlanField::Decode:
        return kColumnDecode;
    case PlanField::Encode:
        return kColumnEncode;
    case PlanField::Scan:
        return kColumnScan;
    default:
        return -1;
    }
}
} // namespace

// The listener lambda captures this, so the destructor's Unsubscribe must run before the view is
// gone or the document would call into a dead object.
CPlanTableView::CPlanTableView(CPlanDocument& doc) : m_doc(doc) {
    m_listener = m_doc.Subscribe([this](const PlanChange& change) { OnChange(change); });
}

CPlanTableView::~CPlanTableView() {
    m_doc.Unsubscribe(m_listener);
}

void CPlanTableView::Attach(CGridCtrl* grid) {
    m_grid = grid;
    PaintAll();
}

bool CPlanTableView::CommitEdit(int row, int column, std::string_view text) {
    // While the document takes the edit, OnChange skips this one cell, so the grid keeps the text
    // exactly as typed instead of the document's own rendering of it.
    m_committingRow = row;
    m_committingColumn = column;
    const bool held = SetCellFromText(m_doc, row, column, text);
    m_committingRow = m_committingColumn = -1;
    // A rejected text is replaced by a repaint from the document, so the grid never shows a value
    // the document does not hold.
    if (!held)
        PaintCell(row, column);
    return held;
}

std::string CPlanTableView::CellText(int row, int column) const {
    return CellTextOf(m_doc, row, column);
}

void CPlanTableView::SetCellText(int row, int column, std::string_view text) {
    (void)SetCellFromText(m_doc, row, column, text);
}

void CPlanTableView::RedrawTable() {
    if (m_grid)
        m_grid->Refresh();
}

void CPlanTableView::OnChange(const PlanChange& change) {
    if (change.field == PlanField::Whole) {
        PaintAll();
        RedrawTable();
        return;
    }
    // ColumnOf gives -1 for any field without a grid column; such notices paint nothing.
    const int column = ColumnOf(change.field);
    if (column < 0)
        return;
    // Channel index 0 lands on row kFirstChannelRow, index 1 on the row after it, and so on.
    const int row = change.index + kFirstChannelRow;
    if (row == m_committingRow && column == m_committingColumn)
        return;
    PaintCell(row, column);
    if (m_grid)
        m_grid->RedrawCell(row, column);
}

void CPlanTableView::PaintCell(int row, int column) {
    if (m_grid)
        m_grid->SetItemText(row, column, QString::fromStdString(CellTextOf(m_doc, row, column)));
}

void CPlanTableView::PaintAll() {
    // Both loops are inclusive: rows kFirstChannelRow through kChannelCount, columns
    // kColumnFrequency through kColumnScan.
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row)
        for (int column = kColumnFrequency; column <= kColumnScan; ++column)
            PaintCell(row, column);
}

} // namespace merlin

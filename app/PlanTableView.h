// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel table as a view of the plan document: the grid shows the document's channels and
// hands every edit to it; the grid's texts are only what is painted.

#include "plan/PlanDocument.h"
#include "plan/PlanPorts.h"

#include <string>
#include <string_view>

namespace merlin {

class CGridCtrl;

class CPlanTableView : public IChannelTable {
public:
    explicit CPlanTableView(CPlanDocument& doc);
    ~CPlanTableView() override;
    CPlanTableView(const CPlanTableView&) = delete;
    CPlanTableView& operator=(const CPlanTableView&) = delete;

    // The grid to paint; null until the form has built it. Attaching paints every channel.
    void Attach(CGridCtrl* grid);

    // An edit the grid has accepted: its cell's text goes into the document. The cell keeps the
    // text as typed, chosen or pasted; false when the document cannot hold it.
    bool CommitEdit(int row, int column, std::string_view text);

    // The texts of the document, and a text put into it as an edit would (the grid follows).
    std::string CellText(int row, int column) const override;
    void SetCellText(int row, int column, std::string_view text) override;
    void RedrawTable() override;

private:
    void OnChange(const PlanChange& change);
    void PaintCell(int row, int column);
    void PaintAll();

    CPlanDocument& m_doc;
    CGridCtrl* m_grid = nullptr;
    int m_listener = 0;
    // The cell whose edit is going into the document: the grid already shows its text.
    int m_committingRow = -1;
    int m_committingColumn = -1;
};

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Compare With...: every difference between the open document and a data file in a list,
// and the table's cells that differ marked until the document next changes.

#include "grid/GridDefs.h"
#include "plan/PlanCompare.h"

#include <QDialog>
#include <QPointer>

#include <string>
#include <utility>
#include <vector>

class QTreeWidget;

namespace merlin {

class CGridCtrl;

class CCompareDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { kColumnChannel, kColumnItem, kColumnThis, kColumnThat, kColumnCount };

    CCompareDialog(const std::vector<PlanDifference>& differences, const std::string& thatName,
                   QWidget* parent = nullptr);
    QTreeWidget* List() const { return m_list; }

private:
    QTreeWidget* m_list = nullptr;
};

// A pale yellow: the text stays as readable as on the table's white.
inline constexpr GridColour kDifferenceColour = 0x9CEBFF;

class CCompareMarks {
public:
    explicit CCompareMarks(CPlanDocument& doc);
    ~CCompareMarks();
    CCompareMarks(const CCompareMarks&) = delete;
    CCompareMarks& operator=(const CCompareMarks&) = delete;

    // Marks the channels' cells among the differences, after taking the last marks away, and
    // keeps the dialog that lists them (an earlier one is closed).
    void Show(CGridCtrl* grid, const std::vector<PlanDifference>& differences,
              CCompareDialog* dialog);
    void Clear();

private:
    CPlanDocument& m_doc;
    int m_listener = 0;
    CGridCtrl* m_grid = nullptr;
    std::vector<std::pair<int, int>> m_cells; // row, column
    QPointer<CCompareDialog> m_dialog;
};

} // namespace merlin

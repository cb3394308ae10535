// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A channel table of plain texts, for texts no plan document would hold.

#include "plan/ChannelTableLayout.h"
#include "plan/PlanPorts.h"

#include <array>
#include <string>
#include <string_view>

namespace merlin::test {

// Each cell holds a plain string, so tests can put texts into the table that a plan document would
// never hold.
class CMemoryTable : public IChannelTable {
public:
    // Every cell starts with the text NewTableText gives for its row and column.
    CMemoryTable() {
        for (int r = 0; r < kChannelTableRows; ++r)
            for (int c = 0; c < kChannelColumnCount; ++c)
                m_cells[Index(r)][Index(c)] = NewTableText(r, c);
    }
    // A row or column outside the table reads as an empty string.
    std::string CellText(int row, int column) const override {
        return Inside(row, column) ? m_cells[Index(row)][Index(column)] : std::string();
    }
    // Writes outside the table are dropped without notice.
    void SetCellText(int row, int column, std::string_view text) override {
        if (Inside(row, column))
            m_cells[Index(row)][Index(column)] = text;
    }
    // Nothing to redraw: the texts live only in this object.
    void RedrawTable() override {}

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    // Both the reader and the writer check this before Index turns the row and column into array
    // positions.
    static bool Inside(int row, int column) {
        return row >= 0 && row < kChannelTableRows && column >= 0 && column < kChannelColumnCount;
    }
    std::array<std::array<std::string, kChannelColumnCount>, kChannelTableRows> m_cells;
};

} // namespace merlin::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel table's columns, and the table as texts: the document's text view (CDocumentTable),
// the window's grid, and plain texts in tests.

#include <string>
#include <string_view>

namespace merlin {

// Columns of the channel table.
enum ChannelColumn : int {
    kColumnG = 0,
    kColumnCh = 1,
    kColumnFrequency = 2,
    kColumnDecode = 3,
    kColumnEncode = 4,
    kColumnScan = 5,
    kChannelColumnCount = 6,
};
inline constexpr int kFirstChannelRow = 1;
inline constexpr int kChannelCount = 10;

class IChannelTable {
public:
    virtual ~IChannelTable() = default;
    virtual std::string CellText(int row, int column) const = 0;
    virtual void SetCellText(int row, int column, std::string_view text) = 0;
    virtual void RedrawTable() = 0;
};

} // namespace merlin

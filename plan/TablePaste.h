// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a text pasted into the channel table may put into its cells. A FREQUENCY cell takes a
// frequency that the edit check accepts, in the table's four-decimal form; a DECODE or ENCODE
// cell a tone named by its label or by its frequency in hertz; a SCAN cell "Y" or "N".
//
// A comma separates fields, except on a line that is one number with a decimal comma, as a
// spreadsheet in a comma-decimal locale copies a frequency ("27,22"): pasted where the paste
// starts in FREQUENCY, that line is one FREQUENCY value.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace merlin {

// A line that a paste starting in this column takes whole, as one field: digits, one comma,
// digits (blanks around them allowed), and a paste that starts in FREQUENCY.
bool IsOneFieldLine(int column, std::string_view line);

// The text the cell of this column takes for the pasted field (already trimmed), in the form
// the table shows it; nothing when the cell cannot hold it.
std::optional<std::string> PastedCellText(int column, std::string_view field);

// A cell as messages name it: the channel and the column, "P3 DECODE".
std::string CellName(int row, int column);

// The one message after a paste whose fields these cells (row, column) refused.
std::string PasteRefusedMessage(std::span<const std::pair<int, int>> cells);

// The one message after a paste: the refused cells, and how many rows of the text lay below the
// table's last row and how many columns past its last column. Empty when all of it landed.
std::string PasteMessage(std::span<const std::pair<int, int>> refused, int rowsBeyond,
                         int columnsBeyond);

} // namespace merlin

#pragma once
// What a text pasted into the channel table may put into its cells. A FREQUENCY cell takes a
// frequency that the edit check accepts, in the table's four-decimal form; a DECODE or ENCODE
// cell a tone named by its label or by its frequency in hertz; a SCAN cell "Y" or "N".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace merlin {

// The text the cell of this column takes for the pasted field (already trimmed), in the form
// the table shows it; nothing when the cell cannot hold it.
std::optional<std::string> PastedCellText(int column, std::string_view field);

// A cell as messages name it: the channel and the column, "P3 DECODE".
std::string CellName(int row, int column);

// The one message after a paste whose fields these cells (row, column) refused.
std::string PasteRefusedMessage(std::span<const std::pair<int, int>> cells);

} // namespace merlin

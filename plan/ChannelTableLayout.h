// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a new channel table.

#include "plan/PlanPorts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

inline constexpr int kChannelTableRows = kChannelCount + 1; // header row + ten channels
inline constexpr std::array<std::string_view, kChannelColumnCount> kChannelHeaders = {
    " G ", "CH", " FREQUENCY ", " DECODE ", " ENCODE ", " SCAN "};
// The narrowest the columns are; a font wider than the one these were made for widens them.
inline constexpr std::array<int, kChannelColumnCount> kChannelColumnWidths = {25, 30, 90,
                                                                              80, 80, 50};

// "P0".."P9" for rows 1..10.
std::string ChannelName(int row);
// The text a new table holds in a cell.
std::string NewTableText(int row, int column);
// Every text a channel's cell in the column can show, so that the column can be made wide
// enough for each. For FREQUENCY, one text of each digit in its place ("88.8888"), as wide as
// the widest frequency can be in any font.
std::vector<std::string> ChannelColumnTexts(int column);

} // namespace merlin

#pragma once
// Two channel plans side by side: what a radio holds against a data file or the window's table.

#include "plan/PlanPorts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

// One side of a comparison: a table's texts, the P Key List's position (-1 for none) and the
// model index (0xFF for none).
struct PlanSide {
    const IChannelTable& table;
    int pkey;
    std::uint8_t model;
    std::string_view name; // "radio", "file", "table"
};

// One line per difference, the channels first in table order, then PKEY and MODEL, for instance
// "P3 FREQUENCY 27.0000 (radio) 27.0050 (file)". Texts are compared by what they store: a
// frequency by its 5 kHz word, a tone by its position, a scan flag by whether it is "Y".
std::vector<std::string> ComparePlans(const PlanSide& a, const PlanSide& b);

} // namespace merlin

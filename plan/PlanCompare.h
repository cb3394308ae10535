#pragma once
// Two channel plans side by side: what a radio holds against a data file or the window's table.

#include "plan/PlanDocument.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

// One side of a comparison: a plan and what it is.
struct PlanSide {
    const CPlanDocument& doc;
    std::string_view name; // "radio", "file", "table"
};

// One line per difference, the channels first in table order, then PKEY and MODEL, for instance
// "P3 FREQUENCY 27.0000 (radio) 27.0050 (file)". Channels are compared by what they store: a
// word of 0 is an empty channel, every tone without a label is one unknown tone.
std::vector<std::string> ComparePlans(const PlanSide& a, const PlanSide& b);

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// merlin-cli's output for scripts: one JSON document per run, made with a JSON library so that
// every text is escaped as JSON needs.

#include "link/PortList.h"
#include "plan/PlanCompare.h"
#include "plan/PlanDocument.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace merlin {

using Json = nlohmann::ordered_json;

// The channels with their texts as the table shows them and the values they store, the P-key,
// the model, every option list, check box and adjust value.
Json PlanJson(const CPlanDocument& plan, const IChannelTable& table);

// Each side named as the lines name it, and one object per difference.
Json ComparisonJson(const std::vector<PlanDifference>& differences, const Json& a, const Json& b);

Json PortsJson(const std::vector<PortEntry>& ports);

// Printed on standard output with a newline. Texts that are not UTF-8 (a file name can be any
// bytes) are written with the replacement character rather than failing.
void PrintJson(const Json& document);

} // namespace merlin

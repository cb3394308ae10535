// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A channel plan worth checking in a radio's round trip: every kind of cell, and an unusual
// P-key function.

#include "plan/ChannelTableLayout.h"
#include "plan/PlanDocument.h"
#include "plan/PlanPorts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace merlin::test {

struct Row {
    std::string frequency, decode, encode, scan;
};

inline const std::vector<Row> kPlan = {
    {"26.3000", "None", "[001]  67.0", "Y"},
    {"27.0000", "[038] 250.3", "None", "N"},
    {"", "None", "None", "Y"},
    {"29.9950", "[012] 100.0", "[012] 100.0", "N"},
    {"27.1850", "[020] 131.8", "[003]  74.4", "Y"},
    {"30.0000", "None", "[037] 241.8", "Y"},
    {"", "[005]  79.7", "None", "N"},
    {"28.5000", "None", "None", "Y"},
    {"26.9650", "[030] 186.2", "[031] 192.8", "N"},
    {"27.5550", "[009]  91.5", "None", "Y"},
};
constexpr int kPlanPKey = 13; // "CH QUICK"

inline void FillTable(IChannelTable& table) {
    for (int r = 0; r < kChannelCount; ++r) {
        const Row& row = kPlan[static_cast<std::size_t>(r)];
        table.SetCellText(r + 1, kColumnFrequency, row.frequency);
        table.SetCellText(r + 1, kColumnDecode, row.decode);
        table.SetCellText(r + 1, kColumnEncode, row.encode);
        table.SetCellText(r + 1, kColumnScan, row.scan);
    }
}

inline void ExpectPlanIn(const IChannelTable& table) {
    for (int r = 0; r < kChannelCount; ++r) {
        const Row& row = kPlan[static_cast<std::size_t>(r)];
        EXPECT_EQ(table.CellText(r + 1, kColumnFrequency), row.frequency) << "row " << r + 1;
        EXPECT_EQ(table.CellText(r + 1, kColumnDecode), row.decode) << "row " << r + 1;
        EXPECT_EQ(table.CellText(r + 1, kColumnEncode), row.encode) << "row " << r + 1;
        EXPECT_EQ(table.CellText(r + 1, kColumnScan), row.scan) << "row " << r + 1;
    }
}

// The plan as a radio holds it: the channels and the P-key of kPlan.
inline CPlanDocument RadioPlan() {
    CPlanDocument plan;
    plan.StartUpOptions();
    CDocumentTable table(plan);
    FillTable(table);
    plan.SelectOption(kPKeyOption, kPlanPKey);
    return plan;
}

} // namespace merlin::test

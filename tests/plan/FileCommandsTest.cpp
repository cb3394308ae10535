#include "plan/FileCommands.h"
#include "plan/ChannelTableLayout.h"

#include <gtest/gtest.h>

using namespace merlin;

// Regression: a pasted off-raster frequency made StoreTable stop halfway, so Save wrote a file
// whose later channels kept stale records.
TEST(FirstUnstorableRow, FindsTheFirstFrequencyTheBlockCannotHold) {
    struct Case {
        std::vector<std::pair<int, std::string>> texts;
        int expected;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {{{1, "27.1850"}, {10, "26.3000"}}, 0},
        {{{2, "31.0000"}}, 0},       // out of band but on the raster: stored as it reads
        {{{2, "27.185abc"}}, 0},     // the leading number is the frequency
        {{{2, "abc"}, {3, "0"}}, 0}, // read as zero: an empty channel either way
        {{{3, "27.1873"}}, 3},
        {{{4, "400.0000"}}, 4}, // 80000 steps do not fit the 16-bit word
        {{{6, "27.1873"}, {9, "26.2001"}}, 6},
    };
    for (const auto& c : cases) {
        CMemoryTable table;
        for (const auto& [row, text] : c.texts)
            table.SetCellText(row, kColumnFrequency, text);
        EXPECT_EQ(FirstUnstorableRow(table), c.expected)
            << "first text " << (c.texts.empty() ? "" : c.texts.front().second);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The line after a write that did not complete: which channels the radio confirmed.

#include "link/WriteRecovery.h"

#include <gtest/gtest.h>

using namespace merlin;

// A count at or below zero means nothing was confirmed. Counts 1 to 9 split P0–P9 into confirmed
// and not, using "was" for a single channel (1 gives P0, 9 leaves P9). A count of 10 or more means
// every channel was confirmed but not the end of the write.
TEST(WriteRecovery, NamesTheConfirmedChannelsAndTheRest) {
    const struct {
        int confirmed;
        const char* line;
    } cases[] = {
        {0, "Nothing was confirmed; the radio should be unchanged."},
        {-3, "Nothing was confirmed; the radio should be unchanged."},
        {1, "P0 was confirmed, P1\u2013P9 were not: the radio may hold parts of two plans. "
            "Write again, or restore its backup."},
        {5, "P0\u2013P4 were confirmed, P5\u2013P9 were not: the radio may hold parts of two "
            "plans. Write again, or restore its backup."},
        {9, "P0\u2013P8 were confirmed, P9 was not: the radio may hold parts of two plans. "
            "Write again, or restore its backup."},
        {10, "P0\u2013P9 were confirmed, the end of the write was not: the radio may not keep "
             "them. Write again, or restore its backup."},
        {11, "P0\u2013P9 were confirmed, the end of the write was not: the radio may not keep "
             "them. Write again, or restore its backup."},
    };
    // The count is streamed on failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(ConfirmedChannelsLine(c.confirmed), c.line) << c.confirmed;
}

// Only a Write that ended other than Completed, PortFailed or OutOfRange gets a line, and that
// line is the confirmed-channels line for its count. Reads, verifies and writes that sent nothing
// all get an empty string.
TEST(WriteRecovery, OnlyAWriteThatDidNotCompleteHasALine) {
    EXPECT_EQ(WriteRecoveryLine({TransferKind::Write, TransferEnd::Completed, 10}), "");
    EXPECT_EQ(WriteRecoveryLine({TransferKind::Read, TransferEnd::Timeout, 4}), "");
    EXPECT_EQ(WriteRecoveryLine({TransferKind::Verify, TransferEnd::Refused, 0}), "");
    // Nothing went out: the port did not open, or a channel was refused before it did.
    EXPECT_EQ(WriteRecoveryLine({TransferKind::Write, TransferEnd::PortFailed, 0}), "");
    EXPECT_EQ(WriteRecoveryLine({TransferKind::Write, TransferEnd::OutOfRange, 0}), "");
    // Each end below, with 3 channels confirmed, must give exactly the same text as the
    // confirmed-channels line.
    for (const TransferEnd end :
         {TransferEnd::Timeout, TransferEnd::Refused, TransferEnd::ChecksumError,
          TransferEnd::Interrupted, TransferEnd::Unasked})
        EXPECT_EQ(WriteRecoveryLine({TransferKind::Write, end, 3}), ConfirmedChannelsLine(3));
}

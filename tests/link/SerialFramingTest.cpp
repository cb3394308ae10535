// SPDX-License-Identifier: GPL-3.0-or-later
// The serial watch loop's framing on a scripted line: bursts end at the 20 ms gap, a hung-up line
// is not read again, and a flood is reported once.

#include "link/LinkMessages.h"
#include "link/SerialLink.h"
#include "tests/support/ScriptedLine.h"

#include <gtest/gtest.h>
#include <string>

using namespace merlin;
using namespace merlin::test;
using Bytes = std::vector<std::uint8_t>;

namespace {
struct Watch {
    CSerialLink link;
    ScriptedLine line;
    std::vector<Bytes> bursts;
    std::vector<std::string> notices;
    bool drain = true;

    Watch() {
        link.SetReceiver([this](std::stop_token) {
            Bytes burst;
            std::uint8_t b;
            while (drain && link.m_QueueRead.GetByte(b))
                burst.push_back(b);
            bursts.push_back(burst);
            return true;
        });
        link.SetNotice(
            [this](std::string_view text, std::stop_token) { notices.emplace_back(text); });
    }
    void Run() { link.WatchLine(line, {}); }
};
} // namespace

TEST(SerialFraming, BurstsEndAfterTwentyQuietMilliseconds) {
    Watch w;
    w.line.Arrive(0, {1, 2});
    w.line.Arrive(19, {3}); // within the gap: same burst
    w.line.Arrive(40, {4}); // 21 ms after the last byte: a new one
    w.line.Arrive(45, {5});
    w.line.Arrive(100, {6});
    w.Run();
    EXPECT_EQ(w.bursts, (std::vector<Bytes>{{1, 2, 3}, {4, 5}, {6}}));
    EXPECT_TRUE(w.notices.empty());
}

TEST(SerialFraming, LongBurstIsHandedOverWholeOnce) {
    Watch w;
    Bytes sent;
    for (int ms = 0; ms < 6; ++ms) { // more than one read's chunk, less than the queue
        const Bytes part(1000, static_cast<std::uint8_t>(ms));
        w.line.Arrive(ms * 10, part);
        sent.insert(sent.end(), part.begin(), part.end());
    }
    w.Run();
    EXPECT_EQ(w.bursts, std::vector<Bytes>{sent});
}

TEST(SerialFraming, HangUpWithinABurstEndsItAndTheLineIsNotReadAgain) {
    Watch w;
    w.line.Arrive(0, {0x7F, 0x44});
    w.line.HangUpAt(5);
    w.line.Arrive(30, {9}); // never seen: the line is gone
    w.Run();
    EXPECT_EQ(w.bursts, (std::vector<Bytes>{{0x7F, 0x44}}));
    EXPECT_EQ(w.line.ReadsAfterHangUp(), 1); // the one empty read that tells
}

TEST(SerialFraming, HangUpBetweenBurstsIsNotReadAgain) {
    Watch w;
    w.line.Arrive(0, {0x7F});
    w.line.HangUpAt(50);
    w.Run();
    EXPECT_EQ(w.bursts, (std::vector<Bytes>{{0x7F}}));
    EXPECT_EQ(w.line.ReadsAfterHangUp(), 1);
}

TEST(SerialFraming, FloodingLineIsReportedOncePerOpening) {
    Watch w;
    w.drain = false;                 // nobody takes the bytes: the queue stays full
    for (int ms = 0; ms < 256; ++ms) // 1 MB without a pause
        w.line.Arrive(ms, Bytes(4096, 0x55));
    w.line.Arrive(300, Bytes(9000, 0x66)); // after a pause, still too much
    w.Run();
    EXPECT_EQ(w.notices, (std::vector<std::string>{std::string(LinkText::kQueueFull)}));
    EXPECT_LE(w.link.m_QueueRead.Count(), CRxQueue::kCapacity);
}

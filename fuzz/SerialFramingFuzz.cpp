// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes with any arrival times through the serial watch loop: it ends, hands over each byte
// at most once and in order, reports a flood at most once, and never reads a hung-up line again.
//
// Input: records of [gap in ms][count][count bytes]; a gap of 255 hangs the line up instead.
#include "link/SerialLink.h"
#include "tests/support/ScriptedLine.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace merlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::ScriptedLine line;
    std::vector<std::uint8_t> sent;
    int at = 0;
    bool hangUp = false;
    for (std::size_t i = 0; i + 1 < size;) {
        const std::uint8_t gap = data[i++];
        if (gap == 255) {
            line.HangUpAt(at);
            hangUp = true;
            break;
        }
        at += gap;
        const std::uint8_t wanted = data[i++];
        const std::size_t count = std::min<std::size_t>(wanted, size - i);
        std::vector<std::uint8_t> bytes(data + i, data + i + count);
        // A burst far larger than the queue, so that floods are reached with small inputs.
        if (count == 1 && bytes[0] == 0xFE)
            bytes.assign(3 * CRxQueue::kSize, 0xFE);
        sent.insert(sent.end(), bytes.begin(), bytes.end());
        line.Arrive(at, bytes);
        i += count;
    }

    CSerialLink link;
    std::vector<std::uint8_t> taken;
    int notices = 0;
    link.SetReceiver([&](std::stop_token) {
        std::uint8_t b;
        while (link.m_QueueRead.GetByte(b))
            taken.push_back(b);
        return true;
    });
    link.SetNotice([&](std::string_view, std::stop_token) { ++notices; });
    link.WatchLine(line, {});

    if (notices > 1 || line.ReadsAfterHangUp() > 1 || taken.size() > sent.size())
        std::abort();
    // What was taken is what was sent, but for whole chunks dropped when the queue was full.
    std::size_t j = 0;
    for (const std::uint8_t b : taken) {
        while (j < sent.size() && sent[j] != b)
            ++j;
        if (j++ == sent.size())
            std::abort();
    }
    if (notices == 0 && !hangUp && taken != sent)
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Any sequence of radio bursts, in a read or a write at any step: the exchange never reads or
// writes out of bounds, never stores outside the channel block, and keeps its lists bounded. A
// read shows "UPLOAD COMPLETE" at most once, and only once ten records have been acknowledged
// (those before the starting frame count as acknowledged earlier).
//
// Input: byte 0 picks the direction and the frame, byte 1 the handshake count, byte 2 the
// retry allowance, byte 3 how many bytes are outstanding (taken from what follows); then
// bursts, each a length byte and that many bytes.
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "tests/support/LinkExchangeAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedTransport.h"
#include "tests/support/TestLinkForm.h"

#include <algorithm>
#include <cstdlib>

using namespace merlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    static CEventLoop loop;
    test::CManualClock clock;
    test::CScriptedTransport line; // stays closed: writes go nowhere
    CPlanDocument plan;
    test::TestLinkForm form(plan);
    CLinkExchange exchange(plan, form, loop, line, clock);
    CLinkState& state = test::LinkExchangeAccess::State(exchange);

    state.g_nHandshake = static_cast<std::int8_t>(data[1] % 4);
    state.g_nFrameCount = 10;
    state.g_bTransferDone = false;
    state.g_bErrorShown = false;
    state.g_bCheckPending = (data[0] & 0x80) != 0;
    state.g_byExpectedCheck = data[2];
    state.g_bSearching = (data[0] & 0x40) != 0;
    state.m_nLinkMode = data[0] & 1 ? CLinkExchange::kWriting : CLinkExchange::kReading;
    state.m_nFrame = static_cast<std::uint8_t>((data[0] >> 1) % 14);
    state.m_nReadPhase =
        data[1] & 0x10 ? CLinkExchange::kPhaseModelAnswered : CLinkExchange::kPhaseStart;
    test::LinkExchangeAccess::SetRetry(exchange, data[2] % 3);
    form.locked = true;
    std::size_t at = 4;
    for (std::size_t i = 0; i < data[3] % 32 && at < size; ++i)
        state.m_pSentBytes.push_back(data[at++]);

    const bool reading = state.m_nLinkMode == CLinkExchange::kReading;
    int acknowledged = std::clamp(state.m_nFrame - 1, 0, 10);

    const auto systemBefore = plan.m_SystemBlock; // the bytes right after the channel block
    while (at < size) {
        const std::size_t length = data[at++];
        for (std::size_t i = 0; i < length && at < size; ++i)
            line.m_QueueRead.PutByte(data[at++]);
        const int frameBefore = state.m_nFrame;
        const long completeBefore = form.Count(LinkText::kUploadComplete);
        exchange.OnLinkData();
        const long complete = form.Count(LinkText::kUploadComplete);
        if (complete != completeBefore && (!reading || complete > 1 || acknowledged != 10))
            std::abort();
        // The frame moves on by one for each record the radio acknowledges, and starts over
        // when the read does.
        if (reading && state.m_nFrame == frameBefore + 1 && frameBefore >= 1 && frameBefore <= 10)
            ++acknowledged;
        else if (state.m_nFrame < frameBefore)
            acknowledged = 0;
        if (state.m_pRecvBytes.size() > CLinkExchange::kMaxBurst + 1u)
            std::abort();
        if (line.m_QueueRead.Count() != 0)
            std::abort(); // every burst is taken or discarded whole
    }
    if (plan.m_SystemBlock != systemBefore)
        std::abort();
    return 0;
}

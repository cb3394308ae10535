// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A way into an exchange's private state, for the checks of single steps and the fuzz target:
// they put the exchange in the middle of a transfer and call its step functions directly. What
// a test only reads, it reads from Snapshot().

#include "link/LinkExchange.h"

namespace merlin::test {

struct LinkExchangeAccess {
    static CLinkState& State(CLinkExchange& e) { return e.m_state; }
    static void SetRetry(CLinkExchange& e, int retry) { e.m_nRetry = retry; }
    static void ReadProtocolStep(CLinkExchange& e, const std::uint8_t* w, int n) {
        e.ReadProtocolStep(w, n);
    }
    static void WriteProtocolStep(CLinkExchange& e, const std::uint8_t* w, int n) {
        e.WriteProtocolStep(w, n);
    }
    static void SendLinkByte(CLinkExchange& e, std::uint8_t b) {
        e.SendLinkByte(b, std::chrono::milliseconds(1));
    }
};

} // namespace merlin::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one link exchange, under the protocol's own names. It belongs to the user-interface
// thread; the retry allowance, which the watchdog's thread lowers too, is kept beside it.

#include <cstdint>
#include <memory>
#include <vector>

namespace merlin {

class CTransferWatchdog;

struct CLinkState {
    int m_nLinkMode = 0;       // 0 idle, 1 reading, 2 writing
    std::uint8_t m_nFrame = 0; // the record or frame exchanged, 1..10, then 11 and 12 as it closes
    int m_nReadPhase = 0;      // 1 start, 4 model query answered, 5 data phase
    // The model step's refusal has started this read over once already.
    bool m_bReadRestarted = false;
    std::vector<std::uint8_t> m_pSentBytes; // sent, echo not yet back
    std::vector<std::uint8_t> m_pRecvBytes; // received, neither echo nor consumed
    int m_nPortIndex = 0;                   // opened last; during a search, the next to probe

    std::int8_t g_nHandshake = 0;
    std::uint8_t g_nFrameCount = 10;
    bool g_bTransferDone = false;
    bool g_bErrorShown = false;
    std::uint8_t g_byLastRawByte = 0;
    bool g_bCheckPending = false;
    std::uint8_t g_byExpectedCheck = 0;
    bool g_bSearching = false;
    bool g_bRadioFound = false;
    bool g_bStopRequest = false;
    int g_nComPort = 0; // the configured port index
};

// An exchange's state at one moment, for tests and diagnostics.
struct LinkSnapshot : CLinkState {
    int m_nRetry = 0;
    bool portOpen = false;
    // The watchdog of the latest transfer; null before the first and after a new plan.
    std::shared_ptr<const CTransferWatchdog> watchdog;
};

} // namespace merlin

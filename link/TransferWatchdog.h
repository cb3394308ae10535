#pragma once
// One transfer watchdog: its own activity event and thread. A watchdog that the protocol has
// let go of is never signalled or released while its thread may still use it.

#include "link/AutoResetEvent.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace merlin {

struct CTransferWatchdog {
    CAutoResetEvent m_hActivityEvent;
    std::atomic<bool> m_bWatchdogRun{false};
    std::atomic<bool> m_bWatchdogEnded{false};
    // Stopped by the protocol (run flag cleared and signalled): an expiry already on its way to
    // the UI thread must not touch the next transfer.
    std::atomic<bool> m_bStopped{false};
    std::atomic<bool> m_bExpiryPending{false};
    // When the radio last moved the transfer on, on the exchange's clock: the watchdog's period
    // runs from there.
    std::atomic<std::chrono::steady_clock::time_point> m_lastActivity{};
    std::thread m_hWatchdogThread;
};

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One transfer's watchdog: a thread of its own that waits on its activity event in periods and,
// when a silent period finds the transfer's retry allowance spent, hands the expiry to the
// user-interface thread. A watchdog that the protocol has let go of is never signalled or
// released while its thread may still use it.

#include "link/AutoResetEvent.h"
#include "link/LinkClock.h"
#include "link/UiDispatcher.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace merlin {

class CTransferWatchdog : public std::enable_shared_from_this<CTransferWatchdog> {
public:
    struct Watch {
        ILinkClock& clock;
        IUiDispatcher& ui;
        std::chrono::milliseconds period;
        // The transfer's allowance: each silent period lowers it; the watchdog expires when that
        // leaves it at 0 or below. Outlives the watchdog's thread.
        std::atomic<int>& retry;
        // The expiry's effects, run on the UI thread unless the watchdog was stopped meanwhile.
        std::function<void()> expire;
    };

    // Starts the thread; the period runs from now. When no thread can be started, the watchdog
    // has ended at once and Started() is false.
    static std::shared_ptr<CTransferWatchdog> Start(Watch watch);
    // Joins the thread. Its owner ends it first (Stop) or waits until Ended().
    ~CTransferWatchdog();
    CTransferWatchdog(const CTransferWatchdog&) = delete;
    CTransferWatchdog& operator=(const CTransferWatchdog&) = delete;

    // The radio moved the transfer on: the period runs from now.
    void Signal();
    // The transfer is over: the thread ends now, and an expiry on its way to the UI thread is
    // dropped.
    void Stop();
    // The run flag cleared without a signal: the thread ends at its next time-out, which still
    // lowers the allowance and may expire.
    void StopAtNextTimeout();
    // Let go of for good (a new plan): the next time-out ends it quietly, spending no allowance.
    void Release();
    // Stops it and waits for the thread.
    void Join();

    bool Started() const { return m_bStarted; }
    bool Running() const { return m_bWatchdogRun; }
    bool Stopped() const { return m_bStopped; }
    bool Ended() const { return m_bWatchdogEnded; }
    // It may still act: running, or its expiry not yet run on the UI thread.
    bool MayAct() const { return !m_bStopped && (!m_bWatchdogEnded || m_bExpiryPending); }

private:
    explicit CTransferWatchdog(Watch watch);
    void TransferWatchdogProc();

    Watch m_watch;
    CAutoResetEvent m_hActivityEvent;
    std::atomic<bool> m_bWatchdogRun{true};
    std::atomic<bool> m_bWatchdogEnded{false};
    std::atomic<bool> m_bStopped{false};
    std::atomic<bool> m_bExpiryPending{false};
    std::atomic<bool> m_bStarted{false};
    // When the radio last moved the transfer on, on the watch's clock.
    std::atomic<std::chrono::steady_clock::time_point> m_lastActivity{};
    std::thread m_hWatchdogThread;
};

} // namespace merlin

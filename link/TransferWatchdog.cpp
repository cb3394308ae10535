// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransferWatchdog.h"

#include <system_error>

namespace merlin {

CTransferWatchdog::CTransferWatchdog(Watch watch) : m_watch(std::move(watch)) {}

std::shared_ptr<CTransferWatchdog> CTransferWatchdog::Start(Watch watch) {
    // The constructor is private, so the object is built with new here and not with make_shared.
    // The activity time is set before the thread exists, so the first deadline is one period after
    // Start.
    std::shared_ptr<CTransferWatchdog> watchdog(new CTransferWatchdog(std::move(watch)));
    ILinkClock& clock = watchdog->m_watch.clock;
    watchdog->m_lastActivity = clock.Now();
    // Each WorkerStarted is matched by exactly one WorkerEnded: in the catch when no thread
    // starts, otherwise at the end of the thread.
    clock.WorkerStarted();
    try {
        // The thread holds its own shared_ptr, so the watchdog can outlive its owner, and its last
        // release can run on this thread.
        watchdog->m_hWatchdogThread = std::thread([watchdog] { watchdog->TransferWatchdogProc(); });
        watchdog->m_bStarted = true;
    } catch (const std::system_error&) {
        clock.WorkerEnded();
        watchdog->m_bWatchdogEnded = true;
    }
    return watchdog;
}

CTransferWatchdog::~CTransferWatchdog() {
    if (!m_hWatchdogThread.joinable())
        return;
    // Joining its own thread would throw, so the watchdog detaches instead.
    if (m_hWatchdogThread.get_id() == std::this_thread::get_id())
        m_hWatchdogThread.detach(); // its own last owner: it is on its way out
    else
        Join();
}

void CTransferWatchdog::TransferWatchdogProc() {
    const auto period = m_watch.period;
    auto deadline = m_lastActivity.load() + period;
    while (m_bWatchdogRun) {
        // True when the event was set by Signal, Stop or Join. The deadline then restarts from the
        // last activity, and Stop or Join leave the loop through the cleared run flag.
        if (m_watch.clock.WaitUntil(m_hActivityEvent, deadline)) {
            deadline = m_lastActivity.load() + period;
            continue;
        }
        // Release sets no event, so it is seen here at the next time-out, before any allowance is
        // spent.
        if (m_bStopped)
            break;
        deadline += period;
        // fetch_sub returns the old value. An allowance of 1 leaves 0 and expires; an allowance of
        // 2 survives one silent period.
        if (m_watch.retry.fetch_sub(1) - 1 > 0)
            continue;
        // Expiry. Its effects belong to the UI thread; this thread is done either way.
        m_bExpiryPending = true;
        // The captured pointer keeps the watchdog alive until the posted call runs.
        m_watch.ui.Post([self = shared_from_this()] {
            self->m_bExpiryPending = false;
            if (self->m_bStopped)
                return; // the transfer it watched has ended since
            self->m_bWatchdogRun = false;
            self->m_watch.expire();
        });
        break;
    }
    m_bWatchdogEnded = true;
    m_watch.ui.Post([] {}); // wakes a UI loop that waits for the transfer to be over
    m_watch.clock.WorkerEnded();
}

void CTransferWatchdog::Signal() {
    m_lastActivity = m_watch.clock.Now();
    m_hActivityEvent.Set();
}

void CTransferWatchdog::Stop() {
    m_bWatchdogRun = false;
    m_bStopped = true;
    m_hActivityEvent.Set();
}

void CTransferWatchdog::StopAtNextTimeout() {
    m_bWatchdogRun = false;
}

void CTransferWatchdog::Release() {
    m_bWatchdogRun = false;
    m_bStopped = true;
}

void CTransferWatchdog::Join() {
    if (!m_hWatchdogThread.joinable())
        return;
    m_bWatchdogRun = false;
    m_hActivityEvent.Set();
    m_hWatchdogThread.join();
}

} // namespace merlin

// The transfer watchdog: ends a transfer whose radio has gone silent.

#include "link/LinkExchange.h"

#include "link/LinkMessages.h"

#include <algorithm>
#include <system_error>

namespace merlin {

int CLinkExchange::StartTransferWatchdog() {
    ReapWatchdogs(false);
    if (m_pWatchdog)
        m_oldWatchdogs.push_back(std::move(m_pWatchdog));
    m_pWatchdog = std::make_shared<CTransferWatchdog>();
    const auto watchdog = m_pWatchdog;
    // Set before the thread starts, which would otherwise find it still clear and end at once.
    watchdog->m_bWatchdogRun = true;
    watchdog->m_bWatchdogEnded = false;
    watchdog->m_lastActivity = m_clock.Now();
    m_clock.WorkerStarted();
    try {
        watchdog->m_hWatchdogThread =
            std::thread([this, watchdog] { TransferWatchdogProc(watchdog); });
    } catch (const std::system_error&) {
        m_clock.WorkerEnded();
        watchdog->m_bWatchdogEnded = true;
        m_form.Prompt().Error(LinkText::kWatchdogThreadFailed);
    }
    return 0;
}

void CLinkExchange::TransferWatchdogProc(std::shared_ptr<CTransferWatchdog> watchdog) {
    auto deadline = watchdog->m_lastActivity.load() + m_timing.watchdogPeriod;
    while (watchdog->m_bWatchdogRun) {
        if (m_clock.WaitUntil(watchdog->m_hActivityEvent, deadline)) {
            deadline = watchdog->m_lastActivity.load() + m_timing.watchdogPeriod;
            continue;
        }
        if (watchdog->m_bStopped)
            break;
        deadline += m_timing.watchdogPeriod;
        if (m_nRetry.fetch_sub(1) - 1 > 0)
            continue;
        // Expiry. Its effects belong to the UI thread; this thread is done either way.
        watchdog->m_bExpiryPending = true;
        m_ui.Post([this, alive = std::weak_ptr<int>(m_alive), watchdog] {
            if (!alive.expired())
                OnWatchdogExpired(*watchdog);
        });
        break;
    }
    watchdog->m_bWatchdogEnded = true;
    m_ui.Post([] {}); // wakes a UI loop that waits for the transfer to be over
    m_clock.WorkerEnded();
}

void CLinkExchange::OnWatchdogExpired(CTransferWatchdog& watchdog) {
    watchdog.m_bExpiryPending = false;
    if (watchdog.m_bStopped)
        return; // the transfer it watched has ended since
    if (!m_state.g_bErrorShown) {
        m_state.g_bErrorShown = true;
        m_form.Prompt().Error(LinkText::kTimeout);
    }
    watchdog.m_bWatchdogRun = false;
    // Whatever the line still brings is answered no more (the end marks the transfer done): a
    // radio that answers every byte would otherwise keep the exchange going behind the unlocked
    // window.
    EndTransfer(TransferEnd::Timeout);
}

void CLinkExchange::StopWatchdog() {
    if (m_pWatchdog) {
        m_pWatchdog->m_bWatchdogRun = false;
        m_pWatchdog->m_bStopped = true;
        m_pWatchdog->m_hActivityEvent.Set();
    }
    m_clock.Yield();
}

void CLinkExchange::SignalWatchdog() {
    if (m_pWatchdog) {
        m_pWatchdog->m_lastActivity = m_clock.Now();
        m_pWatchdog->m_hActivityEvent.Set();
    }
    m_clock.Yield();
}

void CLinkExchange::ResetTransferBookkeeping() {
    if (!m_pWatchdog)
        return;
    // Let go of, not signalled: it ends by itself at its next time-out. Marked stopped so that
    // this time-out cannot spend the retry of, or post an expiry into, a later transfer.
    m_pWatchdog->m_bWatchdogRun = false;
    m_pWatchdog->m_bStopped = true;
    m_oldWatchdogs.push_back(std::move(m_pWatchdog));
    m_pWatchdog.reset();
}

// Joins the threads of watchdogs that have ended, or of all of them (stopping them first).
void CLinkExchange::ReapWatchdogs(bool all) {
    if (all) {
        if (m_pWatchdog)
            m_oldWatchdogs.push_back(std::move(m_pWatchdog));
        m_pWatchdog.reset();
        for (auto& w : m_oldWatchdogs) {
            w->m_bWatchdogRun = false;
            w->m_hActivityEvent.Set();
        }
    }
    std::erase_if(m_oldWatchdogs, [all](const std::shared_ptr<CTransferWatchdog>& w) {
        if (!all && !w->m_bWatchdogEnded)
            return false;
        if (w->m_hWatchdogThread.joinable())
            w->m_hWatchdogThread.join();
        return true;
    });
}

bool CLinkExchange::TransferActive() const {
    if (m_form.TransferLocked())
        return true;
    const auto& w = m_pWatchdog;
    return w && !w->m_bStopped && (!w->m_bWatchdogEnded || w->m_bExpiryPending);
}

} // namespace merlin

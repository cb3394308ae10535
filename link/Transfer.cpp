// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer's start and end: the commands' shared start, opening the exchange, the one place
// every transfer ends, and the watchdog that ends a transfer whose radio has gone silent.

#include "link/LinkExchange.h"

#include "link/LinkMessages.h"

namespace merlin {

using namespace std::chrono_literals;

void CLinkExchange::EnableTransferControls(bool enable) {
    m_form.EnableTransferControls(enable);
}

void CLinkExchange::SetTableAtRest() {
    m_form.SetTransferLock(false);
    m_form.SetFixedColumnCount(kFixedColumnsAtRest);
}

void CLinkExchange::BeginTransfer(TransferKind kind, CPlanDocument& target) {
    m_transfer = Transfer{};
    ++m_transfersBegun;
    m_transfer.kind = kind;
    m_transfer.stage = Transfer::Stage::Starting;
    m_target = &target;
}

bool CLinkExchange::CommandMayStart(unsigned steps) {
    if (m_form.TransferLocked())
        return false;
    if (steps & kTakesControls)
        m_form.TakeControls();
    if (steps & kStopsSearch)
        m_state.g_bStopRequest = true;
    if ((steps & kChecksOpenEdit) && !m_form.CheckOpenEdit())
        return false;
    if ((steps & kAsksUnsavedWork) && !m_form.ResolveUnsavedWork())
        return false;
    if ((steps & kAsksPendingEdit) && m_form.TakeEditPending() &&
        !m_form.Prompt().AskYesNo(LinkText::kEditPending))
        return false;
    if (steps & kCommitsOpenEdit)
        m_form.CommitOpenEdit();
    return true;
}

void CLinkExchange::EndTransfer(TransferEnd end) {
    using Stage = Transfer::Stage;
    const Stage stage = m_transfer.stage;
    // Only these end a transfer before it has started; nothing of the form was touched yet.
    const bool beforeStart = end == TransferEnd::PortFailed || end == TransferEnd::OutOfRange;
    const bool first = stage == Stage::Running || (stage == Stage::Starting && beforeStart);
    if (first)
        m_transfer.stage = Stage::Ended;

    switch (end) {
    case TransferEnd::PortFailed:
        break;
    case TransferEnd::OutOfRange:
        if (stage == Stage::Starting)
            break;
        [[fallthrough]];
    case TransferEnd::Completed:
    case TransferEnd::ChecksumError:
        // Over for good: the watchdog stops, the table unlocks, the link is idle.
        m_state.g_bTransferDone = true;
        StopWatchdog();
        m_state.m_nLinkMode = kIdle;
        SetTableAtRest();
        EnableTransferControls(true);
        m_state.g_nHandshake = 0;
        break;
    case TransferEnd::Refused:
    case TransferEnd::Timeout:
        // The link mode stays, and after a refusal the watchdog runs on: its expiry re-enables
        // once more.
        SetTableAtRest();
        EnableTransferControls(true);
        m_state.g_bTransferDone = true;
        break;
    case TransferEnd::Unasked:
        // The watchdog is let go of without a signal: its next time-out may still expire.
        EnableTransferControls(true);
        if (m_pWatchdog)
            m_pWatchdog->StopAtNextTimeout();
        SetTableAtRest();
        break;
    case TransferEnd::Interrupted:
        StopWatchdog();
        m_state.m_nLinkMode = kIdle;
        CloseLinkPort();
        SetTableAtRest();
        break;
    }
    if (!first)
        return;

    const TransferKind kind = m_transfer.kind;
    const bool read = kind != TransferKind::Write;
    if (end == TransferEnd::Completed && read)
        ShowReadRecords();
    m_form.OnTransferEnd({kind, end, m_transfer.confirmed});
    if (end != TransferEnd::Completed)
        return;
    if (kind == TransferKind::Read) {
        m_form.Prompt().Notice(LinkText::kUploadComplete);
    } else if (kind == TransferKind::Write) {
        m_clock.Sleep(300ms);
        m_form.Prompt().Notice(LinkText::kDownloadComplete);
    }
}

void CLinkExchange::ConfirmChannel() {
    if (!m_transfer.awaitingConfirmation)
        return;
    m_transfer.awaitingConfirmation = false;
    ++m_transfer.confirmed;
}

void CLinkExchange::ShowTransferError(std::string_view message) {
    if (m_state.g_bErrorShown)
        return;
    m_state.g_bErrorShown = true;
    m_form.Prompt().Error(message);
}

// The common start of a read and a write, once the command has decided to go: the previous
// exchange ends, the port opens after the settle pause, the table locks and 0x32 opens the talk.
void CLinkExchange::StartTransfer(int mode, std::chrono::milliseconds settle) {
    m_state.g_nHandshake = 0;
    m_state.g_bTransferDone = false;
    m_state.g_bCheckPending = false;
    EndLinkExchange();
    m_clock.Sleep(settle);
    if (OpenLinkPort() == -1) {
        EndTransfer(TransferEnd::PortFailed);
        return;
    }
    m_transfer.stage = Transfer::Stage::Running;
    m_form.SetTransferLock(true);
    m_form.SetFixedColumnCount(kFixedColumnsInTransfer);
    m_state.m_nLinkMode = mode;
    m_state.m_nReadPhase = kPhaseStart;
    m_state.m_bReadRestarted = false;
    m_nRetry = 1;
    m_state.m_nFrame = 0;
    m_state.g_bErrorShown = false;
    m_state.m_pSentBytes.clear();
    m_state.m_pRecvBytes.clear();
    m_clock.Sleep(100ms);
    StartTransferWatchdog();
    SendLinkByte(LinkByte::kStart, 1ms);
}

// The transfer watchdog: ends a transfer whose radio has gone silent.

int CLinkExchange::StartTransferWatchdog() {
    ReapWatchdogs(false);
    if (m_pWatchdog)
        m_oldWatchdogs.push_back(std::move(m_pWatchdog));
    m_pWatchdog = CTransferWatchdog::Start(
        {m_clock, m_ui, m_timing.watchdogPeriod, m_nRetry, [this, alive = std::weak_ptr(m_alive)] {
             if (!alive.expired())
                 OnWatchdogExpired();
         }});
    if (!m_pWatchdog->Started())
        m_form.Prompt().Error(LinkText::kWatchdogThreadFailed);
    return 0;
}

void CLinkExchange::OnWatchdogExpired() {
    if (!m_state.g_bErrorShown) {
        m_state.g_bErrorShown = true;
        m_form.Prompt().Error(LinkText::kTimeout);
    }
    // Whatever the line still brings is answered no more (the end marks the transfer done): a
    // radio that answers every byte would otherwise keep the exchange going behind the unlocked
    // window.
    EndTransfer(TransferEnd::Timeout);
}

void CLinkExchange::StopWatchdog() {
    if (m_pWatchdog)
        m_pWatchdog->Stop();
    m_clock.Yield();
}

void CLinkExchange::SignalWatchdog() {
    if (m_pWatchdog)
        m_pWatchdog->Signal();
    m_clock.Yield();
}

void CLinkExchange::ResetTransferBookkeeping() {
    if (!m_pWatchdog)
        return;
    // Let go of, not signalled: it ends by itself at its next time-out, without spending the
    // retry of, or posting an expiry into, a later transfer.
    m_pWatchdog->Release();
    m_oldWatchdogs.push_back(std::move(m_pWatchdog));
}

void CLinkExchange::ReapWatchdogs(bool all) {
    if (all && m_pWatchdog)
        m_oldWatchdogs.push_back(std::move(m_pWatchdog));
    std::erase_if(m_oldWatchdogs, [all](const std::shared_ptr<CTransferWatchdog>& w) {
        if (!all && !w->Ended())
            return false;
        w->Join();
        return true;
    });
}

bool CLinkExchange::TransferActive() const {
    return m_form.TransferLocked() || (m_pWatchdog && m_pWatchdog->MayAct());
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/LinkExchange.h"

#include "link/LinkMessages.h"
#include "link/LinkTrace.h"
#include "link/SerialPorts.h"

#include <algorithm>
#include <cstdio>

namespace merlin {

using namespace std::chrono_literals;

CLinkExchange::CLinkExchange(CPlanDocument& plan, ILinkForm& form, IUiDispatcher& ui,
                             CLinkTransport& transport, ILinkClock& clock, LinkTiming timing,
                             IPortConfigStore* store)
    : m_own(&plan), m_target(m_own), m_pComm(&transport), m_form(form), m_ui(ui), m_clock(clock),
      m_timing(timing), m_ownStore(store ? nullptr : std::make_unique<CPortConfigFile>()),
      m_store(store ? *store : *m_ownStore),
      m_search(m_state, *this, form, clock, timing.searchPeriod) {
    m_state.m_pSentBytes.reserve(kMaxBurst);
    m_state.m_pRecvBytes.reserve(2 * kMaxBurst);
    // The one exchange on this line: the transport delivers to it until it goes.
    m_pComm->SetReceiver([this](std::stop_token cancel) {
        IUiDispatcher* window = g_hLinkWnd.load();
        return window && window->RunAndWait([this] { OnLinkData(); }, cancel);
    });
    // The watch thread waits for the notice as for a burst, so a flooding line cannot stack
    // them up.
    m_pComm->SetNotice([this](std::string_view text, std::stop_token cancel) {
        if (IUiDispatcher* window = g_hLinkWnd.load())
            window->RunAndWait(
                [this, message = std::string(text)] { m_form.Prompt().Notice(message); }, cancel);
    });
    g_hLinkWnd = &m_ui;
}

LinkSnapshot CLinkExchange::Snapshot() const {
    LinkSnapshot s;
    static_cast<CLinkState&>(s) = m_state;
    s.m_nRetry = m_nRetry;
    s.portOpen = m_pComm->IsOpen();
    s.watchdog = m_pWatchdog;
    return s;
}

CLinkExchange::~CLinkExchange() {
    g_hLinkWnd = nullptr;
    m_pComm->Close(); // ends the transport's deliveries before anything they reach goes away
    m_pComm->SetReceiver({});
    m_pComm->SetNotice({});
    ReapWatchdogs(true);
}

bool CLinkExchange::SendLinkByte(std::uint8_t b, std::chrono::milliseconds pause) {
    const std::uint8_t buffer[1] = {b};
    const bool written = m_pComm->Write(buffer, 1) == 1;
    m_state.m_pSentBytes.push_back(b);
    m_clock.Sleep(pause);
    return written;
}

bool CLinkExchange::OpenPort(int index) {
    const auto path = PortDevicePath(index);
    m_bNoSuchPort = !path;
    if (!path) {
        m_pComm->m_strPortName.clear();
        return false;
    }
    return m_pComm->Open(*path, kBaud);
}

int CLinkExchange::PortError() const {
    return m_bNoSuchPort ? 0 : m_pComm->LastError();
}

std::string CLinkExchange::PortErrorText() const {
    return m_bNoSuchPort ? "no such port" : m_pComm->LastErrorText();
}

int CLinkExchange::OpenLinkPort() {
    m_state.m_nPortIndex = m_state.g_nComPort;
    if (OpenPort(m_state.m_nPortIndex)) {
        m_form.SetPortPane(m_state.m_nPortIndex, LinkText::PortPane(m_state.m_nPortIndex));
        return 0;
    }
    const std::string reason = PortErrorText();
    m_form.ReportProblem("COM" + std::to_string(m_state.m_nPortIndex + 1) + ": " + reason);
    CloseLinkPort();
    m_clock.Sleep(500ms);
    if (!OpenPort(m_state.m_nPortIndex)) {
        if (PortErrorText() != reason)
            m_form.ReportProblem("COM" + std::to_string(m_state.m_nPortIndex + 1) + ": " +
                                 PortErrorText());
        m_form.Prompt().Error(LinkText::kCantOpenPort);
    }
    return -1;
}

void CLinkExchange::CloseLinkPort() {
    if (m_pComm->IsOpen())
        m_pComm->Close();
    m_form.SetTransferLock(false);
    m_form.SetFixedColumnCount(kFixedColumnsAtRest);
}

int CLinkExchange::EndLinkExchange() {
    EndTransfer(TransferEnd::Interrupted);
    return 0;
}

void CLinkExchange::EndForExit() {
    m_clock.KillTimer(CPortSearch::kSearchTimerId);
    m_state.g_bSearching = false;
    m_state.g_bErrorShown = true;
    EndLinkExchange();
}

void CLinkExchange::LoadPortConfig() {
    const IPortConfigStore::Loaded loaded = m_store.Load();
    if (loaded.index)
        m_state.g_nComPort = *loaded.index;
    m_portConfigProblem = loaded.problem;
    if (!loaded.problem.empty())
        m_form.ReportProblem(loaded.problem);
    LinkTrace("Comport = %d\n", m_state.g_nComPort);
}

void CLinkExchange::OnAutoSearch() {
    if (CommandMayStart(0))
        m_search.OnAutoSearch();
}

void CLinkExchange::OnAutoStop() {
    m_search.OnAutoStop();
}

void CLinkExchange::KeepPort(int index) {
    m_portConfigProblem = m_store.Save(index);
    if (!m_portConfigProblem.empty())
        m_form.ReportProblem(m_portConfigProblem);
}

void CLinkExchange::ChoosePort(int index) {
    m_state.g_nComPort = index;
    KeepPort(index);
    EndLinkExchange();
    // The pane names the configured port even when it does not open now.
    m_form.SetPortPane(index, LinkText::PortPane(index));
    OpenLinkPort();
}

void CLinkExchange::Consume(std::size_t count) {
    count = std::min(count, m_state.m_pRecvBytes.size());
    m_state.m_pRecvBytes.erase(m_state.m_pRecvBytes.begin(),
                               m_state.m_pRecvBytes.begin() + static_cast<std::ptrdiff_t>(count));
}

// Each sent byte cancels at most one received byte of the same value, wherever it stands; sent
// bytes whose copy has not come back stay listed, in order.
void CLinkExchange::CancelEchoes() {
    const std::size_t rounds = m_state.m_pSentBytes.size();
    std::size_t j = 0;
    for (std::size_t round = 0; round < rounds && j < m_state.m_pSentBytes.size(); ++round) {
        const auto copy = std::find(m_state.m_pRecvBytes.begin(), m_state.m_pRecvBytes.end(),
                                    m_state.m_pSentBytes[j]);
        if (copy == m_state.m_pRecvBytes.end()) {
            ++j;
            continue;
        }
        m_state.m_pRecvBytes.erase(copy);
        m_state.m_pSentBytes.erase(m_state.m_pSentBytes.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

// How far the transfer has come, counted only in what a working radio moves on: the handshake
// up to its two answers, the record or frame up to the closing one. An answer that closes the
// check gate always moves the frame on.
CLinkExchange::Progress CLinkExchange::ProgressNow() const {
    const int lastFrame = m_state.g_nFrameCount + 2;
    return {std::clamp<int>(m_state.g_nHandshake, 0, kHandshakeDone),
            std::min<int>(m_state.m_nFrame, lastFrame)};
}

void CLinkExchange::OnLinkData() {
    const Progress before = ProgressNow();
    TakeBurst();
    // Stray bytes, echoes, refusals and answers that lead nowhere leave the watchdog to run
    // out: a line that never stops talking must still end a transfer that goes nowhere.
    const Progress after = ProgressNow();
    const bool movedOn = after.handshake > before.handshake || after.frame > before.frame;
    if (movedOn && !m_state.g_bTransferDone)
        SignalWatchdog();
}

void CLinkExchange::TakeBurst() {
    if (m_form.TransferLocked())
        m_form.SetProgressPos(m_state.m_nFrame);

    CRxQueue& queue = m_pComm->m_QueueRead;
    int n = queue.Count();
    if (n == 0)
        return;
    if (n > kMaxBurst) {
        queue.Reset();
        return;
    }
    Burst data{};
    for (int i = 0; i < n; ++i)
        if (!queue.GetByte(data[static_cast<std::size_t>(i)]))
            m_form.Prompt().Notice(LinkText::kGetByteFailed);

    const std::uint8_t last = data[static_cast<std::size_t>(n - 1)];
    m_state.g_byLastRawByte = last;
    m_search.OnBurstEnd(last);

    if (m_state.m_pSentBytes.empty()) {
        EndTransfer(TransferEnd::Unasked); // the burst is dropped
        return;
    }

    if (LinkTraceOn()) {
        LinkTrace("strDbgRecvData - ");
        for (int i = 0; i < n; ++i)
            LinkTrace("%02x ", data[static_cast<std::size_t>(i)]);
        LinkTrace(" (Echo %zu) (size %d)\n", m_state.m_pSentBytes.size(), n);
    }
    m_state.m_pRecvBytes.insert(m_state.m_pRecvBytes.end(), data.begin(), data.begin() + n);
    CancelEchoes();
    // Unconsumed bytes can pile up; the working burst holds 50. Keep the newest.
    if (m_state.m_pRecvBytes.size() > static_cast<std::size_t>(kMaxBurst))
        Consume(m_state.m_pRecvBytes.size() - kMaxBurst);

    Burst w{};
    std::copy(m_state.m_pRecvBytes.begin(), m_state.m_pRecvBytes.end(), w.begin());
    n = static_cast<int>(m_state.m_pRecvBytes.size());

    if (m_state.g_bCheckPending) {
        // All back: every sent byte and the second copy of the check byte. Only that copy still
        // out while something else came: the radio answered with another value. A refusal there
        // goes to the step function as a refusal.
        const bool allBack = m_state.m_pSentBytes.empty();
        const bool otherAnswer =
            !allBack && n > 0 && m_state.m_pSentBytes.size() == 1 && w[0] != LinkByte::kRefusal;
        if (otherAnswer || (allBack && m_state.g_byExpectedCheck != m_state.g_byLastRawByte)) {
            LinkTrace("checksum  = %x ,CheckSum = %x\n", m_state.g_byExpectedCheck,
                      m_state.g_byLastRawByte);
            EndWriteOnWrongCheck();
            return;
        }
        if (allBack) {
            ConfirmChannel();
            if (m_state.m_pRecvBytes.size() >= static_cast<std::size_t>(kMaxBurst))
                Consume();
            m_state.m_pRecvBytes.push_back(LinkByte::kAck);
            n = 1;
        } else if (n == 0) {
            return; // the answer is still on its way
        }
        m_state.g_bCheckPending = false;
        if (allBack || w[0] != LinkByte::kRefusal)
            w[0] = LinkByte::kAck;
    }
    if (n == 0)
        return;

    if (m_state.g_bTransferDone)
        return;
    const int closing = m_state.g_nFrameCount + 1;
    // Only the burst after the last record's acknowledgement closes a read: an 11 earlier on
    // (noise, a record whose first byte flipped) is an unexpected burst like any other.
    if (m_state.m_nLinkMode == kReading && w[0] == closing &&
        m_state.g_nHandshake == kHandshakeDone && m_state.m_nFrame == closing)
        CompleteRead(w.data());
    if (m_state.m_nLinkMode == kWriting && m_state.g_nHandshake == kHandshakeDone) {
        if (m_state.m_nFrame == closing) {
            Consume();
            SendLinkByte(LinkByte::kEndMarker, 50ms);
            m_state.g_bCheckPending = true;
            m_state.g_byExpectedCheck = LinkByte::kEndMarker;
            m_state.m_pSentBytes.push_back(
                LinkByte::kEndMarker); // the radio answers with the same value
            ++m_state.m_nFrame;
            return;
        }
        if (m_state.m_nFrame == closing + 1)
            FinishWrite();
    }
    switch (m_state.m_nLinkMode) {
    case kReading:
        ReadProtocolStep(w.data(), n);
        break;
    case kWriting:
        WriteProtocolStep(w.data(), n);
        break;
    default:
        if (m_form.TransferLocked())
            m_form.ShowControls();
        m_form.SetFixedColumnCount(kFixedColumnsAtRest);
        break;
    }
}

} // namespace merlin

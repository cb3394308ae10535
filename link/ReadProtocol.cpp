// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the radio: the read command, the read step function and the read's completion.

#include "link/LinkExchange.h"

#include "link/LinkMessages.h"

#include <algorithm>

namespace merlin {

using namespace std::chrono_literals;

void CLinkExchange::OnReadFromRadio() {
    if (!CommandMayStart(kStopsSearch | kChecksOpenEdit | kAsksUnsavedWork | kAsksPendingEdit))
        return;
    m_form.RedrawTable();
    BeginTransfer(TransferKind::Read, *m_own);
    StartTransfer(kReading, 500ms);
}

void CLinkExchange::OnVerifyWithRadio(CPlanDocument& into) {
    // The table compared is the one shown: a refused edit says so alone, a good one is stored.
    if (!CommandMayStart(kStopsSearch | kChecksOpenEdit | kCommitsOpenEdit))
        return;
    BeginTransfer(TransferKind::Verify, into);
    StartTransfer(kReading, 500ms);
}

void CLinkExchange::ReadProtocolStep(const std::uint8_t* w, int n) {
    constexpr int kRecordBody = static_cast<int>(RadioRecord::kCheck); // bytes 0..9
    if (n >= kRecordBody && m_state.g_nHandshake == kHandshakeDone) {
        // A record only has a slot while frames 1..10 are exchanged.
        if (m_state.m_nFrame >= 1 && m_state.m_nFrame <= m_state.g_nFrameCount &&
            m_state.m_nFrame <= kChannelCount) {
            const int slot = m_state.m_nFrame - 1;
            RadioRecord::Bytes record{};
            std::copy_n(w, std::min<std::size_t>(static_cast<std::size_t>(n), record.size()),
                        record.begin());
            // A record of ten bytes has no check byte: the slot keeps the one it carried.
            if (n < static_cast<int>(record.size()))
                record[RadioRecord::kCheck] = m_target->Carried(slot).tail.back();
            m_transfer.records[static_cast<std::size_t>(slot)] = record;
            // What the stored record carries is the radio's from here on, even if the read
            // does not complete.
            m_target->SetCarried(slot, RadioRecord::CarriedOf(record));
            m_transfer.awaitingConfirmation = true;
        }
        Consume(static_cast<std::size_t>(n));
        SendLinkByte(CalcCheckByte(w, kRecordBody), 1ms);
        return;
    }
    switch (w[0]) {
    // The handshake's bytes seen again, or the radio's own step: counted, nothing sent.
    case LinkByte::kReadModel:
    case LinkByte::kWriteReady:
    case LinkByte::kStart:
    case LinkByte::kReadReady:
    case LinkByte::kHandshakeStep:
        ++m_state.g_nHandshake;
        break;
    case LinkByte::kReady:
        m_nRetry = 1;
        Consume();
        SendLinkByte(LinkByte::kReadReady, 1ms);
        ++m_state.g_nHandshake;
        break;
    case LinkByte::kModelQuery:
        m_nRetry = 1;
        m_state.m_nReadPhase = kPhaseModelAnswered;
        Consume();
        SendLinkByte(LinkByte::kReadModel, 1ms);
        ++m_state.g_nHandshake;
        break;
    case LinkByte::kDataPhase:
        if (m_state.g_nHandshake == kHandshakeDone) {
            m_nRetry = 1;
            m_state.m_nReadPhase = kPhaseData;
            Consume();
            m_state.m_nFrame = 1;
            SendLinkByte(LinkByte::kAck, 1ms);
        }
        break;
    case LinkByte::kAck:
        if (m_state.g_nHandshake == kHandshakeDone) {
            Consume();
            m_nRetry = 1;
            ConfirmChannel(); // the record just answered with its check byte
            SendLinkByte(LinkByte::kAck, 1ms);
            ++m_state.m_nFrame;
        }
        break;
    case LinkByte::kRefusal:
        Consume();
        if (m_state.m_nFrame == kChannelCount && m_state.g_nHandshake == kHandshakeDone)
            break;
        // The model step's refusal starts the read over, once a transfer: every 0x7F and 0x6F of
        // the new start gives back the retry, so a radio that always refuses would otherwise keep
        // the table locked for good.
        if (m_nRetry != 0 &&
            !(m_state.m_nReadPhase == kPhaseModelAnswered && m_state.m_bReadRestarted)) {
            if (m_state.m_nReadPhase == kPhaseModelAnswered) {
                m_state.m_bReadRestarted = true;
                RestartRead();
            }
            --m_nRetry;
        } else {
            EndRead();
        }
        break;
    default:
        m_pComm->m_QueueRead.Reset();
        m_state.m_nReadPhase = kPhaseStart;
        break;
    }
}

// The handshake count starts over with the read: kept, it would already stand at 2 when the
// radio's 0x7F and 0x6F came again, the data phase would never be accepted, and the one retry
// a refused model query gets would always end in a time-out.
void CLinkExchange::RestartRead() {
    m_state.g_nHandshake = 0;
    m_state.m_nLinkMode = kReading;
    m_state.m_nReadPhase = kPhaseStart;
    m_nRetry = 1;
    m_state.m_nFrame = 0;
    m_state.m_pSentBytes.clear();
    m_state.m_pRecvBytes.clear();
    m_transfer.records = {};
    SendLinkByte(LinkByte::kStart, 1ms);
}

// A refusal with no retry left. The watchdog is left running: its expiry tells the user.
void CLinkExchange::EndRead() {
    m_state.g_nHandshake = 0;
    EndTransfer(TransferEnd::Refused);
}

void CLinkExchange::CompleteRead(const std::uint8_t* w) {
    m_transfer.closingModel = w[RadioRecord::kModel];
    EndTransfer(TransferEnd::Completed);
    ++m_state.m_nFrame;
}

// The records received into the target, at the end of a completed read. The form's own document
// is shown by the form's controls, which take it back as they show it; a verify's is only
// compared.
void CLinkExchange::ShowReadRecords() {
    const bool own = m_target == m_own;
    // The closing burst names the model too; the records' bytes, decoded below, replace it.
    m_target->SetModel(m_transfer.closingModel);
    if (own) {
        m_form.ShowControls();
        m_form.TakeControls();
    }
    RadioRecord::DecodeRead(m_transfer.records, *m_target);
    if (own) {
        m_form.RedrawTable();
        m_form.ShowControls();
    }
}

} // namespace merlin

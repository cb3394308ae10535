// Reading the radio: the read command, the read step function and the read's completion.

#include "link/LinkExchange.h"

#include "link/LinkMessages.h"

#include <algorithm>

namespace merlin {

using namespace std::chrono_literals;

void CLinkExchange::OnReadFromRadio() {
    if (m_form.TransferLocked())
        return;
    m_state.g_bStopRequest = true;
    if (!m_form.CheckOpenEdit())
        return;
    if (m_form.TakeEditPending() && !m_form.Prompt().AskYesNo(LinkText::kEditPending))
        return;
    m_form.RedrawTable();
    StartTransfer(kReading, 500ms);
}

void CLinkExchange::ReadProtocolStep(const std::uint8_t* w, int n) {
    if (n >= 10 && m_state.g_nHandshake == 2) {
        // A record only has a slot while frames 1..10 are exchanged.
        if (m_nFrame >= 1 && m_nFrame <= m_state.g_nFrameCount && m_nFrame <= kChannelCount) {
            const int slot = m_nFrame - 1;
            RadioRecord::Bytes record{};
            std::copy_n(w, std::min<std::size_t>(static_cast<std::size_t>(n), record.size()),
                        record.begin());
            // A record of ten bytes has no check byte: the slot keeps the one it carried.
            if (n < static_cast<int>(record.size()))
                record[RadioRecord::kCheck] = m_target->Carried(slot).tail.back();
            m_records[static_cast<std::size_t>(slot)] = record;
            // What the stored record carries is the radio's from here on, even if the read
            // does not complete.
            m_target->SetCarried(slot, RadioRecord::CarriedOf(record));
        }
        Consume(static_cast<std::size_t>(n));
        SendLinkByte(CalcCheckByte(w, 10), 1ms);
        return;
    }
    switch (w[0]) {
    case 0x15:
    case 0x22:
    case 0x32:
    case 0x44:
    case 0x45:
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
        m_nReadPhase = kPhaseModelAnswered;
        Consume();
        SendLinkByte(LinkByte::kReadModel, 1ms);
        ++m_state.g_nHandshake;
        break;
    case LinkByte::kDataPhase:
        if (m_state.g_nHandshake == 2) {
            m_nRetry = 1;
            m_nReadPhase = kPhaseData;
            Consume();
            m_nFrame = 1;
            SendLinkByte(LinkByte::kAck, 1ms);
        }
        break;
    case LinkByte::kAck:
        if (m_state.g_nHandshake == 2) {
            Consume();
            m_nRetry = 1;
            SendLinkByte(LinkByte::kAck, 1ms);
            ++m_nFrame;
        }
        break;
    case LinkByte::kRefusal:
        Consume();
        if (m_nFrame == 10 && m_state.g_nHandshake == 2)
            break;
        // The model step's refusal starts the read over, once a transfer: every 0x7F and 0x6F of
        // the new start gives back the retry, so a radio that always refuses would otherwise keep
        // the table locked for good.
        if (m_nRetry != 0 && !(m_nReadPhase == kPhaseModelAnswered && m_bReadRestarted)) {
            if (m_nReadPhase == kPhaseModelAnswered) {
                m_bReadRestarted = true;
                RestartRead();
            }
            --m_nRetry;
        } else {
            EndRead();
        }
        break;
    default:
        m_pComm->m_QueueRead.Reset();
        m_nReadPhase = kPhaseStart;
        break;
    }
}

// The handshake count starts over with the read: kept, it would already stand at 2 when the
// radio's 0x7F and 0x6F came again, the data phase would never be accepted, and the one retry
// a refused model query gets would always end in a time-out.
void CLinkExchange::RestartRead() {
    m_state.g_nHandshake = 0;
    m_nLinkMode = kReading;
    m_nReadPhase = kPhaseStart;
    m_nRetry = 1;
    m_nFrame = 0;
    m_pSentBytes.clear();
    m_pRecvBytes.clear();
    m_records = {};
    SendLinkByte(LinkByte::kStart, 1ms);
}

// A refusal with no retry left. The watchdog is left running: it reports the end.
void CLinkExchange::EndRead() {
    m_state.g_nHandshake = 0;
    EndTransferAtRest();
    EnableTransferControls(true);
    m_state.g_bTransferDone = true;
}

void CLinkExchange::CompleteRead(const std::uint8_t* w) {
    CloseTransfer();
    // The closing burst names the model too; the records' bytes, decoded below, replace it.
    m_target->SetModel(w[RadioRecord::kModel]);
    m_form.ShowControls();
    m_form.TakeControls();
    RadioRecord::DecodeRead(m_records, *m_target);
    m_form.RedrawTable();
    m_form.ShowControls();
    m_form.OnReadComplete();
    m_form.Prompt().Notice(LinkText::kUploadComplete);
    ++m_nFrame;
}

} // namespace merlin

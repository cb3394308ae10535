// Reading the radio: the read command, the read step function and the read's completion.

#include "link/LinkExchange.h"

#include "link/LinkMessages.h"
#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

#include <algorithm>

namespace merlin {

using namespace std::chrono_literals;

namespace {
int ListPosition(LabelList list, std::uint8_t index) {
    return LabelOf(list, index) ? index : kNoSelection;
}
} // namespace

void CLinkExchange::OnReadFromRadio() {
    if (!CommandMayStart(kStopsSearch | kChecksOpenEdit | kAsksUnsavedWork | kAsksPendingEdit))
        return;
    m_form.RedrawTable();
    BeginTransfer(TransferKind::Read, m_own);
    StartTransfer(kReading, 500ms);
}

void CLinkExchange::OnVerifyWithRadio(LinkTarget into) {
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
            auto slot = Plan().Record(m_state.m_nFrame - 1);
            std::copy_n(w, std::min<std::size_t>(static_cast<std::size_t>(n), slot.size()),
                        slot.begin());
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

// The records received into the table and the lists, at the end of a completed read.
void CLinkExchange::ShowReadRecords() {
    CChannelPlan& plan = Plan();
    ILinkView& view = View();
    // The radio's own model byte, kept even where the list has no entry to show for it.
    const auto selectModel = [&](std::uint8_t index) {
        plan.m_ModelIndex = index;
        view.SelectModel(ListPosition(ModelList, index));
    };
    selectModel(m_transfer.closingModel);
    view.ShowControls();
    view.TakeControls();

    for (int i = 0; i < kChannelCount; ++i) {
        const auto r = plan.Record(i);
        const int row = r[RadioRecord::kNumber];
        // A record names its own row; one that names no row of the table fills no cells.
        const bool hasRow = row >= kFirstChannelRow && row <= kChannelCount;
        if (hasRow) {
            const auto word =
                FrequencyWord::FromBytes(r[RadioRecord::kFreqHigh], r[RadioRecord::kFreqLow]);
            view.SetCellText(row, kColumnFrequency, FrequencyCodec::TextOfWord(word));
            const bool scanOn = (r[RadioRecord::kFlags] & RadioRecord::kScanOn) != 0;
            view.SetCellText(row, kColumnScan, scanOn ? ScanLabels[0] : ScanLabels[1]);
        }
        view.SelectPKey(ListPosition(PKeyFunctions, r[RadioRecord::kPKey]));
        if (hasRow) {
            // A tone the list does not have shows no label rather than a wrong one.
            view.SetCellText(row, kColumnDecode,
                             LabelOf(ToneLabels, r[RadioRecord::kDecode]).value_or(""));
            view.SetCellText(row, kColumnEncode,
                             LabelOf(ToneLabels, r[RadioRecord::kEncode]).value_or(""));
        }
        selectModel(r[RadioRecord::kModel]);
    }
    view.RedrawTable();
    view.ShowControls();
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the radio: the write command, the channel frames, the write step function and the
// closing of a write.

#include "link/LinkExchange.h"

#include "link/LinkMessages.h"

namespace merlin {

using namespace std::chrono_literals;

void CLinkExchange::OnWriteToRadio() {
    if (!CommandMayStart(kTakesControls | kStopsSearch | kChecksOpenEdit | kAsksPendingEdit |
                         kCommitsOpenEdit))
        return;
    StartWrite(*m_own);
}

void CLinkExchange::OnWriteFromDocument(CPlanDocument& from) {
    if (!CommandMayStart(kStopsSearch))
        return;
    StartWrite(from);
}

void CLinkExchange::StartWrite(CPlanDocument& from) {
    BeginTransfer(TransferKind::Write, from);
    // Every channel is checked before the port opens: a frequency found only when its frame is
    // due would leave the radio with the earlier channels new and the later ones old.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!RadioFrame::Sendable(m_target->Row(channel))) {
            m_form.Prompt().Error(LinkText::kFrequencyRange);
            if (m_target == m_own)
                m_form.SelectCell(channel + kFirstChannelRow, kColumnFrequency);
            EndTransfer(TransferEnd::OutOfRange);
            return;
        }
    }
    EnableTransferControls(false); // the model and emergency lists end up disabled
    if (m_target->Options().model <= kLastTenChannelModel)
        m_state.g_nFrameCount = 10;
    m_form.SetProgressRange(0, m_state.g_nFrameCount);
    StartTransfer(kWriting, 200ms);
}

// False when the row's frequency is out of band: the write has ended and nothing was sent.
bool CLinkExchange::SendChannelFrame(int row) {
    const auto frame = BuildChannelFrame(row);
    if (!frame) {
        ShowTransferError(LinkText::kFrequencyRange);
        EndTransfer(TransferEnd::OutOfRange);
        return false;
    }
    for (const std::uint8_t b : *frame)
        SendLinkByte(b, 10ms);
    return true;
}

void CLinkExchange::WriteProtocolStep(const std::uint8_t* w, int n) {
    if (n >= kWriteAnswerLimit)
        return;
    switch (w[0]) {
    case LinkByte::kReady:
        m_nRetry = 1;
        Consume();
        SendLinkByte(LinkByte::kWriteReady, 1ms);
        ++m_state.g_nHandshake;
        return;
    case LinkByte::kModelQuery: {
        m_nRetry = 1;
        Consume();
        SendLinkByte(m_target->Options().model, 1ms);
        ++m_state.g_nHandshake;
        return;
    }
    case LinkByte::kDataPhase:
        if (m_state.g_nHandshake != kHandshakeDone)
            return;
        m_state.m_nFrame = 1;
        [[fallthrough]];
    case LinkByte::kAck: {
        // Only rows 1..10 have a frame; an acknowledgement outside them sends nothing.
        if (m_state.m_nFrame < 1 || m_state.m_nFrame > m_state.g_nFrameCount ||
            m_state.m_nFrame > kChannelCount) {
            Consume();
            return;
        }
        if (!SendChannelFrame(m_state.m_nFrame))
            return;
        const auto check = m_state.m_pSentBytes.back();
        m_transfer.awaitingConfirmation = true;
        m_state.g_bCheckPending = true;
        m_state.g_byExpectedCheck = check;
        m_state.m_pSentBytes.push_back(check); // the radio answers with the same value
        ++m_state.m_nFrame;
        Consume();
        m_nRetry = 1;
        return;
    }
    case LinkByte::kRefusal:
        if (m_state.m_nFrame == kChannelCount && m_state.g_nHandshake == kHandshakeDone)
            return;
        if (m_nRetry != 0) {
            if (m_state.m_nFrame == 0)
                EndWriteOnRefusal(LinkText::kPleaseAgain);
            else
                --m_nRetry;
        } else {
            EndWriteOnRefusal(LinkText::kRadioError);
        }
        return;
    default:
        if (m_nRetry != 0)
            --m_nRetry;
        return;
    }
}

void CLinkExchange::EndWriteOnRefusal(std::string_view message) {
    ShowTransferError(message);
    EndTransfer(TransferEnd::Refused);
}

// The radio did not store what it was sent: nothing more goes out, and the write ends here
// rather than at the watchdog.
void CLinkExchange::EndWriteOnWrongCheck() {
    ShowTransferError(LinkText::kChecksumError);
    m_state.g_bCheckPending = false;
    m_state.m_pSentBytes.clear();
    m_state.m_pRecvBytes.clear();
    EndTransfer(TransferEnd::ChecksumError);
}

void CLinkExchange::FinishWrite() {
    SendLinkByte(LinkByte::kAck, 1ms);
    m_state.m_pSentBytes.push_back(LinkByte::kAck);
    ++m_state.m_nFrame;
    EndTransfer(TransferEnd::Completed);
}

} // namespace merlin

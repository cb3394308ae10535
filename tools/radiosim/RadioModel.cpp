// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioModel.h"

#include "plan/ChannelTableLayout.h"
#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

#include <iostream>

namespace merlin::sim {

namespace {
// Protocol bytes as Feed trades them: the program opens with 0x32 and picks a read with 0x44 or a
// write with 0x22, and the radio answers 0x7F, then 0x6F, then 0x5F before the channel data.
constexpr std::uint8_t kStart = 0x32, kReady = 0x7F, kModelQuery = 0x6F, kDataPhase = 0x5F;
constexpr std::uint8_t kAck = 0xAA, kRefusal = 0xFF, kReadReady = 0x44, kReadModel = 0x15;
constexpr std::uint8_t kWriteReady = 0x22, kEndMarker = 0x00, kScanOn = 0x10;
// A write frame is a leading 0xAA and eleven more bytes, and Feed collects all twelve before it
// answers.
constexpr std::size_t kFrameSize = 12;
constexpr std::uint16_t kIfSteps = 2139; // 10.695 MHz in 5 kHz steps
} // namespace

// Adds the bytes modulo 256 and inverts the sum; e.g. {0x01, 0x02} sums to 0x03 and gives 0xFC,
// and an empty range gives 0xFF.
std::uint8_t CheckByte(const std::uint8_t* bytes, std::size_t n) {
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    return static_cast<std::uint8_t>(~sum);
}

CRadioModel::CRadioModel() {
    // Something worth reading: a spread of frequencies, tones and scan settings.
    for (int k = 0; k < kChannelCount; ++k) {
        auto& c = channels[static_cast<std::size_t>(k)];
        // Channel k+1 gets word 5393+2k, decode 4k and encode 38-3k; e.g. channel 3 (k=2) gets
        // word 5397, decode 8, encode 32 and scan off, since every third channel is left out of
        // the scan.
        c.word = static_cast<std::uint16_t>(5393 + 2 * k); // 26.9650 MHz upwards in 10 kHz
        c.decode = static_cast<std::uint8_t>(4 * k);
        c.encode = static_cast<std::uint8_t>(38 - 3 * k);
        c.scan = k % 3 != 2;
    }
}

// Only the state and a half-collected frame are dropped; the exchange count, step, channel and a
// pending write-completed flag stay as they were.
void CRadioModel::Reset() {
    m_state = State::Idle;
    m_frame.clear();
}

// Read-and-clear, so the caller acts once for each completed write.
bool CRadioModel::TakeWriteCompleted() {
    const bool done = m_writeCompleted;
    m_writeCompleted = false;
    return done;
}

// Record layout: channel number, word high and low byte, 0x10 if scanned or 0, P-key, decode,
// model, encode, the two unused bytes, then the check byte over those ten. E.g. channel 3 with
// word 5397 (0x1515) starts 03 15 15 00.
std::vector<std::uint8_t> CRadioModel::Record(int channel) const {
    const auto& c = channels[static_cast<std::size_t>(channel - 1)];
    std::vector<std::uint8_t> r = {static_cast<std::uint8_t>(channel),
                                   static_cast<std::uint8_t>(c.word >> 8),
                                   static_cast<std::uint8_t>(c.word & 0xFF),
                                   c.scan ? kScanOn : std::uint8_t{0},
                                   pkey,
                                   c.decode,
                                   model,
                                   c.encode,
                                   c.unused[0],
                                   c.unused[1]};
    r.push_back(CheckByte(r.data(), r.size()));
    return r;
}

// The burst after the last record carries the channel number one past the last, the P-key and
// model in their record places, zeros elsewhere and a check byte.
std::vector<std::uint8_t> CRadioModel::ClosingBurst() const {
    std::vector<std::uint8_t> r = {
        static_cast<std::uint8_t>(kChannelCount + 1), 0, 0, 0, pkey, 0, model, 0, 0, 0};
    r.push_back(CheckByte(r.data(), r.size()));
    return r;
}

// Frame bytes 3-4 hold the receive word, 5-6 the transmit word, 7 decode, 8 the scan flag, 9
// encode, 10 the P-key; bytes 1 and 2 are not read here. Every frame carries the P-key, so the
// last frame's value stays.
void CRadioModel::ApplyFrame(int channel) {
    auto& c = channels[static_cast<std::size_t>(channel - 1)];
    const auto rx = static_cast<std::uint16_t>(m_frame[3] << 8 | m_frame[4]);
    c.word = static_cast<std::uint16_t>(m_frame[5] << 8 | m_frame[6]);
    // A receive word other than the transmit word less the IF offset is only reported, never
    // refused; e.g. transmit 5393 expects receive 3254. Empty channels (0xFFFF) are not checked.
    if (c.word != 0xFFFF && rx != static_cast<std::uint16_t>(c.word - kIfSteps))
        std::cerr << "radiosim: channel " << channel << ": receive word " << rx
                  << " does not match transmit word " << c.word << '\n';
    c.decode = m_frame[7];
    c.scan = (m_frame[8] & kScanOn) != 0;
    c.encode = m_frame[9];
    pkey = m_frame[10];
}

std::optional<CRadioModel::Answer> CRadioModel::Feed(std::uint8_t b) {
    // A 0x32 restarts the exchange from any state, except where it is message data: a read's check
    // byte or a byte inside a partly collected write frame.
    const bool midMessage =
        m_state == State::ReadCheck || (m_state == State::WriteFrame && !m_frame.empty());
    if (b == kStart && !midMessage) {
        ++m_exchanges;
        // Resetting the step here makes the 0x7F answer step 1, the count the fault switches use.
        m_step = 0;
        m_frame.clear();
        m_state = State::Ready;
        return Reply({kReady});
    }
    // Most states ignore a byte they do not expect: they answer nothing and stay where they are.
    switch (m_state) {
    case State::Idle:
        return std::nullopt;
    case State::Ready:
        if (b == kReadReady) {
            m_state = State::ReadModel;
            return Reply({kModelQuery});
        }
        if (b == kWriteReady) {
            m_state = State::WriteModel;
            return Reply({kModelQuery});
        }
        return std::nullopt;
    case State::ReadModel:
        if (b != kReadModel)
            return std::nullopt;
        m_state = State::ReadData;
        m_channel = 1;
        return Reply({kDataPhase});
    case State::ReadData:
        if (b != kAck)
            return std::nullopt;
        // The 0xAA after the last record's acknowledgement gets the closing burst instead of a
        // record and ends the read, at step 24 for ten channels.
        if (m_channel > kChannelCount) {
            m_state = State::Idle;
            return Reply(ClosingBurst());
        }
        m_state = State::ReadCheck;
        return Reply(Record(m_channel));
    // Any byte here is the program's check byte for the record just sent and must equal that
    // record's last byte. A mismatch answers 0xFF and keeps the channel, so the next 0xAA gets the
    // same record again.
    case State::ReadCheck: {
        m_state = State::ReadData;
        const auto record = Record(m_channel);
        if (b != CheckByte(record.data(), 10))
            return Reply({kRefusal});
        ++m_channel;
        return Reply({kAck});
    }
    case State::WriteModel:
        // Whatever byte follows the 0x6F is taken as the model, unchecked.
        model = b;
        m_state = State::WriteFrame;
        m_channel = 1;
        return Reply({kDataPhase});
    case State::WriteFrame: {
        // A frame must open with 0xAA; other bytes between frames are dropped.
        if (m_frame.empty() && b != kAck)
            return std::nullopt;
        m_frame.push_back(b);
        if (m_frame.size() < kFrameSize)
            return std::nullopt;
        ApplyFrame(m_channel);
        // The answer is the check byte over frame bytes 1 to 10, leaving out the leading 0xAA and
        // the last byte; frame k is answered at step 3+k.
        const std::uint8_t check = CheckByte(&m_frame[1], 10);
        m_frame.clear();
        if (++m_channel > kChannelCount)
            m_state = State::WriteEnd;
        return Reply({check});
    }
    case State::WriteEnd:
        // After the last frame only the 0x00 end marker is taken, and it is sent back as the
        // answer.
        if (b != kEndMarker)
            return std::nullopt;
        m_state = State::WriteClose;
        return Reply({kEndMarker});
    case State::WriteClose:
        // The closing 0xAA gets no answer; it only ends the write and raises the flag that
        // TakeWriteCompleted reports.
        if (b == kAck) {
            m_state = State::Idle;
            m_writeCompleted = true;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Copies the plan's rows in order onto channels 1 to the count, and each channel keeps its two
// unused bytes.
void CRadioModel::LoadPlan(const CPlanDocument& plan) {
    for (int k = 0; k < kChannelCount; ++k) {
        const ChannelRow& row = plan.Row(k);
        auto& c = channels[static_cast<std::size_t>(k)];
        c.word = row.word.value;
        c.scan = row.scan;
        c.decode = row.decode;
        c.encode = row.encode;
    }
    pkey = plan.SelectionByte(kPKeyOption);
    model = plan.Options().model;
}

// One tab-separated line per channel (name, frequency, decode and encode tone, scan label), then
// PKEY and MODEL lines; a value with no label gives an empty field.
std::string CRadioModel::DumpText() const {
    std::string text;
    const auto field = [&text](std::string_view value, char end) {
        text += value;
        text += end;
    };
    for (int k = 0; k < kChannelCount; ++k) {
        const auto& c = channels[static_cast<std::size_t>(k)];
        field(ChannelName(k + 1), '\t');
        field(FrequencyCodec::TextOfWord({c.word}), '\t');
        field(LabelOf(ToneLabels, c.decode).value_or(""), '\t');
        field(LabelOf(ToneLabels, c.encode).value_or(""), '\t');
        field(c.scan ? ScanLabels[0] : ScanLabels[1], '\n');
    }
    field("PKEY", '\t');
    field(LabelOf(PKeyFunctions, pkey).value_or(""), '\n');
    field("MODEL", '\t');
    field(LabelOf(ModelList, model).value_or(""), '\n');
    return text;
}

} // namespace merlin::sim

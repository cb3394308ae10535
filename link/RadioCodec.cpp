// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioCodec.h"

#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

namespace merlin {

// Adds with wrap-around modulo 256, then flips every bit: the bytes 0x01 and 0x02 sum to 0x03 and
// give 0xFC. The count is 8-bit, so at most 255 bytes are summed.
std::uint8_t CalcCheckByte(const std::uint8_t* bytes, std::uint8_t n) {
    std::uint8_t sum = 0;
    for (std::uint8_t i = 0; i < n; ++i)
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    return static_cast<std::uint8_t>(~sum);
}

namespace RadioRecord {

CarriedBytes CarriedOf(const Bytes& record) {
    CarriedBytes carried;
    carried.byte4 = record[kPKey];
    // The tail is copied index for index from the encode byte on, as many bytes as the tail holds.
    for (std::size_t i = 0; i < carried.tail.size(); ++i)
        carried.tail[i] = record[kEncode + i];
    return carried;
}

void DecodeRead(const std::array<std::optional<Bytes>, kChannelCount>& records,
                CPlanDocument& doc) {
    PlanOptions& options = doc.MutableOptions();
    for (const auto& record : records) {
        if (!record)
            continue;
        const Bytes& r = *record;
        const int row = r[kNumber];
        // A number outside the rows fills no row, yet its P-key and model bytes below still apply;
        // channel 1 goes to row index 0.
        if (row >= kFirstChannelRow && row <= kChannelCount) {
            ChannelRow channel;
            channel.word = FrequencyWord::FromBytes(r[kFreqHigh], r[kFreqLow]);
            channel.scan = (r[kFlags] & kScanOn) != 0;
            channel.decode = r[kDecode];
            channel.encode = r[kEncode];
            doc.SetRow(row - 1, channel);
        }
        // Each present record overwrites these, so the last present one wins; a P-key byte without
        // a label becomes no selection.
        options.selection[kPKeyOption] = LabelOf(PKeyFunctions, r[kPKey]) ? r[kPKey] : kNoSelection;
        options.model = r[kModel];
    }
    doc.AnnounceWhole();
}

} // namespace RadioRecord

namespace RadioFrame {

bool Sendable(const ChannelRow& row) {
    using namespace FrequencyCodec;
    const double f = MHzOfWord(row.word);
    // An empty word passes with no further test; otherwise the frequency in kHz divided by the
    // step must land on the raster.
    return row.word.IsEmpty() || (IsInBand(f) && IsOnRaster(f * 1000.0 / kStepKHz));
}

std::optional<Bytes> Encode(const CPlanDocument& doc, int channel) {
    const ChannelRow& row = doc.Row(channel);
    const double f = FrequencyCodec::MHzOfWord(row.word);
    // A frequency of zero is not tested against the band.
    if (f != 0 && !FrequencyCodec::IsInBand(f))
        return std::nullopt;
    const FrequencyWord rx = FrequencyCodec::ReceiveWordOfMHz(f);
    const FrequencyWord tx = FrequencyCodec::TransmitWordOfMHz(f);
    const auto tone = [](std::uint8_t index) {
        return LabelOf(ToneLabels, index) ? index : static_cast<std::uint8_t>(kToneUnknown);
    };

    Bytes frame{};
    frame[kMark] = kMarkValue;
    frame[kField1] = kField1Value;
    frame[kField2] = kField2Value;
    frame[kRxHigh] = rx.High();
    frame[kRxLow] = rx.Low();
    frame[kTxHigh] = tx.High();
    frame[kTxLow] = tx.Low();
    frame[kDecode] = tone(row.decode);
    frame[kFlags] = row.scan ? kScanOn : 0;
    frame[kEncode] = tone(row.encode);
    frame[kPKey] = doc.SelectionByte(kPKeyOption);
    // The mark at byte 0 is left out: the sum runs over the ten bytes 1..10.
    frame[kCheck] = CalcCheckByte(&frame[kField1], 10);
    return frame;
}

} // namespace RadioFrame

} // namespace merlin

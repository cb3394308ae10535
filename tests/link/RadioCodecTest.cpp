// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioCodec.h"

#include "plan/FrequencyCodec.h"
#include "plan/PlanDocument.h"

#include <gtest/gtest.h>

using namespace merlin;

namespace {
RadioRecord::Bytes Record(std::uint8_t number, std::uint16_t word, std::uint8_t flags,
                          std::uint8_t pkey, std::uint8_t decode, std::uint8_t model,
                          std::uint8_t encode, std::uint8_t b8 = 0, std::uint8_t b9 = 0) {
    RadioRecord::Bytes r = {number,
                            static_cast<std::uint8_t>(word >> 8),
                            static_cast<std::uint8_t>(word),
                            flags,
                            pkey,
                            decode,
                            model,
                            encode,
                            b8,
                            b9,
                            0};
    r[10] = CalcCheckByte(r.data(), 10);
    return r;
}
} // namespace

TEST(RadioCodec, CheckByteIsTheComplementOfTheSum) {
    const std::uint8_t ones[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::uint8_t zeros[10] = {};
    EXPECT_EQ(CalcCheckByte(ones, 10), 0xC8);
    EXPECT_EQ(CalcCheckByte(zeros, 10), 0xFF);
}

// Each record fills the row it names; the P Key List and the model take the last record's bytes;
// a slot without a record changes nothing; the stored record of a slot carries the radio's bytes
// 4 and 7..10.
TEST(RadioCodec, ARecordFillsTheRowItNames) {
    CPlanDocument doc;
    doc.SetWord(4, FrequencyWord{5000});
    std::array<std::optional<RadioRecord::Bytes>, kChannelCount> records;
    records[0] = Record(1, 5400, 0x13, 7, 1, 0, 38, 0x5A, 0xA5);
    records[1] = Record(3, 0xFFFF, 0x03, 30, 45, 9, 200); // into row 3, indexes past the lists
    records[2] = Record(0, 5437, 0x10, 2, 2, 1, 2);       // names no row
    int heard = 0;
    doc.Subscribe([&](const PlanChange& c) { heard += c.field == PlanField::Whole; });
    RadioRecord::DecodeRead(records, doc);

    EXPECT_EQ(doc.Row(0), (ChannelRow{FrequencyWord{5400}, 1, 38, true}));
    EXPECT_EQ(doc.Row(2), (ChannelRow{FrequencyWord{}, 45, 200, false}));
    EXPECT_EQ(doc.Row(1), ChannelRow{});
    EXPECT_EQ(doc.Row(4).word.value, 5000);
    EXPECT_EQ(doc.Options().selection[kPKeyOption], 2);
    EXPECT_EQ(doc.Options().model, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(RadioRecord::CarriedOf(*records[0]),
              (CarriedBytes{7, {38, 0x5A, 0xA5, (*records[0])[10]}}));
}

TEST(RadioCodec, FrameOfEachKindOfChannel) {
    CPlanDocument doc;
    doc.SelectOption(kPKeyOption, 13);
    doc.SetRow(0, ChannelRow{FrequencyWord{5400}, 1, 38, true});
    doc.SetRow(1, ChannelRow{FrequencyWord{}, 45, 0, false});   // empty; a tone without a label
    doc.SetRow(2, ChannelRow{FrequencyWord{0}, 0, 0, true});    // "0.0000": sent as empty
    doc.SetRow(3, ChannelRow{FrequencyWord{5240}, 0, 0, true}); // 26.2 MHz: out of the band
    using Frame = RadioFrame::Bytes;
    const auto frame = [](std::initializer_list<std::uint8_t> b) {
        Frame f{};
        std::copy(b.begin(), b.end(), f.begin());
        f[11] = CalcCheckByte(&f[1], 10);
        return f;
    };
    EXPECT_EQ(RadioFrame::Encode(doc, 0),
              frame({0xAA, 0, 0, 0x0C, 0xBD, 0x15, 0x18, 1, 0x10, 38, 13}));
    EXPECT_EQ(RadioFrame::Encode(doc, 1),
              frame({0xAA, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 39, 0, 0, 13}));
    EXPECT_EQ(RadioFrame::Encode(doc, 2),
              frame({0xAA, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0x10, 0, 13}));
    EXPECT_EQ(RadioFrame::Encode(doc, 3), std::nullopt);
    EXPECT_TRUE(RadioFrame::Sendable(doc.Row(0)));
    EXPECT_FALSE(RadioFrame::Sendable(doc.Row(2))); // checked before a write starts
    EXPECT_FALSE(RadioFrame::Sendable(doc.Row(3)));

    doc.SelectOption(kPKeyOption, kNoSelection);
    EXPECT_EQ((*RadioFrame::Encode(doc, 0))[RadioFrame::kPKey], 0xFF);
}

// The frames were built from the table's texts; from the words they must be the same, for every
// word the radio or a file can give.
TEST(RadioCodec, EveryWordGoesOutAsItsTextDid) {
    using namespace FrequencyCodec;
    CPlanDocument doc;
    int differ = 0;
    for (std::uint32_t w = 0; w <= 0xFFFF; ++w) {
        const FrequencyWord word{static_cast<std::uint16_t>(w)};
        doc.SetWord(0, word);
        const std::string text = TextOfWord(word);
        const double f = ReadNumber(text);
        const auto frame = RadioFrame::Encode(doc, 0);
        differ += RadioFrame::Sendable(doc.Row(0)) != IsSendable(text);
        differ += frame.has_value() != (f == 0 || IsInBand(f));
        if (!frame)
            continue;
        const FrequencyWord rx = f == 0 ? FrequencyWord{} : ReceiveWord(text);
        const FrequencyWord tx = f == 0 ? FrequencyWord{} : TransmitWord(text);
        differ += (*frame)[RadioFrame::kRxHigh] != rx.High() ||
                  (*frame)[RadioFrame::kRxLow] != rx.Low() ||
                  (*frame)[RadioFrame::kTxHigh] != tx.High() ||
                  (*frame)[RadioFrame::kTxLow] != tx.Low();
    }
    EXPECT_EQ(differ, 0);
}

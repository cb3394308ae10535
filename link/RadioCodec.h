// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan document as the radio sends it in a read and takes it in a write.

#include "plan/PlanDocument.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace merlin {

// The one's complement of the 8-bit sum of the bytes.
std::uint8_t CalcCheckByte(const std::uint8_t* bytes, std::uint8_t n);

// The radio's channel record in a read (11 bytes):
//
//   byte  content
//     0   channel number 1..10: the row it fills
//     1   frequency word, high byte (5 kHz steps; 0xFFFF an empty channel)
//     2   frequency word, low byte
//     3   flags: 0x10 the channel is scanned
//     4   P-key function
//     5   decode tone index
//     6   model
//     7   encode tone index
//   8, 9  unused
//    10   check byte over bytes 0..9
//
// A record's bytes 4 and 7..10 are what the stored record of its slot carries, so a file saved
// after a read keeps them.
namespace RadioRecord {
inline constexpr std::size_t kSize = 11;
inline constexpr std::size_t kNumber = 0;
inline constexpr std::size_t kFreqHigh = 1;
inline constexpr std::size_t kFreqLow = 2;
inline constexpr std::size_t kFlags = 3;
inline constexpr std::size_t kPKey = 4;
inline constexpr std::size_t kDecode = 5;
inline constexpr std::size_t kModel = 6;
inline constexpr std::size_t kEncode = 7;
inline constexpr std::size_t kCheck = 10;
inline constexpr std::uint8_t kScanOn = 0x10;

using Bytes = std::array<std::uint8_t, kSize>;

// The stored record's carried bytes that the record in this slot gives.
CarriedBytes CarriedOf(const Bytes& record);
// The records of a completed read, by slot, into the document: each record fills the row it
// names (one naming no row fills none); the P Key List and the model take the last record's
// bytes. Announced as one whole change.
void DecodeRead(const std::array<std::optional<Bytes>, kChannelCount>& records, CPlanDocument& doc);
} // namespace RadioRecord

// The channel frame of a write (12 bytes):
//
//   byte  content
//     0   0xAA
//   1, 2  0x00, 0x00: fixed, the same in every frame
//   3, 4  receive word (the frequency less 10.695 MHz), high byte first
//   5, 6  transmit word, high byte first; both 0xFFFF for an empty channel
//     7   decode tone index (39 for a tone without a label)
//     8   flags: 0x10 the channel is scanned
//     9   encode tone index
//    10   P Key List selection (0xFF none), the same in every frame
//    11   check byte over bytes 1..10
namespace RadioFrame {
inline constexpr std::size_t kSize = 12;
inline constexpr std::size_t kMark = 0;
inline constexpr std::size_t kField1 = 1;
inline constexpr std::size_t kField2 = 2;
inline constexpr std::size_t kRxHigh = 3;
inline constexpr std::size_t kRxLow = 4;
inline constexpr std::size_t kTxHigh = 5;
inline constexpr std::size_t kTxLow = 6;
inline constexpr std::size_t kDecode = 7;
inline constexpr std::size_t kFlags = 8;
inline constexpr std::size_t kEncode = 9;
inline constexpr std::size_t kPKey = 10;
inline constexpr std::size_t kCheck = 11;
inline constexpr std::uint8_t kMarkValue = 0xAA;
inline constexpr std::uint8_t kField1Value = 0x00;
inline constexpr std::uint8_t kField2Value = 0x00;
inline constexpr std::uint8_t kScanOn = 0x10;

using Bytes = std::array<std::uint8_t, kSize>;

// Whether the channel's frequency can go to the radio: no frequency, or one in the band.
bool Sendable(const ChannelRow& row);
// The frame of channel 0..9, or nothing when its frequency is out of the band.
std::optional<Bytes> Encode(const CPlanDocument& doc, int channel);
} // namespace RadioFrame

} // namespace merlin

#pragma once
// The bytes of the radio's protocol by name, and the layouts of a read's record and a write's
// frame.

#include <cstddef>
#include <cstdint>

namespace merlin {

namespace LinkByte {
inline constexpr std::uint8_t kStart = 0x32;
inline constexpr std::uint8_t kReady = 0x7F; // also the search signature
inline constexpr std::uint8_t kModelQuery = 0x6F;
inline constexpr std::uint8_t kDataPhase = 0x5F;
inline constexpr std::uint8_t kAck = 0xAA;
inline constexpr std::uint8_t kRefusal = 0xFF;
inline constexpr std::uint8_t kReadReady = 0x44;  // answer to 0x7F on a read
inline constexpr std::uint8_t kReadModel = 0x15;  // answer to 0x6F on a read
inline constexpr std::uint8_t kWriteReady = 0x22; // answer to 0x7F on a write
inline constexpr std::uint8_t kEndMarker = 0x00;
// The radio's own handshake step in a read, answered with nothing. The read counts it as it
// counts its own handshake bytes coming back.
inline constexpr std::uint8_t kHandshakeStep = 0x45;
} // namespace LinkByte

// The radio's channel record in a read (11 bytes).
namespace RadioRecord {
inline constexpr std::size_t kSize = 11;
inline constexpr std::size_t kNumber = 0;   // channel 1..10: the table row
inline constexpr std::size_t kFreqHigh = 1; // frequency word, 5 kHz steps, 0xFFFF empty
inline constexpr std::size_t kFreqLow = 2;
inline constexpr std::size_t kFlags = 3; // 0x10: scan on
inline constexpr std::size_t kPKey = 4;
inline constexpr std::size_t kDecode = 5;
inline constexpr std::size_t kModel = 6;
inline constexpr std::size_t kEncode = 7;
inline constexpr std::size_t kCheck = 10; // over bytes 0..9
inline constexpr std::uint8_t kScanOn = 0x10;
} // namespace RadioRecord

// The channel frame of a write (12 bytes).
namespace RadioFrame {
inline constexpr std::size_t kSize = 12;
inline constexpr std::size_t kMark = 0;   // 0xAA
inline constexpr std::size_t kField1 = 1; // fixed, the same in every frame
inline constexpr std::size_t kField2 = 2;
inline constexpr std::size_t kRxHigh = 3; // receive word
inline constexpr std::size_t kRxLow = 4;
inline constexpr std::size_t kTxHigh = 5; // transmit word
inline constexpr std::size_t kTxLow = 6;
inline constexpr std::size_t kDecode = 7;
inline constexpr std::size_t kFlags = 8; // 0x10: scan on
inline constexpr std::size_t kEncode = 9;
inline constexpr std::size_t kPKey = 10;
inline constexpr std::size_t kCheck = 11; // over bytes 1..10
inline constexpr std::uint8_t kField1Value = 0x00;
inline constexpr std::uint8_t kField2Value = 0x00;
} // namespace RadioFrame

} // namespace merlin

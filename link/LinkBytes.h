// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of the radio's protocol by name. The layouts of a read's record and a write's frame
// are in RadioCodec.h.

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

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The receive queue between the serial watch thread (producer) and the protocol (consumer). The
// hand-off to the protocol is synchronous, so the two never use the queue at the same time.

#include <array>
#include <cstdint>

namespace merlin {

class CRxQueue {
public:
    static constexpr int kSize = 8192;
    static constexpr int kCapacity = kSize - 1; // one slot always stays free

    CRxQueue() { Reset(); }

    void Reset();
    int Count() const { return (m_write - m_read + kSize) % kSize; }
    bool PutByte(std::uint8_t b);
    // Leaves b untouched when the queue is empty.
    bool GetByte(std::uint8_t& b);

private:
    std::array<std::uint8_t, kSize> m_buffer{};
    int m_write = 0;
    int m_read = 0;
};

} // namespace merlin

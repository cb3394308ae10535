// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RxQueue.h"

namespace merlin {

void CRxQueue::Reset() {
    m_write = 0;
    m_read = 0;
    m_buffer.fill(0);
}

bool CRxQueue::PutByte(std::uint8_t b) {
    // Full at kSize - 1 bytes, so equal indices always mean empty and never full.
    if (Count() == kCapacity)
        return false;
    m_buffer[static_cast<std::size_t>(m_write)] = b;
    // The index wraps to 0 after the last slot; Count adds kSize so the difference never goes
    // negative.
    m_write = (m_write + 1) % kSize;
    return true;
}

bool CRxQueue::GetByte(std::uint8_t& b) {
    if (Count() == 0)
        return false;
    b = m_buffer[static_cast<std::size_t>(m_read)];
    m_read = (m_read + 1) % kSize;
    return true;
}

} // namespace merlin

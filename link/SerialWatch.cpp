// SPDX-License-Identifier: GPL-3.0-or-later
// The burst framing of the serial line on every platform: what the watch thread does with the
// bytes its line delivers.

#include "link/SerialLink.h"

#include "link/LinkMessages.h"
#include "link/LinkTrace.h"
#include "link/SerialPorts.h"

#include <array>

namespace merlin {

std::size_t CSerialLink::ReadBurst(ILineIo& line, std::uint8_t* buffer, std::size_t max) {
    if (m_bHungUp)
        return 0;
    std::size_t got = 0;
    bool hangUpReported = false;
    while (got < max) {
        const long r = line.ReadSome(buffer + got, max - got);
        if (r > 0) {
            got += static_cast<std::size_t>(r);
            if (got == max)
                break;
        } else if (r < 0 || hangUpReported) {
            // The device went away, or a hung-up terminal: it stays readable and reads nothing.
            m_bHungUp = true;
            break;
        } else if (got == 0) {
            return 0; // nothing waiting
        }
        const ILineIo::Ready ready = line.Wait(kBurstGapMs);
        if (ready.woken || !ready.bytes)
            break;
        hangUpReported = ready.hungUp;
    }
    return got;
}

void CSerialLink::WatchLine(ILineIo& line, std::stop_token stop) {
    std::array<std::uint8_t, kReadChunk> chunk{};
    int emptyWakes = 0;
    while (!stop.stop_requested()) {
        const ILineIo::Ready ready = line.Wait(-1);
        if (ready.woken)
            return; // Close
        bool hangUp = ready.hungUp;
        std::size_t total = 0;
        std::size_t n;
        do {
            n = ReadBurst(line, chunk.data(), chunk.size());
            total += n;
            if (static_cast<std::size_t>(CRxQueue::kSize - m_QueueRead.Count()) > n) {
                for (std::size_t i = 0; i < n; ++i)
                    m_QueueRead.PutByte(chunk[i]);
            } else if (!m_bQueueFullShown && m_notice) {
                m_bQueueFullShown = true;
                m_notice(LinkText::kQueueFull, stop);
            }
        } while (n != 0 && !stop.stop_requested());
        // Ready with nothing to read, again and again, is how a terminal reports that its device
        // is gone; a single empty wake-up is not taken for that.
        emptyWakes = total == 0 ? emptyWakes + 1 : 0;
        hangUp = hangUp || emptyWakes >= kEmptyWakesOfAHangUp;
        if ((total != 0 || m_QueueRead.Count() != 0) && m_receiver && !m_receiver(stop))
            LinkTrace("burst kept queued: no receiver\n");
        if (hangUp || m_bHungUp) {
            // Nothing will come on this descriptor again, and it stays ready: wait for Close
            // rather than spin on it.
            line.WaitForClose();
            return;
        }
    }
}

std::string CSerialLink::LastErrorText() const {
    return m_strPortName + ": " + PortErrorReason(m_nLastError, m_strBusyReason);
}

} // namespace merlin

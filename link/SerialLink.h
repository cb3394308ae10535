// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One serial port: raw 9600 8N1 on a terminal device (a real port or a pseudo-terminal; on
// Windows a COM port), and a watch thread that moves each received burst into m_QueueRead and
// hands it to the receiver, waiting until the receiver has taken it. A burst ends after 20 ms
// without a byte. The burst framing is common (SerialWatch.cpp); opening, configuring, writing
// and closing the device are the platform's (posix/, win32/).

#include "link/LineIo.h"
#include "link/LinkTransport.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace merlin {

class CSerialLink final : public CLinkTransport {
public:
    static constexpr int kBurstGapMs = 20;
    static constexpr std::size_t kReadChunk = 2048;
    static constexpr int kEmptyWakesOfAHangUp = 3;

    CSerialLink();
    // Closes the port and ends the watch thread before anything it uses goes away.
    ~CSerialLink() override;
    CSerialLink(const CSerialLink&) = delete;
    CSerialLink& operator=(const CSerialLink&) = delete;

    // Opens the device exclusively, configures it, purges what is waiting and starts the watch
    // thread.
    bool Open(const std::string& path, unsigned baud) override;
    // Wakes the watch thread, joins it, then releases the port.
    void Close() override;
    bool IsOpen() const override { return m_bOpen; }
    std::size_t Write(const std::uint8_t* bytes, std::size_t n) override;
    // The watch thread's loop over any line: bursts into m_QueueRead and on to the receiver
    // until the line wakes it for Close. It returns at once when it wakes for Close; after a
    // hang-up it reads nothing more and waits for that wake.
    void WatchLine(ILineIo& line, std::stop_token stop);

    int LastError() const override { return m_nLastError; }
    std::string LastErrorText() const override;

private:
    // The open device and what wakes the watch thread for Close, as the platform has them.
    struct Device;

    // One burst: what is waiting, then whatever follows within 20 ms, up to max bytes. 0 when
    // nothing is waiting or the line has hung up.
    std::size_t ReadBurst(ILineIo& line, std::uint8_t* buffer, std::size_t max);
    void ThreadWatchComm(std::stop_token stop);
    bool Configure();
    void Release();

    std::atomic<bool> m_bOpen{false};
    std::atomic<bool> m_bHungUp{false};
    // The queue overflows on every chunk while a line floods it; one notice per opening says so.
    bool m_bQueueFullShown = false;
    std::unique_ptr<Device> m_device;
    int m_nLastError = 0;
    std::string m_strBusyReason;
    std::jthread m_hWatchThread;
};

} // namespace merlin

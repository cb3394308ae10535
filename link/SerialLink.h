#pragma once
// One serial port: raw 9600 8N1 on a terminal device (a real port or a pseudo-terminal), and a
// watch thread that moves each received burst into m_QueueRead and hands it to the receiver,
// waiting until the receiver has taken it. A burst ends after 20 ms without a byte.

#include "link/LineIo.h"
#include "link/RxQueue.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

namespace merlin {

class CSerialLink {
public:
    static constexpr int kBurstGapMs = 20;
    static constexpr std::size_t kReadChunk = 2048;
    static constexpr int kEmptyWakesOfAHangUp = 3;

    // Runs on the watch thread once per burst; must return once the burst has been taken, or
    // false when nobody took it (the bytes then stay queued). It must give up when cancel is
    // requested: Close is about to join the thread.
    using Receiver = std::function<bool(std::stop_token cancel)>;
    // Shows a notice and returns once it has been dealt with, or gives up on cancel as above.
    using Notice = std::function<void(std::string_view text, std::stop_token cancel)>;

    CSerialLink() = default;
    // Closes the port and ends the watch thread before anything it uses goes away.
    ~CSerialLink() { Close(); }
    CSerialLink(const CSerialLink&) = delete;
    CSerialLink& operator=(const CSerialLink&) = delete;

    void SetReceiver(Receiver receiver) { m_receiver = std::move(receiver); }
    void SetNotice(Notice notice) { m_notice = std::move(notice); }

    // Opens the device exclusively, configures it, purges what is waiting and starts the watch
    // thread. Only 9600 baud is supported. On failure LastError() tells why.
    bool Open(const std::string& path, unsigned baud);
    // Wakes the watch thread, joins it, then releases the port. A burst not yet handed over
    // stays in m_QueueRead until the next Open purges it.
    void Close();
    bool IsOpen() const { return m_bOpen; }

    std::size_t Write(const std::uint8_t* bytes, std::size_t n);
    // The watch thread's loop over any line: bursts into m_QueueRead and on to the receiver
    // until the line wakes it for Close. It returns at once when it wakes for Close; after a
    // hang-up it reads nothing more and waits for that wake.
    void WatchLine(ILineIo& line, std::stop_token stop);
    // read() calls the watch loop has made since Open: a hung-up line must not be read in a loop.
    std::uint64_t ReadCalls() const { return m_nReadCalls; }

    // errno of the last failed Open (0 when it failed for want of a device path).
    int LastError() const { return m_nLastError; }
    // "path: reason", with a hint when the user may lack the permission; "no such port" when
    // the index named no device.
    std::string LastErrorText() const;

    std::string m_strPortName;
    CRxQueue m_QueueRead;

private:
    class DescriptorIo;

    // One burst: what is waiting, then whatever follows within 20 ms, up to max bytes. 0 when
    // nothing is waiting or the line has hung up.
    std::size_t ReadBurst(ILineIo& line, std::uint8_t* buffer, std::size_t max);
    void ThreadWatchComm(std::stop_token stop);
    bool Configure();
    void Release();

    std::atomic<bool> m_bOpen{false};
    std::atomic<bool> m_bHungUp{false};
    std::atomic<std::uint64_t> m_nReadCalls{0};
    // The queue overflows on every chunk while a line floods it; one notice per opening says so.
    bool m_bQueueFullShown = false;
    int m_fd = -1;
    int m_wakeFd = -1;
    int m_nLastError = 0;
    std::jthread m_hWatchThread;
    Receiver m_receiver;
    Notice m_notice;
};

} // namespace merlin

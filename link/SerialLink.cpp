#include "link/SerialLink.h"

#include "link/LinkMessages.h"
#include "link/LinkTrace.h"
#include "link/SerialPorts.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace merlin {

namespace {
constexpr int kWriteTimeoutBaseMs = 1000;
constexpr int kWriteMsPerByte = 19200 / 9600;
} // namespace

// The open port's descriptor, with Close's eventfd beside it.
class CSerialLink::DescriptorIo final : public ILineIo {
public:
    DescriptorIo(int fd, int wakeFd) : m_fd(fd), m_wakeFd(wakeFd) {}

    Ready Wait(int timeoutMs) override {
        std::array<pollfd, 2> p{{{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}}};
        int r;
        while ((r = poll(p.data(), p.size(), timeoutMs)) < 0 && errno == EINTR) {
        }
        Ready ready;
        if (r < 0 || p[1].revents != 0) {
            ready.woken = true;
            return ready;
        }
        ready.bytes = (p[0].revents & POLLIN) != 0;
        ready.hungUp = (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
        return ready;
    }

    void WaitForClose() override {
        pollfd p{m_wakeFd, POLLIN, 0};
        while (poll(&p, 1, -1) < 0 && errno == EINTR) {
        }
    }

    long ReadSome(std::uint8_t* buffer, std::size_t max) override {
        for (;;) {
            const ssize_t r = ::read(m_fd, buffer, max);
            if (r >= 0)
                return static_cast<long>(r);
            if (errno == EINTR)
                continue;
            return errno == EAGAIN ? 0 : -1; // a raw terminal with nothing waiting reads 0 too
        }
    }

private:
    int m_fd;
    int m_wakeFd;
};

bool CSerialLink::Open(const std::string& path, unsigned baud) {
    m_bOpen = false;
    m_bHungUp = false;
    m_bQueueFullShown = false;
    m_nLastError = 0;
    m_strBusyReason.clear();
    m_bSettingsSaved = false;
    m_strPortName = path;
    if (baud != 9600) {
        m_nLastError = EINVAL;
        return false;
    }
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        m_nLastError = errno;
        return false;
    }
    // Non-blocking so that opening a real port never waits for carrier, and so that the watch
    // thread only ever waits in poll().
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int error = 0;
    bool lockRefused = false;
    if (m_fd < 0) {
        error = errno;
    } else if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        lockRefused = errno == EWOULDBLOCK;
        error = lockRefused ? EBUSY : errno;
    } else if (!Configure()) {
        error = errno != 0 ? errno : EIO;
    }
    if (error != 0) {
        m_nLastError = error;
        if (error == EBUSY)
            m_strBusyReason = BusyPortReason(path, lockRefused);
        RestoreTerminal();
        Release();
        return false;
    }
    // Bytes that an earlier session of the port left queued (its last burst, when Close came
    // before the hand-off) belong to an exchange that is over; the driver's are purged too.
    m_QueueRead.Reset();
    m_bOpen = true;
    try {
        m_hWatchThread = std::jthread([this](std::stop_token stop) { ThreadWatchComm(stop); });
    } catch (const std::system_error& e) {
        if (m_notice)
            m_notice(std::string(LinkText::kWatchThreadFailed) + m_strPortName, {});
        Close();
        m_nLastError = e.code().value();
        return false;
    }
    return true;
}

bool CSerialLink::Configure() {
    termios tio{};
    if (tcgetattr(m_fd, &tio) != 0)
        return false;
    m_savedSettings = tio;
    m_bSettingsSaved = true;
    ioctl(m_fd, TIOCEXCL); // no other opener (root is not held back by it; the flock is)
    tcflush(m_fd, TCIOFLUSH);
    cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return false;
    // DTR on, RTS off. A pseudo-terminal has no modem lines and refuses both: that is fine.
    int dtr = TIOCM_DTR, rts = TIOCM_RTS;
    ioctl(m_fd, TIOCMBIS, &dtr);
    ioctl(m_fd, TIOCMBIC, &rts);
    return true;
}

void CSerialLink::Close() {
    m_bOpen = false;
    if (m_hWatchThread.joinable()) {
        m_hWatchThread.request_stop();
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto w = ::write(m_wakeFd, &one, sizeof one);
        m_hWatchThread.join();
    }
    if (m_fd >= 0) {
        tcflush(m_fd, TCIOFLUSH);
        RestoreTerminal();
    }
    Release();
}

// The settings and the exclusive mode belong to the terminal, not to this descriptor: left as
// the link set them, they would outlive Close wherever another descriptor keeps the terminal
// open (the simulator does), a raw line at 9600 for the next program and exclusive mode turning
// away every later open but root's.
void CSerialLink::RestoreTerminal() {
    if (m_fd < 0 || !m_bSettingsSaved)
        return;
    tcsetattr(m_fd, TCSANOW, &m_savedSettings);
    ioctl(m_fd, TIOCNXCL);
    m_bSettingsSaved = false;
}

void CSerialLink::Release() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_fd = -1;
    m_wakeFd = -1;
}

std::size_t CSerialLink::Write(const std::uint8_t* bytes, std::size_t n) {
    if (m_fd < 0)
        return 0;
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::write(m_fd, bytes + done, n - done);
        if (r > 0) {
            done += static_cast<std::size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EAGAIN) {
            pollfd p{m_fd, POLLOUT, 0};
            const int timeout = kWriteTimeoutBaseMs + kWriteMsPerByte * static_cast<int>(n - done);
            if (poll(&p, 1, timeout) == 1 && (p.revents & POLLOUT))
                continue;
        }
        break; // a short count tells the caller
    }
    return done;
}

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

void CSerialLink::ThreadWatchComm(std::stop_token stop) {
    DescriptorIo line(m_fd, m_wakeFd);
    WatchLine(line, stop);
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

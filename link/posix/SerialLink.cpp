// SPDX-License-Identifier: GPL-3.0-or-later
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

struct CSerialLink::Device {
    int fd = -1;
    int wakeFd = -1;
    // The terminal's settings before Open changed them.
    termios savedSettings{};
    bool settingsSaved = false;

    // The terminal's own settings back, and its exclusive mode off.
    void RestoreTerminal();
};

namespace {
constexpr int kWriteTimeoutBaseMs = 1000;
constexpr int kWriteMsPerByte = 19200 / 9600;

// The open port's descriptor, with Close's eventfd beside it.
class DescriptorIo final : public ILineIo {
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
} // namespace

CSerialLink::CSerialLink() : m_device(std::make_unique<Device>()) {}

CSerialLink::~CSerialLink() {
    Close();
}

bool CSerialLink::Open(const std::string& path, unsigned baud) {
    m_bOpen = false;
    m_bHungUp = false;
    m_bQueueFullShown = false;
    m_nLastError = 0;
    m_strBusyReason.clear();
    m_device->settingsSaved = false;
    m_strPortName = path;
    if (baud != 9600) {
        m_nLastError = EINVAL;
        return false;
    }
    m_device->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_device->wakeFd < 0) {
        m_nLastError = errno;
        return false;
    }
    // Non-blocking so that opening a real port never waits for carrier, and so that the watch
    // thread only ever waits in poll().
    m_device->fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int error = 0;
    bool lockRefused = false;
    if (m_device->fd < 0) {
        error = errno;
    } else if (flock(m_device->fd, LOCK_EX | LOCK_NB) != 0) {
        lockRefused = errno == EWOULDBLOCK;
        error = lockRefused ? EBUSY : errno;
    } else if (!Configure()) {
        error = errno != 0 ? errno : EIO;
    }
    if (error != 0) {
        m_nLastError = error;
        if (error == EBUSY)
            m_strBusyReason = BusyPortReason(path, lockRefused);
        m_device->RestoreTerminal();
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
    if (tcgetattr(m_device->fd, &tio) != 0)
        return false;
    m_device->savedSettings = tio;
    m_device->settingsSaved = true;
    ioctl(m_device->fd, TIOCEXCL); // no other opener (root is not held back by it; the flock is)
    tcflush(m_device->fd, TCIOFLUSH);
    cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(m_device->fd, TCSANOW, &tio) != 0)
        return false;
    // DTR on, RTS off. A pseudo-terminal has no modem lines and refuses both: that is fine.
    int dtr = TIOCM_DTR, rts = TIOCM_RTS;
    ioctl(m_device->fd, TIOCMBIS, &dtr);
    ioctl(m_device->fd, TIOCMBIC, &rts);
    return true;
}

void CSerialLink::Close() {
    m_bOpen = false;
    if (m_hWatchThread.joinable()) {
        m_hWatchThread.request_stop();
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto w = ::write(m_device->wakeFd, &one, sizeof one);
        m_hWatchThread.join();
    }
    if (m_device->fd >= 0) {
        tcflush(m_device->fd, TCIOFLUSH);
        m_device->RestoreTerminal();
    }
    Release();
}

// The settings and the exclusive mode belong to the terminal, not to this descriptor: left as
// the link set them, they would outlive Close wherever another descriptor keeps the terminal
// open (the simulator does), a raw line at 9600 for the next program and exclusive mode turning
// away every later open but root's.
void CSerialLink::Device::RestoreTerminal() {
    if (fd < 0 || !settingsSaved)
        return;
    tcsetattr(fd, TCSANOW, &savedSettings);
    ioctl(fd, TIOCNXCL);
    settingsSaved = false;
}

void CSerialLink::Release() {
    if (m_device->fd >= 0)
        ::close(m_device->fd);
    if (m_device->wakeFd >= 0)
        ::close(m_device->wakeFd);
    m_device->fd = -1;
    m_device->wakeFd = -1;
}

std::size_t CSerialLink::Write(const std::uint8_t* bytes, std::size_t n) {
    if (m_device->fd < 0)
        return 0;
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::write(m_device->fd, bytes + done, n - done);
        if (r > 0) {
            done += static_cast<std::size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EAGAIN) {
            pollfd p{m_device->fd, POLLOUT, 0};
            const int timeout = kWriteTimeoutBaseMs + kWriteMsPerByte * static_cast<int>(n - done);
            if (poll(&p, 1, timeout) == 1 && (p.revents & POLLOUT))
                continue;
        }
        break; // a short count tells the caller
    }
    return done;
}

void CSerialLink::ThreadWatchComm(std::stop_token stop) {
    DescriptorIo line(m_device->fd, m_device->wakeFd);
    WatchLine(line, stop);
}

} // namespace merlin

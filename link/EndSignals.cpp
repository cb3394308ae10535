/*
 * Turns caught end signals into bytes on a nonblocking pipe. The handler writes each signal's
 * number as one byte, and Take and Wait read them back on the program's own thread. The
 * constructor publishes the write end in a process-wide atomic before installing the handlers. The
 * destructor restores the old handlers, clears that atomic, then closes both ends. Wake writes a
 * zero byte, which Wait returns as 0 and Take skips.
 */
#include "link/EndSignals.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace merlin {

namespace {
std::atomic<int> g_signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads it");

// Async-signal-safe: one write of one byte, errno kept.
extern "C" void WriteSignalNumber(int signo) {
    const int saved = errno;
    // -1 once the destructor has run, so a late signal is dropped instead of written to a closed
    // descriptor.
    const int fd = g_signalPipe.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<std::uint8_t>(signo);
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

int ReadOne(int fd) {
    std::uint8_t byte = 0;
    for (;;) {
        const ssize_t r = ::read(fd, &byte, 1);
        if (r == 1)
            return byte;
        if (r < 0 && errno == EINTR)
            continue;
        // Also reached on 0 or EAGAIN, which the nonblocking pipe gives when empty.
        return -1; // nothing waiting
    }
}
} // namespace

CEndSignals::CEndSignals() {
    std::array<int, 2> fds{-1, -1};
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_read = fds[0];
    m_write = fds[1];
    g_signalPipe = m_write;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction old {};
        // Signals the process started with ignored, and those whose handling cannot be read, are
        // left alone and never restored.
        if (sigaction(kSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = WriteSignalNumber;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART lets system calls the signal interrupts elsewhere resume instead of failing
        // with EINTR.
        sa.sa_flags = SA_RESTART;
        m_caught[i] = sigaction(kSignals[i], &sa, &m_old[i]) == 0;
    }
}

CEndSignals::~CEndSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (m_caught[i])
            sigaction(kSignals[i], &m_old[i], nullptr);
    g_signalPipe = -1;
    if (m_read >= 0)
        ::close(m_read);
    if (m_write >= 0)
        ::close(m_write);
}

int CEndSignals::Take() {
    if (m_read < 0)
        return 0;
    for (;;) {
        const int byte = ReadOne(m_read);
        if (byte < 0)
            return 0;
        // Zero bytes from Wake are skipped, so Take reports only real signals.
        if (byte != 0)
            return byte;
    }
}

int CEndSignals::Wait() {
    if (m_read < 0)
        return 0;
    for (;;) {
        pollfd p{m_read, POLLIN, 0};
        // An EINTR interruption still goes on to a read; if nothing is there, the loop polls
        // again.
        if (::poll(&p, 1, -1) < 0 && errno != EINTR)
            return 0;
        const int byte = ReadOne(m_read);
        if (byte >= 0)
            return byte;
    }
}

void CEndSignals::Wake() {
    if (m_write < 0)
        return;
    const std::uint8_t zero = 0;
    [[maybe_unused]] const auto written = ::write(m_write, &zero, 1);
}

} // namespace merlin

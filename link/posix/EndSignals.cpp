// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EndSignals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace merlin {

namespace {
// Only these three are caught; Name spells out these three and calls any other number "a signal".
constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// A signal handler can reach only globals, so the pipe's write end is published here; -1, while
// none is set up, makes the handler write nothing.
std::atomic<int> g_signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads it");

// Async-signal-safe: one write of one byte, errno kept.
extern "C" void WriteSignalNumber(int signo) {
    // write may change errno under whatever code the signal interrupted, so errno is put back
    // afterwards.
    const int saved = errno;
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
        // The pipe is non-blocking, so an empty pipe, end of file and any other failure all come
        // back as -1.
        return -1; // nothing waiting
    }
}
} // namespace

struct CEndSignals::Handlers {
    int read = -1;
    int write = -1;
    std::array<struct sigaction, kSignals.size()> old{};
    std::array<bool, kSignals.size()> caught{};
};

CEndSignals::CEndSignals() : m_handlers(std::make_unique<Handlers>()) {
    Handlers& h = *m_handlers;
    std::array<int, 2> fds{-1, -1};
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    h.read = fds[0];
    h.write = fds[1];
    g_signalPipe = h.write;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction old {};
        // A signal that was ignored when the object was built stays ignored, as SIGHUP is under
        // nohup.
        if (sigaction(kSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = WriteSignalNumber;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        // Only handlers actually installed are marked caught, so the destructor restores those and
        // no others.
        h.caught[i] = sigaction(kSignals[i], &sa, &h.old[i]) == 0;
    }
}

CEndSignals::~CEndSignals() {
    const Handlers& h = *m_handlers;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (h.caught[i])
            sigaction(kSignals[i], &h.old[i], nullptr);
    // The pipe is unpublished after the old handlers are back and before it closes, so a late
    // signal does not write to a closed descriptor.
    g_signalPipe = -1;
    if (h.read >= 0)
        ::close(h.read);
    if (h.write >= 0)
        ::close(h.write);
}

bool CEndSignals::Ok() const {
    return m_handlers->read >= 0;
}

int CEndSignals::Fd() const {
    return m_handlers->read;
}

// Drains without waiting: zero bytes from Wake are skipped and the first signal number is
// returned, or 0 once the pipe is empty.
int CEndSignals::Take() {
    const int fd = m_handlers->read;
    if (fd < 0)
        return 0;
    for (;;) {
        const int byte = ReadOne(fd);
        if (byte < 0)
            return 0;
        if (byte != 0)
            return byte;
    }
}

int CEndSignals::Wait() {
    const int fd = m_handlers->read;
    if (fd < 0)
        return 0;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // A timeout of -1 waits with no limit, and EINTR simply polls again. A zero byte from Wake
        // is returned as 0, the same value as no signal.
        if (::poll(&p, 1, -1) < 0 && errno != EINTR)
            return 0;
        const int byte = ReadOne(fd);
        if (byte >= 0)
            return byte;
    }
}

void CEndSignals::Wake() {
    if (m_handlers->write < 0)
        return;
    const std::uint8_t zero = 0;
    // One zero byte is enough to make a thread blocked in Wait return 0.
    [[maybe_unused]] const auto written = ::write(m_handlers->write, &zero, 1);
}

const char* CEndSignals::Name(int signo) {
    switch (signo) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace merlin

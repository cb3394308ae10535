// SPDX-License-Identifier: GPL-3.0-or-later
// The console's requests to end on Windows: Ctrl+C and Ctrl+Break, and the console closing, the
// user logging off or the system shutting down, which end the process once the handler returns.

#include "link/EndSignals.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <windows.h>

namespace merlin {

namespace {
// How long a closing console waits for the port to be let go; the system ends the process after
// about five seconds whatever the handler does.
constexpr auto kCloseWait = std::chrono::seconds(4);

struct Console {
    std::mutex mutex;
    std::condition_variable changed;
    bool watching = false;    // an object lives
    std::deque<int> received; // signals, and 0 for Wake
};

Console& TheConsole() {
    static Console console;
    return console;
}

int SignalOf(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        return SIGINT;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        return SIGTERM;
    default:
        return 0;
    }
}

// On a thread of the system's.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    const int signo = SignalOf(event);
    Console& console = TheConsole();
    std::unique_lock lock(console.mutex);
    if (signo == 0 || !console.watching)
        return FALSE; // the next handler's, in the end the system's: the process ends
    console.received.push_back(signo);
    console.changed.notify_all();
    if (signo == SIGTERM)
        console.changed.wait_for(lock, kCloseWait, [&] { return !console.watching; });
    return TRUE;
}
} // namespace

struct CEndSignals::Handlers {
    bool installed = false;
};

CEndSignals::CEndSignals() : m_handlers(std::make_unique<Handlers>()) {
    Console& console = TheConsole();
    {
        std::lock_guard lock(console.mutex);
        console.received.clear();
        console.watching = true;
    }
    m_handlers->installed = SetConsoleCtrlHandler(OnConsoleEvent, TRUE) != 0;
}

CEndSignals::~CEndSignals() {
    if (m_handlers->installed)
        SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    console.watching = false;
    console.received.clear();
    console.changed.notify_all();
}

bool CEndSignals::Ok() const {
    return m_handlers->installed;
}

int CEndSignals::Fd() const {
    return -1;
}

int CEndSignals::Take() {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    while (!console.received.empty()) {
        const int signo = console.received.front();
        console.received.pop_front();
        if (signo != 0)
            return signo;
    }
    return 0;
}

int CEndSignals::Wait() {
    if (!m_handlers->installed)
        return 0;
    Console& console = TheConsole();
    std::unique_lock lock(console.mutex);
    console.changed.wait(lock, [&] { return !console.received.empty(); });
    const int signo = console.received.front();
    console.received.pop_front();
    return signo;
}

void CEndSignals::Wake() {
    Console& console = TheConsole();
    std::lock_guard lock(console.mutex);
    console.received.push_back(0);
    console.changed.notify_all();
}

const char* CEndSignals::Name(int signo) {
    switch (signo) {
    case SIGINT:
        return "Ctrl+C";
    case SIGTERM:
        return "the console closing";
    default:
        return "a signal";
    }
}

} // namespace merlin

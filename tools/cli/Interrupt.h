// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGINT, SIGTERM and SIGHUP while a radio verb runs: every radio session ends its transfer on
// its own thread and lets its port go as Close does, the verb returns, and merlin-cli exits with
// 128 + the signal's number. A thread waits on the signal pipe; the handler does nothing else.

#include "link/EndSignals.h"
#include "link/EventLoop.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace merlin {

class CCliInterrupt {
public:
    CCliInterrupt();
    ~CCliInterrupt();
    CCliInterrupt(const CCliInterrupt&) = delete;
    CCliInterrupt& operator=(const CCliInterrupt&) = delete;

    // The one that watches the signals now, if any.
    static CCliInterrupt* Current();
    // The signal that came; 0 while none has.
    int Signal() const { return m_signal; }

    // While it lives, end() is posted to loop once a signal comes (at once if one came already).
    class Watch {
    public:
        Watch(CEventLoop& loop, std::function<void()> end);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        int m_id = -1;
    };

private:
    struct Watcher {
        CEventLoop* loop;
        std::function<void()> end;
    };
    void WatchSignals();

    CEndSignals m_signals;
    std::atomic<int> m_signal{0};
    std::mutex m_mutex;
    std::map<int, Watcher> m_watchers;
    int m_nextId = 0;
    std::jthread m_thread;
};

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small event loop of our own: posted calls, calls that wait for their result, and timers, all
// run on the thread that owns the loop (the thread that created it).

#include "link/UiDispatcher.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace merlin {

class CEventLoop final : public IUiDispatcher {
public:
    CEventLoop();
    ~CEventLoop() override;
    CEventLoop(const CEventLoop&) = delete;
    CEventLoop& operator=(const CEventLoop&) = delete;

    void Post(std::function<void()> call) override;
    bool RunAndWait(std::function<void()> call, std::stop_token cancel) override;
    void StartTimer(int id, std::chrono::milliseconds period,
                    std::function<void(int)> onTick) override;
    void KillTimer(int id) override;

    // Runs calls and timers on the owning thread until done() holds or the time is up; returns
    // done(). done() is checked between calls.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    void RunFor(std::chrono::milliseconds time);

    // The receiver is gone: waiting senders are released, later ones refused, queued calls
    // dropped.
    void Close();

private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        std::chrono::milliseconds period;
        Clock::time_point next;
        std::function<void(int)> onTick;
    };
    bool RunOne(std::unique_lock<std::mutex>& lock, Clock::time_point deadline);

    const std::thread::id m_owner;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::function<void()>> m_calls;
    std::map<int, Timer> m_timers;
    bool m_closed = false;
};

} // namespace merlin

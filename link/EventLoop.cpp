// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EventLoop.h"

#include "link/SyncCall.h"

#include <memory>

namespace merlin {

CEventLoop::CEventLoop() : m_owner(std::this_thread::get_id()) {}

CEventLoop::~CEventLoop() {
    Close();
}

void CEventLoop::Post(std::function<void()> call) {
    {
        std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
        m_calls.push_back(std::move(call));
    }
    m_changed.notify_all();
}

bool CEventLoop::RunAndWait(std::function<void()> call, std::stop_token cancel) {
    // On the owning thread the call runs at once: queuing it would wait on the very loop this
    // thread must run.
    if (std::this_thread::get_id() == m_owner) {
        call();
        return true;
    }
    // RunSyncCall shares the loop's mutex, condition and closed flag, and the lambda queues the
    // runner it builds behind earlier posted calls.
    return RunSyncCall(
        {m_mutex, m_changed, m_closed}, std::move(call), cancel,
        [this](std::function<void()> runner) { m_calls.push_back(std::move(runner)); });
}

void CEventLoop::StartTimer(int id, std::chrono::milliseconds period,
                            std::function<void(int)> onTick) {
    {
        std::lock_guard lock(m_mutex);
        // Restarting an id replaces its timer, and the first tick comes one full period from now.
        m_timers[id] = Timer{period, Clock::now() + period, std::move(onTick)};
    }
    m_changed.notify_all();
}

void CEventLoop::KillTimer(int id) {
    std::lock_guard lock(m_mutex);
    m_timers.erase(id);
}

bool CEventLoop::RunOne(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) {
    // Posted calls run before any due timer.
    if (!m_calls.empty()) {
        auto call = std::move(m_calls.front());
        m_calls.pop_front();
        // Unlocked while the call runs, so it can Post, start or kill timers without deadlocking.
        lock.unlock();
        call();
        lock.lock();
        return true;
    }
    auto due = m_timers.end();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
        if (due == m_timers.end() || it->second.next < due->second.next)
            due = it;
    const auto now = Clock::now();
    if (due != m_timers.end() && due->second.next <= now) {
        const int id = due->first;
        // The next tick counts from now, so a late loop does not fire a burst of missed ticks.
        due->second.next = now + due->second.period;
        auto onTick = due->second.onTick; // the handler may kill or restart its own timer
        lock.unlock();
        onTick(id);
        lock.lock();
        return true;
    }
    if (now >= deadline)
        return false;
    // With the deadline in 500 ms and a timer due in 200 ms, the wait ends after 200 ms; only a
    // posted call or Close ends it sooner.
    const auto wake = due != m_timers.end() ? std::min(deadline, due->second.next) : deadline;
    m_changed.wait_until(lock, wake, [&] { return !m_calls.empty() || m_closed; });
    return true;
}

bool CEventLoop::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::unique_lock lock(m_mutex);
    for (;;) {
        // done() runs without the lock, so it may use the loop itself.
        lock.unlock();
        const bool finished = done();
        lock.lock();
        if (finished)
            return true;
        if (m_closed || !RunOne(lock, deadline))
            break;
    }
    lock.unlock();
    // Whether the time ran out or the loop closed, done() decides the result.
    return done();
}

void CEventLoop::RunFor(std::chrono::milliseconds time) {
    RunUntil([] { return false; }, time);
}

void CEventLoop::Close() {
    // Swapped out so the dropped calls are destroyed after the lock is released.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        dropped.swap(m_calls);
        m_timers.clear();
    }
    m_changed.notify_all();
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A link clock whose time moves only when the test moves it: by AdvanceTo, and by the protocol's
// own pauses. After each step it waits until every worker thread waiting on it (the transfer
// watchdog) has dealt with that step, so what a test sees next never depends on how fast the
// machine is. Timers tick on the thread that advances the clock.

#include "link/LinkClock.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <optional>

namespace merlin::test {

class CManualClock final : public ILinkClock {
public:
    using ms = std::chrono::milliseconds;

    // The pauses the protocol took.
    ms Slept() {
        std::lock_guard lock(m_mutex);
        return m_slept;
    }
    // Time since the clock was made.
    ms Elapsed() {
        std::lock_guard lock(m_mutex);
        return std::chrono::duration_cast<ms>(m_now - kStart);
    }

    void Sleep(ms pause) override {
        {
            std::lock_guard lock(m_mutex);
            m_slept += pause;
        }
        // The caller is busy meanwhile: its timers wait until it is back.
        Step(Now() + pause, false);
    }
    void Yield() override {}
    TimePoint Now() override {
        std::lock_guard lock(m_mutex);
        return m_now;
    }

    bool WaitUntil(CAutoResetEvent& event, TimePoint deadline) override {
        std::unique_lock lock(m_mutex);
        Waiter self{&event, deadline};
        const auto it = m_waiters.insert(m_waiters.end(), &self);
        --m_busy;
        m_changed.notify_all();
        bool signalled = false;
        for (;;) {
            if (event.TryTake()) {
                signalled = true;
                break;
            }
            if (m_now >= deadline)
                break;
            // A signal comes from another thread without telling this clock: look again soon.
            m_changed.wait_for(lock, std::chrono::milliseconds(2));
        }
        m_waiters.erase(it);
        ++m_busy;
        m_changed.notify_all();
        return signalled;
    }
    void WorkerStarted() override {
        std::lock_guard lock(m_mutex);
        ++m_busy;
    }
    void WorkerEnded() override {
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_changed.notify_all();
    }

    void StartTimer(int id, ms period, std::function<void(int)> onTick) override {
        std::lock_guard lock(m_mutex);
        m_timers[id] = Timer{period, m_now + period, std::move(onTick)};
    }
    void KillTimer(int id) override {
        std::lock_guard lock(m_mutex);
        m_timers.erase(id);
    }

    // The next moment something is due on this clock: a timer, or a worker's deadline.
    std::optional<TimePoint> NextEvent() {
        std::unique_lock lock(m_mutex);
        SettleLocked(lock);
        std::optional<TimePoint> next;
        for (const Waiter* w : m_waiters)
            next = next ? std::min(*next, w->deadline) : w->deadline;
        for (const auto& [id, timer] : m_timers)
            next = next ? std::min(*next, timer.next) : timer.next;
        return next;
    }

    // Moves time to `when` (never back), in steps at each deadline and timer on the way; timers
    // tick on this thread.
    void AdvanceTo(TimePoint when) { Step(when, true); }

private:
    static constexpr TimePoint kStart{std::chrono::hours(1)};
    struct Waiter {
        CAutoResetEvent* event;
        TimePoint deadline;
    };
    struct Timer {
        ms period;
        TimePoint next;
        std::function<void(int)> onTick;
    };

    // Waits until every worker waits again for a deadline still ahead, or has ended.
    void SettleLocked(std::unique_lock<std::mutex>& lock) {
        const auto settled = [&] {
            return m_busy == 0 && std::none_of(m_waiters.begin(), m_waiters.end(), [&](Waiter* w) {
                       return w->deadline <= m_now || w->event->IsSet();
                   });
        };
        while (!settled())
            m_changed.wait_for(lock, std::chrono::milliseconds(2));
    }

    void Step(TimePoint when, bool tickTimers) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            SettleLocked(lock);
            TimePoint next = when;
            for (const Waiter* w : m_waiters)
                next = std::min(next, std::max(w->deadline, m_now));
            std::optional<int> dueTimer;
            if (tickTimers) {
                const auto first = std::min_element(
                    m_timers.begin(), m_timers.end(),
                    [](const auto& a, const auto& b) { return a.second.next < b.second.next; });
                if (first != m_timers.end() && first->second.next <= next) {
                    next = std::max(first->second.next, m_now);
                    dueTimer = first->first;
                }
            }
            m_now = std::max(m_now, next);
            m_changed.notify_all();
            SettleLocked(lock);
            if (dueTimer) {
                Timer& timer = m_timers.at(*dueTimer);
                timer.next = m_now + timer.period;
                auto onTick = timer.onTick; // the handler may kill or restart its own timer
                lock.unlock();
                onTick(*dueTimer);
                lock.lock();
                continue;
            }
            if (m_now >= when)
                return;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    TimePoint m_now = kStart;
    ms m_slept{0};
    int m_busy = 0;
    std::list<Waiter*> m_waiters;
    std::map<int, Timer> m_timers;
};

} // namespace merlin::test

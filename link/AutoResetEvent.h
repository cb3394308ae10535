// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event that releases one wait per signal and then resets itself.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace merlin {

class CAutoResetEvent {
public:
    void Set() {
        {
            std::lock_guard lock(m_mutex);
            m_signalled = true;
        }
        m_cv.notify_one();
    }

    // True when signalled within the time (the signal is consumed), false on a time-out.
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        if (!m_cv.wait_for(lock, timeout, [&] { return m_signalled; }))
            return false;
        m_signalled = false;
        return true;
    }

    // The same until a point in time.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(m_mutex);
        if (!m_cv.wait_until(lock, deadline, [&] { return m_signalled; }))
            return false;
        m_signalled = false;
        return true;
    }

    // Consumes a signal that is there, without waiting.
    bool TryTake() {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_signalled, false);
    }
    bool IsSet() {
        std::lock_guard lock(m_mutex);
        return m_signalled;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled = false;
};

} // namespace merlin

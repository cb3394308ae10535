// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link's time: the protocol's pauses, the watchdog's waits and the search timer. The real
// clock sleeps and waits; tests give one whose time moves only when they move it.

#include "link/AutoResetEvent.h"
#include "link/UiDispatcher.h"

#include <chrono>
#include <functional>
#include <thread>

namespace merlin {

class ILinkClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~ILinkClock() = default;
    virtual void Sleep(std::chrono::milliseconds pause) = 0;
    // Gives up the processor once (a zero-length sleep).
    virtual void Yield() = 0;
    virtual TimePoint Now() = 0;

    // On a worker thread: waits until the event is set (true; the signal is consumed) or the
    // clock has reached the deadline (false).
    virtual bool WaitUntil(CAutoResetEvent& event, TimePoint deadline) = 0;
    // A worker thread that waits on this clock is about to start (called before it is created)
    // and has done its last work (its last call). A clock moved by hand waits for its workers
    // to settle after each step.
    virtual void WorkerStarted() {}
    virtual void WorkerEnded() {}

    // Starts (or restarts) timer `id`: onTick(id) runs on the user-interface thread every period
    // until KillTimer(id).
    virtual void StartTimer(int id, std::chrono::milliseconds period,
                            std::function<void(int)> onTick) = 0;
    virtual void KillTimer(int id) = 0;
};

// Time as it passes; the timers tick on the user-interface thread's own loop.
class CRealClock final : public ILinkClock {
public:
    explicit CRealClock(IUiDispatcher& ui) : m_ui(ui) {}

    void Sleep(std::chrono::milliseconds pause) override { std::this_thread::sleep_for(pause); }
    void Yield() override { std::this_thread::yield(); }
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    bool WaitUntil(CAutoResetEvent& event, TimePoint deadline) override {
        return event.WaitUntil(deadline);
    }
    void StartTimer(int id, std::chrono::milliseconds period,
                    std::function<void(int)> onTick) override {
        m_ui.StartTimer(id, period, std::move(onTick));
    }
    void KillTimer(int id) override { m_ui.KillTimer(id); }

private:
    IUiDispatcher& m_ui;
};

} // namespace merlin

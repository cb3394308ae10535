// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How worker threads reach the user-interface thread, and the UI thread's timers. The window
// program implements this on its toolkit's event loop; CEventLoop implements it for the
// command-line tool and the tests.

#include <chrono>
#include <functional>
#include <stop_token>

namespace merlin {

class IUiDispatcher {
public:
    virtual ~IUiDispatcher() = default;

    // Queues a call for the UI thread and returns at once.
    virtual void Post(std::function<void()> call) = 0;

    // Runs the call on the UI thread and waits until it has returned. Returns false, without
    // running it, when the receiver is gone or when cancel is requested before the call starts:
    // a thread that the UI thread is about to join must never be left waiting for the UI thread.
    // Called on the UI thread itself, the call runs at once.
    virtual bool RunAndWait(std::function<void()> call, std::stop_token cancel) = 0;

    // Starts (or restarts) timer `id`: onTick(id) runs on the UI thread every period until
    // KillTimer(id).
    virtual void StartTimer(int id, std::chrono::milliseconds period,
                            std::function<void(int)> onTick) = 0;
    virtual void KillTimer(int id) = 0;
};

} // namespace merlin

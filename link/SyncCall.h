// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waiting half of a dispatcher's RunAndWait, shared by every dispatcher: a worker hands a
// call to the UI thread and waits for it, unless the dispatcher closes or the worker is
// cancelled before the call starts. A call that has started is always waited for.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace merlin {

struct SyncCallSite {
    std::mutex& mutex;
    std::condition_variable_any& changed;
    const bool& closed; // guarded by mutex
};

// `enqueue` is called with the mutex held and must arrange for the runner it is given to be
// called once on the UI thread.
template <class Enqueue>
bool RunSyncCall(SyncCallSite site, std::function<void()> call, std::stop_token cancel,
                 Enqueue&& enqueue) {
    struct State {
        std::function<void()> call;
        bool started = false;
        bool done = false;
        bool abandoned = false;
    };
    auto state = std::make_shared<State>();
    state->call = std::move(call);
    std::unique_lock lock(site.mutex);
    if (site.closed)
        return false;
    enqueue([site, state] {
        {
            std::lock_guard guard(site.mutex);
            if (state->abandoned || site.closed)
                return;
            state->started = true;
        }
        state->call();
        {
            std::lock_guard guard(site.mutex);
            state->done = true;
        }
        site.changed.notify_all();
    });
    site.changed.notify_all();
    site.changed.wait(lock, cancel,
                      [&] { return state->done || (site.closed && !state->started); });
    if (state->started && !state->done)
        site.changed.wait(lock, [&] { return state->done; });
    if (state->done)
        return true;
    state->abandoned = true;
    return false;
}

} // namespace merlin

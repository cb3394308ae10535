// SPDX-License-Identifier: GPL-3.0-or-later
#include "Interrupt.h"

namespace merlin {

namespace {
// Set by the constructor and cleared by the destructor; Watch objects on any thread find the live
// interrupt through it.
std::atomic<CCliInterrupt*> g_current{nullptr};
} // namespace

CCliInterrupt::CCliInterrupt() {
    // Set before the thread starts, so watchers can register before any signal arrives.
    g_current = this;
    if (m_signals.Ok())
        m_thread = std::jthread([this] { WatchSignals(); });
}

CCliInterrupt::~CCliInterrupt() {
    if (m_thread.joinable()) {
        // Wake makes Wait return 0, so the thread ends without posting anything.
        m_signals.Wake();
        m_thread.join();
    }
    g_current = nullptr;
}

CCliInterrupt* CCliInterrupt::Current() {
    return g_current;
}

void CCliInterrupt::WatchSignals() {
    const int signo = m_signals.Wait();
    if (signo == 0)
        return; // woken for the end
    // The signal is recorded under the lock, so a Watch made later sees it and posts its end at
    // once.
    std::lock_guard lock(m_mutex);
    m_signal = signo;
    for (auto& [id, watcher] : m_watchers)
        watcher.loop->Post(watcher.end);
}

CCliInterrupt::Watch::Watch(CEventLoop& loop, std::function<void()> end) {
    CCliInterrupt* interrupt = Current();
    if (!interrupt)
        return;
    std::lock_guard lock(interrupt->m_mutex);
    // A signal that arrived before this Watch still ends its loop.
    if (interrupt->m_signal != 0)
        loop.Post(end);
    m_id = interrupt->m_nextId++;
    interrupt->m_watchers.emplace(m_id, Watcher{&loop, std::move(end)});
}

CCliInterrupt::Watch::~Watch() {
    CCliInterrupt* interrupt = Current();
    // A negative id means this Watch never registered, so there is nothing to erase.
    if (!interrupt || m_id < 0)
        return;
    std::lock_guard lock(interrupt->m_mutex);
    interrupt->m_watchers.erase(m_id);
}

} // namespace merlin

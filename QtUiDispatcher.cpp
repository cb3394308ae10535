/*
 * Runs work on the thread that owns the dispatcher, through queued invocations. Post fires and
 * forgets. RunAndWait blocks its caller until the call finishes, the stop token fires, or Close
 * runs first. m_mutex and m_changed are shared by waiting threads and the owning thread. Timers
 * are kept per id as a reused QTimer with its handler.
 */
#include "QtUiDispatcher.h"

#include <QThread>
#include <QTimer>

namespace merlin {

namespace {
// Held through a shared_ptr by the waiter and by the queued lambda, so it lives as long as either
// of them. Its flags are read and written under m_mutex.
struct SyncCall {
    std::function<void()> call;
    bool started = false;
    bool done = false;
    bool abandoned = false;
};
} // namespace

CQtUiDispatcher::CQtUiDispatcher(QObject* parent) : QObject(parent) {}

CQtUiDispatcher::~CQtUiDispatcher() {
    Close();
}

void CQtUiDispatcher::Close() {
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
    for (auto& [id, t] : m_timers)
        t.timer->stop();
}

void CQtUiDispatcher::Post(std::function<void()> call) {
    {
        std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
    }
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

// On the owning thread the call runs at once, because a queued call could never run while that
// thread blocks waiting for it.
bool CQtUiDispatcher::RunAndWait(std::function<void()> call, std::stop_token cancel) {
    if (QThread::currentThread() == thread()) {
        call();
        return true;
    }
    auto state = std::make_shared<SyncCall>();
    state->call = std::move(call);
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return false;
    QMetaObject::invokeMethod(
        this,
        [this, state] {
            {
                std::lock_guard guard(m_mutex);
                if (state->abandoned || m_closed)
                    return;
                state->started = true;
            }
            state->call();
            {
                std::lock_guard guard(m_mutex);
                state->done = true;
            }
            m_changed.notify_all();
        },
        Qt::QueuedConnection);
    // Wakes when the call is done, when Close runs before the call started, or when cancel is
    // requested.
    m_changed.wait(lock, cancel, [&] { return state->done || (m_closed && !state->started); });
    if (state->started && !state->done)
        m_changed.wait(lock, [&] { return state->done; }); // a running call is never abandoned
    if (state->done)
        return true;
    // m_mutex is still held, so a queued lambda that has not started sees this and returns without
    // calling.
    state->abandoned = true;
    return false;
}

void CQtUiDispatcher::StartTimer(int id, std::chrono::milliseconds period,
                                 std::function<void(int)> onTick) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] {
            const auto found = m_timers.find(id);
            if (found == m_timers.end())
                return;
            auto handler = found->second.onTick; // the handler may restart or kill its timer
            handler(id);
        });
        it = m_timers.emplace(id, Timer{timer, {}}).first;
    }
    it->second.onTick = std::move(onTick);
    it->second.timer->start(static_cast<int>(period.count()));
}

void CQtUiDispatcher::KillTimer(int id) {
    if (const auto it = m_timers.find(id); it != m_timers.end())
        it->second.timer->stop();
}

} // namespace merlin

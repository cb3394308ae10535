// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtUiDispatcher.h"

#include "link/SyncCall.h"

#include <QThread>
#include <QTimer>

namespace merlin {

CQtUiDispatcher::CQtUiDispatcher(QObject* parent) : QObject(parent) {}

CQtUiDispatcher::~CQtUiDispatcher() {
    Close();
}

void CQtUiDispatcher::Close() {
    {
        std::lock_guard lock(m_mutex);
        // m_closed changes under the mutex, and the notify below wakes any worker waiting on
        // m_changed so it can see the dispatcher closing.
        m_closed = true;
    }
    m_changed.notify_all();
    // Timers are stopped but kept in the map; their QTimer objects are children of this object.
    for (auto& [id, t] : m_timers)
        t.timer->stop();
}

void CQtUiDispatcher::Post(std::function<void()> call) {
    {
        std::lock_guard lock(m_mutex);
        // After Close, a posted call is dropped without running.
        if (m_closed)
            return;
    }
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

bool CQtUiDispatcher::RunAndWait(std::function<void()> call, std::stop_token cancel) {
    // On the dispatcher's own thread the call runs at once, since queuing it and then waiting
    // would block the very thread that must run it.
    if (QThread::currentThread() == thread()) {
        call();
        return true;
    }
    // RunSyncCall shares this object's mutex, condition and closed flag, and hands its runner to
    // the event loop through a queued call.
    return RunSyncCall({m_mutex, m_changed, m_closed}, std::move(call), cancel,
                       [this](std::function<void()> runner) {
                           QMetaObject::invokeMethod(this, std::move(runner), Qt::QueuedConnection);
                       });
}

void CQtUiDispatcher::StartTimer(int id, std::chrono::milliseconds period,
                                 std::function<void(int)> onTick) {
    auto it = m_timers.find(id);
    // One QTimer per id, made on its first start; later starts reuse it and replace its handler
    // and period.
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
    // QTimer::start restarts a running timer with the new period.
    it->second.timer->start(static_cast<int>(period.count()));
}

void CQtUiDispatcher::KillTimer(int id) {
    // An unknown id is ignored; a known timer stops but keeps its entry for a later start.
    if (const auto it = m_timers.find(id); it != m_timers.end())
        it->second.timer->stop();
}

} // namespace merlin

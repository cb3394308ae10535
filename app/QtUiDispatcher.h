// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio link's way onto the user-interface thread, on Qt's event loop: posted calls, calls
// a worker thread waits for, and the form's timers.

#include "link/UiDispatcher.h"

#include <QObject>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

class QTimer;

namespace merlin {

class CQtUiDispatcher final : public QObject, public IUiDispatcher {
    Q_OBJECT
public:
    explicit CQtUiDispatcher(QObject* parent = nullptr);
    ~CQtUiDispatcher() override;

    void Post(std::function<void()> call) override;
    bool RunAndWait(std::function<void()> call, std::stop_token cancel) override;
    void StartTimer(int id, std::chrono::milliseconds period,
                    std::function<void(int)> onTick) override;
    void KillTimer(int id) override;

    // The receiver is going away: waiting senders are released, later ones refused.
    void Close();

private:
    struct Timer {
        QTimer* timer;
        std::function<void(int)> onTick;
    };

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_closed = false;
    std::map<int, Timer> m_timers;
};

} // namespace merlin

// merlin: the programming window.

#include "app/KS.h"
#include "app/MainFrm.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <ctime>

namespace {

// MERLIN_STARTUP_PROBE=FILE: once the main window has first been painted, the moment is written
// to FILE as CLOCK_REALTIME nanoseconds (scripts/measure-startup.sh reads it).
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QString path) : m_path(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Runs once this round of painting has reached the screen.
            QTimer::singleShot(0, this, [this] { Write(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Write() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        QFile out(m_path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(
                QByteArray::number(static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec));
    }

    QString m_path;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    merlin::CKSApp ks;
    FirstPaintProbe* probe = nullptr;
    if (const QString path = qEnvironmentVariable("MERLIN_STARTUP_PROBE"); !path.isEmpty())
        probe = new FirstPaintProbe(path);
    if (!ks.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    if (probe != nullptr) {
        probe->setParent(ks.MainFrame());
        ks.MainFrame()->installEventFilter(probe);
    }
    return QApplication::exec();
}

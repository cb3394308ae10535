// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switches Qt's accessibility on for as long as it lives and keeps every event it sends, as a
// screen reader would hear it. Only the platform layer can switch it on (QAccessible::setActive
// merely tells the observers), hence the private header; Qt's own tests do the same.

#include <QAccessible>
#include <QGuiApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <ostream>
#include <vector>

namespace merlin::test {

struct AccessibleEvent {
    QAccessible::Event type;
    int row; // the cell's position, -1 for anything but a table cell
    int col;
    QString name; // the name when the event was sent
    QObject* object = nullptr;
    friend bool operator==(const AccessibleEvent& a, const AccessibleEvent& b) {
        return a.type == b.type && a.row == b.row && a.col == b.col && a.name == b.name;
    }
    friend std::ostream& operator<<(std::ostream& os, const AccessibleEvent& e) {
        return os << "event 0x" << std::hex << static_cast<int>(e.type) << std::dec << " (" << e.row
                  << "," << e.col << ") '" << e.name.toStdString() << "'";
    }
};

inline AccessibleEvent CellEvent(QAccessible::Event type, int row, int col, const char* name) {
    return {type, row, col, QString::fromUtf8(name)};
}

class AccessibleEventLog {
public:
    AccessibleEventLog() {
        s_log = this;
        QAccessible::installUpdateHandler(&AccessibleEventLog::Record);
        if (QPlatformAccessibility* platform = Platform())
            platform->setActive(true);
    }
    ~AccessibleEventLog() {
        if (QPlatformAccessibility* platform = Platform())
            platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_log = nullptr;
    }
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    std::vector<AccessibleEvent> events;

    std::vector<AccessibleEvent> Of(QAccessible::Event type) const {
        std::vector<AccessibleEvent> some;
        for (const AccessibleEvent& e : events)
            if (e.type == type)
                some.push_back(e);
        return some;
    }
    void Clear() { events.clear(); }

private:
    static QPlatformAccessibility* Platform() {
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }

    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (s_log == nullptr || iface == nullptr)
            return;
        AccessibleEvent e{event->type(), -1, -1, iface->text(QAccessible::Name), iface->object()};
        if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
            e.row = cell->rowIndex();
            e.col = cell->columnIndex();
        }
        s_log->events.push_back(e);
    }

    static inline AccessibleEventLog* s_log = nullptr;
};

} // namespace merlin::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choose Port: the machine's serial ports as `merlin-cli ports` lists them, the ports that are
// there first, for the user to pick the radio's.

#include "link/PortList.h"

#include <QDialog>

#include <optional>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace merlin {

class CPortDialog : public QDialog {
    Q_OBJECT
public:
    enum Column {
        kColumnPort,
        kColumnDevice,
        kColumnState,
        kColumnAdapter,
        kColumnSerial,
        kColumnById,
        kColumnCount
    };

    // `current` (the configured port) starts selected when it is listed.
    CPortDialog(std::vector<PortEntry> ports, int current, QWidget* parent = nullptr);

    // The port index of the selected row.
    std::optional<int> SelectedIndex() const;
    QTreeWidget* List() const { return m_list; }

private:
    void OnSelectionChanged();

    std::vector<PortEntry> m_ports; // in the order of the rows
    QTreeWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Restore Backup to Radio: the backups of one port, newest first, with the time each was taken,
// its port, what it was taken for and its first frequencies, for the user to pick the one to
// write back.

#include "plan/Backups.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace merlin {

class CRestoreDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { kColumnTime, kColumnPort, kColumnKind, kColumnChannels, kColumnCount };

    // The backups as ListBackups gives them; the newest not taken by a restore starts selected.
    CRestoreDialog(std::vector<BackupEntry> backups, int comNumber, QWidget* parent = nullptr);

    // The path of the selected backup.
    std::optional<std::string> SelectedPath() const;
    QTreeWidget* List() const { return m_list; }

private:
    std::vector<BackupEntry> m_backups; // in the order of the rows
    QTreeWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
};

// "2024-01-02 03:04:05" for a backup's YYYYMMDD-HHMMSS.
std::string BackupTimeText(const std::string& stamp);
// The first channels' frequencies of a backup file, "26.9650 26.9750 ...", or why it cannot be
// read.
std::string BackupChannelsText(const std::string& path);

} // namespace merlin

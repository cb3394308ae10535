// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box.

#include <QDialog>

namespace merlin {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace merlin

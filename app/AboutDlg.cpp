// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include "MerlinVersion.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace merlin {

// Builds a fixed-size dialog: the icon spans the first two rows on the left, the text labels stack
// on the right, and OK spans both columns.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("AboutDialog", "About Norvale"));
    // Removes the title bar's context help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* icon = new QLabel(this);
    // The icon is loaded from the Qt resource file and drawn at 32 by 32 pixels.
    icon->setPixmap(QIcon(QStringLiteral(":/merlin/merlin.xpm")).pixmap(32, 32));
    // The texts go through translate with the AboutDialog context, so a loaded translation
    // replaces them.
    auto* version = new QLabel(QCoreApplication::translate("AboutDialog", "Merlin PC Version %1")
                                   .arg(QStringLiteral(MERLIN_VERSION_TEXT)),
                               this);
    auto* vendor = new QLabel(
        QCoreApplication::translate("AboutDialog", "Norvale radio programming software\n"
                                                   "For the Merlin Zidivazeve 10-channel radio\n"
                                                   "Service: ask the shop that sold you the radio"),
        this);
    auto* licence = new QLabel(
        QCoreApplication::translate(
            "AboutDialog", "License: GNU General Public License, version 3 or later (%1).\n"
                           "This is free software; there is NO WARRANTY, to the extent permitted "
                           "by law.")
            .arg(QLatin1String(kLicenceName)),
        this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(vendor, 1, 1);
    layout->addWidget(licence, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
    // SetFixedSize makes the dialog take its size hint and stop the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace merlin

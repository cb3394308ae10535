#include "app/AboutDlg.h"

#include "MerlinVersion.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace merlin {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("AboutDialog", "About Norvale"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/merlin/merlin.xpm")).pixmap(32, 32));
    auto* version = new QLabel(QCoreApplication::translate("AboutDialog", "Merlin PC Version %1")
                                   .arg(QStringLiteral(MERLIN_VERSION_TEXT)),
                               this);
    auto* vendor = new QLabel(
        QCoreApplication::translate("AboutDialog", "Norvale radio programming software\n"
                                                   "For the Merlin Zidivazeve 10-channel radio\n"
                                                   "Service: ask the shop that sold you the radio"),
        this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(vendor, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
// Select Port > Choose Port...: the port list in a dialog, driven by keys and the mouse, and what
// the choice leaves behind: the configuration file, the open port, the port pane and its tooltip.

#include "AppFixture.h"

#include "app/Commands.h"
#include "app/PortDialog.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QPointer>
#include <QTreeWidget>

#include <cerrno>

using namespace merlin;
using namespace merlin::test;

namespace {

// Made before the window starts on them: COM1 and COM3 are terminals, COM2 is not there.
struct PortChoicePorts {
    TempDir folder;
    PtyPair first;
    PtyPair third;
    std::string Map() const { return first.Path() + ":" + folder / "ttyNone" + ":" + third.Path(); }
};

struct PortChoice : PortChoicePorts, AppFixture {
    PortChoice() : AppFixture(Map()) {}

    CPortDialog* OpenDialog() {
        frame->MenuAction(ID_PORT_CHOOSE)->trigger();
        auto* dialog = frame->findChild<CPortDialog*>();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }
    // Port and state of each row, as the dialog lists them.
    static QStringList Rows(CPortDialog& dialog) {
        QStringList rows;
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dialog.List()->topLevelItem(i);
            rows << item->text(CPortDialog::kColumnPort) + " " +
                        item->text(CPortDialog::kColumnState);
        }
        return rows;
    }
    static bool Closed(const QPointer<CPortDialog>& dialog) {
        return QTest::qWaitFor([&] { return dialog.isNull(); }, 2000);
    }
    QString ConfigText() {
        QFile file(dir.filePath(QStringLiteral("config/merlin/Merlin.CFG")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

} // namespace

TEST_F(PortChoice, ChosenPortIsKeptOpenedAndNamedInThePane) {
    ASSERT_EQ(frame->PortPaneText(), QStringLiteral("                   ComPort:1"));
    EXPECT_EQ(frame->PortPaneToolTip(), QString::fromStdString(first.Path()));
    EXPECT_EQ(TryOpenPort(first.Path()), EBUSY) << "the form holds the configured port";

    // Cancelled: nothing changes, and the configured port is held again.
    QPointer<CPortDialog> dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    // The form let go of COM1 while the list was made: it opens.
    EXPECT_EQ(Rows(*dialog), (QStringList{"COM1 opens", "COM3 opens", "COM2 missing"}));
    EXPECT_EQ(dialog->SelectedIndex(), 0);
    QTest::keyClick(dialog->List(), Qt::Key_Escape);
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(TryOpenPort(first.Path()), EBUSY);
    EXPECT_EQ(ConfigText(), QStringLiteral("0\n"));

    dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    QTest::keyClick(dialog->List(), Qt::Key_Down);
    EXPECT_EQ(dialog->SelectedIndex(), 2);
    QTest::keyClick(dialog->List(), Qt::Key_Return);
    ASSERT_TRUE(Closed(dialog));

    EXPECT_EQ(ConfigText(), QStringLiteral("2\n"));
    EXPECT_EQ(frame->PortPaneText(), QStringLiteral("                   ComPort:3"));
    EXPECT_EQ(frame->PortPaneToolTip(), QString::fromStdString(third.Path()));
    EXPECT_EQ(TryOpenPort(third.Path()), EBUSY);
    EXPECT_EQ(TryOpenPort(first.Path()), 0);
    EXPECT_TRUE(prompt.Entries().empty());

    // The choice is where the next start finds it.
    dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->SelectedIndex(), 2);
    dialog->reject();
}

TEST_F(PortChoice, MissingPortCanBeChosenAndSaysWhyItDoesNotOpen) {
    QPointer<CPortDialog> dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    QTreeWidget* list = dialog->List();
    const QTreeWidgetItem* missing = list->topLevelItem(2);
    const QPoint at = list->visualItemRect(missing).center();
    // A double click as the item view sees one: the press that picks the item, then the second.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(dialog->SelectedIndex(), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(ConfigText(), QStringLiteral("1\n"));
    EXPECT_EQ(frame->PortPaneText(), QStringLiteral("                   ComPort:2"));
    EXPECT_EQ(frame->PortPaneToolTip(), QString::fromStdString(folder / "ttyNone"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Can't Open COM Port!"}));
}

// The rows as the dialog shows a USB adapter, a refused port and a missing one.
TEST_F(AppFixture, PortDialogShowsPresentPortsFirstWithTheirAdapters) {
    PortEntry missing{0, "/dev/ttyUSB0", PortState::Missing, ENOENT, {}, {}};
    PortEntry usb{
        1,
        "/dev/ttyUSB1",
        PortState::Opens,
        0,
        PortDevice{true, "Serialcraft", "USB Serial Cable", "SC0042X7",
                   "/dev/serial/by-id/usb-Serialcraft_USB_Serial_Cable_SC0042X7-if00-port0", "f1e2",
                   "60a1"},
        {}};
    PortEntry busy{64,    "/dev/ttyS0", PortState::Refused,
                   EBUSY, {},           "in use by another program: merlin-cli, process 4242"};
    CPortDialog dialog({missing, usb, busy}, 64, frame);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.List();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const QTreeWidgetItem* first = list->topLevelItem(0);
    EXPECT_EQ(first->text(CPortDialog::kColumnPort), QStringLiteral("COM2"));
    EXPECT_EQ(first->text(CPortDialog::kColumnAdapter),
              QStringLiteral("Serialcraft USB Serial Cable"));
    EXPECT_EQ(first->text(CPortDialog::kColumnSerial), QStringLiteral("SC0042X7"));
    EXPECT_EQ(
        first->text(CPortDialog::kColumnById),
        QStringLiteral("/dev/serial/by-id/usb-Serialcraft_USB_Serial_Cable_SC0042X7-if00-port0"));
    EXPECT_EQ(list->topLevelItem(1)->text(CPortDialog::kColumnState),
              QStringLiteral("cannot open: Device or resource busy (in use by another program: "
                             "merlin-cli, process 4242)"));
    EXPECT_EQ(list->topLevelItem(2)->text(CPortDialog::kColumnPort), QStringLiteral("COM1"));
    EXPECT_EQ(dialog.SelectedIndex(), 64) << "the configured port starts selected";
    list->clearSelection();
    EXPECT_EQ(dialog.SelectedIndex(), std::nullopt);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "nothing to choose, nothing taken";
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The real save dialog, driven as a user would: the default extension, and the question before
// a file is replaced.

#include "app/FileDialogs.h"
#include "tests/support/QtApp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace merlin;

namespace {

// Runs `step` on the modal dialog once it is up.
void WhenModal(std::function<void(QWidget*)> step) {
    QTimer::singleShot(0, [step] {
        QWidget* modal = nullptr;
        const bool up = QTest::qWaitFor(
            [&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 5000);
        ASSERT_TRUE(up);
        step(modal);
    });
}

void TypeNameAndAccept(QWidget* modal, const QString& name) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Qt's dialog decides whether a typed relative name is a folder against the process's working
// directory, not the dialog's: a "plan" folder there would keep the extension off.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& path) { m_ok = QDir::setCurrent(path); }
    ~WorkingDirectory() { QDir::setCurrent(m_saved); }
    bool Ok() const { return m_ok; }

private:
    QString m_saved = QDir::currentPath();
    bool m_ok = false;
};

} // namespace

TEST(QtFileDialogs, SaveAddsTheExtensionAndAsksBeforeReplacing) {
    test::EnsureApp();
    QTemporaryDir dir;
    const WorkingDirectory cwd(dir.path());
    ASSERT_TRUE(cwd.Ok());
    CQtFileDialogs dialogs;
    const QString base = dir.filePath(QStringLiteral("plan"));

    WhenModal([&](QWidget* modal) { TypeNameAndAccept(modal, base); });
    const auto first = dialogs.Ask(kSavePlanDialog, nullptr);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(QString::fromStdString(*first), base + QStringLiteral(".mrl"));

    QFile(base + QStringLiteral(".mrl")).open(QIODevice::WriteOnly);
    QString question;
    WhenModal([&](QWidget* fileDialog) {
        WhenModal([&, fileDialog](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            question = message->text();
            message->button(QMessageBox::No)->click();
            QTimer::singleShot(0, fileDialog,
                               [fileDialog] { static_cast<QDialog*>(fileDialog)->reject(); });
        });
        TypeNameAndAccept(fileDialog, QStringLiteral("plan"));
    });
    EXPECT_FALSE(dialogs.Ask(kSavePlanDialog, nullptr).has_value());
    EXPECT_TRUE(question.contains(QStringLiteral("plan.mrl"))) << question.toStdString();

    // The dialog keeps its settings in the test's own configuration home, not the user's.
    const QString settings =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/QtProject.conf");
    EXPECT_TRUE(settings.startsWith(QStringLiteral("/")));
    EXPECT_TRUE(QFile::exists(settings)) << settings.toStdString();
}

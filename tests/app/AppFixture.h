#pragma once
// The real program started headless, with its message boxes and file dialogs answered by
// recorders.

#include "FileDialogs.h"
#include "KS.h"
#include "KSView.h"
#include "MainFrm.h"
#include "plan/Prompt.h"
#include "tests/support/QtApp.h"

#include <QTemporaryDir>
#include <QTest>

namespace merlin::test {

struct AppFixture : QtFixture {
    QTemporaryDir dir;
    PromptRecorder prompt;
    FileDialogRecorder dialogs;
    CKSApp app{&prompt, &dialogs};
    CMainFrame* frame = nullptr;
    CKSView* view = nullptr;

    AppFixture() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        EXPECT_TRUE(app.InitInstance({}));
        frame = app.MainFrame();
        view = app.View();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    }

    std::string Path(const char* name) const {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name))).toStdString();
    }
    std::string Cell(int row, int column) { return view->Table().CellText(row, column); }
    void Activate() {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    }
};

} // namespace merlin::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real program started headless, with its message boxes and file dialogs answered by
// recorders. COM1 is a pseudo-terminal that nothing answers on (a radio switched off), unless a
// fixture maps the ports elsewhere, such as to the radio simulator.

#include "app/KS.h"
#include "app/KSView.h"
#include "app/MainFrm.h"
#include "grid/GridCtrl.h"
#include "grid/InPlaceCombo.h"
#include "grid/InPlaceEdit.h"
#include "tests/support/FileDialogRecorder.h"
#include "tests/support/PromptRecorder.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtApp.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SimulatedRadio.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace merlin::test {

struct AppFixture : QtFixture {
    // Put back only after the program is gone.
    ScopedEnv env;
    QTemporaryDir dir;
    PtyPair line; // a serial port nobody answers on
    // For a form whose link runs on a simulated line and clock (see Simulated).
    CManualClock clock;
    CSimulatedRadio radio{clock};
    PromptRecorder prompt;
    FileDialogRecorder dialogs;
    CKSApp app{&prompt, &dialogs};
    CMainFrame* frame = nullptr;
    CKSView* view = nullptr;

    struct Simulated {};

    // ports: MERLIN_SERIAL_PORTS for this start; empty for the silent line.
    explicit AppFixture(const std::string& ports = {}) { Start(ports); }
    // The link on the simulated line (silent until its radio is switched on) and clock, which
    // move only in RunLink.
    explicit AppFixture(Simulated) {
        app.UseLink(radio, clock);
        Start({});
    }

    void Start(const std::string& ports) {
        env.Set("XDG_CONFIG_HOME", Path("config"));
        env.Set("XDG_DATA_HOME", Path("data"));
        env.Set("MERLIN_SERIAL_PORTS", ports.empty() ? line.Path() : ports);
        EXPECT_TRUE(app.InitInstance({}));
        frame = app.MainFrame();
        view = app.View();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
        // The configured port opens once the window is up.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !frame->PortPaneText().isEmpty() || !prompt.Entries().empty(); }, 3000));
    }

    std::string Path(const char* name) const {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name))).toStdString();
    }
    std::string Cell(int row, int column) { return view->Table().CellText(row, column); }
    void Activate() {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    CGridCtrl& Grid() { return *view->Grid(); }
    CInPlaceEdit* Editor() { return qobject_cast<CInPlaceEdit*>(Grid().GetInPlaceEditor()); }
    CInPlaceCombo* ListEditor() { return qobject_cast<CInPlaceCombo*>(Grid().GetInPlaceEditor()); }
    void Click(int row, int col) {
        QRect r;
        EXPECT_TRUE(Grid().GetCellRect(row, col, &r)) << row << "," << col;
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Typing on the table opens the editor with the first character; the rest goes to it.
    void Type(const QString& text) {
        QTest::keyClick(&Grid(), text.at(0).toLatin1());
        QCoreApplication::processEvents();
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClicks(Editor(), text.mid(1));
    }
    bool Saw(const std::string& text) const {
        const auto t = prompt.Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // Runs the simulated link until the message has been shown.
    bool RunLinkUntilMessage(const std::string& text) {
        return RunSimulated(
            clock, radio, [] { QCoreApplication::processEvents(); }, [&] { return Saw(text); });
    }
    bool WaitForMessage(const std::string& text, int ms = 10000) {
        return QTest::qWaitFor(
            [&] {
                const auto t = prompt.Texts();
                return std::find(t.begin(), t.end(), text) != t.end();
            },
            ms);
    }
};

} // namespace merlin::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "plan/FileCommands.h"
#include "plan/ValueTables.h"
#include "tests/support/TestLinkForm.h"

#include "app/QtPrompt.h"

#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <fstream>
#include <sys/stat.h>

using namespace merlin;
using merlin::test::AppFixture;

// Checks what the program shows and does at start-up. It covers the fixture window's title, size,
// table and option defaults, and that Enter and Escape stay inert. It also checks how a port that
// cannot be opened is reported, and that a non-ASCII path appears as written in the status bar,
// the log and a message box. CommandLineStart builds CKSApp directly, with the config folder and
// serial ports pointed by environment variables at a temporary folder and a pty. The last tests
// use it to check that the port opens only after the window's first paint, and that a file named
// on the command line goes through Open's handling and messages.
TEST_F(AppFixture, StartsWithANewPlanInAFixedSizeWindow) {
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_LT(frame->width(), frame->screen()->availableGeometry().width())
        << "the window shrinks to the form instead of keeping the screen's size";
    EXPECT_TRUE(prompt.Texts().empty());
    // The pane holds the port name after padding spaces. It is empty when the port could not be
    // opened, which CommandLineStart::PortOpened relies on.
    EXPECT_EQ(frame->PortPaneText(), QStringLiteral("                   ComPort:1"));

    EXPECT_EQ(view->StatusText(), QStringLiteral("FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz"));
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        // Row 1 is channel P0, so row r shows "P" followed by r - 1.
        EXPECT_EQ(Cell(row, kColumnCh), "P" + std::to_string(row - 1));
        EXPECT_EQ(Cell(row, kColumnFrequency), "");
        EXPECT_EQ(Cell(row, kColumnDecode), "None");
        EXPECT_EQ(Cell(row, kColumnEncode), "None");
        EXPECT_EQ(Cell(row, kColumnScan), "Y");
    }
    EXPECT_EQ(view->Progress().minimum(), 0);
    EXPECT_EQ(view->Progress().maximum(), 10);
}

TEST_F(AppFixture, OptionControlsHoldTheirStartUpValues) {
    CReadOnlyComboBox& pkey = view->PKeyList();
    ASSERT_EQ(pkey.count(), 19);
    EXPECT_EQ(pkey.itemText(0), QStringLiteral("OFF"));
    EXPECT_EQ(pkey.itemText(18), QStringLiteral("CALL"));
    EXPECT_EQ(pkey.currentText(), QStringLiteral("SCRAMBLE"));
    EXPECT_TRUE(pkey.IsReadOnly());

    const CPlanDocument& plan = view->Plan();
    const PlanOptions& options = plan.Options();
    EXPECT_EQ(options.adjust, (std::array<unsigned, 4>{82, 0, 140, 72}));
    EXPECT_EQ(options.flags, (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_EQ(view->FormChecks(), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(view->Serial(), "");
    EXPECT_EQ(plan.ModelSelection(), 0);
    for (int list = 0; list < kOptionListCount; ++list) {
        // Only lists 0, 8, 14 and 15 start with a choice; every other list holds -1, meaning
        // nothing chosen.
        const int expected = list == 0 ? 1 : list == 8 ? 4 : list == 14 ? 2 : list == 15 ? 5 : -1;
        EXPECT_EQ(options.selection[static_cast<std::size_t>(list)], expected) << "list " << list;
    }
    // With flags 1 and 2 set, as bits 1 and 2, the flag byte is 0b110, that is 0x06.
    EXPECT_EQ(plan.OptionFlagByte(), 0x06);
}

TEST_F(AppFixture, EnterAndEscapeNeitherCloseNorTriggerAnything) {
    Activate();
    for (QWidget* target :
         {static_cast<QWidget*>(view), static_cast<QWidget*>(&view->PKeyList())}) {
        target->setFocus();
        for (auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    }
    // The short wait lets any queued reaction to the keys run before the checks.
    QTest::qWait(20);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
}

namespace {
struct NoRadioPort : AppFixture {
    NoRadioPort() : AppFixture("/nonexistent/ttyS0") {}
};
} // namespace

TEST_F(NoRadioPort, StartsUsableWhenTheConfiguredPortCannotBeOpened) {
    EXPECT_TRUE(frame->isVisible());
    // A port that fails to open costs one Stop prompt, and the window still comes up with its
    // table.
    ASSERT_EQ(prompt.Texts(), (std::vector<std::string>{"Can't Open COM Port!"}));
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Stop);
    EXPECT_EQ(frame->PortPaneText(), QString());
    EXPECT_EQ(Cell(1, kColumnCh), "P0");
    // Why, in the status bar: whole in its tooltip, and as much as there is room for.
    const QString why = QStringLiteral("COM1: /nonexistent/ttyS0: No such file or directory");
    EXPECT_EQ(frame->MessagePaneToolTip(), why);
    // The pane shows the whole reason, or an elided one ending in U+2026, and in either case it
    // fits beside the port pane.
    EXPECT_TRUE(frame->MessagePaneText() == why || frame->MessagePaneText().contains(QChar(0x2026)))
        << frame->MessagePaneText().toStdString();
    EXPECT_LE(frame->statusBar()->fontMetrics().horizontalAdvance(frame->MessagePaneText()),
              frame->statusBar()->width() - frame->PortPaneWidth());
}

namespace {
// The form's log lines, as Qt hands them out.
struct LogCapture {
    // The handler is a captureless lambda, so that it converts to QtMessageHandler. It therefore
    // reaches the lines through this function-local static, not through a member.
    static std::vector<QString>& Lines() {
        static std::vector<QString> lines;
        return lines;
    }
    QtMessageHandler previous;
    LogCapture() {
        Lines().clear();
        // The previous handler is kept so the destructor can put it back once the test ends.
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { Lines().push_back(m); });
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
};
// Base classes are built in the order listed, so the handler is installed before AppFixture starts
// and logs its port failure. It is also removed only after AppFixture is gone.
struct PortWithANonAsciiName : LogCapture, AppFixture {
    PortWithANonAsciiName() : AppFixture("/nonexistent/n\xc3\xb6/ttyX") {}
};
} // namespace

// The path's UTF-8 was read as Latin-1: "/nonexistent/nÃ¶/ttyX".
TEST_F(PortWithANonAsciiName, ShowsThePathAsWrittenInTheStatusBarAndTheLog) {
    const QString why =
        QStringLiteral("COM1: /nonexistent/n\u00f6/ttyX: No such file or directory");
    EXPECT_EQ(frame->MessagePaneToolTip(), why);
    EXPECT_NE(std::find(Lines().begin(), Lines().end(), why), Lines().end());
}

// A message box showed a file name's UTF-8 as Latin-1 too.
TEST(MessageBox, ShowsTheTextAsWritten) {
    test::EnsureApp();
    CMessageBoxPrompt prompt;
    QString shown;
    QTimer poll;
    // prompt.Error blocks while its box is modal. The timer finds the box, copies its text and
    // presses Return so that Error can return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            shown = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    poll.start(10);
    prompt.Error("\"/tmp/n\xc3\xb6/a.mrl\" bad file!.");
    EXPECT_EQ(shown, QStringLiteral("\"/tmp/n\u00f6/a.mrl\" bad file!."));
}

namespace {

// The program as started from a command line, COM1 a line nobody answers on.
struct CommandLineStart {
    test::ScopedEnv env;
    test::PtyPair line;
    PromptRecorder prompt;
    FileDialogRecorder dialogs;
    // Members are built in declaration order, so prompt and dialogs already exist when app takes
    // their addresses.
    CKSApp app{&prompt, &dialogs};
    bool started = false;

    CommandLineStart(const QStringList& arguments, const QString& config) {
        // Both variables are set before InitInstance, so the program reads its config from the
        // temporary folder and finds the pty as its only serial port.
        env.Set("XDG_CONFIG_HOME", QFile::encodeName(config).toStdString());
        env.Set("MERLIN_SERIAL_PORTS", line.Path());
        started = app.InitInstance(arguments);
    }
    bool PortOpened() const { return !app.MainFrame()->PortPaneText().isEmpty(); }
    std::string Cell(int row, int column) { return app.View()->Table().CellText(row, column); }
};

// Holds back every paint while closed, as before a window manager has mapped the window.
class PaintGate : public QObject {
public:
    PaintGate() { qApp->installEventFilter(this); }
    ~PaintGate() override { qApp->removeEventFilter(this); }
    bool open = false;
    int held = 0;

protected:
    // While closed, every paint event is swallowed and counted, so the window never gets painted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!open && event->type() == QEvent::Paint) {
            ++held;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Under a window manager the port opened, with its half-second retry pause, before the window
// was first painted: a user without a radio looked at a black window.
TEST(StartUp, NothingIsOpenedBeforeTheWindowIsPainted) {
    test::EnsureApp();
    QTemporaryDir dir;
    PaintGate gate;
    CommandLineStart start({dir.filePath(QStringLiteral("missing.mrl"))},
                           dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(start.started);
    // A held paint shows the window has asked to be drawn. Processing events after that lets
    // anything queued behind it run before the checks that nothing was prompted or opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.held > 0; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(start.prompt.Texts().empty());
    EXPECT_FALSE(start.PortOpened());

    gate.open = true;
    // Once paints pass, the port opens, and only then does the missing file's message appear.
    start.app.MainFrame()->repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.PortOpened(); }, 60000));
    EXPECT_EQ(start.prompt.Texts(), std::vector<std::string>{"Can't read file."});
}

// A file named on the command line was read into a document that kept four bytes of it, and one
// that could not be read ended the program. It opens as Open opens it, with Open's messages over
// a new plan, without waiting on anything.
TEST(StartUp, AFileOnTheCommandLineOpensAsOpenOpensIt) {
    test::EnsureApp();
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    {
        // The plan is saved in its own scope, so the document and form are gone before any
        // start-up reads the file.
        CPlanDocument plan;
        test::TestLinkForm form(plan);
        form.SetCellText(3, kColumnFrequency, "27.1850");
        ASSERT_TRUE(SavePlanFile(QFile::encodeName(path("plan.mrl")).toStdString(), plan).Ok());
    }
    std::ofstream(QFile::encodeName(path("five.dat")).toStdString(), std::ios::binary)
        << "\x01\x02\x03\x04\x05";
    // Reading a FIFO with no writer would block, so this case proves the start-up does not wait on
    // it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.mrl")).constData(), 0600), 0);

    struct Case {
        QString file;
        std::vector<std::string> messages;
        const char* channel3;
        const char* title;
    };
    const char* newTitle = "Merlin Zidivazeve Ver 1.0.1";
    const Case cases[] = {
        {path("plan.mrl"), {}, "27.1850", "Merlin Zidivazeve Ver 1.0.1 - plan"},
        {path("five.dat"), {"\"five.dat\" bad file!."}, "", newTitle},
        {path("missing.mrl"), {"Can't read file."}, "", newTitle},
        {path("fifo.mrl"), {"Can't read file."}, "", newTitle}, // would wait for a writer
        {QStringLiteral("/dev/zero"), {"Can't read file."}, "", newTitle},
        {dir.path(), {"Can't read file."}, "", newTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        CommandLineStart start({c.file}, path("config"));
        ASSERT_TRUE(start.started);
        // The file is opened before the port.
        ASSERT_TRUE(QTest::qWaitFor([&] { return start.PortOpened(); }, 60000));
        EXPECT_EQ(start.prompt.Texts(), c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(start.prompt.Entries()[0].icon, PromptIcon::Stop);
        }
        EXPECT_EQ(start.Cell(3, kColumnFrequency), c.channel3);
        EXPECT_EQ(start.Cell(3, kColumnCh), "P2");
        // A file that opens adds " - " and its name without the extension to the title. Every
        // failure leaves the new plan's title.
        EXPECT_EQ(start.app.MainFrame()->ShownTitle(), QString::fromLatin1(c.title));
        EXPECT_TRUE(start.app.MainFrame()->isVisible());
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window against the radio simulator on a pseudo-terminal, and against the simulator's radio
// on a simulated line and clock; a transfer held open by a radio that never answers.

#include "AppFixture.h"

#include "app/Commands.h"
#include "tests/support/SimProcess.h"

#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>

#include <csignal>
#include <sys/ioctl.h>
#include <termios.h>

using namespace merlin;
using merlin::test::AppFixture;
using merlin::test::SimProcess;

namespace {

struct SimHolder {
    SimProcess sim{{}};
};

// COM1 is the simulator, which starts with a plan of its own.
struct RadioFixture : SimHolder, AppFixture {
    RadioFixture() : AppFixture(sim.Path()) {}

    void Read() {
        QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(WaitForMessage("UPLOAD COMPLETE"));
    }
};

// The simulator's radio on the window's link, with time under the test's control.
struct SimulatedRadioFixture : AppFixture {
    SimulatedRadioFixture() : AppFixture(Simulated{}) { radio.SwitchOn(); }

    void Read() {
        QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(RunLinkUntilMessage("UPLOAD COMPLETE"));
    }
};

struct Row {
    const char* frequency;
    const char* decode;
    const char* encode;
    const char* scan;
};

void ExpectRows(AppFixture& f, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(f.Cell(row, kColumnFrequency), rows[i].frequency) << "row " << row;
        EXPECT_EQ(f.Cell(row, kColumnDecode), rows[i].decode) << "row " << row;
        EXPECT_EQ(f.Cell(row, kColumnEncode), rows[i].encode) << "row " << row;
        EXPECT_EQ(f.Cell(row, kColumnScan), rows[i].scan) << "row " << row;
    }
}

} // namespace

TEST_F(RadioFixture, ReadFillsTheTableAndTheLists) {
    Activate();
    Read();
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"UPLOAD COMPLETE"}));
    // The simulator's own plan: 26.9650 MHz upwards in 10 kHz steps.
    ExpectRows(*this, {{"26.9650", "None", "[038] 250.3", "Y"},
                       {"26.9750", "[004]  77.0", "[035] 225.7", "Y"},
                       {"26.9850", "[008]  88.5", "[032] 203.5", "N"}});
    EXPECT_EQ(Cell(10, kColumnFrequency), "27.0550");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
    EXPECT_EQ(view->Plan().ModelSelection(), 0);
    EXPECT_FALSE(view->TransferLocked());
    EXPECT_EQ(Grid().GetFixedColumnCount(), 2);
    EXPECT_EQ(view->Progress().value(), 10);
}

TEST_F(SimulatedRadioFixture, AWriteStaysInTheRadio) {
    const std::vector<Row> plan = {{"26.3000", "None", "[001]  67.0", "Y"},
                                   {"27.0000", "[038] 250.3", "None", "N"},
                                   {"", "None", "None", "Y"},
                                   {"29.9950", "[012] 100.0", "[012] 100.0", "N"}};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        view->Table().SetCellText(row, kColumnFrequency, plan[i].frequency);
        view->Table().SetCellText(row, kColumnDecode, plan[i].decode);
        view->Table().SetCellText(row, kColumnEncode, plan[i].encode);
        view->Table().SetCellText(row, kColumnScan, plan[i].scan);
    }
    view->PKeyList().setCurrentIndex(13);
    emit view->PKeyList().activated(13); // "CH QUICK"

    Activate();
    QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(view->TransferLocked());
    // A choice made while the frames go out is undone, and the frames keep the function chosen.
    view->PKeyList().setCurrentIndex(2);
    emit view->PKeyList().activated(2);
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("CH QUICK"));
    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"DOWNLOAD COMPLETE"}));

    frame->OnCommand(ID_FILE_NEW);
    ASSERT_EQ(Cell(1, kColumnFrequency), "");
    prompt.Clear();
    Read();
    ExpectRows(*this, plan);
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("CH QUICK"));
}

// A write the radio broke off: after its box, the status bar names what the radio confirmed.
TEST_F(SimulatedRadioFixture, ABrokenWriteNamesTheConfirmedChannelsInTheStatusBar) {
    radio.SwitchOn({.wrongCheck = 3 + 4});
    frame->OnCommand(ID_PROGRAM_BACKUP_FIRST); // the fault is the first exchange's: the write's
    prompt.QueueAnswer(PromptAnswer::No);
    Activate();
    QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(RunLinkUntilMessage("Download CheckSum Value Error"));
    // The whole line: the pane shortens what does not fit.
    EXPECT_EQ(frame->MessagePaneToolTip().toStdString(),
              "P0\u2013P2 were confirmed, P3\u2013P9 were not: the radio may hold parts of two "
              "plans. Write again, or restore its backup.");
    EXPECT_FALSE(view->TransferLocked());
}

// Going on with an edit unfinished keeps what was typed: checked as any edit, then sent.
TEST_F(SimulatedRadioFixture, AWriteOverAnUnfinishedEditSendsWhatWasTyped) {
    Activate();
    Click(2, kColumnFrequency);
    Type(QStringLiteral("27.185"));
    QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier); // the recorder answers Yes
    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"Set did not end. Do you progress continuation?",
                                        "DOWNLOAD COMPLETE"}));
    EXPECT_EQ(Cell(2, kColumnFrequency), "27.1850");

    frame->OnCommand(ID_FILE_NEW);
    prompt.Clear();
    Read();
    EXPECT_EQ(Cell(2, kColumnFrequency), "27.1850");
}

// The question about unsaved work comes before the one about an unfinished edit, and a completed
// read leaves nothing unsaved: the table holds what the radio holds.
TEST_F(SimulatedRadioFixture, AReadAsksAboutUnsavedWorkFirstAndLeavesNoneBehind) {
    Activate();
    Click(3, kColumnFrequency);
    Type(QStringLiteral("27.185"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    Click(5, kColumnFrequency);
    QTest::keyClick(&Grid(), Qt::Key_F2);
    QTest::keyClick(Editor(), Qt::Key_Escape);

    prompt.QueueAnswer(PromptAnswer::Discard);
    prompt.QueueAnswer(PromptAnswer::Yes);
    Read();
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{
                  "The channel plan has been changed.\nDo you want to save the changes?",
                  "Set did not end. Do you progress continuation?", "UPLOAD COMPLETE"}));
    prompt.Clear();
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_TRUE(prompt.Texts().empty());
}

// A radio of a model the list has no entry for: the list shows no selection, yet the model byte
// and the tones go through Save, New and Open back to the radio as it sent them.
struct UnlistedModelFixture : SimulatedRadioFixture, ::testing::WithParamInterface<int> {};

TEST_P(UnlistedModelFixture, GoesBackToTheRadioWithItsTones) {
    const auto model = static_cast<std::uint8_t>(GetParam());
    radio.radio.model = model;
    const std::string radioPlan = radio.radio.DumpText();
    Activate();
    Read();
    EXPECT_EQ(view->Plan().ModelSelection(), kNoSelection);
    dialogs.QueueAnswer(Path("radio.mrl"));
    frame->OnCommand(ID_FILE_SAVE);
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(Cell(2, kColumnDecode), "None"); // the new plan's tones, not the read's
    dialogs.QueueAnswer(Path("radio.mrl"));
    frame->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(Cell(2, kColumnDecode), "[004]  77.0");
    EXPECT_EQ(view->Plan().ModelSelection(), kNoSelection);

    radio.radio.channels = {};
    radio.radio.model = 0;
    prompt.Clear();
    QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"DOWNLOAD COMPLETE"}));
    EXPECT_EQ(radio.radio.model, model);
    EXPECT_EQ(radio.radio.DumpText(), radioPlan);
}

INSTANTIATE_TEST_SUITE_P(Window, UnlistedModelFixture, ::testing::Values(1, 2),
                         [](const auto& model) {
                             return "ModelByte" + std::to_string(model.param);
                         });

// A line nobody answers on: a read starts, locks the table and ends with the watchdog.
struct SilentRadioFixture : AppFixture {
    SilentRadioFixture() : AppFixture(Simulated{}) {}
};

TEST_F(SilentRadioFixture, WhileATransferRunsTheCommandsTheListAndPasteAreRefused) {
    Activate();
    view->Table().SetCellText(4, kColumnFrequency, "26.5000");
    Click(4, kColumnFrequency);
    QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(view->TransferLocked());
    EXPECT_EQ(Grid().GetFixedColumnCount(), 6);

    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_PROGRAM_WRITE, ID_PORT_AUTO_SEARCH,
                   ID_PORT_CHOOSE})
        frame->OnCommand(id);
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(frame->findChild<QDialog*>(), nullptr);
    EXPECT_EQ(Cell(4, kColumnFrequency), "26.5000");
    EXPECT_FALSE(view->IsSearching());

    // Regression: the list went back to the entry last saved or opened ("OFF" before any Save or
    // Open), which a running write then sent although nobody chose it. It goes back to the entry
    // it showed when the transfer began.
    view->PKeyList().setCurrentIndex(9);
    emit view->PKeyList().activated(9);
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
    EXPECT_EQ(view->Plan().Options().selection[kPKeyOption], 4);

    QGuiApplication::clipboard()->setText(QStringLiteral("27.0000"));
    QTest::keyClick(frame, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    EXPECT_EQ(Cell(4, kColumnFrequency), "26.5000");
    EXPECT_EQ(Grid().GetInPlaceEditor(), nullptr);

    ASSERT_TRUE(RunLinkUntilMessage("Timeout Occur, Check Power State"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Timeout Occur, Check Power State"}));
    EXPECT_FALSE(view->TransferLocked());
    EXPECT_EQ(Grid().GetFixedColumnCount(), 2);
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(dialogs.Asked().size(), 1u) << "commands work again";
}

// SIGTERM (a session closing, a kill) while a read runs: the read ends, the port is let go as
// Close lets it go, and the event loops exit with 143. Seen from the far end of the line: not in
// exclusive use, not left at the read's 9600 baud.
TEST_F(AppFixture, SignalEndsTheReadAndLetsThePortGo) {
    const auto terminal = [](const std::string& path, termios& settings) {
        const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return errno == EBUSY ? 1 : -1; // exclusive, as an ordinary user sees it
        int exclusive = -1;
        ioctl(fd, TIOCGEXCL, &exclusive);
        tcgetattr(fd, &settings);
        close(fd);
        return exclusive;
    };
    // The settings the window's line had before the window opened it.
    termios settings{};
    const merlin::test::PtyPair untouched;
    ASSERT_EQ(terminal(untouched.Path(), settings), 0);
    const speed_t before = cfgetospeed(&settings);
    ASSERT_NE(before, B9600);

    app.EndOnSignals();
    Activate();
    QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(view->TransferLocked());
    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.EndSignal() != 0; }));
    EXPECT_EQ(app.EndSignal(), SIGTERM);
    EXPECT_FALSE(view->TransferLocked());
    EXPECT_EQ(terminal(line.Path(), settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), before);
    EXPECT_TRUE(prompt.Entries().empty());
    // The exit asked for is what a following event loop sees first; it goes no further here.
    QEventLoop loop;
    EXPECT_EQ(loop.exec(), -1);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec(); // lets later event loops of this process run again
}

TEST_F(AppFixture, AnyKeyStopsAPortSearch) {
    Activate();
    frame->OnCommand(ID_PORT_AUTO_SEARCH);
    ASSERT_TRUE(view->IsSearching());
    EXPECT_EQ(view->StatusText(), QStringLiteral("CHECKING : COM1 , 'AUTO STOP' Please Any Key "));
    QTest::keyClick(&Grid(), Qt::Key_A);
    EXPECT_FALSE(view->IsSearching());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Stop connecting!!"}));
    // The next tick cleans up and puts back the help of the keyboard's column, FREQUENCY.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->StatusText().startsWith(QStringLiteral("FREQUENCY RANGE")); }, 2000));
}

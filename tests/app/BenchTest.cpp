// SPDX-License-Identifier: GPL-3.0-or-later
// Program > Program Several Radios...: the bench panel with real widgets. Its rows and summary
// from the bench's events, without threads; then the whole road against simulator processes:
// once through on every ticked port, and keeping going while radios are plugged in one by one.

#include "AppFixture.h"

#include "app/BenchDialog.h"
#include "app/Commands.h"
#include "link/WriteRecovery.h"
#include "plan/ChannelTableLayout.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <cerrno>
#include <fstream>
#include <sstream>

using namespace merlin;
using namespace merlin::test;

namespace {

// Reads the whole file as one string; a file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts lines that contain part, each line at most once; a log with three matching rows gives 3.
int CountLines(const std::string& text, const std::string& part) {
    int n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        n += line.find(part) != std::string::npos;
    return n;
}

// Gives one column's text for every top-level row, top to bottom.
QStringList RowTexts(const CBenchDialog& bench, int column) {
    QStringList texts;
    for (int i = 0; i < bench.Rows()->topLevelItemCount(); ++i)
        texts << bench.Rows()->topLevelItem(i)->text(column);
    return texts;
}

// Ticks a port's box from the keyboard, as a user does.
void Tick(CBenchDialog& bench, int row) {
    // Making the row current first means Space toggles that row's box; a second Tick on the same
    // row unticks it.
    QTreeWidget* list = bench.PortList();
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(row));
    QTest::keyClick(list, Qt::Key_Space);
}

// Only kind, port and radio are set; serial, progress and result keep their defaults.
BenchEvent Event(BenchEvent::Kind kind, int port, int radio) {
    BenchEvent e;
    e.kind = kind;
    e.port = port;
    e.radio = radio;
    return e;
}

} // namespace

TEST_F(AppFixture, BenchListsThePortsAndStartsOnlyWithOneTicked) {
    // Port index 0 cannot be found (ENOENT); index 1 opens and carries the adapter's details.
    PortEntry missing{0, "/dev/ttyUSB0", PortState::Missing, ENOENT, {}, {}};
    PortEntry usb{
        1,
        "/dev/ttyUSB1",
        PortState::Opens,
        0,
        PortDevice{true, "Serialcraft", "USB Serial Cable", "SC0042X7", "by-id", "0403", "6001"},
        {}};
    CBenchDialog bench(view->Plan(), "/plans/shop.mrl", {missing, usb}, prompt, frame);
    bench.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bench));
    EXPECT_EQ(bench.PlanLabel()->text(), QStringLiteral("Plan to write: /plans/shop.mrl"));
    QTreeWidget* ports = bench.PortList();
    ASSERT_EQ(ports->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = ports->topLevelItem(0);
    // The opening port with index 1 is listed first and named COM2; the missing one comes second.
    EXPECT_EQ(first->text(CBenchDialog::kPortColumn), QStringLiteral("COM2"));
    // The adapter column joins manufacturer and product with a space.
    EXPECT_EQ(first->text(CBenchDialog::kAdapterColumn),
              QStringLiteral("Serialcraft USB Serial Cable"));
    EXPECT_EQ(first->text(CBenchDialog::kSerialColumn), QStringLiteral("SC0042X7"));
    EXPECT_EQ(ports->topLevelItem(1)->text(CBenchDialog::kStateColumn), QStringLiteral("missing"));
    EXPECT_TRUE(bench.BackUpBox()->isChecked());
    EXPECT_TRUE(bench.VerifyBox()->isChecked());
    EXPECT_FALSE(bench.KeepGoingBox()->isChecked());

    // Start stays disabled until at least one box is ticked; unticking both below disables it
    // again, and Stop stays disabled while nothing runs.
    EXPECT_FALSE(bench.StartButton()->isEnabled()) << "nothing ticked";
    Tick(bench, 1);
    Tick(bench, 0);
    EXPECT_EQ(bench.TickedPorts(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(bench.StartButton()->isEnabled());
    Tick(bench, 0);
    Tick(bench, 1);
    EXPECT_TRUE(bench.TickedPorts().empty());
    EXPECT_FALSE(bench.StartButton()->isEnabled());
    EXPECT_FALSE(bench.StopButton()->isEnabled());
}

// One row per radio, in the order they began: progress, then how it ended and what it holds.
TEST_F(AppFixture, BenchRowsShowProgressAndEveryEnd) {
    // With no plan path, the label says the table is written as it stands.
    CBenchDialog bench(view->Plan(), {}, {}, prompt, frame);
    bench.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bench));
    EXPECT_EQ(bench.PlanLabel()->text(),
              QStringLiteral("Plan to write: the table (not saved to a file)"));

    // Each Started event adds a row; port n is shown as COM n+1, so port 1 is COM2 and port 4 is
    // COM5.
    BenchEvent a = Event(BenchEvent::Kind::Started, 1, 1);
    a.serial = "SC0042X7";
    bench.OnBenchEvent(a);
    bench.OnBenchEvent(Event(BenchEvent::Kind::Started, 4, 2));
    BenchEvent progress = Event(BenchEvent::Kind::Progress, 1, 1);
    // Frame 4 of 10 puts the first row's bar at 4; the second row, with no progress yet, stays at
    // 0.
    progress.frame = 4;
    progress.frames = 10;
    bench.OnBenchEvent(progress);
    ASSERT_NE(bench.RowProgress(0), nullptr);
    EXPECT_EQ(bench.RowProgress(0)->value(), 4);
    EXPECT_EQ(bench.RowProgress(1)->value(), 0);
    EXPECT_EQ(RowTexts(bench, CBenchDialog::kRowResult), (QStringList{"writing", "writing"}));

    BenchEvent failed = Event(BenchEvent::Kind::Finished, 1, 1);
    failed.result.end = RadioResult::End::Failed;
    failed.result.text = "Timeout Occur, Check Power State";
    failed.result.confirmed = 4;
    // A later frame raises the bar to 6 before the failure arrives; the Finished event then sets
    // it back to the 4 confirmed channels.
    progress.frame = 6; // sent, not all confirmed
    bench.OnBenchEvent(progress);
    EXPECT_EQ(bench.RowProgress(0)->value(), 6);
    failed.result.mayHold = ConfirmedChannelsLine(4);
    bench.OnBenchEvent(failed);
    BenchEvent verified = Event(BenchEvent::Kind::Finished, 4, 2);
    verified.result.end = RadioResult::End::Verified;
    verified.result.confirmed = 10;
    bench.OnBenchEvent(verified);
    // A third radio on the same port gets its own row, so rows follow radios, not ports.
    BenchEvent differs = Event(BenchEvent::Kind::Started, 4, 3);
    bench.OnBenchEvent(differs);
    differs.kind = BenchEvent::Kind::Finished;
    differs.result.end = RadioResult::End::Differs;
    differs.result.text = "P3 FREQUENCY 27.0000 (radio) 27.0050 (plan)";
    // A log failure is appended to the result in parentheses rather than replacing it.
    differs.logProblem = "/log.csv: Permission denied";
    bench.OnBenchEvent(differs);

    EXPECT_EQ(RowTexts(bench, CBenchDialog::kRowNumber), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(RowTexts(bench, CBenchDialog::kRowPort), (QStringList{"COM2", "COM5", "COM5"}));
    EXPECT_EQ(RowTexts(bench, CBenchDialog::kRowSerial), (QStringList{"SC0042X7", "", ""}));
    EXPECT_EQ(RowTexts(bench, CBenchDialog::kRowResult),
              (QStringList{"failed: Timeout Occur, Check Power State", "written and verified",
                           "differs from the plan (not logged: /log.csv: Permission denied)"}));
    // What each radio may hold: the confirmed channels for the failure, the whole plan once
    // verified, and nothing shown for a difference.
    EXPECT_EQ(RowTexts(bench, CBenchDialog::kRowMayHold),
              (QStringList{QString::fromStdString(ConfirmedChannelsLine(4)), "the plan", ""}));
    EXPECT_EQ(bench.Rows()->topLevelItem(2)->toolTip(CBenchDialog::kRowResult),
              QStringLiteral("P3 FREQUENCY 27.0000 (radio) 27.0050 (plan)"));
    EXPECT_EQ(bench.RowProgress(0)->value(), 4) << "a failed write shows what was confirmed";
    EXPECT_EQ(bench.RowProgress(1)->value(), 10);
    // Only the verified radio counts as passed; failed and differs both count as failed.
    EXPECT_EQ(bench.Summary()->text(), QStringLiteral("3 radios, 1 passed, 2 failed"));
}

TEST_F(AppFixture, BenchOpenLogShowsTheLog) {
    const TempDir folder;
    // The log does not exist yet when the button is first clicked.
    const std::string log = folder / "log.csv";
    CBenchDialog bench(view->Plan(), {}, {}, prompt, frame);
    bench.SetLogPath(log);
    bench.show();
    QTest::mouseClick(bench.LogButton(), Qt::LeftButton);
    ASSERT_NE(bench.LogView(), nullptr);
    EXPECT_TRUE(bench.LogView()->isVisible());
    EXPECT_EQ(bench.LogView()->toPlainText(), QStringLiteral("No radio has been logged yet."));
    std::ofstream(log) << "time,port,adapter serial number,plan file,result,channels confirmed\n"
                          "2026-01-02 03:04:05,COM1,,/a.mrl,written,10\n";
    // Clicking again after the file is written rereads it and shows its text unchanged.
    QTest::mouseClick(bench.LogButton(), Qt::LeftButton);
    EXPECT_EQ(bench.LogView()->toPlainText().toStdString(), FileText(log));
}

namespace {

// COM1: radios plugged in one after another; COM2: one radio that stays; COM3: nothing there.
struct BenchPorts {
    // The temporary folder holds the simulators' link, event and dump files.
    TempDir folder;
    SimProcess plugged{{"--link", folder / "radio1", "--radios", "2", "--first-plug", "0",
                        "--unplug-after-write", "3000", "--plug-gap", "800", "--events",
                        folder / "events1", "--dump", folder / "dump1"}};
    SimProcess staying{{"--events", folder / "events2", "--dump", folder / "dump2"}};
    std::string Map() const {
        // This is the colon-joined port list for MERLIN_SERIAL_PORTS: COM1 is the plugging
        // simulator, COM2 the staying one, and COM3 a path where nothing exists.
        return folder / "radio1" + ":" + staying.Path() + ":" + folder / "none";
    }
};

struct BenchEndToEnd : BenchPorts, AppFixture {
    // BenchPorts is a base listed before AppFixture, so its simulators are running and Map is
    // ready when AppFixture starts the program.
    BenchEndToEnd() : AppFixture(Map()) {}

    CBenchDialog* OpenBench() {
        // Opens the bench through the same menu command a user picks; the view then holds the
        // dialog.
        frame->MenuAction(ID_PROGRAM_SEVERAL)->trigger();
        CBenchDialog* bench = view->Bench();
        EXPECT_NE(bench, nullptr);
        if (bench) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(bench));
        }
        return bench;
    }
    // The program writes its log under XDG_DATA_HOME, which the fixture points at its data folder.
    std::string Log() const { return FileText(Path("data") + "/merlin/programming-log.csv"); }
};

} // namespace

// The one road in real time: the window lets its port go for the bench, the plugged-in radios
// are each written once while the rows fill, the radio that stays is written once only, every
// result is in the data folder's log, and the window has its port back after.
TEST_F(BenchEndToEnd, KeepGoingWritesEachRadioOnceAsItAppears) {
    ASSERT_FALSE(staying.Path().empty());
    view->Table().SetCellText(1, kColumnFrequency, "27.1250");
    // TryOpenPort gives EBUSY while another holder has the port, so this waits up to 3 s for the
    // window to take COM1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return TryOpenPort(folder / "radio1") == EBUSY; }, 3000))
        << "the window holds its configured port";

    QPointer<CBenchDialog> bench = OpenBench();
    ASSERT_TRUE(bench);
    // A result of 0 means the port now opens, so the window let it go when the bench opened.
    EXPECT_EQ(TryOpenPort(folder / "radio1"), 0) << "let go for the bench";
    ASSERT_EQ(bench->PortList()->topLevelItemCount(), 3);
    Tick(*bench, 0);
    Tick(*bench, 1);
    // Looking for new radios every 100 ms keeps the wait after each plug short.
    bench->SetLookPeriod(std::chrono::milliseconds(100));
    QTest::mouseClick(bench->KeepGoingBox(), Qt::LeftButton);
    ASSERT_TRUE(bench->KeepGoingBox()->isChecked());
    QTest::mouseClick(bench->StartButton(), Qt::LeftButton);
    EXPECT_TRUE(bench->StopButton()->isEnabled());
    EXPECT_FALSE(bench->PortList()->isEnabled());

    const auto ended = [&] {
        const QStringList results = RowTexts(*bench, CBenchDialog::kRowResult);
        return results.count(QStringLiteral("written and verified"));
    };
    // Three verified rows are expected: two radios plugged in turn on COM1 and the one that stays
    // on COM2. On failure, the message lists every row's result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended() == 3; }, 60000))
        << RowTexts(*bench, CBenchDialog::kRowResult).join('\n').toStdString();
    // Long enough for a radio to be taken twice, were that to happen.
    QTest::qWait(1500);
    QTest::mouseClick(bench->StopButton(), Qt::LeftButton);
    EXPECT_FALSE(bench->Running());
    EXPECT_EQ(bench->Rows()->topLevelItemCount(), 3);
    QStringList ports = RowTexts(*bench, CBenchDialog::kRowPort);
    // Sorted because the two ports finish in no fixed order.
    ports.sort();
    EXPECT_EQ(ports, (QStringList{"COM1", "COM1", "COM2"}));
    EXPECT_EQ(bench->Summary()->text(), QStringLiteral("3 radios, 3 passed, 0 failed"));

    // The first radio is written before it is pulled and the second after it is plugged, and no
    // radio is written a second time.
    EXPECT_TRUE(FileText(folder / "events1")
                    .starts_with("plugged 1\nwritten 1\npulled 1\nplugged 2\nwritten 2\n"));
    EXPECT_EQ(CountLines(FileText(folder / "events1"), "written"), 2);
    EXPECT_EQ(FileText(folder / "events2"), "plugged 1\nwritten 1\n");
    // Every radio received row 1's frequency as channel P0, with P1 left without a frequency.
    for (const std::string dump : {"dump1.1", "dump1.2", "dump2"})
        EXPECT_TRUE(FileText(folder / dump).starts_with("P0\t27.1250\tNone\tNone\tY\nP1\t\tNone"))
            << dump;
    const std::string log = Log();
    // A table not saved to a file is logged as (unsaved table), and each of the three rows
    // confirms 10 channels.
    EXPECT_EQ(CountLines(log, ",(unsaved table),written and verified,10"), 3) << log;
    EXPECT_EQ(CountLines(log, ",COM1,"), 2) << log;

    // Escape closes the dialog; the QPointer goes null once it is deleted, and the window then
    // takes COM1 back.
    QTest::keyClick(bench, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.isNull(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return TryOpenPort(folder / "radio1") == EBUSY; }, 3000))
        << "the window has its port back";
}

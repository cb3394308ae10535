// SPDX-License-Identifier: GPL-3.0-or-later
// The window's ways in and out beside its data files: channel lists, the backup of every read,
// and the radio compared with the table.

#include "AppFixture.h"

#include "app/Commands.h"
#include "plan/CsvPlan.h"
#include "plan/FileCommands.h"

#include <QStatusBar>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace merlin;
using merlin::test::AppFixture;

namespace {

// Binary mode keeps "\r\n" as written, so export's line ends can be compared byte for byte.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Returns bare file names; a folder that does not exist gives an empty list, since
// directory_iterator would throw on it.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    return names;
}

// The simulator's radio on the window's link, with time under the test's control. The radio
// starts with 26.9650 MHz upwards in 10 kHz steps and the P-key function SCRAMBLE.
struct VerifyRadioFixture : AppFixture {
    // The simulated radio is switched on here; RadioOffFixture below leaves it off.
    VerifyRadioFixture() : AppFixture(Simulated{}) { radio.SwitchOn(); }

    std::string Backups() { return Path("data") + "/merlin/backups"; }
    // Ctrl+R starts a read from the radio, and the link runs under simulated time until its
    // completion message, failing the test otherwise.
    void Read() {
        QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(RunLinkUntilMessage("UPLOAD COMPLETE"));
    }
    // Runs the link until a box has been shown and the table is unlocked.
    bool RunLinkUntilABox() {
        // Each step of simulated time also processes Qt events so the window sees the link's data;
        // the run stops once any box has been shown and the transfer lock is off.
        return RunSimulated(
            clock, radio, [] { QCoreApplication::processEvents(); },
            [&] { return !prompt.Entries().empty() && !view->TransferLocked(); });
    }
};

} // namespace

TEST_F(AppFixture, ImportCsvRefusesABadListWholeThenFillsTheTableAsANewUnsavedPlan) {
    // A changed plan, so the import asks about unsaved work first.
    view->Table().SetCellText(2, kColumnFrequency, "26.5000");
    view->PKeyList().setCurrentIndex(0);
    emit view->PKeyList().activated(0);
    const std::string bad = Path("bad.csv");
    // The third line sets Tone to DTCS, which the radio lacks; one bad line refuses the whole
    // list, so the valid second line, location 3 for row 4, is not imported either.
    std::ofstream(bad) << "Location,Frequency,Tone,rToneFreq\n3,27.1850,Tone,88.5\n4,27.0,DTCS,\n";
    dialogs.QueueAnswer(bad);
    // Discard answers the unsaved-work question, which comes before the file is read.
    prompt.QueueAnswer(PromptAnswer::Discard);
    frame->OnCommand(ID_FILE_IMPORT_CSV);
    ASSERT_EQ(prompt.Entries().size(), 2u);
    EXPECT_EQ(prompt.Entries()[0].text,
              "The channel plan has been changed.\nDo you want to save the changes?");
    EXPECT_EQ(prompt.Entries()[1].text,
              "\"bad.csv\" was not imported:\nline 3: Tone \"DTCS\": the radio has no DTCS");
    EXPECT_EQ(prompt.Entries()[1].icon, PromptIcon::Stop);
    EXPECT_EQ(Cell(2, kColumnFrequency), "26.5000");
    EXPECT_EQ(Cell(4, kColumnFrequency), "");
    // A refused list leaves the earlier changes marked as unsaved.
    EXPECT_TRUE(app.Doc().IsModified()); // a refused list replaced nothing

    const std::string good = Path("good.csv");
    // The file starts with a UTF-8 byte order mark and uses CRLF line ends; import has to accept
    // both.
    std::ofstream(good) << "\xEF\xBB\xBF" << kCsvHeader << "\r\n"
                        << "3,P3,27.185000,,0.000000,Cross,88.5,100.0,023,NN,023,Tone->Tone,FM,"
                           "5.00,S,,,,,,\r\n";
    prompt.Clear();
    dialogs.QueueAnswer(good);
    prompt.QueueAnswer(PromptAnswer::Discard);
    frame->OnCommand(ID_FILE_IMPORT_CSV);
    EXPECT_EQ(dialogs.Asked().back(), kImportCsvDialog);
    EXPECT_EQ(prompt.Entries().size(), 1u); // the question about unsaved work alone
    // Location 3 fills row 4: row 1 holds location 0, as the export test's P0 in row 1 shows.
    EXPECT_EQ(Cell(4, kColumnFrequency), "27.1850");
    EXPECT_EQ(Cell(4, kColumnDecode), "[012] 100.0");
    EXPECT_EQ(Cell(4, kColumnEncode), "[008]  88.5");
    EXPECT_EQ(Cell(4, kColumnScan), "N");
    // The import replaces the whole plan, so row 2's earlier value is gone and the P Key List is
    // back at its default.
    EXPECT_EQ(Cell(2, kColumnFrequency), "");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
    // A new plan, not saved anywhere yet.
    EXPECT_EQ(frame->ShownTitle(), QString::fromLatin1(kAppTitle.data()) + QLatin1Char('*'));
    EXPECT_EQ(view->Plan().m_FileName, "");
    EXPECT_TRUE(app.Doc().IsModified());
}

TEST_F(AppFixture, ExportCsvWritesTheTableOrNamesWhatCannotGo) {
    // Row 1 is P0 and row 3 is P2; row 3's empty ENCODE is not one of the tones, so this first
    // export is refused.
    view->Table().SetCellText(1, kColumnFrequency, "26.9650");
    view->Table().SetCellText(1, kColumnEncode, "[038] 250.3");
    view->Table().SetCellText(3, kColumnFrequency, "27.0000");
    view->Table().SetCellText(3, kColumnEncode, "");
    frame->OnCommand(ID_FILE_EXPORT_CSV);
    // The table is checked before any file dialog, so a refused export opens none.
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{
                                  "The table was not exported:\nP2 ENCODE \"\" is not one of the "
                                  "radio's 38 tones"}));

    // "None" exports as an empty Tone field with the default 88.5 tone frequency, and scan "N"
    // appears as "S" in the CSV.
    view->Table().SetCellText(3, kColumnEncode, "None");
    view->Table().SetCellText(3, kColumnScan, "N");
    const std::string path = Path("out.csv");
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_EXPORT_CSV);
    EXPECT_EQ(dialogs.Asked().back(), kExportCsvDialog);
    // Only rows with a frequency are written, so row 2 (P1) is skipped; each row's location is its
    // P number.
    EXPECT_EQ(
        Contents(path),
        std::string(kCsvHeader) + "\r\n" +
            "0,P0,26.965000,,0.000000,Tone,250.3,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
            "2,P2,27.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,\r\n");
}

TEST_F(VerifyRadioFixture, EveryReadLeavesABackupThatOpenBackupFinds) {
    Activate();
    Read();
    const auto names = FilesIn(Backups());
    ASSERT_EQ(names.size(), 1u);
    // Only the end of the name is checked; its first part is not tested here.
    EXPECT_TRUE(names[0].ends_with("-COM1.mrl")) << names[0];
    const std::string backup = Backups() + "/" + names[0];
    // The path is longer than the status bar has room for: shortened there, whole in its tooltip.
    EXPECT_EQ(frame->MessagePaneToolTip().toStdString(), "Backup saved as " + backup);
    // The status text is cut with an ellipsis (U+2026) but keeps the last 8 characters of the file
    // name.
    const QString shown = frame->MessagePaneText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Backup saved as ")) &&
                shown.contains(QChar(0x2026)) &&
                shown.endsWith(QString::fromStdString(names[0]).right(8)))
        << shown.toStdString();

    // New empties the table, so the values checked after Open Backup can only come from the backup
    // file.
    frame->OnCommand(ID_FILE_NEW);
    ASSERT_EQ(Cell(1, kColumnFrequency), "");
    dialogs.QueueAnswer(backup);
    frame->OnCommand(ID_FILE_OPEN_BACKUP);
    EXPECT_EQ(dialogs.Asked().back().folder, Backups());
    EXPECT_EQ(dialogs.Asked().back().mode, FileDialogSpec::Mode::Open);
    // The radio starts at 26.9650 in 10 kHz steps, so row 10 holds 26.9650 + 9 × 0.0100 = 27.0550.
    EXPECT_EQ(Cell(1, kColumnFrequency), "26.9650");
    EXPECT_EQ(Cell(1, kColumnEncode), "[038] 250.3");
    EXPECT_EQ(Cell(10, kColumnFrequency), "27.0550");
}

TEST_F(VerifyRadioFixture, AReadWhoseBackupCannotBeSavedStillCompletes) {
    // A plain file named "blocked" makes "blocked/data" impossible to create, so the backup cannot
    // be written.
    std::ofstream(Path("blocked")) << "x";
    env.Set("XDG_DATA_HOME", Path("blocked") + "/data");
    Activate();
    Read();
    // The one box is the read's completion; the backup failure shows only in the message pane's
    // tooltip.
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"UPLOAD COMPLETE"}));
    EXPECT_EQ(Cell(1, kColumnFrequency), "26.9650");
    EXPECT_TRUE(frame->MessagePaneToolTip().startsWith(QStringLiteral("Backup not saved: ")))
        << frame->MessagePaneToolTip().toStdString();
}

// Another user who may write to the backup folder could plant links under the next backup's
// name; such a folder is refused and told, and the read is not.
TEST_F(VerifyRadioFixture, ABackupFolderOthersMayWriteToIsRefusedAndTheReadStillCompletes) {
    std::filesystem::create_directories(Backups());
    // Mode 0777 lets every user write to the folder, which the backup step refuses.
    ASSERT_EQ(::chmod(Backups().c_str(), 0777), 0);
    Activate();
    Read();
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"UPLOAD COMPLETE"}));
    EXPECT_EQ(Cell(1, kColumnFrequency), "26.9650");
    EXPECT_EQ(frame->MessagePaneToolTip().toStdString(),
              "Backup not saved: " + Backups() + " is writable by other users");
    EXPECT_TRUE(FilesIn(Backups()).empty());
}

TEST_F(VerifyRadioFixture, VerifyComparesTheRadioWithTheTableAndLeavesTheTableAsItWas) {
    Activate();
    Read();
    // Row 4 (P3) read as 26.9650 + 3 × 0.0100 = 26.9950 and is changed to 27.0000, and the P Key
    // to OFF, giving two differences.
    view->Table().SetCellText(4, kColumnFrequency, "27.0000");
    view->PKeyList().setCurrentIndex(0);
    emit view->PKeyList().activated(0);
    prompt.Clear();

    // The verify reads the radio without touching the table and lists each difference on its own
    // line, channels before PKEY.
    frame->OnCommand(ID_PROGRAM_VERIFY);
    ASSERT_TRUE(RunLinkUntilABox());
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Entries()[0].text, "The radio differs from the table:\n"
                                        "P3 FREQUENCY 26.9950 (radio) 27.0000 (table)\n"
                                        "PKEY SCRAMBLE (radio) OFF (table)");
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(Cell(4, kColumnFrequency), "27.0000");
    EXPECT_EQ(Cell(5, kColumnFrequency), "27.0050");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(FilesIn(Backups()).size(), 1u) << "a verify's read is no backup";

    // The form's own link has the line again.
    prompt.Clear();
    // A new read fills the table with the radio's values, so the next verify finds no difference.
    Read();
    EXPECT_EQ(Cell(4, kColumnFrequency), "26.9950");
    prompt.Clear();
    frame->OnCommand(ID_PROGRAM_VERIFY);
    ASSERT_TRUE(RunLinkUntilABox());
    ASSERT_EQ(prompt.Entries().size(), 1u);
    EXPECT_EQ(prompt.Entries()[0].text, "The radio agrees with the table.");
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Information);
}

struct RadioOffFixture : AppFixture {
    // The radio is never switched on, so the link gets no answer.
    RadioOffFixture() : AppFixture(Simulated{}) {}
};

// A radio that is switched off: the verify's read ends as a read does, with the table as it was,
// and the form's commands work again.
TEST_F(RadioOffFixture, VerifyWithTheRadioOffEndsWithTheTimeOut) {
    Activate();
    view->Table().SetCellText(1, kColumnFrequency, "27.1850");
    frame->OnCommand(ID_PROGRAM_VERIFY);
    // The table is locked while the verify's read runs.
    EXPECT_TRUE(view->TransferLocked());
    ASSERT_TRUE(RunLinkUntilMessage("Timeout Occur, Check Power State"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Timeout Occur, Check Power State"}));
    EXPECT_FALSE(view->TransferLocked());
    EXPECT_EQ(Cell(1, kColumnFrequency), "27.1850");

    radio.SwitchOn();
    prompt.Clear();
    // Ctrl+W starts a write to the radio; its completing shows the form's commands work again
    // after the time-out.
    QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"DOWNLOAD COMPLETE"}));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window's ways back from a bad write: the radio backed up before every write, the question
// that offers to write again after a failure, and a backup written back to the radio.

#include "AppFixture.h"

#include "app/Commands.h"
#include "app/ProgramSettings.h"
#include "app/RestoreDialog.h"
#include "plan/Backups.h"
#include "plan/FileCommands.h"

#include <QTreeWidget>

#include <filesystem>

using namespace merlin;
using merlin::test::AppFixture;

namespace {

namespace fs = std::filesystem;

struct WriteFixture : AppFixture {
    WriteFixture() : AppFixture(Simulated{}) {}

    std::string Backups() const { return Path("data") + "/merlin/backups"; }
    std::vector<BackupEntry> BackupList() const { return ListBackups(Backups()); }
    void Write() {
        Activate();
        QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
    }
};

const char* const kQuestionAfterCheck =
    "P0 was confirmed, P1\u2013P9 were not: the radio may hold parts of two plans. Write again, "
    "or restore its backup.\n\nWrite to the radio again?";

} // namespace

// The backup's read shows nothing of its own and leaves the table; its file is what the radio
// held, as a read of it saves it.
TEST_F(WriteFixture, AWriteBacksTheRadioUpFirst) {
    radio.SwitchOn();
    const sim::CRadioModel before = radio.radio;
    ASSERT_TRUE(frame->MenuAction(ID_PROGRAM_BACKUP_FIRST)->isChecked());
    Write();
    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"DOWNLOAD COMPLETE"}));
    EXPECT_EQ(Cell(1, kColumnFrequency), "");
    const auto backups = BackupList();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].parts.kind, BackupKind::BeforeWrite);
    EXPECT_EQ(backups[0].parts.comNumber, 1);
    CPlanDocument kept;
    CDocumentTable table(kept);
    ASSERT_TRUE(OpenPlanFile(backups[0].path, kept).Ok());
    EXPECT_EQ(table.CellText(1, kColumnFrequency), "26.9650");
    EXPECT_EQ(table.CellText(10, kColumnFrequency), "27.0550");
    EXPECT_EQ(kept.Row(0).word.value, before.channels[0].word);
    // And the radio took the table.
    EXPECT_EQ(radio.radio.channels[0].word, 0xFFFF);
    EXPECT_EQ(frame->MessagePaneToolTip().toStdString(), "Backup saved as " + backups[0].path);
}

TEST_F(WriteFixture, ARadioThatCannotBeReadIsNotWritten) {
    Write(); // the radio is off
    ASSERT_TRUE(RunLinkUntilMessage(
        "The radio was not written: the radio could not be read for its backup.\nTo write "
        "without a backup, untick Program > Back Up Radio Before Write."));
    EXPECT_EQ(prompt.Texts().front(), "Timeout Occur, Check Power State");
    EXPECT_TRUE(BackupList().empty());
}

TEST_F(WriteFixture, TheSettingIsKeptInTheProgramsSettingsFile) {
    frame->OnCommand(ID_PROGRAM_BACKUP_FIRST);
    EXPECT_FALSE(frame->MenuAction(ID_PROGRAM_BACKUP_FIRST)->isChecked());
    EXPECT_FALSE(CProgramSettings(CProgramSettings::DefaultPath()).BackUpBeforeWrite());
    radio.SwitchOn();
    Write();
    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    EXPECT_TRUE(BackupList().empty());
    frame->OnCommand(ID_PROGRAM_BACKUP_FIRST);
    EXPECT_TRUE(frame->MenuAction(ID_PROGRAM_BACKUP_FIRST)->isChecked());
    EXPECT_TRUE(CProgramSettings(CProgramSettings::DefaultPath()).BackUpBeforeWrite());
}

// One question per failed write: Yes writes again (the fault was the first write's), No ends it.
TEST_F(WriteFixture, AFailedWriteOffersToWriteAgain) {
    frame->OnCommand(ID_PROGRAM_BACKUP_FIRST);
    radio.SwitchOn({.wrongCheck = 3 + 2});
    prompt.QueueAnswer(PromptAnswer::Yes);
    Write();
    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Download CheckSum Value Error",
                                                        kQuestionAfterCheck, "DOWNLOAD COMPLETE"}));
    EXPECT_EQ(radio.radio.channels[9].word, 0xFFFF);
}

TEST_F(WriteFixture, NoToTheQuestionEndsTheWrite) {
    frame->OnCommand(ID_PROGRAM_BACKUP_FIRST);
    radio.SwitchOn({.wrongCheck = 3 + 2, .faultExchanges = 0});
    prompt.QueueAnswer(PromptAnswer::Yes);
    prompt.QueueAnswer(PromptAnswer::No);
    Write();
    ASSERT_TRUE(RunLinkUntilMessage(kQuestionAfterCheck));
    ASSERT_TRUE(RunLinkUntilMessage("Download CheckSum Value Error"));
    // Yes, the second failure, its question, No: nothing more.
    EXPECT_FALSE(RunLinkUntilMessage("never shown"));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"Download CheckSum Value Error", kQuestionAfterCheck,
                                        "Download CheckSum Value Error", kQuestionAfterCheck}));
    EXPECT_FALSE(view->TransferLocked());
}

// The configured port's backups, newest first; the one chosen is written after a question, with
// a backup of its own first.
TEST_F(WriteFixture, ABackupIsRestoredToTheRadio) {
    radio.SwitchOn();
    CPlanDocument older;
    CDocumentTable olderTable(older);
    older.StartUpOptions();
    olderTable.SetCellText(1, kColumnFrequency, "27.1850");
    ASSERT_TRUE(BackUpRadio(older, 1, BackupKind::Read, 1704164645).Ok());
    ASSERT_TRUE(BackUpRadio(older, 2, BackupKind::Read, 1704164700).Ok()); // another port's
    CPlanDocument newer;
    newer.StartUpOptions();
    const BackupResult newest = BackUpRadio(newer, 1, BackupKind::BeforeWrite, 1704164800);
    ASSERT_TRUE(newest.Ok());
    ASSERT_TRUE(BackUpRadio(newer, 1, BackupKind::BeforeRestore, 1704164900).Ok());

    frame->OnCommand(ID_PROGRAM_RESTORE);
    auto* dialog = frame->findChild<CRestoreDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* list = dialog->List();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The newest that a restore did not take starts selected.
    EXPECT_EQ(dialog->SelectedPath(), newest.path);
    EXPECT_EQ(list->topLevelItem(0)->text(CRestoreDialog::kColumnKind), "before restore");
    EXPECT_EQ(list->topLevelItem(1)->text(CRestoreDialog::kColumnKind), "before write");
    EXPECT_EQ(list->topLevelItem(2)->text(CRestoreDialog::kColumnKind), "read");
    EXPECT_EQ(list->topLevelItem(2)->text(CRestoreDialog::kColumnPort), "COM1");
    EXPECT_EQ(list->topLevelItem(2)->text(CRestoreDialog::kColumnChannels),
              "27.1850 empty empty empty ...");
    list->clearSelection();
    list->setCurrentItem(list->topLevelItem(2));
    list->topLevelItem(2)->setSelected(true);
    const std::string chosen = *dialog->SelectedPath();
    dialog->accept();

    ASSERT_TRUE(RunLinkUntilMessage("DOWNLOAD COMPLETE"));
    const std::string question = "Write the backup " + FileNameOf(chosen) +
                                 " to the radio on COM1?\nWhat the radio holds now is backed up "
                                 "first.";
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{question, "DOWNLOAD COMPLETE"}));
    EXPECT_EQ(radio.radio.channels[0].word, 5437); // 27.1850 MHz
    EXPECT_EQ(radio.radio.channels[1].word, 0xFFFF);
    const auto all = BackupList();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].parts.kind, BackupKind::BeforeRestore);
    // The table is not the restore's: it stays as it was.
    EXPECT_EQ(Cell(1, kColumnFrequency), "");
}

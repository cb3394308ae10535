// SPDX-License-Identifier: GPL-3.0-or-later
// The form's writes: Write to Radio with the radio backed up first, the question that offers to
// write again after a failure, and a backup written back to the radio.

#include "app/KSView.h"
#include "app/KSViewTexts.h"
#include "app/LinkSession.h"
#include "app/MainFrm.h"
#include "app/RestoreDialog.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/WriteRecovery.h"
#include "plan/FileCommands.h"

namespace merlin {

namespace {
// Asked after each failed write; when WriteRecoveryLine has something to say about the attempt,
// that line goes above this question with a blank line between.
constexpr std::string_view kWriteAgain = "Write to the radio again?";
// Used only when the sequence ends NotStarted with a problem, giving "The radio was not written:
// <problem>." followed by the hint below, whose leading "." closes the problem's sentence.
constexpr std::string_view kNotWritten = "The radio was not written: ";
constexpr std::string_view kWithoutBackup =
    ".\nTo write without a backup, untick Program > Back Up Radio Before Write.";
} // namespace

// Returns silently while a transfer holds the form or a write or restore sequence is still
// running, so a second press during a write is dropped.
void CKSView::OnWriteToRadio() {
    if (TransferLocked() || m_session.SequenceRunning())
        return;
    // The write's own checks and questions come before the backup's read.
    if (!m_pLink->CommandMayStart(CLinkExchange::kTakesControls | CLinkExchange::kStopsSearch |
                                  CLinkExchange::kChecksOpenEdit | CLinkExchange::kAsksPendingEdit |
                                  CLinkExchange::kCommitsOpenEdit))
        return;
    // The menu's tick decides whether the radio is read and backed up first; the form's own
    // document is written, so edits committed by CommandMayStart above are included.
    WriteSequenceOptions options;
    options.backup = m_settings.BackUpBeforeWrite();
    options.backupKind = BackupKind::BeforeWrite;
    options.planName = "table";
    StartWriteSequence(m_plan, std::move(options));
}

// Every hook captures this, so they report through the form for as long as the session keeps the
// sequence; plan is held by reference and must outlive it.
void CKSView::StartWriteSequence(CPlanDocument& plan, WriteSequenceOptions options) {
    CWriteSequence::Hooks hooks;
    hooks.backupSaved = [this](const std::string& path) {
        // Without a frame the saved backup goes unreported.
        if (CMainFrame* frame = Frame())
            frame->ShowNotice(Text(std::string(FormText::kBackupSaved) + path));
    };
    // One question per failed write, asked once the link is at rest.
    hooks.askRetry = [this](const WriteAttempt& attempt) {
        std::string question(kWriteAgain);
        if (const std::string line = WriteRecoveryLine(attempt.write); !line.empty())
            question = line + "\n\n" + question;
        // The caller's yes or no is returned to the sequence as its answer to the retry.
        return m_prompt.AskYesNo(question);
    };
    hooks.finished = [this](const WriteSequenceResult& result) {
        // Only a sequence that never started and gave a reason is reported here; other ends leave
        // their reporting to the sequence and the transfer messages.
        if (result.end == WriteSequenceEnd::NotStarted && !result.problem.empty())
            m_prompt.Error(std::string(kNotWritten) + result.problem + std::string(kWithoutBackup));
    };
    // Does nothing if a sequence is already running, and the hooks are then discarded unused.
    m_session.StartWrite(plan, std::move(options), std::move(hooks));
}

void CKSView::OnToggleBackUpFirst() {
    // The menu tick follows the in-memory value even when Sync reports a problem, and the problem
    // is then shown as a notice.
    m_settings.SetBackUpBeforeWrite(!m_settings.BackUpBeforeWrite());
    const QString problem = m_settings.Sync();
    if (CMainFrame* frame = Frame()) {
        frame->ShowBackUpFirst(m_settings.BackUpBeforeWrite());
        if (!problem.isEmpty())
            frame->ShowNotice(QStringLiteral("The setting is not kept: ") + problem);
    }
}

void CKSView::OnRestoreBackup() {
    if (TransferLocked() || m_session.SequenceRunning())
        return;
    // The port number comes from the link after the stop request; a zero-based index of 2 is shown
    // as COM3.
    m_pLink->RequestStop();
    const int com = m_pLink->ComPort() + 1;
    const BackupFolder folder = MakeBackupFolder();
    if (folder.path.empty()) {
        // With no usable backup folder there is nothing to list, so the dialog is never shown.
        m_prompt.Error(BackupFailure(folder.problem));
        return;
    }
    auto* dialog = new CRestoreDialog(ListBackups(folder.path, com), com, Frame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is opened without blocking; the single-shot connection handles its one finish,
    // and the form as context drops it if the form goes first.
    connect(
        dialog, &QDialog::finished, this,
        [this, dialog](int result) {
            const auto chosen = dialog->SelectedPath();
            if (result == QDialog::Accepted && chosen)
                RestoreBackup(*chosen);
        },
        Qt::SingleShotConnection);
    dialog->open();
}

// Checks the lock again because the non-modal dialog let other commands start meanwhile. Returns
// false when locked, when the file cannot be opened (after an error box) or when the user
// declines; true once the write was asked to start.
bool CKSView::RestoreBackup(const std::string& path) {
    if (TransferLocked() || m_session.SequenceRunning())
        return false;
    CPlanDocument plan;
    const DataFileResult opened = OpenPlanFile(path, plan);
    if (!opened.Ok()) {
        m_prompt.Error(opened.Message(FileNameOf(path)));
        return false;
    }
    const int com = m_pLink->ComPort() + 1;
    // With ComPort() 2 this reads "Write the backup <name> to the radio on COM3?".
    std::string question =
        "Write the backup " + FileNameOf(path) + " to the radio on COM" + std::to_string(com) + "?";
    if (m_settings.BackUpBeforeWrite())
        question += "\nWhat the radio holds now is backed up first.";
    if (!m_prompt.AskYesNo(question))
        return false;
    // The plan moves into a member because the sequence keeps a reference to it past this return;
    // no running sequence can still use the old one, as checked above.
    m_restorePlan = std::move(plan);
    WriteSequenceOptions options;
    options.backup = m_settings.BackUpBeforeWrite();
    options.backupKind = BackupKind::BeforeRestore;
    options.planName = "backup";
    StartWriteSequence(m_restorePlan, std::move(options));
    return true;
}

} // namespace merlin

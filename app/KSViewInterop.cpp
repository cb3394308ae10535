// SPDX-License-Identifier: GPL-3.0-or-later
// The form's exchanges with other places: channel lists in and out, the backup of every read,
// and the radio compared with the table.

#include "app/FileDialogs.h"
#include "app/KSDoc.h"
#include "app/KSView.h"
#include "app/KSViewTexts.h"
#include "app/LinkSession.h"
#include "app/MainFrm.h"
#include "app/PlanUndo.h"
#include "app/Translation.h"
#include "link/LinkExchange.h"
#include "link/WriteRecovery.h"
#include "plan/Backups.h"
#include "plan/CsvPlan.h"
#include "plan/FileCommands.h"

#include <QScopeGuard>

#include <QStatusBar>
#include <algorithm>

namespace merlin {

namespace {
std::string ChannelCount(const CsvChannels& channels) {
    const auto n = std::count_if(channels.begin(), channels.end(),
                                 [](const auto& c) { return c.has_value(); });
    return std::to_string(n) + (n == 1 ? " channel" : " channels");
}
} // namespace

void CKSView::OnFileOpenBackup() {
    const BackupFolder folder = MakeBackupFolder();
    if (folder.path.empty())
        ReportProblem(std::string(FormText::kNoBackupFolder) + folder.problem);
    FileDialogSpec dialog = kOpenPlanDialog;
    dialog.folder = folder.path;
    OpenPlanFrom(dialog);
}

void CKSView::OnFileImportCsv() {
    if (TransferLocked())
        return;
    m_pLink->RequestStop();
    if (!SaveModified())
        return;
    const auto backToTable = qScopeGuard([this] { FocusTable(); });
    const auto path = m_dialogs.Ask(kImportCsvDialog, this);
    if (!path)
        return;
    const std::string name = FileNameOf(*path);
    const CsvFile file = ReadCsvFile(*path);
    if (!file.result.Ok()) {
        m_prompt.Error(file.result.Message(name));
        return;
    }
    const std::string heading = "\"" + name + "\" was not imported:";
    if (file.tooLarge) {
        m_prompt.Error(CsvRefusal(heading, std::vector<std::string>{std::string(kCsvTooLarge)}));
        return;
    }
    const CsvRead list = ReadCsvPlan(file.text);
    if (!list.Ok()) {
        m_prompt.Error(CsvRefusal(heading, list.problems));
        return;
    }
    // A new plan with the list's channels: no file name, and not saved anywhere yet.
    NewPlan(m_plan);
    ShowNewPlan();
    m_pLink->ResetTransferBookkeeping();
    ImportChannels(list.channels, m_plan);
    m_doc.SetModifiedFlag();
    SetTitle(std::string(kAppTitle));
    ShowNotice("Imported " + ChannelCount(list.channels) + " from " + name, *path);
}

void CKSView::OnFileExportCsv() {
    if (TransferLocked())
        return;
    m_pLink->RequestStop();
    // The table exported is the one shown: a refused edit says so alone, a good one is stored.
    if (!CheckOpenEdit())
        return;
    CommitOpenEdit();
    const auto backToTable = qScopeGuard([this] { FocusTable(); });
    const CsvRead channels = ChannelsOfPlan(m_plan);
    if (!channels.Ok()) {
        m_prompt.Error(CsvRefusal(FormText::kExportRefused, channels.problems));
        return;
    }
    const auto path = m_dialogs.Ask(kExportCsvDialog, Frame());
    if (!path)
        return;
    const DataFileResult written = WriteCsvFile(*path, WriteCsvPlan(channels.channels));
    if (!written.Ok()) {
        m_prompt.Error(written.Message(FileNameOf(*path)));
        return;
    }
    ShowNotice("Exported " + ChannelCount(channels.channels) + " to " + FileNameOf(*path), *path);
}

void CKSView::OnProgramVerify() {
    if (!m_session.SequenceRunning())
        m_session.Verify();
}

void CKSView::OnTransferEnd(const TransferOutcome& outcome) {
    // A read that did not complete keeps the record bytes it got, outside any step.
    if (outcome.kind == TransferKind::Read && outcome.end != TransferEnd::Completed)
        m_undo->Resync();
    // After the transfer's own box: what the radio may hold now.
    if (const std::string line = WriteRecoveryLine(outcome); !line.empty())
        if (CMainFrame* frame = Frame())
            frame->ShowNotice(Text(line));
    // The backup's read, the write and its read back belong to the write under way.
    if (m_session.SequenceRunning()) {
        m_session.Sequence()->OnTransferEnd(outcome);
        return;
    }
    if (outcome.end != TransferEnd::Completed)
        return;
    if (outcome.kind == TransferKind::Verify) {
        m_session.ShowVerifyResult();
        return;
    }
    if (outcome.kind != TransferKind::Read)
        return;
    // A read that filled the table: it holds what the radio holds, and a copy is kept.
    m_undo->SetClean();
    m_doc.SetModifiedFlag(false);
    const BackupResult backup = BackUpRead(m_plan, m_pLink->ComPort() + 1);
    if (!backup.Ok()) {
        ReportProblem(BackupFailure(backup.problem));
        return;
    }
    if (CMainFrame* frame = Frame())
        frame->ShowNotice(UiText::Message(std::string(FormText::kBackupSaved) + backup.path));
}

} // namespace merlin

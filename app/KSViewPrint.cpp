// SPDX-License-Identifier: GPL-3.0-or-later
// The form's channel sheet: the print preview and the PDF.

#include "app/FileDialogs.h"
#include "app/KSView.h"
#include "app/MainFrm.h"
#include "app/PlanSheet.h"
#include "link/LinkExchange.h"
#include "plan/KSDataMng.h"

#include <QScopeGuard>

namespace merlin {

void CKSView::OnFilePrint() {
    if (TransferLocked())
        return;
    m_pLink->RequestStop();
    // The sheet shows the table as stored: a refused edit says so alone, a good one is stored.
    if (!CheckOpenEdit())
        return;
    CommitOpenEdit();
    const auto backToTable = qScopeGuard([this] { FocusTable(); });
    PreviewPlanSheet(m_plan, Frame());
}

void CKSView::OnFileExportPdf() {
    if (TransferLocked())
        return;
    m_pLink->RequestStop();
    if (!CheckOpenEdit())
        return;
    CommitOpenEdit();
    const auto backToTable = qScopeGuard([this] { FocusTable(); });
    const auto path = m_dialogs.Ask(kExportPdfDialog, Frame());
    if (!path)
        return;
    const QString file = QString::fromStdString(*path);
    const CPlanSheet sheet(m_plan, PlanSheetName(m_plan), QDate::currentDate());
    if (const auto problem = sheet.WritePdf(file, DefaultSheetPageSize()))
        m_prompt.Error(QStringLiteral("An error occurred while writing \"%1\": %2.")
                           .arg(QString::fromStdString(FileNameOf(*path)), *problem)
                           .toStdString());
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
// File > Compare With...: the open document against a data file.

#include "app/CompareDialog.h"
#include "app/FileDialogs.h"
#include "app/KSView.h"
#include "app/KSViewTexts.h"
#include "app/MainFrm.h"
#include "link/LinkExchange.h"
#include "plan/FileCommands.h"

#include <QScopeGuard>
#include <QScreen>

namespace merlin {

void CKSView::OnFileCompare() {
    if (TransferLocked())
        return;
    m_pLink->RequestStop();
    // What is compared is what the table shows: a refused edit says so alone, a good one counts.
    if (!CheckOpenEdit())
        return;
    CommitOpenEdit();
    const auto backToTable = qScopeGuard([this] { FocusTable(); });
    const auto path = m_dialogs.Ask(kOpenPlanDialog, this);
    if (!path)
        return;
    CPlanDocument other;
    other.StartUpOptions();
    if (const DataFileResult r = OpenPlanFile(*path, other); !r.Ok()) {
        m_prompt.Error(r.Message(other.m_FileName));
        return;
    }
    if (!m_compareMarks)
        m_compareMarks = std::make_shared<CCompareMarks>(m_plan);
    const auto differences = FindDifferences(m_plan, other, CompareScope::Document);
    if (differences.empty()) {
        m_compareMarks->Show(m_pGrid.get(), {}, nullptr);
        m_prompt.Show("The table agrees with " + other.m_FileName + ".", PromptIcon::Information);
        return;
    }
    auto* dialog = new CCompareDialog(differences, other.m_FileName, Frame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_compareMarks->Show(m_pGrid.get(), differences, dialog);
    // Beside the window where the screen has room, not over it: the marked cells stay in sight.
    if (const CMainFrame* frame = Frame(); frame && frame->screen()) {
        const QRect screen = frame->screen()->availableGeometry();
        const QRect window = frame->frameGeometry();
        const QSize size = dialog->sizeHint().expandedTo(dialog->size());
        if (window.right() + 8 + size.width() <= screen.right())
            dialog->move(window.right() + 8, window.top());
        else if (window.bottom() + 8 + size.height() <= screen.bottom())
            dialog->move(window.left(), window.bottom() + 8);
    }
    dialog->show();
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
// The form as the radio link sees it: the P Key and model lists, the progress bar, the adjust
// values, the status line and the port pane.

#include "app/BenchDialog.h"
#include "app/KSView.h"
#include "app/KSViewTexts.h"
#include "app/LinkSession.h"
#include "app/MainFrm.h"
#include "app/PortDialog.h"
#include "app/Translation.h"
#include "link/LinkExchange.h"
#include "link/PortList.h"

#include <QProgressBar>
#include <QStatusBar>

namespace merlin {

void CKSView::SetProgressRange(int low, int high) {
    m_progress->setRange(low, high);
}

void CKSView::SetProgressPos(int position) {
    m_progress->setValue(position);
}

void CKSView::TakeControls() {
    UpdateData(true);
}

void CKSView::ShowControls() {
    UpdateData(false);
}

void CKSView::SetPortPane(int index, std::string_view text) {
    if (CMainFrame* frame = Frame()) {
        frame->SetPortPaneText(UiText::Message(text));
        frame->SetPortPaneToolTip(UiText::Message(m_session.PortToolTip(index)));
    }
}

void CKSView::OnChoosePort() {
    const bool wasOpen = m_pLink->PortOpen();
    if (!m_pLink->CommandMayStart(CLinkExchange::kStopsSearch))
        return;
    // The port this form holds would show as busy; it is let go while the list is made.
    m_pLink->EndLinkExchange();
    m_session.ForgetPortDevice();
    // On the main window, not the form: keys pressed in it are not the form's (they would stop
    // a search whose stop is already asked for).
    auto* dialog = new CPortDialog(ListPorts(), m_pLink->ComPort(), Frame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(
        dialog, &QDialog::finished, this,
        [this, dialog, wasOpen](int result) {
            const auto chosen = dialog->SelectedIndex();
            if (result == QDialog::Accepted && chosen)
                m_pLink->ChoosePort(*chosen);
            else if (wasOpen)
                m_pLink->OpenLinkPort();
        },
        Qt::SingleShotConnection);
    dialog->open();
}

void CKSView::OnProgramSeveral() {
    const bool wasOpen = m_pLink->PortOpen();
    if (!m_pLink->CommandMayStart(CLinkExchange::kTakesControls | CLinkExchange::kStopsSearch |
                                  CLinkExchange::kCommitsOpenEdit))
        return;
    m_pLink->EndLinkExchange();
    m_session.ForgetPortDevice();
    auto* dialog = new CBenchDialog(m_plan, m_plan.m_FileName, ListPorts(), m_prompt, Frame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    m_bench = dialog;
    connect(
        dialog, &QDialog::finished, this,
        [this, wasOpen] {
            if (wasOpen)
                m_pLink->OpenLinkPort();
        },
        Qt::SingleShotConnection);
    dialog->open();
}

CBenchDialog* CKSView::Bench() const {
    return qobject_cast<CBenchDialog*>(m_bench.data());
}

void CKSView::ReportProblem(std::string_view text) {
    qCWarning(lcForm).noquote() << Text(text);
    if (CMainFrame* frame = Frame())
        frame->ShowNotice(UiText::Message(text));
}

void CKSView::SetStatusLine(std::string_view text) {
    SetStatusText(UiText::Message(text));
    m_stcStatus->update();
}

bool CKSView::TakeEditPending() {
    const bool pending = m_bEditPending;
    m_bEditPending = false;
    return pending;
}

// The spins and the model list it names are among the controls the form never shows; their values
// are the plan document's, and those stay as they are.
void CKSView::EnableTransferControls(bool) {}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KS.h"

#include "app/AboutDlg.h"
#include "app/Commands.h"
#include "app/KSView.h"
#include "app/LinkSession.h"
#include "app/MainFrm.h"
#include "app/ProgramSettings.h"
#include "link/EndSignals.h"
#include "plan/FileCommands.h"

#include <QApplication>
#include <QFile>

// The images live in the library; the program links it statically.
static void InitResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function sits at file
    // scope.
    Q_INIT_RESOURCE(merlin);
}

namespace merlin {

// A null prompt or dialog set is replaced by one this object creates and owns. From then on, the
// two interface pointers serve either kind alike.
CKSApp::CKSApp(IPrompt* prompt, IFileDialogs* dialogs) {
    InitResources();
    if (prompt == nullptr) {
        m_boxes = std::make_unique<CMessageBoxPrompt>();
        prompt = m_boxes.get();
    }
    if (dialogs == nullptr) {
        m_qtDialogs = std::make_unique<CQtFileDialogs>();
        dialogs = m_qtDialogs.get();
    }
    m_prompt = prompt;
    m_dialogs = dialogs;
}

CKSApp::~CKSApp() {
    // The frame goes first, and the form goes with it, while the document, session and prompts it
    // refers to still exist. If the window already closed itself, the pointer is null and nothing
    // is deleted. The notifier goes before the signal object whose descriptor it watches.
    delete m_frame.data();
    m_signalNotifier.reset();
    m_signals.reset();
}

void CKSApp::EndOnSignals() {
    m_signals = std::make_unique<CEndSignals>();
    // Without a working signal channel, nothing is watched.
    if (!m_signals->Ok())
        return;
    m_signalNotifier = std::make_unique<QSocketNotifier>(m_signals->Fd(), QSocketNotifier::Read);
    QObject::connect(m_signalNotifier.get(), &QSocketNotifier::activated, [this] {
        const int signo = m_signals->Take();
        // Only the first signal acts; any later one is read and ignored.
        if (signo == 0 || m_endSignal != 0)
            return;
        m_endSignal = signo;
        if (CKSView* view = View())
            view->EndLinkForExit();
        // For example, SIGTERM (15) ends the event loop with 143.
        QCoreApplication::exit(128 + signo);
    });
}

CProgramSettings& CKSApp::Settings() {
    if (!m_settings)
        m_settings = std::make_unique<CProgramSettings>();
    return *m_settings;
}

CMainFrame* CKSApp::MainFrame() const {
    return m_frame.data();
}

CKSView* CKSApp::View() const {
    return m_frame ? m_frame->View() : nullptr;
}

bool CKSApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(QString::fromLatin1(kAppName.data(), kAppName.size()));

    if (!m_doc.OnNewDocument()) {
        m_prompt->Error("Failed to open document.");
        return false;
    }

    // Closed windows delete themselves, and m_frame then turns null.
    auto* frame = new CMainFrame(*this);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    m_frame = frame;
    // Only the message boxes this object owns take the window as owner; a prompt passed in keeps
    // its own.
    if (m_boxes)
        m_boxes->SetOwner(frame);
    // The frame is deleted here before the session or the form exists, so neither is built for a
    // failed start.
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    // If UseLink was not called, both pointers are still null here.
    m_session = std::make_unique<CLinkSession>(m_line, m_clock);
    auto* view = new CKSView(m_doc, *m_prompt, *m_dialogs, *m_session, frame);
    frame->SetView(view);
    view->OnInitialUpdate();
    frame->FitToView();

    frame->show();
    frame->SetDocumentTitle(QString::fromLatin1(kAppTitle.data(), kAppTitle.size()));
    // A file named on the command line is opened as Open opens it, over the new plan.
    view->OnShown(arguments.isEmpty() ? std::string()
                                      : QFile::encodeName(arguments.front()).toStdString());
    return true;
}

bool CKSApp::OnCmdMsg(int id) {
    // Returning false leaves the command to the other handlers.
    if (id != ID_APP_ABOUT)
        return false;
    OnAppAbout();
    return true;
}

void CKSApp::OnAppAbout() {
    CAboutDlg dialog(m_frame);
    dialog.exec();
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: starts the program with its one document, main window and form, and
// owns the message boxes and file dialogs they use (the real ones, or a test's recorders).

#include "app/FileDialogs.h"
#include "app/KSDoc.h"
#include "app/QtPrompt.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>

#include <memory>

namespace merlin {

class CEndSignals;
class CMainFrame;
class CProgramSettings;
class CKSView;
class CLinkSession;
class CLinkTransport;
class ILinkClock;

inline constexpr std::string_view kAppName = "Merlin";

class CKSApp {
public:
    // Null arguments: the real message boxes and file dialogs.
    explicit CKSApp(IPrompt* prompt = nullptr, IFileDialogs* dialogs = nullptr);
    ~CKSApp();
    CKSApp(const CKSApp&) = delete;
    CKSApp& operator=(const CKSApp&) = delete;

    // The window's link session talks over this line and keeps this clock's time instead of the
    // serial ports' and the real one; called before InitInstance, both outliving the
    // application.
    void UseLink(CLinkTransport& line, ILinkClock& clock) {
        m_line = &line;
        m_clock = &clock;
    }

    // Creates the document, the main window and the form, and shows the window. False when the
    // program cannot start. The arguments are the command line without the program's name and
    // its options: at most a file to open.
    bool InitInstance(const QStringList& arguments);

    CMainFrame* MainFrame() const;
    CKSView* View() const;
    CKSDoc& Doc() { return m_doc; }
    IPrompt& Prompt() { return *m_prompt; }
    // The window's settings file, opened where the environment says on first use.
    CProgramSettings& Settings();

    // The application's own commands: the About box.
    bool OnCmdMsg(int id);
    void OnAppAbout();

    // From now on SIGINT, SIGTERM and SIGHUP end the program as the event loop sees them: the
    // link ends and lets the port go, and the event loops exit with 128 + the signal's number.
    void EndOnSignals();
    // The signal that ended the program; 0 while none has come.
    int EndSignal() const { return m_endSignal; }

private:
    std::unique_ptr<CMessageBoxPrompt> m_boxes;
    std::unique_ptr<CQtFileDialogs> m_qtDialogs;
    IPrompt* m_prompt;
    IFileDialogs* m_dialogs;
    CKSDoc m_doc;
    std::unique_ptr<CProgramSettings> m_settings;
    CLinkTransport* m_line = nullptr;
    ILinkClock* m_clock = nullptr;
    // Outlives the form it is handed to.
    std::unique_ptr<CLinkSession> m_session;
    QPointer<CMainFrame> m_frame;
    std::unique_ptr<CEndSignals> m_signals;
    std::unique_ptr<QSocketNotifier> m_signalNotifier;
    int m_endSignal = 0;
};

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window has a display to open on, asked before Qt is started, which would abort on
// a missing one. When the platform Qt is to use (-platform, QT_QPA_PLATFORM, else its default)
// needs a display server that the environment does not name, Qt is started on one that needs
// none, so that it still tells its own options from unknown ones; the program then says what is
// missing in one line and ends. Should Qt fail to start all the same (a display named but not
// there), its reason is that one line.

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace merlin {

class CDisplayCheck {
public:
    CDisplayCheck(int argc, char** argv);
    ~CDisplayCheck();
    CDisplayCheck(const CDisplayCheck&) = delete;
    CDisplayCheck& operator=(const CDisplayCheck&) = delete;

    // The command line to start Qt with; they live as long as this object.
    int& Argc() { return m_argc; }
    char** Argv() { return m_argv.data(); }

    // Once Qt has started: Qt's messages of its start go out as they would have.
    void Started();
    // True when the window can be shown; otherwise the line saying why has been printed.
    bool HasDisplay() const;

private:
    static void OnQtMessage(QtMsgType type, const QMessageLogContext& context,
                            const QString& message);

    struct Message {
        QtMsgType type;
        std::string category;
        QString text;
    };
    std::vector<std::string> m_args;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::string m_missing;
    std::vector<Message> m_held;
    QtMessageHandler m_previous = nullptr;
    bool m_holding = false;
};

} // namespace merlin

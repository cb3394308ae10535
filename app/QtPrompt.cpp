// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtPrompt.h"

#include "app/Translation.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace merlin {

namespace {
QMessageBox::Icon IconOf(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Stop:
        return QMessageBox::Critical;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Exclamation:
        break;
    }
    return QMessageBox::Warning;
}
} // namespace

PromptAnswer CMessageBoxPrompt::Show(std::string_view text, PromptIcon icon,
                                     PromptButtons buttons) {
    // Paths and names in a message are the system's UTF-8.
    const QString qtext = UiText::Message(text);
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread())
        return ShowHere(qtext, icon, buttons);
    // Asked from a worker thread: show it on the user-interface thread and wait for the answer.
    PromptAnswer answer = PromptAnswer::Ok;
    QMetaObject::invokeMethod(
        app, [&] { answer = ShowHere(qtext, icon, buttons); }, Qt::BlockingQueuedConnection);
    return answer;
}

PromptAnswer CMessageBoxPrompt::ShowHere(const QString& text, PromptIcon icon,
                                         PromptButtons buttons) {
    QMessageBox box(IconOf(icon), QString::fromLatin1(kMessageTitle.data(), kMessageTitle.size()),
                    text, QMessageBox::NoButton, m_owner.data());
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case PromptButtons::SaveDiscardCancel: {
        // Each with its access key, and none the default: Return presses the focused one, so
        // that a stray Return neither saves nor throws the changes away unseen.
        QPushButton* save = box.addButton(QCoreApplication::translate("MessageBox", "&Save"),
                                          QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(
            QCoreApplication::translate("MessageBox", "&Don't Save"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QCoreApplication::translate("MessageBox", "&Cancel"),
                                            QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == save)
            return PromptAnswer::Save;
        if (clicked == discard)
            return PromptAnswer::Discard;
        return PromptAnswer::Cancel;
    }
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Save:
        return PromptAnswer::Save;
    case QMessageBox::Discard:
        return PromptAnswer::Discard;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    default:
        // A Yes/No box closed by the window manager counts as No, a three-way one as Cancel.
        if (buttons == PromptButtons::YesNo)
            return PromptAnswer::No;
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
}

} // namespace merlin

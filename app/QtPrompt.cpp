#include "app/QtPrompt.h"

#include <QCoreApplication>
#include <QMessageBox>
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
    const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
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
    const bool yesNo = buttons == PromptButtons::YesNo;
    QMessageBox box(IconOf(icon), QString::fromLatin1(kMessageTitle.data(), kMessageTitle.size()),
                    text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    m_owner.data());
    box.setTextFormat(Qt::PlainText);
    if (yesNo)
        box.setDefaultButton(QMessageBox::Yes);
    const int result = box.exec();
    if (!yesNo)
        return PromptAnswer::Ok;
    return result == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

} // namespace merlin

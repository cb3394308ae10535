// merlin-screenshot OUT.png [PLAN.mrl]: starts the window as `merlin` does (message boxes and
// file dialogs answered without showing them), opens the plan when one is given, and saves
// what the display shows of the window.

#include "Commands.h"
#include "FileDialogs.h"
#include "KS.h"
#include "MainFrm.h"
#include "plan/Prompt.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: merlin-screenshot OUT.png [PLAN.mrl]\n");
        return 2;
    }
    QApplication app(argc, argv);
    merlin::PromptRecorder prompt;
    merlin::FileDialogRecorder dialogs;
    merlin::CKSApp ks(&prompt, &dialogs);
    if (!ks.InitInstance({}))
        return 1;
    merlin::CMainFrame* frame = ks.MainFrame();
    if (argc > 2) {
        dialogs.QueueAnswer(std::string(argv[2]));
        frame->OnCommand(merlin::ID_FILE_OPEN);
    }
    for (const auto& text : prompt.Texts())
        std::fprintf(stderr, "message: %s\n", text.c_str());
    if (!QTest::qWaitForWindowExposed(frame))
        return 1;
    QTest::qWait(300);
    const QRect r = frame->frameGeometry();
    const QPixmap shot = frame->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

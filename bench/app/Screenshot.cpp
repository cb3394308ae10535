// SPDX-License-Identifier: GPL-3.0-or-later
// merlin-screenshot OUT.png [--read]: starts the window as `merlin` does (message boxes and file
// dialogs answered without showing them), reads the radio on COM1 first when asked, and saves
// what the display shows of the window. scripts/screenshot.sh runs it under Xvfb.

#include "app/Commands.h"
#include "app/KS.h"
#include "app/KSView.h"
#include "app/MainFrm.h"
#include "tests/support/FileDialogRecorder.h"
#include "tests/support/PromptRecorder.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: merlin-screenshot OUT.png [--read]\n");
        return 2;
    }
    const bool read = argc > 2 && std::strcmp(argv[2], "--read") == 0;
    QApplication app(argc, argv);
    merlin::PromptRecorder prompt;
    merlin::FileDialogRecorder dialogs;
    merlin::CKSApp ks(&prompt, &dialogs);
    if (!ks.InitInstance({}))
        return 1;
    merlin::CMainFrame* frame = ks.MainFrame();
    if (!QTest::qWaitForWindowExposed(frame))
        return 1;
    QTest::qWait(200);
    if (read) {
        frame->OnCommand(merlin::ID_PROGRAM_READ);
        const bool done = QTest::qWaitFor(
            [&] {
                const auto t = prompt.Texts();
                return std::find(t.begin(), t.end(), "UPLOAD COMPLETE") != t.end();
            },
            15000);
        if (!done)
            std::fprintf(stderr, "the read did not complete\n");
    }
    for (const auto& text : prompt.Texts())
        std::fprintf(stderr, "message: %s\n", text.c_str());
    QTest::qWait(300);
    const QRect r = frame->frameGeometry();
    const QPixmap shot = frame->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

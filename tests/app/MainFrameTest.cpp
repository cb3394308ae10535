// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/Commands.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

using namespace merlin;
using merlin::test::AppFixture;

namespace {
QStringList ToolbarTexts(QToolBar* bar) {
    QStringList texts;
    for (QAction* a : bar->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

QString ToolTipShownFor(QWidget* button) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

// Menu titles are checked in order, then each command is looked up by id so that its text and
// shortcut are checked wherever it sits in the menus.
TEST_F(AppFixture, MenuToolbarAndStatusBarAreLaidOutAsTheShopKnowsThem) {
    QStringList menus;
    for (QAction* a : frame->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "Pr&ogram", "Select Port", "&Help"}));
    const struct {
        int id;
        const char* text;
        const char* key;
    } items[] = {{ID_FILE_NEW, "&New", "Ctrl+N"},
                 {ID_FILE_OPEN, "&Open...", "Ctrl+O"},
                 {ID_FILE_OPEN_BACKUP, "Open Backup...", ""},
                 {ID_FILE_SAVE, "&Save", "Ctrl+S"},
                 {ID_FILE_IMPORT_CSV, "Import CSV...", ""},
                 {ID_FILE_EXPORT_CSV, "Export CSV...", ""},
                 {ID_FILE_EXPORT_PDF, "Export PDF...", ""},
                 {ID_FILE_PRINT, "&Print...", "Ctrl+P"},
                 {ID_PROGRAM_VERIFY, "Verify with Radio", ""},
                 {ID_APP_EXIT, "E&xit", ""},
                 {ID_PROGRAM_READ, "&Read from Radio", "Ctrl+R"},
                 {ID_PROGRAM_WRITE, "Write to Radio", "Ctrl+W"},
                 {ID_PORT_AUTO_SEARCH, "Auto Search", ""},
                 {ID_PORT_AUTO_STOP, "Auto Stop", ""},
                 {ID_PORT_CHOOSE, "Choose Port...", ""},
                 {ID_APP_ABOUT, "&About Norvale...", ""},
                 {ID_EDIT_UNDO, "&Undo", "Ctrl+Z"},
                 {ID_EDIT_REDO, "&Redo", "Ctrl+Y"},
                 {ID_EDIT_CUT, "Cu&t", "Ctrl+X"},
                 {ID_EDIT_COPY, "&Copy", "Ctrl+C"},
                 {ID_EDIT_PASTE, "&Paste", "Ctrl+V"},
                 {ID_EDIT_CLEAR, "&Delete", "Del"},
                 {ID_EDIT_SELECT_ALL, "Select &All", "Ctrl+A"}};
    // An empty key in the table means no shortcut at all, because an empty QKeySequence turns into
    // an empty string.
    for (const auto& item : items) {
        QAction* a = frame->MenuAction(item.id);
        ASSERT_NE(a, nullptr) << item.text;
        EXPECT_EQ(a->text(), QString::fromLatin1(item.text));
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(item.key));
    }
    EXPECT_EQ(frame->MenuAction(ID_PROGRAM_READ)->statusTip(), "Upload the active data");

    // ToolbarTexts turns separators into "|", so the list checks the labels and where each group
    // of buttons breaks.
    QToolBar* bar = frame->ToolBar();
    EXPECT_EQ(ToolbarTexts(bar), (QStringList{"New File", "Open File", "Save File", "|", "Print",
                                              "|", "Uplaod", "Download", "|", "Exit"}));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(frame->ToolbarAction(ID_FILE_PRINT)->isEnabled());
    // These are lower bounds only, so a style that draws larger buttons still passes.
    EXPECT_GE(frame->ToolbarButton(ID_FILE_NEW)->width(), 42);
    EXPECT_GE(frame->ToolbarButton(ID_FILE_NEW)->height(), 38);

    // Status bar: the message pane, the 200-pixel port pane, then the three lock indicators.
    QList<QLabel*> panes;
    // Only the status bar's direct-child labels are counted: the message pane, the port pane and
    // the three lock panes, five in all.
    for (QLabel* l : frame->statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        panes << l;
    ASSERT_EQ(panes.size(), 5);
    EXPECT_EQ(frame->MessagePaneText(), QStringLiteral("Ready"));
    // Sorting by x puts the panes in on-screen order, so panes[1] is the one just right of the
    // message pane: the port pane.
    std::sort(panes.begin(), panes.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(panes[1]->width(), 200);
    EXPECT_EQ(panes[1]->frameShape(), QFrame::NoFrame);
}

// Uplaod and Download keep their prompts and say the direction in their tooltips; Exit has none.
TEST_F(AppFixture, OwnToolbarCommandsShowAPromptWhilePressedAndTheDirectionAsTooltip) {
    // ToolTipShownFor first hides any tooltip left from an earlier button and waits up to 2
    // seconds for it to go. Then it sends the hover's ToolTip event 5 pixels inside the button.
    EXPECT_EQ(ToolTipShownFor(frame->ToolbarButton(ID_FILE_NEW)), QStringLiteral("New"));
    EXPECT_EQ(ToolTipShownFor(frame->ToolbarButton(ID_FILE_SAVE)), QStringLiteral("Save"));
    const struct {
        int id;
        const char* prompt;
        const char* tooltip;
    } own[] = {
        {ID_TOOLBAR_READ, "Upload the active data", "Read the radio's channels into the table"},
        {ID_TOOLBAR_WRITE, "Download the active data", "Write the table's channels to the radio"},
        {ID_TOOLBAR_EXIT, "Close the active program Exit", ""}};
    for (const auto& q : own) {
        QToolButton* button = frame->ToolbarButton(q.id);
        EXPECT_EQ(ToolTipShownFor(button), QString::fromLatin1(q.tooltip)) << q.prompt;
        // A press alone puts the prompt in the message pane. Releasing at (-20, -20), outside the
        // button, puts back "Ready" without running the command. For Exit that matters, and the
        // isVisible check below confirms the window stayed open.
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(frame->MessagePaneText(), QString::fromLatin1(q.prompt));
        // Released off the button: the command does not run.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_EQ(frame->MessagePaneText(), QStringLiteral("Ready"));
    }
    EXPECT_EQ(frame->ToolbarButton(ID_TOOLBAR_READ)->text(), QStringLiteral("Uplaod"));
    EXPECT_TRUE(frame->isVisible());
}

// Each accelerator that reaches its command asks the dialog recorder once, so Asked() grows by one
// per key and keeps their order.
TEST_F(AppFixture, AcceleratorsReachTheirCommands) {
    Activate();
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0], kOpenPlanDialog);
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[1], kSavePlanDialog);

    // Keys without a handler do nothing at all.
    for (auto [key, mod] :
         {std::pair{Qt::Key_Z, Qt::ControlModifier}, std::pair{Qt::Key_Backspace, Qt::AltModifier},
          std::pair{Qt::Key_F6, Qt::NoModifier}, std::pair{Qt::Key_F6, Qt::ShiftModifier}})
        QTest::keyClick(frame, key, mod);
    // Still two requests after the unhandled keys: no dialog was asked for, no prompt was shown
    // and the window is still open.
    EXPECT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(AppFixture, AboutBoxNamesTheVersion) {
    QString title, text;
    // The about box is modal, so trigger() below returns only once it closes. This zero-delay
    // timer runs inside the box's own event loop, reads its title and labels, and accepts it. An
    // ASSERT in here leaves only the lambda, so a missing box shows up as an empty title in the
    // checks below.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (QLabel* l : box->findChildren<QLabel*>())
            text += l->text() + '\n';
        static_cast<QDialog*>(box)->accept();
    });
    frame->MenuAction(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(title, QStringLiteral("About Norvale"));
    EXPECT_TRUE(text.contains(QStringLiteral("Merlin PC Version 1.0.1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GPL-3.0-or-later"))) << text.toStdString();
}

TEST_F(AppFixture, ExitFromTheToolbarClosesTheWindow) {
    // QPointer clears itself when the window is destroyed. Waiting zero time and flushing
    // DeferredDelete runs any deleteLater the close queued, so isNull() then tells whether the
    // window is gone.
    QPointer<CMainFrame> watched = frame;
    QTest::mouseClick(frame->ToolbarButton(ID_TOOLBAR_EXIT), Qt::LeftButton);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "the main window is gone, which ends the program";
}

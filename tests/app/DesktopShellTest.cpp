// SPDX-License-Identifier: GPL-3.0-or-later
// The window's title and unsaved mark, File > New and Recent Files, the status bar after file
// commands, and the buttons of the unsaved-work question.

#include "AppFixture.h"

#include "app/Commands.h"
#include "app/ProgramSettings.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

using namespace merlin;
using merlin::test::AppFixture;

namespace {

// The title with no file and no changes; " - name" and "*" are appended to it in the expectations
// below.
const QString kBare = QStringLiteral("Merlin Zidivazeve Ver 1.0.1");

// Menu texts come in menu order and keep their '&' access markers.
QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

struct Shell : AppFixture {
    // Return commits the edit, which makes it a change that marks the title and can be undone.
    void TypeAt(int row, const char* text) {
        Click(row, kColumnFrequency);
        Type(QString::fromLatin1(text));
        QTest::keyClick(Editor(), Qt::Key_Return);
    }
    // The path the file dialog will return is queued before Ctrl+S, so the dialog does not block
    // the test.
    void SaveAs(const std::string& path) {
        dialogs.QueueAnswer(path);
        QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    }
    void Open(const std::string& path) {
        dialogs.QueueAnswer(path);
        QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    }
    QStringList Recent() { return MenuTexts(frame->RecentFilesMenu()); }
    // File commands report in the status bar, and this reads its current message.
    QString Notice() const { return frame->statusBar()->currentMessage(); }
};

} // namespace

TEST_F(Shell, TitleNamesTheFileOpenedOrSavedAndMarksUnsavedChanges) {
    // ShownTitle adds "*" for unsaved work, while windowTitle keeps the "[*]" placeholder that
    // isWindowModified fills in.
    Activate();
    EXPECT_EQ(frame->ShownTitle(), kBare);
    TypeAt(1, "27.1");
    EXPECT_EQ(frame->ShownTitle(), kBare + "*");
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("[*]")));

    const std::string plan = Path("shop plan.mrl");
    SaveAs(plan);
    // The title shows the base name without extension, the status bar shows the file name, and the
    // message pane's tooltip holds the full path.
    EXPECT_EQ(frame->ShownTitle(), kBare + " - shop plan");
    EXPECT_EQ(Notice(), QStringLiteral("Saved shop plan.mrl"));
    EXPECT_EQ(frame->MessagePaneToolTip(), QString::fromStdString(plan));

    TypeAt(2, "27.2");
    EXPECT_EQ(frame->ShownTitle(), kBare + " - shop plan*");
    // Undoing back to the saved state clears the mark, so the unsaved mark follows the history
    // rather than any edit ever made.
    QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(frame->ShownTitle(), kBare + " - shop plan");

    TypeAt(2, "27.3");
    // Discard answers the unsaved-work question; New then empties the table and its undo history.
    prompt.QueueAnswer(PromptAnswer::Discard);
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(prompt.Texts().size(), 1u); // the unsaved-work question
    EXPECT_EQ(frame->ShownTitle(), kBare);
    EXPECT_EQ(Cell(1, kColumnFrequency), "");
    EXPECT_FALSE(frame->MenuAction(ID_EDIT_UNDO)->isEnabled());

    Open(plan);
    EXPECT_EQ(frame->ShownTitle(), kBare + " - shop plan");
    // The typed 27.1 comes back from the file as 27.1000.
    EXPECT_EQ(Cell(1, kColumnFrequency), "27.1000");

    // A list imported is a new plan with changes; a list exported says how many channels went.
    TypeAt(3, "27.3");
    const std::string csv = Path("out.csv");
    dialogs.QueueAnswer(csv);
    frame->MenuAction(ID_FILE_EXPORT_CSV)->trigger();
    // Only channels with a frequency count: rows 1 and 3 give 2, because row 2's 27.2 was undone
    // before the save.
    EXPECT_EQ(Notice(), QStringLiteral("Exported 2 channels to out.csv"));
    dialogs.QueueAnswer(csv);
    frame->MenuAction(ID_FILE_IMPORT_CSV)->trigger();
    EXPECT_EQ(Notice(), QStringLiteral("Imported 2 channels from out.csv"));
    // An imported list becomes an unnamed plan with changes: no file name, but the mark.
    EXPECT_EQ(frame->ShownTitle(), kBare + "*");
    EXPECT_EQ(Cell(1, kColumnFrequency), "27.1000");
}

TEST_F(Shell, FileMenuStartsWithNewAndKeepsEightRecentPlansAcrossRuns) {
    QMenu* file = frame->menuBar()->actions().front()->menu();
    ASSERT_FALSE(file->actions().isEmpty());
    // The File menu is the menu bar's first menu.
    EXPECT_EQ(file->actions().front(), frame->MenuAction(ID_FILE_NEW));
    EXPECT_TRUE(Recent().isEmpty());
    // An empty recent list leaves its menu disabled.
    EXPECT_FALSE(frame->RecentFilesMenu()->isEnabled());

    // Nine saves into an eight-entry list push plan1 out. Opening plan2 then moves it to the front
    // instead of adding it twice, and each entry gets &1 to &8 as its access key.
    for (int n = 1; n <= 9; ++n)
        SaveAs(Path(("plan" + std::to_string(n) + ".mrl").c_str()));
    Open(Path("plan2.mrl"));
    EXPECT_EQ(Recent(),
              (QStringList{"&1 plan2.mrl", "&2 plan9.mrl", "&3 plan8.mrl", "&4 plan7.mrl",
                           "&5 plan6.mrl", "&6 plan5.mrl", "&7 plan4.mrl", "&8 plan3.mrl"}));

    // Kept in the settings file of the configuration folder, as the next run reads it.
    const QString conf = QString::fromStdString(Path("config")) + "/merlin/merlin.conf";
    ASSERT_TRUE(QFile::exists(conf)) << conf.toStdString();
    // A fresh CProgramSettings on the file reads what the next run would, and it holds full paths
    // where the menu shows names.
    CProgramSettings nextRun(conf);
    ASSERT_EQ(nextRun.RecentFiles().size(), 8);
    EXPECT_EQ(nextRun.RecentFiles().front(), QString::fromStdString(Path("plan2.mrl")));

    // Chosen, a plan opens as Open opens it.
    TypeAt(1, "27.5");
    prompt.QueueAnswer(PromptAnswer::Discard);
    // Index 2 is "&3 plan8.mrl". The unsaved row 1 raises the question once, Discard lets the open
    // go on, and plan8 moves to the front.
    frame->RecentFilesMenu()->actions()[2]->trigger();
    EXPECT_EQ(frame->ShownTitle(), kBare + " - plan8");
    EXPECT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(Recent().front(), QStringLiteral("&1 plan8.mrl"));

    // A plan no longer there leaves the list with a message, and the table stays.
    prompt.Clear();
    const std::string gone = Path("plan5.mrl");
    // With plan8 moved up, the order is plan8, plan2, plan9, plan7, plan6, plan5, so plan5 sits at
    // index 5 once its file is deleted.
    ASSERT_EQ(std::remove(gone.c_str()), 0);
    QAction* entry = frame->RecentFilesMenu()->actions()[5];
    ASSERT_EQ(entry->text(), QStringLiteral("&6 plan5.mrl"));
    entry->trigger();
    // The message quotes the full path of the missing plan.
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"\"" + gone +
                                        "\" is no longer there. It has been removed from the "
                                        "recent files."}));
    // The entry is dropped, leaving seven, and the open plan8 stays as the title.
    EXPECT_EQ(Recent().size(), 7);
    EXPECT_FALSE(Recent().contains(QStringLiteral("&6 plan5.mrl")));
    EXPECT_EQ(frame->ShownTitle(), kBare + " - plan8");
}

// Two plans of one name in different folders are told apart; a name with "&" shows it.
TEST_F(Shell, RecentPlansOfOneNameShowTheirFolders) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b")));
    SaveAs(Path("a/plan.mrl"));
    SaveAs(Path("b/plan.mrl"));
    SaveAs(Path("R&D.mrl"));
    // "&&" shows the '&' of R&D as a letter instead of an access key. The two plan.mrl entries
    // clash by name, so they show full paths, newest first.
    EXPECT_EQ(Recent(),
              (QStringList{"&1 R&&D.mrl", "&2 " + QString::fromStdString(Path("b/plan.mrl")),
                           "&3 " + QString::fromStdString(Path("a/plan.mrl"))}));
}

// The question before unsaved work is lost: access keys on every button and no default, so that
// Return presses the button that has the focus and a stray Return loses nothing unseen.
TEST(UnsavedWorkQuestion, ButtonsHaveAccessKeysAndReturnPressesTheFocusedOne) {
    // EnsureApp makes sure there is an application object for the message boxes.
    test::EnsureApp();
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> press;
        PromptAnswer answer;
    };
    // The button is found by its exact text, '&' included, and a missing one is recorded as a
    // failure.
    const auto button = [](QMessageBox& box, const char* text) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == QString::fromUtf8(text))
                return static_cast<QPushButton*>(b);
        ADD_FAILURE() << text;
        return static_cast<QPushButton*>(nullptr);
    };
    const std::vector<Case> cases = {
        {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
         PromptAnswer::Cancel},
        {"Return on Save",
         [&](QMessageBox& b) {
             button(b, "&Save")->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         PromptAnswer::Save},
        {"Return on Don't Save",
         [&](QMessageBox& b) {
             button(b, "&Don't Save")->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         PromptAnswer::Discard},
        {"Return on Cancel",
         [&](QMessageBox& b) {
             button(b, "&Cancel")->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         PromptAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxPrompt prompt;
        QStringList texts;
        bool anyDefault = true;
        // Show blocks in the box's own event loop, so the inspection and key press are queued to
        // run once that loop is going. An ASSERT inside this lambda returns only from the lambda.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                texts << b->text() + " " + b->shortcut().toString();
            // It starts true, so the check fails if this code never ran.
            anyDefault = box->defaultButton() != nullptr;
            // Key clicks go to the focused widget of the active window, so the box is activated
            // and awaited first.
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            c.press(*box);
            // A key that pressed nothing must not leave the test waiting.
            if (box->isVisible()) {
                ADD_FAILURE() << "still open";
                // done ends the modal loop, so Show returns and the next case can run.
                box->done(-1);
            }
        });
        const PromptAnswer answer =
            prompt.Show("The channel plan has been changed.\nDo you want to save the changes?",
                        PromptIcon::Exclamation, PromptButtons::SaveDiscardCancel);
        EXPECT_EQ(answer, c.answer);
        // Sorting keeps the check independent of the order in which the box lays out its buttons.
        texts.sort();
        // Each button's '&' letter gives it an Alt shortcut.
        EXPECT_EQ(texts, (QStringList{"&Cancel Alt+C", "&Don't Save Alt+D", "&Save Alt+S"}));
        EXPECT_FALSE(anyDefault);
    }
}

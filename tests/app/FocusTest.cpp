// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard goes. An arrow key in the P Key List changes the function that the next
// write sends, so the focus goes there only when the user takes it there; everywhere else it
// comes back to the channel table. The message boxes here are the real ones, answered with a key.

#include "app/Commands.h"
#include "app/KS.h"
#include "app/KSView.h"
#include "app/MainFrm.h"
#include "grid/GridCtrl.h"
#include "grid/InPlaceEdit.h"
#include "plan/ChannelTableLayout.h"
#include "tests/support/FileDialogRecorder.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

using namespace merlin;

namespace {

struct Focus : merlin::test::QtFixture {
    QTemporaryDir dir;
    test::PtyPair line;
    FileDialogRecorder dialogs;
    CKSApp app{nullptr, &dialogs};
    CMainFrame* frame = nullptr;
    CKSView* view = nullptr;
    std::vector<QString> boxes; // the texts of the boxes answered

    Focus() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        qputenv("MERLIN_SERIAL_PORTS", line.Path().c_str());
        EXPECT_TRUE(app.InitInstance({}));
        frame = app.MainFrame();
        view = app.View();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->PortPaneText().isEmpty(); }, 3000));
    }

    CGridCtrl& Grid() { return *view->Grid(); }
    QString PKey() { return view->PKeyList().currentText(); }
    std::string Cell(int row, int column) { return view->Table().CellText(row, column); }
    std::string Path(const char* name) const {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name))).toStdString();
    }

    // A key as the user presses it: to whatever has the keyboard focus.
    static void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    static void Type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
    }
    void Click(int row, int col) {
        QRect r;
        ASSERT_TRUE(Grid().GetCellRect(row, col, &r));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    // The next message box is answered with Return once it is up, as a user answers it.
    void AnswerNextBox() {
        auto* poll = new QTimer(frame);
        QObject::connect(poll, &QTimer::timeout, frame, [this, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll->deleteLater();
            poll->stop();
            boxes.push_back(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll->start(10);
    }
    // Back from a box or dialog, the window is active again before the user types (activated
    // by the window manager; without one, as here headless, by the test).
    void WaitActive() {
        if (!frame->isActiveWindow())
            frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        QCoreApplication::processEvents();
    }

    // The keyboard is in the table, on the cell, and the arrows move in the table, not the list.
    void ExpectKeysInTheTable(CGridCellPos cell) {
        EXPECT_EQ(QApplication::focusWidget(), &Grid());
        EXPECT_EQ(Grid().GetFocusCell(), cell);
        const QString pkey = PKey();
        Press(Qt::Key_Down);
        Press(Qt::Key_Up);
        Press(Qt::Key_Down);
        EXPECT_EQ(PKey(), pkey);
        EXPECT_EQ(Grid().GetFocusCell(), CGridCellPos(cell.row + 1, cell.col));
    }
};

} // namespace

// At start-up the focus was in the P Key List: the first arrow key turned SCRAMBLE into
// COMPANDER, unseen, and the next write sent it.
TEST_F(Focus, AtStartUpTheKeyboardIsInTheTable) {
    ASSERT_EQ(PKey(), QStringLiteral("SCRAMBLE"));
    ExpectKeysInTheTable({1, kColumnFrequency});
}

// A message box that ended an open edit left the focus to the P Key List.
TEST_F(Focus, AfterABoxThatEndedAnEditTheKeyboardIsBackOnThatCell) {
    Click(4, kColumnFrequency);
    Type("31");
    ASSERT_NE(Grid().GetInPlaceEditor(), nullptr);
    AnswerNextBox();
    Press(Qt::Key_R, Qt::ControlModifier); // the read first checks the open edit
    ASSERT_EQ(boxes,
              std::vector<QString>{QStringLiteral("Frequency is out of range or Not step 5.0Khz")});
    WaitActive();
    ExpectKeysInTheTable({4, kColumnFrequency});
}

// After any other box the keyboard is where it was: in the table, or in the P Key List when the
// user put it there.
TEST_F(Focus, AfterABoxTheKeyboardIsWhereTheUserLeftIt) {
    Click(2, kColumnFrequency);
    AnswerNextBox();
    app.Prompt().Error("Can't Open COM Port!");
    ASSERT_EQ(boxes.size(), 1u);
    WaitActive();
    ExpectKeysInTheTable({2, kColumnFrequency});

    QTest::mouseClick(view->PKeyList().lineEdit(), Qt::LeftButton); // opens its list
    if (QWidget* list = QApplication::activePopupWidget())
        QTest::keyClick(list, Qt::Key_Escape);
    ASSERT_TRUE(view->PKeyList().hasFocus());
    AnswerNextBox();
    app.Prompt().Error("Can't Open COM Port!");
    WaitActive();
    EXPECT_TRUE(view->PKeyList().hasFocus());
    Press(Qt::Key_Down);
    EXPECT_EQ(PKey(), QStringLiteral("COMPANDER"));
}

// After Save the focus stayed on the main window: arrows and typing did nothing until a click.
TEST_F(Focus, AfterSaveTheKeyboardWorksInTheTableAtOnce) {
    Click(3, kColumnFrequency);
    Type("27.5");
    dialogs.QueueAnswer(Path("a.mrl"));
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(Cell(3, kColumnFrequency), "27.5000");
    WaitActive();
    ExpectKeysInTheTable({3, kColumnFrequency});
    Type("2");
    EXPECT_NE(Grid().GetInPlaceEditor(), nullptr) << "typing opens the cell's editor";

    Press(Qt::Key_Backspace);
    Press(Qt::Key_Return);

    // Cancelled in its dialog, too.
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    WaitActive();
    ExpectKeysInTheTable({4, kColumnFrequency});
}

TEST_F(Focus, AfterExportAndImportCsvTheKeyboardIsInTheTable) {
    Click(2, kColumnFrequency);
    Type("27.5");
    dialogs.QueueAnswer(Path("a.csv"));
    frame->MenuAction(ID_FILE_EXPORT_CSV)->trigger();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    WaitActive();
    ExpectKeysInTheTable({2, kColumnFrequency});

    // The table changed: Return saves it, then the list is imported.
    dialogs.QueueAnswer(Path("a.mrl"));
    dialogs.QueueAnswer(Path("a.csv"));
    AnswerNextBox();
    frame->MenuAction(ID_FILE_IMPORT_CSV)->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    WaitActive();
    EXPECT_EQ(Cell(2, kColumnFrequency), "27.5000");
    EXPECT_EQ(QApplication::focusWidget(), &Grid());
    const QString pkey = PKey();
    Press(Qt::Key_Down);
    EXPECT_EQ(PKey(), pkey);
    EXPECT_TRUE(Grid().IsValid(Grid().GetFocusCell()));
}

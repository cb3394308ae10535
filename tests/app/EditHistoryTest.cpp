// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the keys and the Edit menu, on the window with a simulated radio.

#include "AppFixture.h"

#include "app/Commands.h"
#include "app/PlanUndo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <fstream>
#include <iterator>

using namespace merlin;
using merlin::test::AppFixture;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The radio holds bytes the table does not show, so that a read undone must put those back too.
struct EditHistory : AppFixture {
    EditHistory() : AppFixture(Simulated{}) {
        radio.radio.model = 3;
        radio.radio.pkey = 9;
        radio.radio.channels[1].unused = {0x5A, 0xA5};
        radio.radio.channels[9].unused = {0xFF, 0x01};
        radio.SwitchOn();
        Activate();
    }

    Bytes SaveTo(const char* name) {
        const std::string path = Path(name);
        dialogs.QueueAnswer(path);
        QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
        return ReadAll(path);
    }
    void Read() {
        prompt.QueueAnswer(PromptAnswer::Discard);
        QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(RunLinkUntilMessage("UPLOAD COMPLETE"));
    }
    void Undo() { QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier); }
    std::vector<std::string> Channels() {
        std::vector<std::string> texts;
        for (int row = 1; row <= kChannelCount; ++row)
            for (int col = kColumnFrequency; col <= kColumnScan; ++col)
                texts.push_back(Cell(row, col));
        texts.push_back(view->PKeyList().currentText().toStdString());
        return texts;
    }
    int Steps() const { return view->History().Stack().count(); }
    QMenu* EditMenu() {
        for (QAction* a : frame->menuBar()->actions())
            if (a->text() == QStringLiteral("&Edit"))
                return a->menu();
        return nullptr;
    }
    // What the Edit menu offers when it opens.
    std::vector<bool> Offered() {
        emit EditMenu()->aboutToShow();
        std::vector<bool> on;
        for (int id :
             std::initializer_list<int>{ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_CUT, ID_EDIT_COPY,
                                        ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_EDIT_SELECT_ALL})
            on.push_back(frame->MenuAction(id)->isEnabled());
        return on;
    }
};

} // namespace

// A typed frequency, a pasted block and a read that replaced the table are one step each; undone,
// the plan saves to the bytes it saved to before them, and redone, to the bytes of the read.
TEST_F(EditHistory, AnEditAPasteAndAReadUndoneAndRedoneSaveTheBytesOfBefore) {
    const Bytes before = SaveTo("before.mrl");
    ASSERT_EQ(before.size(), 2048u);
    const auto shownBefore = Channels();
    EXPECT_EQ(Steps(), 0);

    Click(2, kColumnFrequency);
    Type(QStringLiteral("27.185"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    const auto shownEdited = Channels();
    QGuiApplication::clipboard()->setText(QStringLiteral("29.995\t[008]  88.5\tNone\tN\n"
                                                         "26.5\tNone\t[010]  94.8\tY"));
    Click(5, kColumnFrequency);
    QTest::keyClick(frame, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Cell(6, kColumnEncode), "[010]  94.8");
    EXPECT_TRUE(prompt.Texts().empty());
    const auto shownPasted = Channels();
    EXPECT_EQ(Steps(), 2);

    Read();
    const auto shownRead = Channels();
    ASSERT_NE(shownRead, shownPasted);
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1 - before"));

    Undo();
    EXPECT_EQ(Channels(), shownPasted);
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1 - before*"));
    Undo();
    EXPECT_EQ(Channels(), shownEdited);
    Undo();
    EXPECT_EQ(Channels(), shownBefore);
    // Back before the read, which the plan no longer agrees with; undoing made no steps.
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1 - before*"));
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(Offered()[0], false);
    EXPECT_EQ(SaveTo("undone.mrl"), before);

    QTest::keyClick(frame, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Channels(), shownEdited);
    QTest::keyClick(frame, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Channels(), shownPasted);
    QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Channels(), shownRead);
    EXPECT_EQ(Offered()[1], false);
    const Bytes redone = SaveTo("redone.mrl");

    // The read's own bytes, as a plan saved right after it has them.
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Steps(), 0);
    prompt.Clear();
    Read();
    EXPECT_EQ(SaveTo("read.mrl"), redone);
    EXPECT_NE(redone, before);
}

// Delete, a list choice, the P Key List and a cut are a step each; a verify reads into a plan of
// its own and leaves the history as it was.
TEST_F(EditHistory, EveryUserChangeIsAStepAndAVerifyIsNone) {
    Click(3, kColumnFrequency);
    Type(QStringLiteral("28.1"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    EXPECT_EQ(Cell(3, kColumnFrequency), "");
    Click(4, kColumnScan);
    Click(4, kColumnScan);
    ASSERT_NE(ListEditor(), nullptr);
    ListEditor()->hidePopup();
    ListEditor()->setCurrentIndex(1);
    QTest::keyClick(ListEditor(), Qt::Key_Return);
    EXPECT_EQ(Cell(4, kColumnScan), "N");
    view->PKeyList().setFocus();
    QTest::keyClick(&view->PKeyList(), Qt::Key_Down);
    const QString pkey = view->PKeyList().currentText();
    EXPECT_NE(pkey, QStringLiteral("SCRAMBLE"));
    EXPECT_EQ(Steps(), 4);

    const std::size_t boxes = prompt.Entries().size();
    frame->MenuAction(ID_PROGRAM_VERIFY)->trigger();
    ASSERT_TRUE(RunSimulated(
        clock, radio, [] { QCoreApplication::processEvents(); },
        [&] { return prompt.Entries().size() > boxes; }));
    EXPECT_EQ(Steps(), 4);
    EXPECT_TRUE(view->History().CanUndo());
    EXPECT_FALSE(view->History().CanRedo());
    // The list's popup took the activation with it.
    Activate();
    Undo();
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
    Undo();
    EXPECT_EQ(Cell(4, kColumnScan), "Y");
    Undo();
    EXPECT_EQ(Cell(3, kColumnFrequency), "28.1000");
    frame->MenuAction(ID_EDIT_REDO)->trigger();
    EXPECT_EQ(Cell(3, kColumnFrequency), "");
}

// Each Edit item does what the table's key does, and is offered only where it can act.
TEST_F(EditHistory, TheEditMenuActsAsTheTablesKeysAndOnlyWhereItCan) {
    QGuiApplication::clipboard()->clear();
    Click(2, kColumnFrequency);
    //                      undo   redo   cut   copy  paste  delete select-all
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, true, true, false, true, true}));
    view->Table().SetCellText(2, kColumnFrequency, "27.5");
    frame->MenuAction(ID_EDIT_CUT)->trigger();
    EXPECT_EQ(Cell(2, kColumnFrequency), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("27.5000"));
    Click(4, kColumnFrequency);
    EXPECT_EQ(Offered(), (std::vector<bool>{true, false, true, true, true, true, true}));
    frame->MenuAction(ID_EDIT_PASTE)->trigger();
    EXPECT_EQ(Cell(4, kColumnFrequency), "27.5000");
    frame->MenuAction(ID_EDIT_CLEAR)->trigger();
    EXPECT_EQ(Cell(4, kColumnFrequency), "");
    frame->MenuAction(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(Cell(4, kColumnFrequency), "27.5000");
    frame->MenuAction(ID_EDIT_SELECT_ALL)->trigger();
    EXPECT_EQ(Grid().GetSelectedCount(), kChannelCount * 4);

    // A transfer holds the table: nothing that changes it is offered.
    prompt.QueueAnswer(PromptAnswer::Discard);
    QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(view->TransferLocked());
    const std::vector<bool> offered = Offered();
    for (int changes : {0, 1, 2, 4, 5})
        EXPECT_FALSE(offered[static_cast<std::size_t>(changes)]) << changes;
    QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(RunLinkUntilMessage("UPLOAD COMPLETE"));
    frame->MenuAction(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(Cell(4, kColumnFrequency), "27.5000");
}

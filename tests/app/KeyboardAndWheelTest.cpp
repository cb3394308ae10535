// SPDX-License-Identifier: GPL-3.0-or-later
// The window worked with the keyboard alone, and the mouse wheel passing over it.

#include "AppFixture.h"

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

using namespace merlin;
using merlin::test::AppFixture;

namespace {

struct KeyboardAfterRead : AppFixture {
    KeyboardAfterRead() : AppFixture(Simulated{}) { radio.SwitchOn(); }
};

void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mods);
}

// As the window system delivers it: to the widget under the pointer.
void TurnWheelOver(QWidget* under, int delta) {
    const QPointF at = under->rect().center();
    QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
}

} // namespace

// Tab reached the table, but without a focus cell arrows and typing did nothing until a click.
TEST_F(AppFixture, TabIntoTheTableAndTypeWithoutAClick) {
    Activate();
    view->PKeyList().setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(Grid().hasFocus());
    EXPECT_EQ(Grid().GetFocusCell(), CGridCellPos(1, kColumnFrequency));
    EXPECT_EQ(view->TrackedColumn(), kColumnFrequency);

    QTest::keyClicks(&Grid(), QStringLiteral("27.185"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell(1, kColumnFrequency), "27.1850");

    // On to P1's DECODE, whose list opens on F2 and chooses with the arrows.
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    EXPECT_EQ(Grid().GetFocusCell(), CGridCellPos(2, kColumnDecode));
    EXPECT_EQ(view->StatusText(), QStringLiteral("DECODE RANGE : 38 CTCSS"));
    Press(Qt::Key_F2);
    ASSERT_NE(ListEditor(), nullptr);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell(2, kColumnDecode), "[001]  67.0");
    EXPECT_TRUE(prompt.Texts().empty());
}

// A transfer clears the focus cell; the table that kept the keyboard gets it back at the end.
TEST_F(KeyboardAfterRead, AfterAReadTheKeysWorkOnTheCellTheyLeft) {
    Activate();
    Click(3, kColumnFrequency);
    Press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(RunLinkUntilMessage("UPLOAD COMPLETE"));
    ASSERT_TRUE(Grid().hasFocus());
    EXPECT_EQ(Grid().GetFocusCell(), CGridCellPos(3, kColumnFrequency));
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid().GetFocusCell(), CGridCellPos(4, kColumnFrequency));
    EXPECT_EQ(view->TrackedRow(), 4);
}

// The wheel passing over the P Key List changed the key function that a later write sends.
TEST_F(AppFixture, TheWheelChangesThePKeyListOnlyWhenItHasTheFocus) {
    Activate();
    Click(2, kColumnFrequency);
    const int before = view->Plan().Options().selection[kPKeyOption];
    ASSERT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
    TurnWheelOver(view->PKeyList().lineEdit(), -120);
    TurnWheelOver(view->PKeyList().lineEdit(), -120);
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
    EXPECT_EQ(view->Plan().Options().selection[kPKeyOption], before);
    EXPECT_TRUE(Grid().hasFocus());

    view->PKeyList().setFocus(Qt::TabFocusReason);
    TurnWheelOver(view->PKeyList().lineEdit(), -120);
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("COMPANDER"));
    EXPECT_EQ(view->Plan().Options().selection[kPKeyOption], before + 1);
}

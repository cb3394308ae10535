// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ReadOnlyComboBox.h"

#include "tests/support/QtApp.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace merlin;

namespace {
// The box is shown and exposed before each test so that key and mouse events reach a mapped
// widget; "SCRAMBLE" starts current.
struct ComboFixture : test::QtFixture {
    ComboFixture() {
        box.addItems(
            {QStringLiteral("OFF"), QStringLiteral("RX TONE"), QStringLiteral("SCRAMBLE")});
        box.setCurrentIndex(2);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    CReadOnlyComboBox box;
};
} // namespace

TEST_F(ComboFixture, MadeReadOnlyTheTextCannotBeTypedButTheListStillChooses) {
    // MakeReadOnly leaves the box enabled, so its list still opens while typed keys and Backspace
    // change nothing.
    box.MakeReadOnly();
    EXPECT_TRUE(box.isEnabled());
    box.lineEdit()->setFocus();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("xyz"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box.currentText(), QStringLiteral("SCRAMBLE"));

    QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(box.view()->isVisible()) << "a click on the read-only text opens the list";
    // Closing the list keeps the open popup from outliving the test.
    box.hidePopup();
}

TEST_F(ComboFixture, DisabledKeepsNormalColoursAndEnablingMakesItWritable) {
    // Disabling alone makes the box read-only, and its disabled text colour equals the active one,
    // so the choice stays legible.
    box.setEnabled(false);
    EXPECT_TRUE(box.IsReadOnly());
    const QPalette p = box.lineEdit()->palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text),
              p.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(box.currentText(), QStringLiteral("SCRAMBLE"));

    // Enabling again makes the text editable: after selectAll, typing "abc" replaces it.
    box.setEnabled(true);
    EXPECT_FALSE(box.IsReadOnly());
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("abc"));
}

// Turned in passing over the box, the wheel changed the choice (a key function a later write
// sends) without a click and without giving the box the focus.
TEST(ReadOnlyComboBoxWheel, ChangesTheChoiceOnlyWhenTheBoxHasTheFocus) {
    // A plain TEST has no QtFixture, so the application must be made here.
    test::EnsureApp();
    QWidget window;
    // Both widgets are children of the window, which deletes them; the other edit holds the focus
    // first.
    auto* other = new QLineEdit(&window);
    auto* box = new CReadOnlyComboBox(&window);
    box->addItems({QStringLiteral("OFF"), QStringLiteral("RX TONE"), QStringLiteral("SCRAMBLE")});
    box->setCurrentIndex(1);
    box->MakeReadOnly();
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(box);
    window.show();
    // The window must be active for the focus checks below to mean anything.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    int activated = 0;
    // activated counts only choices the user makes; setCurrentIndex does not emit it, so it starts
    // at 0.
    QObject::connect(box, &QComboBox::activated, [&] { ++activated; });

    // As the window system delivers it: to the widget under the pointer, the edit part.
    const auto turn = [&](int delta) {
        // The wheel event goes to the edit part under the pointer, not to the combo box itself.
        QWidget* under = box->lineEdit();
        const QPointF at = under->rect().center();
        QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Marked spontaneous, the event is handled as input from the window system rather than as
        // a synthetic one.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(under, &wheel);
    };
    // Down, up, up: with the focus elsewhere none of the three turns may move index 1, emit
    // activated or take the focus.
    turn(-120);
    turn(120);
    turn(120);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(activated, 0);
    EXPECT_TRUE(other->hasFocus()) << "the wheel took the focus";

    // Once the box has the focus, one turn of -120 moves index 1 to 2 and emits activated exactly
    // once.
    box->setFocus(Qt::TabFocusReason);
    turn(-120);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(activated, 1);
}

#include "controls/ReadOnlyComboBox.h"

#include "tests/support/QtApp.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace merlin;

namespace {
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
    box.MakeReadOnly();
    EXPECT_TRUE(box.isEnabled());
    box.lineEdit()->setFocus();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("xyz"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box.currentText(), QStringLiteral("SCRAMBLE"));

    QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(box.view()->isVisible()) << "a click on the read-only text opens the list";
    box.hidePopup();
}

TEST_F(ComboFixture, DisabledKeepsNormalColoursAndEnablingMakesItWritable) {
    box.setEnabled(false);
    EXPECT_TRUE(box.IsReadOnly());
    const QPalette p = box.lineEdit()->palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text),
              p.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(box.currentText(), QStringLiteral("SCRAMBLE"));

    box.setEnabled(true);
    EXPECT_FALSE(box.IsReadOnly());
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("abc"));
}

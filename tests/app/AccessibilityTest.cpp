// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it through Qt's accessibility layer.

#include "AppFixture.h"

#include "tests/support/AccessibleEvents.h"

using namespace merlin;
using merlin::test::AccessibleEventLog;
using merlin::test::AppFixture;
using merlin::test::CellEvent;

namespace {

struct AccessibleApp : AppFixture {
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&Grid()); }
    // Cells come through the table interface, where row 0 is the header row, so channel rows start
    // at 1.
    QAccessibleInterface* Cell(int row, int col) {
        return Table()->tableInterface()->cellAt(row, col);
    }
};

TEST_F(AccessibleApp, IsCalledMerlinAndShowsTheChannelsAsATable) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Application);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Merlin"));

    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Eleven rows: the header row plus the channel rows P0 to P9, so row 10 holds P9.
    EXPECT_EQ(table->tableInterface()->rowCount(), 11);
    EXPECT_EQ(table->tableInterface()->columnCount(), 6);
    ASSERT_NE(table->parent(), nullptr);
    // The table must be a child of its parent, so a screen reader walking down from the window
    // reaches it.
    EXPECT_GE(table->parent()->indexOfChild(table), 0) << "the table hangs in the window's tree";

    const QStringList headers{"G", "CH", "FREQUENCY", "DECODE", "ENCODE", "SCAN"};
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(Cell(0, col)->text(QAccessible::Name), headers[col]);
        EXPECT_EQ(Cell(0, col)->role(), QAccessible::ColumnHeader);
    }
    const QStringList p9{"", "P9", "", "None", "None", "Y"};
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(Cell(10, col)->text(QAccessible::Name), p9[col]);
        // The first two columns answer as row headers, the rest as plain cells.
        EXPECT_EQ(Cell(10, col)->role(), col < 2 ? QAccessible::RowHeader : QAccessible::Cell);
    }
}

TEST_F(AccessibleApp, AnnouncesTheFocusCellAndAnEditedFrequency) {
    // Made before the click so the log hears the focus event the click causes.
    AccessibleEventLog heard;
    Activate();
    Click(4, kColumnFrequency);
    EXPECT_EQ(heard.Of(QAccessible::Focus).back(),
              CellEvent(QAccessible::Focus, 4, kColumnFrequency, ""));
    EXPECT_EQ(Table()->focusChild(), Cell(4, kColumnFrequency));

    // Cleared so only the events of the edit are compared.
    heard.Clear();
    Type(QStringLiteral("27.185"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    // Exactly one name change, with the typed 27.185 shown to four decimals as 27.1850.
    EXPECT_EQ(heard.Of(QAccessible::NameChanged),
              (std::vector{CellEvent(QAccessible::NameChanged, 4, kColumnFrequency, "27.1850")}));
    // Focus stays on the edited cell after Return commits the edit.
    EXPECT_EQ(Table()->focusChild(), Cell(4, kColumnFrequency));
}

} // namespace

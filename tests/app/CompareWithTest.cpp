// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/Commands.h"
#include "app/CompareDialog.h"
#include "plan/FileCommands.h"

#include <QPointer>
#include <QTreeWidget>

#include <fstream>

using namespace merlin;
using merlin::test::AppFixture;

namespace {

struct CompareWith : AppFixture {
    // A plan that differs from the table in P3's frequency, P5's decode tone, the P-key and the
    // high power adjust value.
    std::string OtherPlan() {
        // The plan is built apart from the window and starts from StartUpOptions, so it matches a
        // fresh table except for the four changes. Rows 4 and 6 are the ones the dialog lists as
        // P3 and P5. A failed save is reported, but the path is still returned.
        CPlanDocument other;
        other.StartUpOptions();
        CDocumentTable table(other);
        table.SetCellText(4, kColumnFrequency, "27.0050");
        table.SetCellText(6, kColumnDecode, "[008]  88.5");
        other.SelectOption(kPKeyOption, 0);
        other.SetAdjust(kAdjustMaxPower, 200);
        const std::string path = Path("other.mrl");
        EXPECT_TRUE(SavePlanFile(path, other).Ok());
        return path;
    }
    CCompareDialog* Compare(const std::string& path) {
        // The path is queued before the command is triggered, so the file dialog returns it at
        // once. findChild gives null when no compare dialog exists.
        dialogs.QueueAnswer(path);
        frame->MenuAction(ID_FILE_COMPARE)->trigger();
        QCoreApplication::processEvents();
        return frame->findChild<CCompareDialog*>();
    }
    static QStringList Rows(const CCompareDialog& dialog) {
        // Each item's columns are joined with '|', so an empty column stays as an empty field, as
        // in the option rows that have no channel.
        QStringList rows;
        QTreeWidget* list = dialog.List();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < CCompareDialog::kColumnCount; ++c)
                cells << list->topLevelItem(i)->text(c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The cells of the table painted with the mark, as the screen gets them.
    std::vector<std::pair<int, int>> PaintedMarks() {
        // The viewport is grabbed as pixels and one point inside each channel cell is compared
        // with the mark's fill colour. The cells run from kFirstChannelRow to kChannelCount and
        // from the frequency column to the scan column.
        const QImage image = Grid().viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        std::vector<std::pair<int, int>> marked;
        for (int row = kFirstChannelRow; row <= kChannelCount; ++row)
            for (int col = kColumnFrequency; col <= kColumnScan; ++col) {
                QRect r;
                EXPECT_TRUE(Grid().GetCellRect(row, col, &r));
                // Cell rectangles are in logical pixels and the image is in device pixels, so the
                // point is scaled by the ratio. The 3,3 offset keeps it inside the cell rather
                // than on its edge.
                const QPoint inside = (r.topLeft() + QPoint(3, 3)) * ratio;
                if (image.pixelColor(inside) == QColor(0xFF, 0xEB, 0x9C))
                    marked.emplace_back(row, col);
            }
        return marked;
    }
};

using Cells = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(CompareWith, ListsEveryDifferenceAndMarksTheTableUntilTheNextEdit) {
    const std::string other = OtherPlan();
    Activate();
    // P3 is edited before comparing, so the list shows the table's current 27.0000 and not any
    // saved value.
    Click(4, kColumnFrequency);
    Type(QStringLiteral("27.0000"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    ASSERT_EQ(Cell(4, kColumnFrequency), "27.0000");
    // A selected cell shows the selection, not the mark.
    QTest::keyClick(&Grid(), Qt::Key_Down);

    CCompareDialog* dialog = Compare(other);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialogs.Asked().back(), kOpenPlanDialog);
    EXPECT_TRUE(dialog->isVisible());
    // Each row reads channel, item, table value, other plan's value, with the table's side first.
    EXPECT_EQ(Rows(*dialog), (QStringList{"P3|FREQUENCY|27.0000|27.0050", "P5|DECODE|None|88.5",
                                          "|PKEY|SCRAMBLE|OFF", "|high power adjust|140|200"}));
    // Only channel cells are marked; the P-key and adjust differences appear in the list alone.
    EXPECT_EQ(PaintedMarks(), (Cells{{4, kColumnFrequency}, {6, kColumnDecode}}));
    EXPECT_TRUE(prompt.Texts().empty());

    // Comparing changes nothing: Save writes the table as before.
    EXPECT_EQ(Cell(6, kColumnDecode), "None");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));

    // The next edit takes every mark away; the list stays as it was found.
    Click(1, kColumnFrequency);
    Type(QStringLiteral("26.5"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(PaintedMarks(), Cells{});
    EXPECT_EQ(Grid().GetItemBkColour(4, kColumnFrequency), CLR_DEFAULT);
}

TEST_F(CompareWith, AnotherComparisonReplacesTheListAndItsMarks) {
    const std::string other = OtherPlan();
    // QPointer turns null once the dialog is deleted, which lets the test see a later comparison
    // replace it.
    QPointer<CCompareDialog> first = Compare(other);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(PaintedMarks(), (Cells{{4, kColumnFrequency}, {6, kColumnDecode}}));

    // The same plan as the table: one box says so, no list, no marks.
    CPlanDocument same;
    same.StartUpOptions();
    const std::string samePath = Path("same.mrl");
    ASSERT_TRUE(SavePlanFile(samePath, same).Ok());
    dialogs.QueueAnswer(samePath);
    frame->MenuAction(ID_FILE_COMPARE)->trigger();
    // Waiting spins the event loop until the first dialog is gone, allowing for a deletion that
    // happens later than the trigger.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    // A plan that agrees gives an information box naming the file without its folder.
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"The table agrees with same.mrl."});
    EXPECT_EQ(prompt.Entries().back().icon, PromptIcon::Information);
    EXPECT_EQ(PaintedMarks(), Cells{});
}

TEST_F(CompareWith, RefusesWhatIsNotADataFileWithOpensMessagesAndChangesNothing) {
    const std::string bad = Path("bad.mrl");
    std::ofstream(bad) << "not a plan";
    QPointer<CCompareDialog> first = Compare(OtherPlan());
    ASSERT_FALSE(first.isNull());

    // With no answer queued, the file dialog comes back empty, and that adds no message to the two
    // below.
    frame->MenuAction(ID_FILE_COMPARE)->trigger(); // cancelled
    Compare(bad);
    Compare(Path("missing.mrl"));
    // A file that exists but is not a plan is named in its message, while an unreadable path gets
    // a general one.
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"\"bad.mrl\" bad file!.", "Can't read file."}));
    EXPECT_EQ(prompt.Entries().front().icon, PromptIcon::Stop);
    // The last comparison that was made stands.
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(PaintedMarks(), (Cells{{4, kColumnFrequency}, {6, kColumnDecode}}));
    // The title is unchanged, so comparing neither opened the other file nor marked the table
    // changed.
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
}

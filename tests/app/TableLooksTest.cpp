// SPDX-License-Identifier: GPL-3.0-or-later
// What the channel table shows: every text whole in its cell, at rest, selected and with its list
// open, and the table whole in the window, at the desktop's font and at a larger one. CTest runs
// these again at twice the scale.

#include "AppFixture.h"

#include "plan/ValueTables.h"
#include "tests/support/DrawnTexts.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include <cmath>

using namespace merlin;
using merlin::test::AppFixture;
using merlin::test::DrawnTexts;

namespace {

struct TableLooks : AppFixture {
    // The texts the table paints, its open list included, as the user reads them.
    QStringList Drawn() {
        DrawnTexts device(Grid().size());
        Grid().render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        return device.Texts();
    }

    // An open list shows its text whole, and opens four lines high beside the cell with every
    // option whole.
    void ExpectOpenListFits(const QString& label) {
        CInPlaceCombo* combo = ListEditor();
        ASSERT_NE(combo, nullptr) << label.toStdString();
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = true;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The label is drawn a pixel in from either side of the field.
        EXPECT_GE(field.width() - 2,
                  std::ceil(QFontMetricsF(combo->font()).horizontalAdvance(label)))
            << label.toStdString();
        EXPECT_EQ(combo->currentText(), label);

        const QAbstractItemView* list = combo->view();
        const QWidget* popup = list->window();
        ASSERT_TRUE(popup->isVisible());
        const int lines = std::min(4, combo->count());
        EXPECT_EQ(list->viewport()->height() / list->sizeHintForRow(0), lines)
            << label.toStdString();
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), combo->count() > lines);
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << "an option is cut";
        EXPECT_LE(popup->width(), std::max(combo->width(), CInPlaceCombo::kMaxListWidth));
        const QRect cell(combo->mapToGlobal(QPoint()), combo->size());
        const QRect opened = popup->geometry();
        EXPECT_TRUE(std::abs(opened.top() - cell.bottom() - 1) <= 1 ||
                    std::abs(opened.bottom() - cell.top() + 1) <= 1)
            << "the list opens at y " << opened.top() << ".." << opened.bottom()
            << ", the cell is at " << cell.top() << ".." << cell.bottom();
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        EXPECT_EQ(ListEditor(), nullptr);
    }

    void ExpectEveryTextWhole() {
        Activate();
        const char* frequencies[] = {"26.3000", "30.0000", "28.8850", "29.9950", "27.1850",
                                     "26.9650", "28.0000", "29.0000", "27.7700", "26.4400"};
        for (int row = 1; row <= 10; ++row)
            view->Table().SetCellText(row, kColumnFrequency, frequencies[row - 1]);
        Click(4, kColumnFrequency); // focused and selected
        const QStringList rest = Drawn();
        for (const auto header : {"G", "CH", "FREQUENCY", "DECODE", "ENCODE", "SCAN"})
            EXPECT_TRUE(rest.contains(QLatin1String(header))) << header;
        for (int row = 1; row <= 10; ++row) {
            EXPECT_TRUE(rest.contains(QStringLiteral("P%1").arg(row - 1)));
            EXPECT_TRUE(rest.contains(QLatin1String(frequencies[row - 1]))) << row;
        }

        for (const int col : {kColumnDecode, kColumnEncode, kColumnScan}) {
            const LabelList labels = col == kColumnScan ? LabelList(ScanLabels) : ToneLabels;
            for (const std::string_view l : labels) {
                const QString label =
                    QString::fromLatin1(l.data(), static_cast<qsizetype>(l.size()));
                SCOPED_TRACE(label.toStdString());
                view->Table().SetCellText(1, col, l);
                view->Table().SetCellText(2, col, l);
                Click(1, col); // the selected list cell, beside its drop-down button
                EXPECT_GE(Drawn().count(label), 2);
                Click(1, col);
                ExpectOpenListFits(label);
                Click(3, kColumnFrequency);
            }
        }

        // The window shows the table whole.
        const QRect table(Grid().mapTo(frame, QPoint()), Grid().size());
        EXPECT_TRUE(frame->rect().contains(table));
        EXPECT_TRUE(view->rect().contains(QRect(Grid().mapTo(view, QPoint()), Grid().size())));
        EXPECT_TRUE(prompt.Texts().empty());
    }
};

// A font larger than the desktop's, for the whole window, from before it is built.
struct LargeFont {
    LargeFont() : app(test::EnsureApp()), font(QApplication::font()), box(MessageFont()) {
        QFont large = font;
        large.setPointSizeF(font.pointSizeF() * 1.5);
        QApplication::setFont(large);
        QApplication::setFont(large, "QMessageBoxLabel");
    }
    ~LargeFont() {
        QApplication::setFont(font);
        QApplication::setFont(box, "QMessageBoxLabel");
    }
    static QFont MessageFont() { return QApplication::font("QMessageBoxLabel"); }
    QApplication& app;
    QFont font;
    QFont box;
};

struct TableLooksLarge : LargeFont, TableLooks {};

} // namespace

TEST_F(TableLooks, EveryTextShowsWholeAtRestSelectedAndOpen) {
    ExpectEveryTextWhole();
}

// The widths made for a small font cut the labels of a larger one; the table and the window
// now grow with the font instead.
TEST_F(TableLooksLarge, EveryTextShowsWholeInALargerFont) {
    EXPECT_GT(Grid().GetColumnWidth(kColumnDecode), 80);
    ExpectEveryTextWhole();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What the painted grid shows, probed pixel by pixel.

#include "GridFixture.h"

#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QScreen>

#include <functional>

namespace merlin::test {
namespace {

using GridDraw = GridFixture;

// The viewport is painted into an image, and single pixels are compared with the palette or fixed
// colours.
TEST_F(GridDraw, CellsHeadersGridLinesAndBackgroundGetTheirColours) {
    grid->SetItemBkColour(3, 3, GridRGB(255, 0, 0));
    grid->SetItemState(5, 2, grid->GetItemState(5, 2) | CELL_SELECTED);
    const QImage image = grid->viewport()->grab().toImage();
    const QPalette& pal = grid->palette();

    // Returns the cell's rectangle and fails the test if GetCellRect reports that there is none.
    const auto cell = [this](int row, int col) {
        QRect r;
        EXPECT_TRUE(grid->GetCellRect(row, col, &r));
        return r;
    };
    struct Probe {
        const char* what;
        QPoint at;
        QColor colour;
    };
    // Grid lines sit on the right and bottom pixel rows of a cell's rectangle. A header's raised
    // edge shows two pixels in from its top-left corner, and the area past the last column is
    // filled with the Dark colour.
    const Probe probes[] = {
        {"own back colour", cell(3, 3).topLeft() + QPoint(1, 1), Qt::red},
        {"grid line right of it", QPoint(cell(3, 3).right(), cell(3, 3).center().y()),
         ToQColor(0xC0C0C0)},
        {"grid line below it", QPoint(cell(3, 3).center().x(), cell(3, 3).bottom()),
         ToQColor(0xC0C0C0)},
        {"selected cell", cell(5, 2).topLeft() + QPoint(1, 1), pal.color(QPalette::Highlight)},
        {"normal cell", cell(7, 4).topLeft() + QPoint(1, 1), pal.color(QPalette::Base)},
        {"header face", cell(0, 3).center(), pal.color(QPalette::Button)},
        {"header raised edge", cell(0, 3).topLeft() + QPoint(2, 0), pal.color(QPalette::Light)},
        {"beyond the last column", QPoint(cell(4, 5).right() + 5, cell(4, 5).center().y()),
         pal.color(QPalette::Dark)},
    };
    // Only RGB is compared; alpha is ignored.
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixelColor(p.at).rgb(), p.colour.rgb()) << p.what;
}

// The focus cell's row and column headers are drawn sunken.
TEST_F(GridDraw, HeadersOfTheFocusCellAreSunken) {
    // With the focus on (4,3), column header 3 shows Dark where a raised header shows Light at the
    // same pixel.
    Focus(4, 3);
    const QImage image = grid->viewport()->grab().toImage();
    QRect header;
    ASSERT_TRUE(grid->GetCellRect(0, 3, &header));
    EXPECT_EQ(image.pixelColor(header.topLeft() + QPoint(2, 0)).rgb(),
              grid->palette().color(QPalette::Dark).rgb());
}

// The focus frame took the highlight's text colour on a selected cell, white on the
// highlight: no frame to be seen.
TEST_F(GridDraw, TheFocusFrameShowsOnASelectedCell) {
    // The click both selects and focuses (4,2). The frame pixels on the cell's left edge must be
    // WindowText, while the inside stays Highlight.
    Click(4, 2);
    const QImage image = grid->viewport()->grab().toImage();
    QRect cell;
    ASSERT_TRUE(grid->GetCellRect(4, 2, &cell));
    const QPalette& pal = grid->palette();
    EXPECT_EQ(image.pixelColor(cell.topLeft()).rgb(), pal.color(QPalette::WindowText).rgb());
    EXPECT_EQ(image.pixelColor(QPoint(cell.left(), cell.center().y())).rgb(),
              pal.color(QPalette::WindowText).rgb());
    EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(2, 2)).rgb(),
              pal.color(QPalette::Highlight).rgb());
}

// Adds up the regions of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // The filter is installed in the constructor and removed in the destructor.
    explicit PaintRecorder(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    // m_widget goes null if the widget dies first, so the filter is removed only from a living
    // widget.
    ~PaintRecorder() override {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    // Returning false lets each paint event still reach the widget. The regions are added up
    // across events.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion painted;

private:
    QPointer<QWidget> m_widget;
};

// A change to a few cells repaints those cells, not the table.
TEST_F(GridDraw, ASmallChangeRepaintsOnlyTheCellsItChanged) {
    // Each case starts with the focus and selection on (3,2). It flushes pending paints, records
    // the paints caused by one action, and compares them with the union of the listed cells'
    // rectangles. Moves of the focus also repaint the headers in fixed columns 0 and 1 or in row
    // 0. A selection set by the program with the focus unchanged repaints only the two cells.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<CGridCellPos> cells;
    };
    const Case cases[] = {
        {"down arrow: both cells and both row headers",
         [this] { Key(Qt::Key_Down); },
         {{3, 2}, {4, 2}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}},
        {"right arrow: both cells and both column headers",
         [this] { Key(Qt::Key_Right); },
         {{3, 2}, {3, 3}, {0, 2}, {0, 3}}},
        {"click three rows down",
         [this] { Click(6, 2); },
         {{3, 2}, {6, 2}, {3, 0}, {3, 1}, {6, 0}, {6, 1}}},
        {"selection moved by the program, the focus kept",
         [this] { grid->SetSelectedRange(7, 2, 7, 2); },
         {{3, 2}, {7, 2}}},
        {"text of a cell changed as by an edit",
         [this] { grid->ValidateAndModifyCellContents(8, 4, QStringLiteral("x")); },
         {{8, 4}}},
    };
    for (const Case& c : cases) {
        Focus(3, 2);
        grid->SetSelectedRange(3, 2, 3, 2);
        // Whatever was pending is painted now, so that only the change is recorded.
        grid->viewport()->repaint();
        PaintRecorder recorder(grid->viewport());
        c.act();
        // Waits up to 30 seconds for at least one paint event. Whatever has arrived by then is
        // compared.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 30000)) << c.what;

        QRegion expected;
        for (const CGridCellPos pos : c.cells)
            expected += [&] {
                QRect r;
                EXPECT_TRUE(grid->GetCellRect(pos.row, pos.col, &r)) << c.what << " " << pos;
                return r;
            }();
        // On a mismatch, the size and rectangle count of what was painted are printed.
        EXPECT_EQ(recorder.painted, expected)
            << c.what << ": painted " << recorder.painted.boundingRect().width() << "x"
            << recorder.painted.boundingRect().height() << " in " << recorder.painted.rectCount()
            << " rectangles";
    }
}

// What the window shows after each step equals a fresh paint of the whole grid: no highlight,
// frame or text is left behind by a partial repaint.
TEST_F(GridDraw, NoLeftoversAfterSelectionEditAndScrollSteps) {
    // Only about five rows fit, so the later runs of arrow keys scroll the grid.
    grid->resize(grid->width(), 5 * grid->GetRowHeight(0));
    // shown reads the viewport's pixels from the owner window on screen. fresh paints the whole
    // viewport anew. Both are converted to RGB32 so that they compare alike.
    const auto shown = [this] {
        const QPoint at = grid->viewport()->mapTo(owner.get(), QPoint(0, 0));
        const QSize size = grid->viewport()->size();
        return grid->screen()
            ->grabWindow(owner->winId(), at.x(), at.y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [this] {
        return grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The steps run in order on one grid, so each builds on the state the previous one left.
    const Step steps[] = {
        {"click", [this] { Click(2, 2); }},
        {"down arrow", [this] { Key(Qt::Key_Down); }},
        {"shift+down", [this] { Key(Qt::Key_Down, Qt::ShiftModifier); }},
        {"ctrl+click on a selected cell", [this] { Click(3, 2, Qt::ControlModifier); }},
        {"right arrow", [this] { Key(Qt::Key_Right); }},
        {"typing opens an editor", [this] { Key(Qt::Key_7); }},
        {"enter ends it", [this] { QTest::keyClick(grid->GetInPlaceEditor(), Qt::Key_Return); }},
        {"down arrows scroll",
         [this] {
             for (int i = 0; i < 4; ++i)
                 Key(Qt::Key_Down);
         }},
        {"click after the scroll", [this] { Click(grid->GetFocusCell().row, 2); }},
        {"select all", [this] { Key(Qt::Key_A, Qt::ControlModifier); }},
        {"up arrows scroll back",
         [this] {
             for (int i = 0; i < 6; ++i)
                 Key(Qt::Key_Up);
         }},
    };
    for (const Step& step : steps) {
        step.act();
        // Waits up to 10 seconds for the screen to match a fresh paint.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == fresh(); }, 10000)) << step.what;
    }
}

} // namespace
} // namespace merlin::test

// What the painted grid shows, probed pixel by pixel.

#include "GridFixture.h"

#include <QImage>
#include <QPixmap>

namespace merlin::test {
namespace {

using GridDraw = GridFixture;

TEST_F(GridDraw, CellsHeadersGridLinesAndBackgroundGetTheirColours) {
    grid->SetItemBkColour(3, 3, GridRGB(255, 0, 0));
    grid->SetItemState(5, 2, grid->GetItemState(5, 2) | CELL_SELECTED);
    const QImage image = grid->viewport()->grab().toImage();
    const QPalette& pal = grid->palette();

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
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixelColor(p.at).rgb(), p.colour.rgb()) << p.what;
}

// The focus cell's row and column headers are drawn sunken.
TEST_F(GridDraw, HeadersOfTheFocusCellAreSunken) {
    Focus(4, 3);
    const QImage image = grid->viewport()->grab().toImage();
    QRect header;
    ASSERT_TRUE(grid->GetCellRect(0, 3, &header));
    EXPECT_EQ(image.pixelColor(header.topLeft() + QPoint(2, 0)).rgb(),
              grid->palette().color(QPalette::Dark).rgb());
}

} // namespace
} // namespace merlin::test

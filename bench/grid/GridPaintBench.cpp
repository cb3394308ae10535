// SPDX-License-Identifier: GPL-3.0-or-later
// Painting cost of the grid: a grid of 100,000 rows must paint about as fast as one of 11,
// because only the visible cells are visited.

#include "grid/GridCtrl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using merlin::CGridCtrl;

// A channel-table-like grid of the given rows in a shown window as tall as the channel table.
CGridCtrl* MakeGrid(QWidget& host, int rows) {
    host.resize(480, 400);
    auto* grid = new CGridCtrl;
    grid->Create(QRect(0, 0, 460, 380), &host, 1013);
    grid->SetRowCount(rows);
    grid->SetColumnCount(6);
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(2);
    const int widths[6] = {25, 30, 90, 80, 80, 50};
    for (int col = 0; col < 6; ++col)
        grid->SetColumnWidth(col, widths[col]);
    for (int row = 1; row < rows; ++row) {
        grid->SetItemText(row, 1, QStringLiteral("P%1").arg(row - 1));
        grid->SetItemText(row, 2, QStringLiteral("27.1850"));
        grid->SetItemText(row, 3, QStringLiteral("None"));
        grid->SetItemText(row, 4, QStringLiteral("[001]  67.0"));
        grid->SetItemText(row, 5, QStringLiteral("Y"));
    }
    // Both sizes of grid paint the same ten rows.
    grid->resize(460, 11 * grid->GetRowHeight(0) + 2 * grid->frameWidth());
    host.show();
    return grid;
}

// rows, and where the view is scrolled to: 0 top, 1 middle, 2 bottom.
void PaintVisibleCells(benchmark::State& state) {
    QWidget host;
    CGridCtrl* grid = MakeGrid(host, static_cast<int>(state.range(0)));
    grid->SetFocusCell(1, 2);
    const int where = static_cast<int>(state.range(1));
    if (where > 0)
        grid->OnVScroll(merlin::GridScroll::ThumbTrack,
                        grid->verticalScrollBar()->maximum() * where / 2);

    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid->OnDraw(&painter, image.rect());
    }
    state.counters["visible_rows"] =
        grid->GetVisibleNonFixedCellRange().maxRow - grid->GetTopLeftNonFixedCell().row + 1;
}
BENCHMARK(PaintVisibleCells)
    ->ArgNames({"rows", "scrolled"})
    ->Args({11, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Unit(benchmark::kMicrosecond);

// Adds up the area of the paint events the viewport receives.
class PaintMeter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += static_cast<double>(r.width()) * r.height();
        }
        return false;
    }
    double pixels = 0;
};

// The focus and the selection move one row down or up, and the window repaints what changed.
void MoveSelectionAndRepaint(benchmark::State& state) {
    QWidget host;
    CGridCtrl* grid = MakeGrid(host, static_cast<int>(state.range(0)));
    grid->SetFocusCell(1, 2);
    grid->SetSelectedRange(1, 2, 1, 2);
    grid->viewport()->repaint();
    PaintMeter meter;
    grid->viewport()->installEventFilter(&meter);
    bool down = true;
    for (auto _ : state) {
        grid->OnKeyDown(down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        down = !down;
        QCoreApplication::processEvents();
    }
    state.counters["painted_px_per_move"] =
        benchmark::Counter(meter.pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(MoveSelectionAndRepaint)->ArgName("rows")->Arg(11)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

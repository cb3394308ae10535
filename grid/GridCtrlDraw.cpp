// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's geometry, painting and scrolling.

#include "grid/GridCell.h"
#include "grid/GridCellCombo.h"
#include "grid/GridCtrl.h"
#include "grid/InPlaceCombo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace merlin {
namespace {

// Narrows 64-bit pixel offsets into [0, INT_MAX]. A negative value gives 0, and 3,000,000,000
// gives 2,147,483,647.
int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, INT_MAX));
}

} // namespace

QRect CGridCtrl::GetClientRect() const {
    return viewport()->rect();
}

// ---- Geometry ----

CGridCellPos CGridCtrl::GetTopLeftNonFixedCell(bool forceRecalc) const {
    // The cached cell is cleared by SetScrollPos32, ResetScrollBars and scrollContentsBy. Until
    // then this const method returns it unchanged. When rebuilt, each axis finds its first
    // scrolled line at the bar's current pixel position.
    if (m_idTopLeftCell.IsValid() && !forceRecalc)
        return m_idTopLeftCell;
    m_idTopLeftCell = CGridCellPos(m_Rows.FirstScrolledAt(GetScrollPos32(Qt::Vertical)),
                                   m_Cols.FirstScrolledAt(GetScrollPos32(Qt::Horizontal)));
    return m_idTopLeftCell;
}

CGridCellRange CGridCtrl::GetVisibleNonFixedCellRange(QRect* rect, bool forceRecalc) const {
    const QRect client = GetClientRect();
    const CGridCellPos tl = GetTopLeftNonFixedCell(forceRecalc);
    int bottom = 0;
    int right = 0;
    // The pixel bounds come back through bottom and right. Callers that pass rect get them as a
    // rectangle anchored at the client's origin, which OnDraw uses as the painted area.
    const int maxRow = m_Rows.LastVisible(tl.row, client.height(), &bottom);
    const int maxCol = m_Cols.LastVisible(tl.col, client.width(), &right);
    if (rect)
        *rect = QRect(0, 0, right, bottom);
    return CGridCellRange(tl.row, tl.col, maxRow, maxCol);
}

CGridCellRange CGridCtrl::GetUnobstructedNonFixedCellRange(bool forceRecalc) const {
    // Unlike GetVisibleNonFixedCellRange, this takes its last row and column from LastUnobstructed
    // on each axis, and it gives no rectangle.
    const QRect client = GetClientRect();
    const CGridCellPos tl = GetTopLeftNonFixedCell(forceRecalc);
    return CGridCellRange(tl.row, tl.col, m_Rows.LastUnobstructed(tl.row, client.height()),
                          m_Cols.LastUnobstructed(tl.col, client.width()));
}

bool CGridCtrl::GetCellOrigin(int row, int col, QPoint* origin) const {
    if (!IsValid(row, col) || !origin)
        return false;
    const CGridCellPos tl = GetTopLeftNonFixedCell();
    const long long x = m_Cols.GetOffset(col, tl.col);
    const long long y = m_Rows.GetOffset(row, tl.row);
    // A negative offset on either axis fails the call and leaves origin untouched.
    if (x < 0 || y < 0)
        return false;
    *origin = QPoint(ClampToInt(x), ClampToInt(y));
    return true;
}

bool CGridCtrl::GetCellRect(int row, int col, QRect* rect) const {
    QPoint origin;
    if (!rect || !GetCellOrigin(row, col, &origin))
        return false;
    *rect = QRect(origin, QSize(GetColumnWidth(col), GetRowHeight(row)));
    return true;
}

int CGridCtrl::GetTextFitWidth(int row, int col, const QString& text, bool withList) const {
    const CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return 0;
    const QFont* own = cell->GetFontObject();
    const QFont font = own ? *own : this->font();
    // Fractions count: the text is elided when its exact advance exceeds the room.
    const int advance = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    // Drawing takes the margins, the grid line's pixel and the focus frame's (a header cell: its
    // raised edges) off the width.
    int width = advance + 2 * static_cast<int>(cell->GetMargin()) + (cell->IsFixed() ? 3 : 2);
    if (withList) {
        // A list cell also needs room for its button plus one pixel. The result is never smaller
        // than the in-place combo needs for the same text.
        width += CGridCellCombo::ButtonWidth(this) + 1;
        width = std::max(width, CInPlaceCombo::WidthForText(this, font, text));
    }
    return width;
}

bool CGridCtrl::GetCellRangeRect(const CGridCellRange& range, QRect* rect) const {
    QPoint origin;
    if (!rect || !IsValid(range) || !GetCellOrigin(range.minRow, range.minCol, &origin))
        return false;
    // The end index is one past maxCol, so the extent covers the last column as well.
    const long long width = m_Cols.GetExtent(range.minCol, range.maxCol + 1);
    const long long height = m_Rows.GetExtent(range.minRow, range.maxRow + 1);
    *rect = QRect(origin, QSize(ClampToInt(width), ClampToInt(height)));
    return true;
}

CGridCellPos CGridCtrl::GetCellFromPt(QPoint point, bool allowFixed) const {
    const CGridCellPos tl = GetTopLeftNonFixedCell();
    // Without scrolled lines, only a request that accepts fixed cells can still find a cell.
    if (!allowFixed && !tl.IsValid())
        return {};
    // -1 also where no line is scrolled into view (every line fixed, as during a transfer).
    const int col = m_Cols.LineAt(point.x(), tl.col, allowFixed);
    const int row = m_Rows.LineAt(point.y(), tl.row, allowFixed);
    if (row < 0 || col < 0)
        return {};
    return CGridCellPos(row, col);
}

// Returns false before any window exists. Otherwise it asks each axis whether the line lies within
// the client's width or height, counted from the top-left scrolled cell.
bool CGridCtrl::IsCellVisible(int row, int col) const {
    if (!m_bHasWindow || !IsValid(row, col))
        return false;
    const CGridCellPos tl = GetTopLeftNonFixedCell();
    const QRect client = GetClientRect();
    return m_Cols.IsVisible(col, tl.col, client.width()) &&
           m_Rows.IsVisible(row, tl.row, client.height());
}

// ---- Repaint ----

void CGridCtrl::Refresh() {
    if (m_bHasWindow && m_bAllowDraw)
        viewport()->update();
}

void CGridCtrl::SetRedraw(bool allow, bool resetScrollBars) {
    // m_bAllowDraw is set first because Refresh does nothing while drawing is off.
    if (allow && !m_bAllowDraw) {
        m_bAllowDraw = true;
        Refresh();
    }
    m_bAllowDraw = allow;
    if (resetScrollBars)
        ResetScrollBars();
}

// Painting happens in paint events only, so a redraw is an invalidation of the cells' area.
bool CGridCtrl::RedrawRange(const CGridCellRange& range) {
    // Each axis turns its index range into a pixel span relative to the top-left cell. If either
    // axis gives no span, nothing is invalidated and the call returns false.
    if (!m_bHasWindow || !m_bAllowDraw || !range.IsValid())
        return false;
    const CGridCellPos tl = GetTopLeftNonFixedCell();
    const QRect client = GetClientRect();
    long long left = 0, right = 0, top = 0, bottom = 0;
    if (!m_Cols.GetSpan(range.minCol, range.maxCol, tl.col, client.width(), &left, &right) ||
        !m_Rows.GetSpan(range.minRow, range.maxRow, tl.row, client.height(), &top, &bottom))
        return false;
    viewport()->update(QRect(static_cast<int>(left), static_cast<int>(top),
                             static_cast<int>(right - left), static_cast<int>(bottom - top)));
    return true;
}

bool CGridCtrl::RedrawCell(int row, int col) {
    return RedrawRange(CGridCellRange(row, col, row, col));
}

bool CGridCtrl::RedrawRow(int row) {
    // The row is invalidated across every column, fixed ones included. RedrawColumn does the same
    // over every row.
    return RedrawRange(CGridCellRange(row, 0, row, GetColumnCount() - 1));
}

bool CGridCtrl::RedrawColumn(int col) {
    return RedrawRange(CGridCellRange(0, col, GetRowCount() - 1, col));
}

// ---- Painting ----

void CGridCtrl::paintEvent(QPaintEvent* e) {
    // The painter works on the viewport, the widget that paints in a scroll area.
    QPainter painter(viewport());
    OnDraw(&painter, e->rect());
}

// Six areas are filled, each clipped to the update rectangle. They are the fixed corner, the fixed
// column strip, the fixed row strip, the cells, and the space right of and below visibleRect. The
// last two take the grid background. The fixed row strip starts one pixel left of fixedW, over the
// corner's last column.
void CGridCtrl::FillBackground(QPainter* painter, const QRect& clip, const QRect& visibleRect) {
    const QRect client = GetClientRect();
    const int fixedW = GetFixedColumnWidth();
    const int fixedH = GetFixedRowHeight();
    const auto fill = [&](const QRect& area, GridColour clr) {
        const QRect part = area.intersected(clip);
        if (!part.isEmpty())
            painter->fillRect(part, ToQColor(clr));
    };
    fill(QRect(0, 0, fixedW, fixedH), GetDefaultCell(true, true)->GetBackClr());
    fill(QRect(0, fixedH, fixedW, visibleRect.height() - fixedH),
         GetDefaultCell(false, true)->GetBackClr());
    fill(QRect(fixedW - 1, 0, visibleRect.width() - fixedW + 1, fixedH),
         GetDefaultCell(true, false)->GetBackClr());
    fill(QRect(fixedW, fixedH, visibleRect.width() - fixedW, visibleRect.height() - fixedH),
         GetDefaultCell(false, false)->GetBackClr());
    fill(QRect(visibleRect.width(), 0, client.width() - visibleRect.width(), client.height()),
         m_crGridBkColour);
    fill(
        QRect(0, visibleRect.height(), visibleRect.width(), client.height() - visibleRect.height()),
        m_crGridBkColour);
}

// Cells are laid out from pixel (x0, y0), and lines of size 0 or less take no room. With clipTest,
// lines wholly before the update rectangle are stepped over, and the loops stop once a line starts
// past it.
void CGridCtrl::DrawCellGroup(QPainter* painter, const QRect& clip, int row0, int row1, int col0,
                              int col1, int x0, int y0, bool clipTest) {
    int y = y0;
    for (int row = row0; row <= row1; ++row) {
        const int h = m_Rows.GetSize(row);
        if (h <= 0)
            continue;
        if (clipTest && y > clip.bottom())
            break;
        if (clipTest && y + h - 1 < clip.top()) {
            y += h;
            continue;
        }
        int x = x0;
        for (int col = col0; col <= col1; ++col) {
            const int w = m_Cols.GetSize(col);
            if (w <= 0)
                continue;
            if (clipTest && x > clip.right())
                break;
            if (clipTest && x + w - 1 < clip.left()) {
                x += w;
                continue;
            }
            if (CGridCellBase* cell = GetCell(row, col)) {
                // Each cell is told its position before it draws.
                cell->SetCoords(row, col);
                cell->Draw(painter, row, col, QRect(x, y, w, h), false);
            }
            x += w;
        }
        y += h;
    }
}

void CGridCtrl::OnDraw(QPainter* painter, const QRect& clip) {
    if (!m_bAllowDraw || !painter || clip.isEmpty())
        return;

    QRect visibleRect;
    const CGridCellRange visible = GetVisibleNonFixedCellRange(&visibleRect);
    FillBackground(painter, clip, visibleRect);

    const int fixedH = GetFixedRowHeight();
    const int fixedW = GetFixedColumnWidth();
    const CGridCellPos tl = GetTopLeftNonFixedCell();

    // The fixed corner is drawn without a clip test. Next come the fixed columns of the scrolled
    // rows, then the fixed rows of the scrolled columns, then the scrolled cells.
    DrawCellGroup(painter, clip, 0, GetFixedRowCount() - 1, 0, GetFixedColumnCount() - 1, 0, 0,
                  false);
    DrawCellGroup(painter, clip, tl.row, visible.maxRow, 0, GetFixedColumnCount() - 1, 0, fixedH,
                  true);
    DrawCellGroup(painter, clip, 0, GetFixedRowCount() - 1, tl.col, visible.maxCol, fixedW, 0,
                  true);
    DrawCellGroup(painter, clip, tl.row, visible.maxRow, tl.col, visible.maxCol, fixedW, fixedH,
                  true);

    // Grid lines go over the cells, on the non-fixed area only.
    painter->setPen(ToQColor(m_crGridLineColour));
    if (m_nGridLines == GRIDLINES_VERT || m_nGridLines == GRIDLINES_BOTH) {
        int x = fixedW;
        for (int col = tl.col; col <= visible.maxCol; ++col) {
            const int w = m_Cols.GetSize(col);
            if (w <= 0)
                continue;
            x += w;
            // Each line sits on the last pixel of its column. With fixedW 50 and a column 80 wide,
            // the line is drawn at x = 129.
            painter->drawLine(x - 1, fixedH, x - 1, visibleRect.height() - 1);
        }
    }
    if (m_nGridLines == GRIDLINES_HORZ || m_nGridLines == GRIDLINES_BOTH) {
        int y = fixedH;
        for (int row = tl.row; row <= visible.maxRow; ++row) {
            const int h = m_Rows.GetSize(row);
            if (h <= 0)
                continue;
            y += h;
            painter->drawLine(fixedW, y - 1, visibleRect.width() - 1, y - 1);
        }
    }
}

// ---- Scroll bars ----

int CGridCtrl::GetScrollPos32(Qt::Orientation bar) const {
    return bar == Qt::Horizontal ? horizontalScrollBar()->value() : verticalScrollBar()->value();
}

bool CGridCtrl::SetScrollPos32(Qt::Orientation bar, int pos) {
    // The cached top-left cell is cleared before the value changes, so any lookup after that is
    // rebuilt from the new position.
    m_idTopLeftCell = {};
    QScrollBar* sb = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    sb->setValue(pos);
    return true;
}

void CGridCtrl::ResetScrollBars() {
    m_idTopLeftCell = {};
    // m_bInScrollReset stops a nested call while the bars' ranges and policies are being changed
    // below.
    if (!m_bAllowDraw || !m_bHasWindow || m_bInScrollReset)
        return;
    const int frame = frameWidth();
    // The room comes from the widget size less its frame, not from the viewport. That way the
    // result doesn't depend on which bars are shown now.
    const QSize area(width() - 2 * frame, height() - 2 * frame);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    m_bInScrollReset = true;

    QScrollBar* hbar = horizontalScrollBar();
    QScrollBar* vbar = verticalScrollBar();
    const int fixedW = GetFixedColumnWidth();
    const int fixedH = GetFixedRowHeight();
    int visibleW = area.width() - fixedW;
    int visibleH = area.height() - fixedH;
    bool showH = false;
    bool showV = false;
    long long virtualW = 0;
    long long virtualH = 0;
    if (visibleW > 0 && visibleH > 0) {
        virtualW = GetVirtualWidth() - fixedW;
        virtualH = GetVirtualHeight() - fixedH;
        const int barW = vbar->sizeHint().width();
        const int barH = hbar->sizeHint().height();
        // The vertical bar is decided first. For example, take an area of 400×300 with fixed parts
        // of 50×20, giving 350×280 of room. Content 1000 wide shows the horizontal bar and leaves
        // 280 minus its height for rows. So rows 270 high also bring in the vertical bar.
        showV = visibleH < virtualH;
        if (showV)
            visibleW -= barW;
        showH = visibleW < virtualW;
        if (showH) {
            visibleH -= barH;
            // The horizontal bar can take the room the last rows needed.
            if (!showV && visibleH < virtualH) {
                showV = true;
                visibleW -= barW;
            }
        }
        visibleW = std::max(visibleW, 0);
        visibleH = std::max(visibleH, 0);
    }

    // Each maximum is one less than its virtual extent. The slider's range is the extent less the
    // room shown, and its page step equals that room.
    m_nHScrollMax = showH ? ClampToInt(virtualW - 1) : 0;
    m_nVScrollMax = showV ? ClampToInt(virtualH - 1) : 0;
    hbar->setRange(0, showH ? ClampToInt(virtualW - visibleW) : 0);
    hbar->setPageStep(showH ? visibleW : 0);
    hbar->setSingleStep(1);
    vbar->setRange(0, showV ? ClampToInt(virtualH - visibleH) : 0);
    vbar->setPageStep(showV ? visibleH : 0);
    vbar->setSingleStep(1);
    setHorizontalScrollBarPolicy(showH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(showV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Bit 1 records the horizontal bar and bit 2 the vertical one.
    m_nBarState = (showH ? 1 : 0) | (showV ? 2 : 0);
    m_idTopLeftCell = {};
    m_bInScrollReset = false;
}

void CGridCtrl::scrollContentsBy(int, int) {
    // The cells are laid out from the top-left cell, so a scroll is a full repaint.
    m_idTopLeftCell = {};
    Refresh();
}

void CGridCtrl::ScrollBy(Qt::Orientation bar, GridScroll code, int trackPos) {
    // Any edit ends before the view moves.
    EndEditing();
    const bool horz = bar == Qt::Horizontal;
    QScrollBar* sb = horz ? horizontalScrollBar() : verticalScrollBar();
    const int pos = sb->value();
    const int maxPos = sb->maximum();
    const CGridCellPos tl = GetTopLeftNonFixedCell();
    const CGridAxis& axis = horz ? m_Cols : m_Rows;
    const int first = axis.GetFixedCount();
    const int count = axis.GetCount();
    const int tlIndex = horz ? tl.col : tl.row;
    // A page is the client size less the fixed part, in pixels.
    const int page = horz ? GetClientRect().width() - GetFixedColumnWidth()
                          : GetClientRect().height() - GetFixedRowHeight();

    int next = pos;
    switch (code) {
    case GridScroll::LineForward:
        if (pos < maxPos) {
            // A step forward adds the pixel size of the first shown line from the top-left one.
            // For example, position 100 with a top-left row 25 high moves to 125.
            const int index = axis.SkipHidden(tlIndex, 1, count);
            if (index >= 0 && index < count)
                next = pos + axis.GetSize(index);
        }
        break;
    case GridScroll::LineBack:
        if (pos > 0 && tlIndex > first) {
            // The search goes back from the line before the top-left one and stops at the first
            // non-fixed line. The std::max below keeps a result under first from indexing a fixed
            // line.
            const int index = axis.SkipHidden(tlIndex - 1, -1, first);
            next = std::max(0, pos - axis.GetSize(std::max(index, first)));
        }
        break;
    case GridScroll::PageForward:
        next = std::clamp(pos + std::max(page, 0), 0, maxPos);
        break;
    case GridScroll::PageBack:
        next = std::clamp(pos - std::max(page, 0), 0, maxPos);
        break;
    case GridScroll::ThumbTrack:
        next = trackPos;
        break;
    case GridScroll::ToStart:
        next = 0;
        break;
    case GridScroll::ToEnd:
        next = maxPos;
        break;
    }
    // Every result is kept within the bar's range, and the bar is set only when the position
    // actually changes.
    next = std::clamp(next, 0, maxPos);
    if (next != pos)
        SetScrollPos32(bar, next);
}

void CGridCtrl::OnHScroll(GridScroll code, int trackPos) {
    ScrollBy(Qt::Horizontal, code, trackPos);
}

void CGridCtrl::OnVScroll(GridScroll code, int trackPos) {
    ScrollBy(Qt::Vertical, code, trackPos);
}

void CGridCtrl::ApplyScrollAction(Qt::Orientation bar, int action) {
    QScrollBar* sb = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    GridScroll code;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = GridScroll::LineForward;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = GridScroll::LineBack;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = GridScroll::PageForward;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = GridScroll::PageBack;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = GridScroll::ToStart;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = GridScroll::ToEnd;
        break;
    default:
        // Thumb tracking: the bar's own position is the scroll position.
        EndEditing();
        return;
    }
    // The bar has already moved its slider by its own step; the grid's step replaces it.
    ScrollBy(bar, code, 0);
    // The slider is put back on the value the grid chose.
    sb->setSliderPosition(sb->value());
}

void CGridCtrl::wheelEvent(QWheelEvent* e) {
    OnMouseWheel(e->angleDelta().y());
    e->accept();
}

void CGridCtrl::OnMouseWheel(int delta) {
    // A setting of -1 scrolls one page per 120-unit notch, and a half notch of 60 scrolls nothing.
    // A positive delta scrolls back toward the start.
    if (m_nRowsPerWheelNotch == -1) {
        const int pages = delta / 120;
        for (int i = 0; i < std::abs(pages); ++i)
            OnVScroll(pages > 0 ? GridScroll::PageBack : GridScroll::PageForward);
        return;
    }
    // For example, a delta of 240 at 3 rows per notch gives 6 lines back. A delta of 60 gives 1
    // line.
    const int lines = delta * m_nRowsPerWheelNotch / 120;
    for (int i = 0; i < std::abs(lines); ++i)
        OnVScroll(lines > 0 ? GridScroll::LineBack : GridScroll::LineForward);
}

void CGridCtrl::EnsureVisible(int row, int col) {
    if (!m_bAllowDraw || !m_bHasWindow || !IsValid(row, col))
        return;
    const CGridCellRange visible = GetVisibleNonFixedCellRange();

    if (col >= GetFixedColumnCount()) {
        if (col > visible.maxCol) {
            // The grid first steps one line per shown line between the visible edge and the
            // target, so hidden lines cost no step.
            for (int i = m_Cols.CountShown(visible.maxCol + 1, col + 1); i > 0; --i)
                OnHScroll(GridScroll::LineForward);
        } else if (col < visible.minCol) {
            for (int i = m_Cols.CountShown(col, visible.minCol); i > 0; --i)
                OnHScroll(GridScroll::LineBack);
        }
    }
    if (row >= GetFixedRowCount()) {
        if (row > visible.maxRow) {
            for (int i = m_Rows.CountShown(visible.maxRow + 1, row + 1); i > 0; --i)
                OnVScroll(GridScroll::LineForward);
        } else if (row < visible.minRow) {
            for (int i = m_Rows.CountShown(row, visible.minRow); i > 0; --i)
                OnVScroll(GridScroll::LineBack);
        }
    }

    // A cell still cut off at the right or bottom edge: one more line at a time, for as long
    // as the scroll position still moves.
    const QRect client = GetClientRect();
    QRect rect;
    // Stepping stops once the cell's left edge reaches the fixed area, so a cell wider than the
    // view keeps its left edge in view. It also stops when the position can no longer move.
    while (col >= GetFixedColumnCount() && GetCellRect(row, col, &rect) &&
           rect.right() >= client.width() && rect.left() > GetFixedColumnWidth()) {
        const int before = GetScrollPos32(Qt::Horizontal);
        OnHScroll(GridScroll::LineForward);
        if (GetScrollPos32(Qt::Horizontal) == before)
            break;
    }
    while (row >= GetFixedRowCount() && GetCellRect(row, col, &rect) &&
           rect.bottom() >= client.height() && rect.top() > GetFixedRowHeight()) {
        const int before = GetScrollPos32(Qt::Vertical);
        OnVScroll(GridScroll::LineForward);
        if (GetScrollPos32(Qt::Vertical) == before)
            break;
    }
}

// ---- Window events ----

void CGridCtrl::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // m_bInResize stops a nested resize from re-entering while the bars are rebuilt.
    if (m_bInResize || !m_bHasWindow)
        return;
    m_bInResize = true;
    EndEditing();
    ResetScrollBars();
    m_bInResize = false;
}

void CGridCtrl::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        OnFontChange();
    else if (e->type() == QEvent::PaletteChange)
        OnSysColorChange();
    else if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        PauseButtonGesture();
}

void CGridCtrl::OnFontChange() {
    const QFont f = font();
    // The widget's font is given to all four default cells.
    for (CGridDefaultCell* def : {m_cellDefault.get(), m_cellFixedColDef.get(),
                                  m_cellFixedRowDef.get(), m_cellFixedRowColDef.get()})
        def->SetFont(&f);
    Refresh();
}

void CGridCtrl::OnSysColorChange() {
    const QPalette pal = palette();
    const GridColour windowText = FromQColor(pal.color(QPalette::Text));
    const GridColour window = FromQColor(pal.color(QPalette::Base));
    const GridColour shadow = FromQColor(pal.color(QPalette::Dark));
    for (CGridDefaultCell* def : {m_cellDefault.get(), m_cellFixedColDef.get(),
                                  m_cellFixedRowDef.get(), m_cellFixedRowColDef.get()}) {
        // A default cell is given the new palette colour only if it still holds the old system
        // colour, so colours set by hand stay. The old values are compared before they are
        // overwritten below.
        if (def->GetTextClr() == m_crWindowText)
            def->SetTextClr(windowText);
        if (def->GetBackClr() == m_crWindowColour)
            def->SetBackClr(window);
    }
    if (m_crGridBkColour == m_crShadow)
        m_crGridBkColour = shadow;
    m_crWindowText = windowText;
    m_crWindowColour = window;
    m_cr3DFace = FromQColor(pal.color(QPalette::Button));
    m_crShadow = shadow;
    Refresh();
}

} // namespace merlin

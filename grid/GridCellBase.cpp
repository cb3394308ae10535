// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridCellBase.h"

#include "grid/GridCell.h"
#include "grid/GridCtrl.h"
#include "grid/GridLog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

// Messages at info level and above are on by default, so the mouse hooks' debug messages show only
// when this category is enabled.
Q_LOGGING_CATEGORY(lcGrid, "merlin.grid", QtInfoMsg)

namespace merlin {
namespace {

// Maps the DT_ format bits to Qt text flags. Centre wins over right. Example:
// DT_RIGHT|DT_SINGLELINE|DT_VCENTER gives AlignRight|TextSingleLine|AlignVCenter. Multi-line text
// is always top-aligned and wraps only with DT_WORDBREAK.
int QtTextFlags(unsigned format) {
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement and ellipsis only apply to single-line text.
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    return flags;
}

} // namespace

const CGridCellClass& CGridCellBase::Class() {
    // The root record has no factory and no parent, so the base class cannot be made by its
    // record.
    static const CGridCellClass cls{"CGridCellBase", nullptr, nullptr};
    return cls;
}

CGridDefaultCell* CGridCellBase::GetDefaultCell() const {
    CGridCtrl* grid = GetGrid();
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

void CGridCellBase::Assign(const CGridCellBase& other) {
    // Reads through the other cell's getters, so values it takes from its default cell arrive
    // resolved. A format of GRID_USE_DEFAULT comes across as the default cell's format. A font is
    // copied only when the other cell has its own.
    if (&other == this)
        return;
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    SetFormat(other.GetFormat());
    SetTextClr(other.GetTextClr());
    SetBackClr(other.GetBackClr());
    SetFont(other.IsDefaultFont() ? nullptr : other.GetFont());
    SetMargin(other.GetMargin());
}

bool CGridCellBase::Draw(QPainter* painter, int row, int col, QRect rect, bool eraseBackground) {
    CGridCtrl* grid = GetGrid();
    // Returns false without drawing when there is no grid or painter, or when the rect is empty.
    if (!grid || !painter || rect.width() < 1 || rect.height() < 1)
        return false;

    // Save and restore keep this cell's pen and font from leaking into the next cell.
    painter->save();
    const CGridDefaultCell* def = GetDefaultCell();
    const QPalette& pal = grid->palette();
    QColor textClr =
        ToQColor(GetTextClr() == CLR_DEFAULT && def ? def->GetTextClr() : GetTextClr());
    QColor backClr;
    // A cell with its own background colour is always filled, whatever the caller asked.
    if (GetBackClr() == CLR_DEFAULT) {
        backClr = def ? ToQColor(def->GetBackClr()) : pal.color(QPalette::Base);
    } else {
        backClr = ToQColor(GetBackClr());
        eraseBackground = true;
    }

    const bool gridLines = grid->GetGridLines() != GRIDLINES_NONE;
    // The area left once the grid line's pixel column and row are taken off.
    QRect inner(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
    if (IsFocused() || IsDropHighlighted()) {
        // The frame keeps the cell's own text colour, so that it shows on the highlight too.
        const QColor frameClr = textClr;
        if (IsSelected()) {
            backClr = pal.color(QPalette::Highlight);
            textClr = pal.color(QPalette::HighlightedText);
            eraseBackground = true;
        }
        if (eraseBackground)
            painter->fillRect(rect, backClr);
        if (grid->GetFrameFocusCell()) {
            const QRect frame = gridLines ? inner : rect;
            painter->setPen(frameClr);
            painter->setBrush(Qt::NoBrush);
            // drawRect with a one-pixel pen covers width+1 columns, so the rectangle is shrunk by
            // one to stay inside frame.
            painter->drawRect(frame.adjusted(0, 0, -1, -1));
        }
        // Keeps the text off the focus frame's top, bottom and right edges.
        inner.adjust(0, 1, -1, -1);
    } else if (IsSelected()) {
        // A selected cell is filled even when eraseBackground is false.
        painter->fillRect(rect, pal.color(QPalette::Highlight));
        textClr = pal.color(QPalette::HighlightedText);
    } else if (eraseBackground) {
        painter->fillRect(rect, backClr);
    }

    if (IsFixed() && gridLines) {
        const CGridCellPos focus = grid->GetFocusCell();
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        // A header in the focus cell's row or column is drawn sunken, dark at top-left and light
        // at bottom-right, when focus tracking is on. Other headers are drawn raised. Example:
        // rect (0,0,50,20) raised gives an inner rect of (1,1,47,17).
        if (grid->GetTrackFocusCell() && grid->IsValid(focus) &&
            (focus.row == row || focus.col == col)) {
            painter->setPen(pal.color(QPalette::Dark));
            painter->drawLine(l, t, r, t);
            painter->drawLine(l, t, l, b);
            painter->setPen(pal.color(QPalette::Light));
            painter->drawLine(r, t + 1, r, b);
            painter->drawLine(l + 1, b, r, b);
            inner = rect.adjusted(1, 1, -1, -1);
        } else {
            painter->setPen(pal.color(QPalette::Light));
            painter->drawLine(l, t, r - 1, t);
            painter->drawLine(l, t, l, b - 1);
            painter->setPen(pal.color(QPalette::Shadow));
            painter->drawLine(r, t, r, b);
            painter->drawLine(l, b, r, b);
            inner = QRect(l + 1, t + 1, rect.width() - 3, rect.height() - 3);
        }
    }

    painter->setPen(textClr);
    DrawTextPart(painter, inner);
    painter->restore();
    return true;
}

void CGridCellBase::DrawTextPart(QPainter* painter, QRect rect) const {
    if (const QFont* font = GetFontObject())
        painter->setFont(*font);
    const int margin = static_cast<int>(GetMargin());
    // The margin is taken off both sides. The image check adds 2*margin back, so an image must fit
    // in the rect with its margins included.
    rect.adjust(margin, 0, -margin, 0);

    const CGridCtrl* grid = GetGrid();
    const CGridImageList* images = grid ? grid->GetImageList() : nullptr;
    const int image = GetImage();
    if (images && image >= 0 && image < static_cast<int>(images->size())) {
        const QPixmap& pm = (*images)[static_cast<std::size_t>(image)];
        if (pm.width() + rect.left() <= rect.right() + 2 * margin &&
            pm.height() + rect.top() <= rect.bottom() + 2 * margin)
            painter->drawPixmap(rect.topLeft(), pm);
    }

    // Moves the left edge past the image, so the text starts after it and one more margin.
    GetTextRect(rect);
    const QString text = GetText();
    if (rect.width() <= 0 || rect.height() <= 0 || text.isEmpty())
        return;
    const unsigned format = GetFormat() | DT_NOPREFIX;
    const int flags = QtTextFlags(format);
    // Eliding only applies to single-line text with DT_END_ELLIPSIS, cut to the width left.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE)) {
        const QFontMetrics fm = painter->fontMetrics();
        painter->drawText(rect, flags, fm.elidedText(text, Qt::ElideRight, rect.width()));
    } else {
        painter->drawText(rect, flags, text);
    }
}

// Always returns true. Without an image in range, rect is left as it is.
bool CGridCellBase::GetTextRect(QRect& rect) const {
    const CGridCtrl* grid = GetGrid();
    const CGridImageList* images = grid ? grid->GetImageList() : nullptr;
    const int image = GetImage();
    if (images && image >= 0 && image < static_cast<int>(images->size()))
        rect.setLeft(rect.left() + (*images)[static_cast<std::size_t>(image)].width() +
                     static_cast<int>(GetMargin()));
    return true;
}

QSize CGridCellBase::GetTextExtent(const QString& text) const {
    const CGridDefaultCell* def = GetDefaultCell();
    // Empty text, or no GUI application to measure with, gives the default cell's size.
    if (text.isEmpty() || !QGuiApplication::instance())
        return def ? QSize(def->GetWidth(), def->GetHeight()) : QSize();

    const QFont* font = GetFontObject();
    const QFontMetrics fm(font ? *font : QFont());
    const unsigned format = GetFormat();
    QSize size;
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        // For wrapped text, the width is that of the widest hard line plus one pixel. The wrapped
        // height is then measured in a box about a million pixels high, so it is never cut.
        int width = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line));
        width += 1;
        const QRect box = fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
        size = QSize(width, box.height());
    } else {
        size = QSize(fm.horizontalAdvance(text), fm.height());
    }
    const int margin = static_cast<int>(GetMargin());
    // Example: text 60x16 with a margin of 4 gives 76x24.
    return size + QSize(4 * margin, 2 * margin);
}

QSize CGridCellBase::GetCellExtent() const {
    QSize size = GetTextExtent(GetText());
    const CGridCtrl* grid = GetGrid();
    const CGridImageList* images = grid ? grid->GetImageList() : nullptr;
    const int image = GetImage();
    if (images && image >= 0 && image < static_cast<int>(images->size())) {
        const QPixmap& pm = (*images)[static_cast<std::size_t>(image)];
        // The image adds its width and raises the height to its own where it is taller.
        size.rwidth() += pm.width();
        size.setHeight(std::max(size.height(), pm.height()));
    }
    return size;
}

bool CGridCellBase::Edit(int, int, const QRect&, QPoint, int, unsigned) {
    // The base cell cannot be edited.
    return false;
}

bool CGridCellBase::ValidateEdit(const QString&) {
    // Accepts any text.
    return true;
}

void CGridCellBase::OnMouseEnter() {
    qCDebug(lcGrid, "Mouse entered cell");
}

void CGridCellBase::OnMouseLeave() {
    qCDebug(lcGrid, "Mouse left cell");
}

void CGridCellBase::OnClick(QPoint p) {
    qCDebug(lcGrid, "Mouse Left btn up in cell at x=%i y=%i", p.x(), p.y());
}

void CGridCellBase::OnClickDown(QPoint p) {
    qCDebug(lcGrid, "Mouse Left btn down in cell at x=%i y=%i", p.x(), p.y());
}

void CGridCellBase::OnRClick(QPoint p) {
    qCDebug(lcGrid, "Mouse right-clicked in cell at x=%i y=%i", p.x(), p.y());
}

void CGridCellBase::OnDblClick(QPoint p) {
    qCDebug(lcGrid, "Mouse double-clicked in cell at x=%i y=%i", p.x(), p.y());
}

bool CGridCellBase::OnSetCursor() {
    // The base cell sets no cursor.
    return false;
}

} // namespace merlin

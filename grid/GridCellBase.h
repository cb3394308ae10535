// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of the grid's cell classes: a state word and the operations every cell answers.

#include "grid/GridCellClass.h"
#include "grid/GridDefs.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

class QPainter;
class QWidget;

namespace merlin {

class CGridCtrl;
class CGridDefaultCell;

class CGridCellBase {
public:
    static const CGridCellClass& Class();
    virtual const CGridCellClass* GetRuntimeClass() const { return &Class(); }

    CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = delete;
    CGridCellBase& operator=(const CGridCellBase&) = delete;
    virtual ~CGridCellBase() = default;

    virtual void SetText(const QString& text) = 0;
    virtual void SetImage(int image) = 0;
    virtual void SetData(std::int32_t data) = 0;
    virtual void SetState(unsigned state) { m_nState = state; }
    virtual void SetFormat(unsigned format) = 0;
    virtual void SetTextClr(GridColour clr) = 0;
    virtual void SetBackClr(GridColour clr) = 0;
    // None discards the cell's own font.
    virtual void SetFont(const QFont* font) = 0;
    virtual void SetMargin(unsigned margin) = 0;
    virtual void SetGrid(CGridCtrl* grid) = 0;
    virtual void SetCoords(int row, int col) = 0;

    virtual QString GetText() const = 0;
    virtual QString GetToolTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual std::int32_t GetData() const = 0;
    virtual unsigned GetState() const { return m_nState; }
    virtual unsigned GetFormat() const = 0;
    virtual GridColour GetTextClr() const = 0;
    virtual GridColour GetBackClr() const = 0;
    virtual const QFont* GetFont() const = 0;
    virtual const QFont* GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual QWidget* GetEditWnd() const = 0;
    virtual unsigned GetMargin() const = 0;
    // The default cell of the cell's area, none without a grid.
    virtual CGridDefaultCell* GetDefaultCell() const;
    virtual bool IsDefaultFont() const = 0;
    virtual bool IsEditing() const = 0;

    bool IsFocused() const { return GetState() & CELL_FOCUSED; }
    bool IsFixed() const { return GetState() & CELL_FIXED; }
    bool IsFixedCol() const { return GetState() & CELL_FIXEDCOL; }
    bool IsFixedRow() const { return GetState() & CELL_FIXEDROW; }
    bool IsSelected() const { return GetState() & CELL_SELECTED; }
    bool IsReadOnly() const { return GetState() & CELL_READONLY; }
    bool IsModified() const { return GetState() & CELL_MODIFIED; }
    bool IsDropHighlighted() const { return GetState() & CELL_DROPHILITED; }

    // Takes over another cell's grid, text, image, item value, state, format, colours, font and
    // margin, read through the other cell's getters.
    virtual void Assign(const CGridCellBase& other);
    virtual void Reset() { m_nState = 0; }

    // rect is the cell's whole area, the pixels its grid lines cover included.
    virtual bool Draw(QPainter* painter, int row, int col, QRect rect, bool eraseBackground);
    virtual bool GetTextRect(QRect& rect) const;
    virtual bool GetToolTipTextRect(QRect& rect) const { return GetTextRect(rect); }
    virtual QSize GetTextExtent(const QString& text) const;
    virtual QSize GetCellExtent() const;

    virtual bool Edit(int row, int col, const QRect& rect, QPoint point, int id,
                      unsigned firstChar);
    virtual bool ValidateEdit(const QString& text);
    virtual void EndEdit() {}
    virtual void OnEndEdit() {}

    virtual void OnMouseEnter();
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave();
    virtual void OnClick(QPoint pointInCell);
    virtual void OnClickDown(QPoint pointInCell);
    virtual void OnRClick(QPoint pointInCell);
    virtual void OnDblClick(QPoint pointInCell);
    virtual bool OnSetCursor();

protected:
    // The text part of Draw, in the rectangle left for it.
    void DrawTextPart(QPainter* painter, QRect rect) const;

    unsigned m_nState = 0;
};

} // namespace merlin

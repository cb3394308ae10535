// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain text cell, and the default cell that gives an area of the grid its looks.

#include "grid/GridCellBase.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace merlin {

// Stores its own values. Format, font and margin fall back to the area's default cell while unset.
// Colours stay CLR_DEFAULT here and are resolved while drawing.
class CGridCell : public CGridCellBase {
public:
    static const CGridCellClass& Class();
    const CGridCellClass* GetRuntimeClass() const override { return &Class(); }

    CGridCell();
    ~CGridCell() override;

    void SetText(const QString& text) override { m_strText = text; }
    void SetImage(int image) override { m_nImage = image; }
    void SetData(std::int32_t data) override { m_lParam = data; }
    void SetFormat(unsigned format) override { m_nFormat = format; }
    void SetTextClr(GridColour clr) override { m_crFgClr = clr; }
    void SetBackClr(GridColour clr) override { m_crBkClr = clr; }
    void SetFont(const QFont* font) override;
    void SetMargin(unsigned margin) override { m_nMargin = margin; }
    void SetGrid(CGridCtrl* grid) override { m_pGrid = grid; }
    // The cell keeps no coordinates, so this call is ignored.
    void SetCoords(int, int) override {}

    QString GetText() const override { return m_strText; }
    int GetImage() const override { return m_nImage; }
    std::int32_t GetData() const override { return m_lParam; }
    unsigned GetFormat() const override;
    GridColour GetTextClr() const override { return m_crFgClr; }
    GridColour GetBackClr() const override { return m_crBkClr; }
    const QFont* GetFont() const override;
    // Answers the same as GetFont, the fallback to the default cell included.
    const QFont* GetFontObject() const override { return GetFont(); }
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    // A QPointer, so it reads as null once the editor widget is destroyed.
    QWidget* GetEditWnd() const override { return m_pEditWnd; }
    unsigned GetMargin() const override;
    // True when the cell has no font of its own, even though GetFont then answers the default
    // cell's font.
    bool IsDefaultFont() const override { return !m_pFont; }
    bool IsEditing() const override { return m_bEditing; }

    void Reset() override;

    bool Edit(int row, int col, const QRect& rect, QPoint point, int id,
              unsigned firstChar) override;
    void EndEdit() override;
    void OnEndEdit() override;

protected:
    QString m_strText;
    std::int32_t m_lParam = 0;
    int m_nImage = -1;
    unsigned m_nFormat = GRID_USE_DEFAULT;
    GridColour m_crFgClr = CLR_DEFAULT;
    GridColour m_crBkClr = CLR_DEFAULT;
    // Null means the cell uses the default cell's font.
    std::unique_ptr<QFont> m_pFont;
    unsigned m_nMargin = GRID_USE_DEFAULT;
    bool m_bEditing = false;
    // Not owned, and cleared by Reset.
    CGridCtrl* m_pGrid = nullptr;
    QPointer<QWidget> m_pEditWnd;
};

// Takes no data, state or coordinates. Its state always reads as read-only plus what Reset left.
class CGridDefaultCell : public CGridCell {
public:
    static const CGridCellClass& Class();
    const CGridCellClass* GetRuntimeClass() const override { return &Class(); }

    // Format 0x8824, default colours, then measured with the platform's message font.
    CGridDefaultCell();

    void SetData(std::int32_t) override {}
    void SetState(unsigned) override {}
    void SetCoords(int, int) override {}
    // SetState is ignored, so after construction this always answers CELL_READONLY.
    unsigned GetState() const override { return CGridCell::GetState() | CELL_READONLY; }
    // Returns the stored values directly and never looks up a default cell, unlike CGridCell.
    unsigned GetFormat() const override { return m_nFormat; }
    unsigned GetMargin() const override { return m_nMargin; }

    // Takes the font and measures with it: margin := width of a space, size := extent of
    // " XXXXXXXXXXXX " with the height times 3/2.
    void SetFont(const QFont* font) override;
    // Never null, because SetFont ignores null and the constructor always sets a font.
    const QFont* GetFont() const override { return &m_Font; }
    const QFont* GetFontObject() const override { return &m_Font; }
    bool IsDefaultFont() const override { return false; }

    unsigned GetStyle() const { return m_dwStyle; }
    void SetStyle(unsigned style) { m_dwStyle = style; }
    int GetWidth() const { return m_Size.width(); }
    int GetHeight() const { return m_Size.height(); }
    void SetWidth(int width) { m_Size.setWidth(width); }
    void SetHeight(int height) { m_Size.setHeight(height); }

    // The platform's message-box font.
    static QFont MessageFont();

private:
    // GetTextExtent answers this size for empty text. The constructor's SetFont replaces these
    // starting values.
    QSize m_Size{30, 10};
    QFont m_Font;
    unsigned m_dwStyle = 0;
};

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cell edited with a drop-down list of options.

#include "grid/GridCell.h"

#include <QStringList>

namespace merlin {

// List styles of a combo cell.
inline constexpr unsigned CBS_DROPDOWN = 2;     // editable drop-down
inline constexpr unsigned CBS_DROPDOWNLIST = 3; // choose from the list only

class CGridCellCombo : public CGridCell {
public:
    static const CGridCellClass& Class();
    const CGridCellClass* GetRuntimeClass() const override { return &Class(); }

    CGridCellCombo();

    void SetOptions(const QStringList& options) { m_Strings = options; }
    const QStringList& GetOptions() const { return m_Strings; }
    void SetStyle(unsigned style) { m_dwStyle = style; }
    unsigned GetStyle() const { return m_dwStyle; }

    bool Edit(int row, int col, const QRect& rect, QPoint point, int id,
              unsigned firstChar) override;
    void EndEdit() override;
    // The drop-down list has no edit part.
    QWidget* GetEditWnd() const override { return nullptr; }
    bool Draw(QPainter* painter, int row, int col, QRect rect, bool eraseBackground) override;
    QSize GetCellExtent() const override;
    // The side of the drop-down button an editable combo cell draws in its top-right corner.
    static int ButtonWidth(const QWidget* grid);

private:
    QStringList m_Strings;
    unsigned m_dwStyle = CBS_DROPDOWNLIST;
};

} // namespace merlin

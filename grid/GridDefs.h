// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Constants and small records shared by the grid control, its cells, its editors and the windows
// that listen to it.

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

#include <cstdint>

class QWidget;

namespace merlin {

// 32-bit RGB with red in the low byte. CLR_DEFAULT means: the default of the cell's area.
using GridColour = std::uint32_t;
inline constexpr GridColour CLR_DEFAULT = 0xFF000000;

constexpr GridColour GridRGB(int r, int g, int b) {
    return static_cast<GridColour>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
inline QColor ToQColor(GridColour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF),
                  static_cast<int>(c >> 16 & 0xFF));
}
inline GridColour FromQColor(const QColor& c) {
    return GridRGB(c.red(), c.green(), c.blue());
}

// Cell state flags.
inline constexpr unsigned CELL_FOCUSED = 0x01;
inline constexpr unsigned CELL_SELECTED = 0x02;
inline constexpr unsigned CELL_DROPHILITED = 0x04;
inline constexpr unsigned CELL_READONLY = 0x08;
inline constexpr unsigned CELL_FIXED = 0x10;
inline constexpr unsigned CELL_FIXEDROW = 0x20;
inline constexpr unsigned CELL_FIXEDCOL = 0x40;
inline constexpr unsigned CELL_MODIFIED = 0x80;

// Mask bits of GRID_ITEM.
inline constexpr unsigned ITEM_TEXT = 0x001;
inline constexpr unsigned ITEM_IMAGE = 0x002;
inline constexpr unsigned ITEM_PARAM = 0x004;
inline constexpr unsigned ITEM_STATE = 0x008;
inline constexpr unsigned ITEM_BKCLR = 0x010;
inline constexpr unsigned ITEM_FGCLR = 0x020;
inline constexpr unsigned ITEM_FORMAT = 0x040;
inline constexpr unsigned ITEM_FONT = 0x080;
inline constexpr unsigned ITEM_MARGIN = 0x100;

// Text layout flags of a cell's format word.
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_BOTTOM = 0x0008;
inline constexpr unsigned DT_WORDBREAK = 0x0010;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_NOPREFIX = 0x0800;
inline constexpr unsigned DT_END_ELLIPSIS = 0x8000;
// A cell's format or margin that is not set: the default cell's applies.
inline constexpr unsigned GRID_USE_DEFAULT = 0xFFFFFFFFu;

// Grid-line modes.
inline constexpr int GRIDLINES_NONE = 0;
inline constexpr int GRIDLINES_HORZ = 1;
inline constexpr int GRIDLINES_VERT = 2;
inline constexpr int GRIDLINES_BOTH = 3;

// Mouse modes.
inline constexpr int MM_IDLE = 0;
inline constexpr int MM_SELECT_ALL = 1;
inline constexpr int MM_SELECT_COL = 2;
inline constexpr int MM_SELECT_ROW = 3;
inline constexpr int MM_SELECT_CELLS = 4;
inline constexpr int MM_PREPARE_EDIT = 10;

// Notification codes.
inline constexpr int NM_CLICK = -2;
inline constexpr int NM_DBLCLK = -3;
inline constexpr int NM_RCLICK = -5;
inline constexpr int GRIDN_SELCHANGING = -100;
inline constexpr int GRIDN_SELCHANGED = -101;
inline constexpr int GRIDN_BEGINEDIT = -105;
inline constexpr int GRIDN_ENDEDIT = -106;

// Control id of every in-place editor.
inline constexpr int ID_INPLACE_EDITOR = 8;
// First character of an edit started by the mouse or by F2.
inline constexpr unsigned GRID_EDIT_BY_MOUSE = 1;

// The standard edit commands the grid carries out.
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_SELECT_ALL = 57642;

struct CGridCellPos {
    int row = -1;
    int col = -1;

    constexpr CGridCellPos() = default;
    constexpr CGridCellPos(int r, int c) : row(r), col(c) {}
    constexpr bool IsValid() const { return row >= 0 && col >= 0; }
    friend constexpr bool operator==(CGridCellPos, CGridCellPos) = default;
};

struct CGridCellRange {
    int minRow = -1;
    int minCol = -1;
    int maxRow = -1;
    int maxCol = -1;

    constexpr CGridCellRange() = default;
    constexpr CGridCellRange(int r0, int c0, int r1, int c1)
        : minRow(r0), minCol(c0), maxRow(r1), maxCol(c1) {}
    constexpr bool IsValid() const {
        return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && minRow <= maxRow &&
               minCol <= maxCol;
    }
    constexpr bool InRange(int r, int c) const {
        return r >= minRow && r <= maxRow && c >= minCol && c <= maxCol;
    }
    constexpr CGridCellPos GetTopLeft() const { return {minRow, minCol}; }
    friend constexpr bool operator==(CGridCellRange, CGridCellRange) = default;
};

// Header of every record the grid and its editors send.
struct GRID_NMHDR {
    QWidget* hwndFrom = nullptr;
    int idFrom = 0;
    int code = 0;
};

struct GRID_NOTIFY {
    GRID_NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

struct GRID_ITEM {
    int row = 0;
    int col = 0;
    unsigned mask = 0;
    unsigned nState = 0;
    unsigned nFormat = 0;
    int iImage = -1;
    GridColour crBkClr = CLR_DEFAULT;
    GridColour crFgClr = CLR_DEFAULT;
    std::int32_t lParam = 0;
    QFont lfFont;
    unsigned nMargin = 0;
    QString strText;
};

// What an in-place editor reports when it ends. item.lParam is the Qt key that ended the edit
// (0 when none); modifiers are the ones held with that key.
struct GRID_EDITINFO {
    GRID_NMHDR hdr;
    GRID_ITEM item;
    Qt::KeyboardModifiers modifiers;
};

} // namespace merlin

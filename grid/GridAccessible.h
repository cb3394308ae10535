// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive tools see of a grid: a table whose children are its cells, row by row, the
// fixed rows as column headers and the fixed columns as row headers, with the focus cell and the
// selection. The grid tells them what changes; while no tool listens, that costs one check.

namespace merlin {

class CGridCtrl;

// Makes Qt build the grid's interface from this module, and has the focus cell reported when
// the grid takes the keyboard focus. Called by every grid as it is made.
void InstallGridAccessibility(CGridCtrl* grid);

void NotifyGridCellText(CGridCtrl* grid, int row, int col);
void NotifyGridCellSelected(CGridCtrl* grid, int row, int col, bool selected);
// After a change of the selection as a whole, once its cells were told.
void NotifyGridSelection(CGridCtrl* grid);
void NotifyGridFocusCell(CGridCtrl* grid);

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the grid's in-place editors share: the cell they edit and the text it had, the key that
// ends the edit, and the report of the final text to the grid.

#include "grid/GridDefs.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace merlin {

class CGridCtrl;

class CInPlaceEditorBase {
public:
    virtual ~CInPlaceEditorBase();
    // Reports the final text to the grid and closes; does nothing the second time.
    virtual void EndEdit() = 0;
    // Closes without reporting its text, as when its cell can no longer be edited.
    virtual void CancelEdit() = 0;
    // The grid is going away: the editor reports nothing any more.
    void Detach();

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    // The Qt key that ended the edit, 0 when none did.
    int GetLastKey() const { return m_nLastKey; }
    // Arrows and page keys leave the editor; otherwise only with Ctrl.
    bool GetExitOnArrows() const { return m_bExitOnArrows; }

protected:
    CInPlaceEditorBase(CGridCtrl* grid, int id, int row, int col, const QString& initText,
                       bool exitOnArrows);
    CInPlaceEditorBase(const CInPlaceEditorBase&) = delete;
    CInPlaceEditorBase& operator=(const CInPlaceEditorBase&) = delete;

    void SetEndKey(int key, Qt::KeyboardModifiers modifiers);
    // Ends the edit and hands the grid the record of its end with this text, sent from the
    // editor's window. The grid may delete the editor meanwhile: nothing of it is used after.
    void ReportEnd(QWidget* editor, const QString& text);
    // Ends the edit unheard: the grid hears nothing from now on. Answers the grid it had.
    QPointer<CGridCtrl> EndUnheard();

    QPointer<CGridCtrl> m_pGrid;
    const QString m_sInitText;
    bool m_bEnded = false;

private:
    const int m_nID;
    const int m_nRow;
    const int m_nColumn;
    const bool m_bExitOnArrows;
    int m_nLastKey = 0;
    Qt::KeyboardModifiers m_LastModifiers;
};

} // namespace merlin

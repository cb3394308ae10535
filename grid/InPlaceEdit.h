// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-line editor a text cell opens over itself. It reports its final text to the grid
// when it loses the keyboard focus or the grid ends it, then closes and deletes itself.

#include "grid/InPlaceEditorBase.h"

#include <QLineEdit>

namespace merlin {

class CGridCtrl;

class CInPlaceEdit : public QLineEdit, public CInPlaceEditorBase {
    Q_OBJECT

public:
    // firstChar: the typed character that started the edit, or GRID_EDIT_BY_MOUSE. The
    // creator types it into the editor afterwards when TypesFirstChar says so.
    CInPlaceEdit(CGridCtrl* grid, const QRect& rect, Qt::Alignment align, int id, int row, int col,
                 const QString& initText, unsigned firstChar);
    ~CInPlaceEdit() override;

    void EndEdit() override;
    void CancelEdit() override;

    // Hands a character to the editor as if typed, at once: a key typed right after it must
    // come after it.
    void TypeChar(unsigned ch);
    static bool TypesFirstChar(unsigned firstChar);

    int GetMeasuredWidth() const { return m_nMeasuredWidth; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool IsNumericColumn() const;
    int NumericWidthLimit() const;
    // Remembers the key that ends the edit and hands the focus back to the grid.
    void LeaveToGrid(int key, Qt::KeyboardModifiers modifiers);
    void GrowToFit();

    int m_nMeasuredWidth = 0;
    QRect m_Rect;

    // Keeps the end-of-edit routine from running inside itself (a modal box it shows takes
    // the focus away, which would end the edit again).
    static bool s_bEnding;
};

} // namespace merlin

#pragma once
// The single-line editor a text cell opens over itself. It reports its final text to the grid
// when it loses the keyboard focus or the grid ends it, then closes and deletes itself.

#include "grid/InPlaceEditorBase.h"

#include <QLineEdit>
#include <QPointer>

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
    void Detach() override;
    void CancelEdit() override;

    // Hands a character to the editor as if typed, at once: a key typed right after it must
    // come after it.
    void TypeChar(unsigned ch);
    static bool TypesFirstChar(unsigned firstChar);

    int GetRow() const override { return m_nRow; }
    int GetColumn() const override { return m_nColumn; }
    int GetLastKey() const { return m_nLastChar; }
    bool GetExitOnArrows() const { return m_bExitOnArrows; }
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

    QPointer<CGridCtrl> m_pGrid;
    int m_nMeasuredWidth = 0;
    int m_nRow;
    int m_nColumn;
    QString m_sInitText;
    int m_nLastChar = 0;
    Qt::KeyboardModifiers m_LastModifiers;
    bool m_bExitOnArrows;
    QRect m_Rect;
    int m_nID;
    bool m_bEnded = false;

    // Keeps the end-of-edit routine from running inside itself (a modal box it shows takes
    // the focus away, which would end the edit again).
    static bool s_bEnding;
};

} // namespace merlin

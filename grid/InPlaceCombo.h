// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop-down list a combo cell opens over itself. It opens its list at once, and reports the
// chosen text to the grid when it loses the focus or a key ends it.

#include "grid/GridDefs.h"
#include "grid/InPlaceEditorBase.h"

#include <QComboBox>

namespace merlin {

class CGridCtrl;

class CInPlaceCombo : public QComboBox, public CInPlaceEditorBase {
    Q_OBJECT

public:
    static constexpr int kMaxListWidth = 200;

    // listStyle: CBS_DROPDOWN (editable) or CBS_DROPDOWNLIST (choose only).
    CInPlaceCombo(CGridCtrl* grid, const QRect& rect, unsigned listStyle, int id, int row, int col,
                  GridColour crFore, GridColour crBack, const QStringList& options,
                  const QString& initText, unsigned firstChar);
    ~CInPlaceCombo() override;

    void EndEdit() override;
    void CancelEdit() override;

    // The width of the opened list: the widest option plus a scroll bar and a digit, at most
    // kMaxListWidth pixels (never narrower than the combo itself when shown). It opens
    // m_nNumLines options high, below the cell or, where the screen ends, above it.
    int ListWidth() const;
    // The narrowest combo over a cell of the grid that shows the text whole in its field.
    static int WidthForText(const QWidget* grid, const QFont& font, const QString& text);
    // The text the edit ends with. A drop-down list on which nothing was chosen keeps the
    // cell's text.
    QString CurrentText() const;
    // The cell's colours; the combo itself is drawn in the platform's colours.
    GridColour GetCellTextClr() const { return m_crForeClr; }
    GridColour GetCellBackClr() const { return m_crBackClr; }

    void showPopup() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Selects the first option that begins with the text (case-insensitive); -1 when none.
    void SelectMatching(const QString& text);
    // Key from the combo or its open list: true when it ended the edit.
    bool HandleEndKey(int key, Qt::KeyboardModifiers modifiers, bool fromList);
    void LeaveToGrid(int key, Qt::KeyboardModifiers modifiers);
    bool OwnsWidget(const QWidget* w) const;

    int m_nNumLines = 4;
    GridColour m_crForeClr;
    GridColour m_crBackClr;
};

} // namespace merlin

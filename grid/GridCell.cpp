// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridCell.h"

#include "grid/GridCtrl.h"
#include "grid/InPlaceEdit.h"

#include <QApplication>
#include <QFontMetrics>

namespace merlin {

// A static record of the class name, a factory that makes a fresh CGridCell, and the parent's
// record. It is built once, on the first call.
const CGridCellClass& CGridCell::Class() {
    static const CGridCellClass cls{
        "CGridCell",
        +[]() -> std::unique_ptr<CGridCellBase> { return std::make_unique<CGridCell>(); },
        &CGridCellBase::Class()};
    return cls;
}

CGridCell::CGridCell() {
    // The qualified call runs CGridCell's Reset, which clears the base state as well as every
    // field of this class.
    CGridCell::Reset();
}

CGridCell::~CGridCell() = default;

// The font is copied, so the caller's font need not outlive the cell. A null font drops the cell's
// own font, and GetFont then falls back to the default cell.
void CGridCell::SetFont(const QFont* font) {
    if (font)
        m_pFont = std::make_unique<QFont>(*font);
    else
        m_pFont.reset();
}

unsigned CGridCell::GetFormat() const {
    // GRID_USE_DEFAULT defers to the default cell of the cell's area. That cell is chosen by the
    // fixed row and fixed column bits. With no grid, the format is 0.
    if (m_nFormat != GRID_USE_DEFAULT)
        return m_nFormat;
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetFormat() : 0;
}

const QFont* CGridCell::GetFont() const {
    if (m_pFont)
        return m_pFont.get();
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

unsigned CGridCell::GetMargin() const {
    if (m_nMargin != GRID_USE_DEFAULT)
        return m_nMargin;
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetMargin() : 0;
}

void CGridCell::Reset() {
    CGridCellBase::Reset();
    m_strText.clear();
    m_nImage = -1;
    // Also detaches the cell from its grid and forgets the editor without ending it, so a cell
    // that is reused needs SetGrid again.
    m_pGrid = nullptr;
    m_bEditing = false;
    m_pEditWnd = nullptr;
    m_nFormat = GRID_USE_DEFAULT;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_nMargin = GRID_USE_DEFAULT;
    m_pFont.reset();
}

bool CGridCell::Edit(int row, int col, const QRect& rect, QPoint, int id, unsigned firstChar) {
    // When a key starts editing on a cell that is already open, the character is passed on to the
    // open editor. A mouse start passes nothing.
    if (m_bEditing) {
        // A click on a cell already being edited goes to the editor itself, not through here.
        auto* editor = qobject_cast<CInPlaceEdit*>(m_pEditWnd.data());
        if (editor && firstChar != GRID_EDIT_BY_MOUSE)
            editor->TypeChar(firstChar);
        return true;
    }
    if (!m_pGrid)
        return false;
    // The flag is set before the editor is made. It stays set until OnEndEdit clears it.
    m_bEditing = true;
    const unsigned format = GetFormat();
    Qt::Alignment align = Qt::AlignLeft;
    // The right alignment bit wins over the centre bit. The edit box is always centred vertically.
    if (format & DT_RIGHT)
        align = Qt::AlignRight;
    else if (format & DT_CENTER)
        align = Qt::AlignHCenter;
    auto* editor = new CInPlaceEdit(m_pGrid, rect, align | Qt::AlignVCenter, id, row, col,
                                    GetText(), firstChar);
    m_pEditWnd = editor;
    // Typed at once, before any key queued behind it. It may end the edit, whose listeners may
    // replace this cell: nothing of it is touched afterwards.
    if (CInPlaceEdit::TypesFirstChar(firstChar))
        editor->TypeChar(firstChar);
    return true;
}

void CGridCell::EndEdit() {
    // Only asks the editor to finish. The flag and the pointer are cleared later, in OnEndEdit.
    if (auto* editor = dynamic_cast<CInPlaceEditorBase*>(m_pEditWnd.data()))
        editor->EndEdit();
}

void CGridCell::OnEndEdit() {
    m_bEditing = false;
    m_pEditWnd = nullptr;
}

// ---- CGridDefaultCell ----

const CGridCellClass& CGridDefaultCell::Class() {
    static const CGridCellClass cls{
        "CGridDefaultCell",
        +[]() -> std::unique_ptr<CGridCellBase> { return std::make_unique<CGridDefaultCell>(); },
        &CGridCell::Class()};
    return cls;
}

CGridDefaultCell::CGridDefaultCell() {
    // SetFont below measures the font and sets m_nMargin and m_Size, so it must come after the
    // format is set.
    m_nFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
    const QFont font = MessageFont();
    CGridDefaultCell::SetFont(&font);
}

// With no GUI application, a plain QFont. A widget application gives the font it uses for message
// box labels. A GUI-only application gives its general font.
QFont CGridDefaultCell::MessageFont() {
    if (!QGuiApplication::instance())
        return QFont();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QApplication::font("QMessageBoxLabel");
    return QGuiApplication::font();
}

void CGridDefaultCell::SetFont(const QFont* font) {
    // Null is ignored, so the default cell always keeps a font.
    if (!font)
        return;
    m_Font = *font;
    // Font metrics need a GUI application, so without one the margin and size are fixed values.
    if (!QGuiApplication::instance()) {
        m_nMargin = 3;
        m_Size = QSize(40, 16);
        return;
    }
    const QFontMetrics fm(m_Font);
    m_nMargin = static_cast<unsigned>(fm.horizontalAdvance(QLatin1Char(' ')));
    // Example: a space 4 px wide and a line height of 16 give a margin of 4 and a height of 24.
    m_Size = QSize(fm.horizontalAdvance(QStringLiteral(" XXXXXXXXXXXX ")), fm.height() * 3 / 2);
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table of the form: building and filling it, its texts, and the editing rules:
// list cells open only on the tracked cell, and a typed frequency is checked when its edit ends.

#include "app/KSDoc.h"
#include "app/KSView.h"
#include "app/KSViewTexts.h"
#include "app/MainFrm.h"
#include "app/PlanUndo.h"
#include "app/Translation.h"
#include "grid/GridCell.h"
#include "grid/GridCellCombo.h"
#include "grid/GridCtrl.h"
#include "grid/InPlaceCombo.h"
#include "grid/InPlaceEdit.h"
#include "plan/ChannelTableLayout.h"
#include "plan/FrequencyCodec.h"
#include "plan/TablePaste.h"
#include "plan/ValueTables.h"

#include <QStringList>

#include <algorithm>

namespace merlin {

namespace {
constexpr unsigned kHeaderFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_SINGLELINE;
constexpr unsigned kNameFormat =
    DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr unsigned kChannelFormat =
    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// The column headers in the user's language; the data file and CSV files never carry them.
constexpr std::string_view kHeaderTexts[] = {
    QT_TRANSLATE_NOOP("ChannelTable", " G "),         QT_TRANSLATE_NOOP("ChannelTable", "CH"),
    QT_TRANSLATE_NOOP("ChannelTable", " FREQUENCY "), QT_TRANSLATE_NOOP("ChannelTable", " DECODE "),
    QT_TRANSLATE_NOOP("ChannelTable", " ENCODE "),    QT_TRANSLATE_NOOP("ChannelTable", " SCAN "),
};
static_assert(std::equal(std::begin(kHeaderTexts), std::end(kHeaderTexts), kChannelHeaders.begin(),
                         kChannelHeaders.end()));

QString HeaderText(int column) {
    return UiText::Tr("ChannelTable", kHeaderTexts[column]);
}

bool IsListColumn(int column) {
    return column == kColumnDecode || column == kColumnEncode || column == kColumnScan;
}

// At least the column's own width, and as wide as the font needs for every text the column
// shows: its header, and each text of a channel's cell at rest and focused, and in a list
// column also beside the drop-down button and in the open list's field.
int FittedColumnWidth(const CGridCtrl& grid, int column) {
    int width = std::max(kChannelColumnWidths[static_cast<std::size_t>(column)],
                         grid.GetTextFitWidth(0, column, HeaderText(column)));
    const bool list = IsListColumn(column);
    for (const std::string& text : ChannelColumnTexts(column))
        width =
            std::max(width, grid.GetTextFitWidth(1, column, QString::fromStdString(text), list));
    return width;
}

QStringList OptionsOf(int column) {
    QStringList options;
    if (column == kColumnScan) {
        for (auto s : ScanLabels)
            options << Text(s);
    } else {
        for (auto s : ToneLabels)
            options << Text(s);
    }
    return options;
}
} // namespace

bool CKSView::BuildChannelTable() {
    auto grid = std::make_unique<CGridCtrl>(0, 0, 0, 0);
    if (!grid->Create(m_GridHost->rect(), m_GridHost, IDC_GRID))
        return false;
    grid->SetLinkWindow(this);
    grid->SetEditable(true);
    grid->EnableDragAndDrop(false);
    if (!grid->SetRowCount(kChannelTableRows) || !grid->SetColumnCount(kChannelColumnCount) ||
        !grid->SetFixedRowCount(1) || !grid->SetFixedColumnCount(2))
        return false;

    for (int row = 0; row < kChannelTableRows; ++row) {
        for (int col = 0; col < kChannelColumnCount; ++col) {
            GRID_ITEM item;
            item.row = row;
            item.col = col;
            item.mask = ITEM_TEXT | ITEM_FORMAT;
            item.strText =
                row == 0 ? HeaderText(col) : QString::fromStdString(NewTableText(row, col));
            item.nFormat = row == 0                 ? kHeaderFormat
                           : col < kColumnFrequency ? kNameFormat
                                                    : kChannelFormat;
            if (row > 0 && IsListColumn(col)) {
                item.mask |= ITEM_STATE;
                item.nState = CELL_READONLY;
            }
            grid->SetItem(item);
        }
    }
    grid->SetRowResize(false);
    grid->SetColumnResize(false);
    for (int col = 0; col < kChannelColumnCount; ++col)
        grid->SetColumnWidth(col, FittedColumnWidth(*grid, col));
    // Typing stops before a frequency outgrows its cell, however wide the font makes it.
    grid->SetNumericEditColumns(
        kColumnFrequency, kColumnDecode,
        std::max(grid->GetNumericEditWidth(), grid->GetColumnWidth(kColumnFrequency)));
    grid->SetFixedColumnSelection(true);
    grid->SetFixedRowSelection(true);
    grid->SetColumnHide(true);
    grid->SetModified(false);
    grid->SetEditValidator(
        [this](int column, int row, QString& text) { ValidateCellText(column, row, text); });
    grid->SetPasteValidator(
        [](int, int column, QString& text) {
            const auto pasted = PastedCellText(column, text.toStdString());
            if (pasted)
                text = QString::fromStdString(*pasted);
            return pasted.has_value();
        },
        [this](const CGridCtrl::PasteLeftOut& leftOut) {
            std::vector<std::pair<int, int>> refused;
            for (const CGridCellPos cell : leftOut.refused)
                refused.emplace_back(cell.row, cell.col);
            m_prompt.Error(PasteMessage(refused, leftOut.rowsBeyond, leftOut.columnsBeyond));
        },
        [](int column, QStringView line) {
            return IsOneFieldLine(column, line.toString().toStdString());
        });
    m_pGrid = std::move(grid);
    m_table.Attach(m_pGrid.get());
    FitTableHost();
    // The keyboard starts in the table, and the table comes before the P Key List, whose arrow
    // keys would change the function that the next write sends.
    QWidget::setTabOrder(m_pGrid.get(), m_cboPKey);
    m_pGrid->setFocus(Qt::OtherFocusReason);
    return true;
}

void CKSView::FocusTable() {
    if (!m_pGrid)
        return;
    m_pGrid->setFocus(Qt::OtherFocusReason);
    // A table that kept the focus hears no focus-in, yet may have lost its focus cell.
    m_pGrid->TakeFocusCell();
}

// The host is as large as the table, so that it shows every row and column without scrolling.
void CKSView::FitTableHost() {
    const int frame = 2 * m_pGrid->frameWidth();
    const QSize size(static_cast<int>(m_pGrid->GetVirtualWidth()) + frame,
                     static_cast<int>(m_pGrid->GetVirtualHeight()) + frame);
    m_GridHost->setFixedSize(size);
    m_pGrid->setGeometry(QRect(QPoint(0, 0), size));
}

void CKSView::RedrawTable() {
    if (m_pGrid)
        m_pGrid->Refresh();
}

// The end of a text edit: only the FREQUENCY column is checked. A refused text leaves the cell
// as it was, so that a typing mistake costs the channel nothing.
void CKSView::ValidateCellText(int column, int row, QString& text) {
    std::string s = text.toStdString();
    if (FrequencyCodec::ValidateFrequencyText(column, row, s)) {
        text = QString::fromStdString(s);
        return;
    }
    text = m_pGrid->GetItemText(row, column);
    m_prompt.Error(FormText::kFrequencyError);
}

bool CKSView::CheckOpenEdit() {
    const CInPlaceEdit* editor =
        m_pGrid ? qobject_cast<const CInPlaceEdit*>(m_pGrid->GetInPlaceEditor()) : nullptr;
    if (editor == nullptr)
        return true;
    std::string text = editor->text().toStdString();
    if (FrequencyCodec::ValidateFrequencyText(editor->GetColumn(), editor->GetRow(), text))
        return true;
    m_pGrid->EndEditing(); // with the message
    return false;
}

void CKSView::CommitOpenEdit() {
    if (m_pGrid && m_pGrid->GetInPlaceEditor())
        m_pGrid->EndEditing();
}

bool CKSView::OpenEditChangesCell() const {
    QWidget* editor = m_pGrid ? m_pGrid->GetInPlaceEditor() : nullptr;
    if (const auto* edit = qobject_cast<const CInPlaceEdit*>(editor))
        return edit->text() != m_pGrid->GetItemText(edit->GetRow(), edit->GetColumn());
    if (const auto* list = qobject_cast<const CInPlaceCombo*>(editor))
        return list->CurrentText() != m_pGrid->GetItemText(list->GetRow(), list->GetColumn());
    return false;
}

int CKSView::OnGridNotify(const GRID_NOTIFY& nm) {
    if (nm.hdr.idFrom != IDC_GRID)
        return 0;
    switch (nm.hdr.code) {
    case GRIDN_SELCHANGING:
        OnGridStartSelChange(nm.iRow, nm.iColumn);
        break;
    case GRIDN_SELCHANGED:
        OnGridEndSelChange(nm.iRow, nm.iColumn);
        break;
    case GRIDN_BEGINEDIT:
        OnGridStartEdit(nm.iRow, nm.iColumn);
        break;
    case GRIDN_ENDEDIT:
        OnGridEndEdit(nm.iRow, nm.iColumn);
        break;
    case NM_RCLICK:
        qCDebug(lcForm, "Right button click on row %d, col %d", nm.iRow, nm.iColumn);
        break;
    default:
        break;
    }
    return 0;
}

bool CKSView::TrackingListCell() const {
    return IsListColumn(m_nCurCol);
}

void CKSView::OnGridStartSelChange(int row, int column) {
    if (TransferLocked())
        return;
    qCDebug(lcForm, "Start Selection Change on row %d, col %d (%d Selected)", row, column,
            m_pGrid->GetSelectedCount());
    if (TrackingListCell())
        MakePlainCell();
    m_nCurRow = row;
    if (column != m_nCurCol) {
        m_nCurCol = column;
        ShowColumnHelp();
    }
}

void CKSView::OnGridEndSelChange(int row, int column) {
    if (TransferLocked())
        return;
    m_nCurRow = row;
    if (column != m_nCurCol) {
        m_nCurCol = column;
        ShowColumnHelp();
    }
    if (TrackingListCell() && m_nCurRow != 0)
        MakeOptionCell();
}

void CKSView::OnGridStartEdit(int row, int column) {
    qCDebug(lcForm, "Start Edit on row %d, col %d", row, column);
    if (TransferLocked())
        return;
    if (TrackingListCell() && m_nCurRow != 0 && !MakeOptionCell())
        return;
    m_bEditPending = true;
}

// The grid holds the accepted text; the document takes it.
void CKSView::OnGridEndEdit(int row, int column) {
    m_bEditPending = false;
    m_table.CommitEdit(row, column, m_pGrid->GetItemText(row, column).toStdString());
    m_doc.SetModifiedFlag();
}

bool CKSView::MakeOptionCell() {
    if (!m_pGrid->SetCellType(m_nCurRow, m_nCurCol, GridCellClassOf<CGridCell>()))
        return false;
    m_pGrid->SetItemState(m_nCurRow, m_nCurCol,
                          m_pGrid->GetItemState(m_nCurRow, m_nCurCol) & ~CELL_READONLY);
    m_pGrid->RedrawCell(m_nCurRow, m_nCurCol);
    if (!m_pGrid->SetCellType(m_nCurRow, m_nCurCol, GridCellClassOf<CGridCellCombo>()))
        return false;
    auto* cell = dynamic_cast<CGridCellCombo*>(m_pGrid->GetCell(m_nCurRow, m_nCurCol));
    if (cell == nullptr)
        return false;
    cell->SetOptions(OptionsOf(m_nCurCol));
    cell->SetStyle(CBS_DROPDOWNLIST);
    return true;
}

void CKSView::MakePlainCell() {
    if (!m_pGrid->SetCellType(m_nCurRow, m_nCurCol, GridCellClassOf<CGridCell>()))
        return;
    m_pGrid->SetItemState(m_nCurRow, m_nCurCol,
                          m_pGrid->GetItemState(m_nCurRow, m_nCurCol) | CELL_READONLY);
    m_pGrid->RedrawCell(m_nCurRow, m_nCurCol);
}

void CKSView::SelectCell(int row, int column) {
    if (!m_pGrid)
        return;
    // Moved by the program, the selection sends no notification: the form follows it itself, so
    // that the tracked cell, its list cell and the help text stay with the selected cell.
    OnGridStartSelChange(row, column);
    m_pGrid->SetFocusCell(row, column);
    m_pGrid->SetSelectedRange(row, column, row, column, true);
    OnGridEndSelChange(row, column);
    m_pGrid->EnsureVisible(row, column);
    m_pGrid->setFocus(Qt::OtherFocusReason);
}

bool CKSView::TransferLocked() const {
    return m_pGrid && m_pGrid->m_bTransferLock != 0;
}

void CKSView::SetTransferLock(bool locked) {
    if (!m_pGrid)
        return;
    if (locked && !m_pGrid->m_bTransferLock) {
        m_undo->EndStep();
        m_nPKeyAtLock = m_plan.Options().selection[kPKeyOption];
        // The user answered Yes to going on with an edit unfinished: what was typed is kept,
        // checked as at any end of an edit, before the table locks (a write sends it).
        m_pGrid->EndEditing();
    }
    m_pGrid->SetTransferLock(locked);
    if (CMainFrame* frame = Frame())
        frame->UpdateEditCommands();
}

void CKSView::SetFixedColumnCount(int count) {
    if (m_pGrid)
        m_pGrid->SetFixedColumnCount(count);
}

} // namespace merlin

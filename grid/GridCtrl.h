// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CGridCtrl: an editable table painted by hand. Every position holds one cell object that the
// grid owns; the leading rows and columns are fixed headers that never scroll and are never
// edited. Constructed, the grid is a model only; Create gives it its window, and calls that
// need the window (painting, scroll bars, notifications, editing) do nothing before that.

#include "grid/GridAxis.h"
#include "grid/GridCellClass.h"
#include "grid/GridDefs.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QMimeData;

namespace merlin {

class CGridCellBase;
class CGridDefaultCell;

using CGridImageList = std::vector<QPixmap>;

// Scroll requests of OnHScroll / OnVScroll (line and page towards the start or the end).
enum class GridScroll { LineBack, LineForward, PageBack, PageForward, ThumbTrack, ToStart, ToEnd };

class CGridCtrl : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr const char* kWindowClassName = "KSGridCtrl";

    explicit CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
    ~CGridCtrl() override;

    // Gives the grid its window: a visible child of parent over rect, with a sunken border and
    // a tab stop; every row and column takes the normal default cell's size.
    bool Create(const QRect& rect, QWidget* parent, int id);
    bool HasWindow() const { return m_bHasWindow; }
    int GetDlgCtrlID() const { return m_nID; }
    // The second listener of the notifications; the parent widget when none was set.
    void SetOwner(QObject* owner) { m_pOwner = owner; }
    // The window that hears every notification before the owner does (the form, once it can
    // take them); its answer is ignored.
    void SetLinkWindow(QObject* window) { m_hLinkWnd = window; }
    QObject* GetOwner() const;

    // Set and cleared by the application while a radio transfer runs; the grid then refuses
    // cut, clear and paste, and takes no edit. The grid never sets it.
    int m_bTransferLock = 0;
    // Sets the lock and closes a running edit unheard: the transfer owns the texts now.
    void SetTransferLock(bool on);

    // ---- Dimensions and geometry ----
    int GetRowCount() const { return m_Rows.GetCount(); }
    int GetColumnCount() const { return m_Cols.GetCount(); }
    int GetFixedRowCount() const { return m_Rows.GetFixedCount(); }
    int GetFixedColumnCount() const { return m_Cols.GetFixedCount(); }
    bool SetRowCount(int rows);
    bool SetColumnCount(int cols);
    bool SetFixedRowCount(int fixedRows);
    bool SetFixedColumnCount(int fixedCols);

    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    bool SetRowHeight(int row, int height);
    bool SetColumnWidth(int col, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    long long GetVirtualHeight() const;
    long long GetVirtualWidth() const;
    // The narrowest width of the column at which the text shows whole in its cell of this row,
    // at rest and as the focus cell; withList also as an editable combo cell, beside its
    // drop-down button and in the field of its open list.
    int GetTextFitWidth(int row, int col, const QString& text, bool withList = false) const;

    // ---- Cells and items ----
    CGridCellBase* GetCell(int row, int col) const;
    bool IsValid(int row, int col) const;
    bool IsValid(CGridCellPos pos) const { return IsValid(pos.row, pos.col); }
    bool IsValid(const CGridCellRange& range) const;

    bool SetDefaultCellType(const CGridCellClass* cls);
    const CGridCellClass* GetDefaultCellType() const { return m_pRtcDefault; }
    bool SetCellType(int row, int col, const CGridCellClass* cls);

    bool SetItem(const GRID_ITEM& item);
    bool GetItem(GRID_ITEM& item) const;
    bool SetItemText(int row, int col, const QString& text);
    QString GetItemText(int row, int col) const;
    bool SetItemState(int row, int col, unsigned state);
    unsigned GetItemState(int row, int col) const;
    bool SetItemFormat(int row, int col, unsigned format);
    unsigned GetItemFormat(int row, int col) const;
    bool SetItemBkColour(int row, int col, GridColour clr = CLR_DEFAULT);
    GridColour GetItemBkColour(int row, int col) const;
    bool SetItemFgColour(int row, int col, GridColour clr = CLR_DEFAULT);
    GridColour GetItemFgColour(int row, int col) const;
    bool SetItemFont(int row, int col, const QFont* font);
    const QFont* GetItemFont(int row, int col) const;
    bool SetItemData(int row, int col, std::int32_t value);
    std::int32_t GetItemData(int row, int col) const;
    bool SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    bool IsItemEditing(int row, int col) const;

    void SetModified(bool modified = true, int row = -1, int col = -1);
    bool GetModified(int row = -1, int col = -1) const;

    CGridDefaultCell* GetDefaultCell(bool fixedRow, bool fixedCol) const;
    bool IsCellEditable(int row, int col) const;
    bool IsCellEditable(CGridCellPos pos) const { return IsCellEditable(pos.row, pos.col); }
    bool IsCellSelected(int row, int col) const;
    bool IsCellSelected(CGridCellPos pos) const { return IsCellSelected(pos.row, pos.col); }
    bool IsCellFixed(int row, int col) const {
        return row < GetFixedRowCount() || col < GetFixedColumnCount();
    }

    // ---- Options ----
    void SetEditable(bool on = true) { m_bEditable = on; }
    bool IsEditable() const { return m_bEditable; }
    void EnableSelection(bool on = true);
    bool IsSelectable() const { return m_bEnableSelection; }
    void SetListMode(bool on = true) { m_bListMode = on; }
    bool GetListMode() const { return m_bListMode; }
    void SetSingleRowSelection(bool on = true) { m_bSingleRowSelection = on; }
    bool GetSingleRowSelection() const { return m_bSingleRowSelection; }
    void SetSingleColSelection(bool on = true) { m_bSingleColSelection = on; }
    bool GetSingleColSelection() const { return m_bSingleColSelection; }
    // A click on a fixed-column cell selects its row.
    void SetFixedRowSelection(bool on = true) { m_bFixedColumnSelectsRow = on; }
    bool GetFixedRowSelection() const { return m_bFixedColumnSelectsRow; }
    // A click on a fixed-row cell selects its column.
    void SetFixedColumnSelection(bool on = true) { m_bFixedRowSelectsColumn = on; }
    bool GetFixedColumnSelection() const { return m_bFixedRowSelectsColumn; }
    void EnableDragAndDrop(bool on = true) { m_bAllowDragAndDrop = on; }
    bool GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void SetRowResize(bool on = true) { m_bAllowRowResize = on; }
    bool GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnResize(bool on = true) { m_bAllowColumnResize = on; }
    bool GetColumnResize() const { return m_bAllowColumnResize; }
    void SetRowHide(bool on = true) { m_bAllowRowHide = on; }
    bool GetRowHide() const { return m_bAllowRowHide; }
    void SetColumnHide(bool on = true) { m_bAllowColumnHide = on; }
    bool GetColumnHide() const { return m_bAllowColumnHide; }
    void SetHandleTabKey(bool on = true) { m_bHandleTabKey = on; }
    bool GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetTrackFocusCell(bool on = true) { m_bTrackFocusCell = on; }
    bool GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(bool on = true) { m_bFrameFocus = on; }
    bool GetFrameFocusCell() const { return m_bFrameFocus; }
    // Qt's backing store already paints off-screen; the flag is kept for callers that set it.
    void SetDoubleBuffering(bool on = true) { m_bDoubleBuffer = on; }
    bool GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void SetGridLines(int mode);
    int GetGridLines() const { return m_nGridLines; }
    void SetGridLineColor(GridColour clr);
    GridColour GetGridLineColor() const { return m_crGridLineColour; }
    void SetGridBkColor(GridColour clr);
    GridColour GetGridBkColor() const { return m_crGridBkColour; }
    void SetImageList(const CGridImageList* images) { m_pImageList = images; }
    const CGridImageList* GetImageList() const { return m_pImageList; }
    // -1 scrolls whole pages per wheel notch.
    void SetRowsPerWheelNotch(int rows) { m_nRowsPerWheelNotch = rows; }
    int GetRowsPerWheelNotch() const { return m_nRowsPerWheelNotch; }

    // Click and key selection reach only columns 0 .. this one (-1: no limit).
    void SetSelectColumnLimit(int col) { m_nSelectColumnLimit = col; }
    int GetSelectColumnLimit() const { return m_nSelectColumnLimit; }
    // A paste acts only when its target cell lies in this column (-1: any column).
    void SetPasteColumn(int col) { m_nPasteColumn = col; }
    int GetPasteColumn() const { return m_nPasteColumn; }
    // The text editor of these columns takes digits and '.' only, up to a text width in pixels.
    void SetNumericEditColumns(int first, int last, int maxWidth);
    bool IsNumericEditColumn(int col) const;
    int GetNumericEditWidth() const { return m_nNumericEditWidth; }

    // Called when a text editor ends, before the grid sees the text, with the column, the row
    // and the text; it may rewrite the text and may show a modal box.
    using EditValidator = std::function<void(int col, int row, QString& text)>;
    void SetEditValidator(EditValidator validator) { m_EditValidator = std::move(validator); }
    void RunEditValidator(int col, int row, QString& text) const;
    // With one, a paste asks it for each field (trimmed) before the field reaches its cell: it
    // may rewrite the text, and answers whether the cell takes it. A cell that takes it is
    // written even when read-only at rest; the others keep their text. Once the paste has ended,
    // the handler hears at once what it left out: the refused cells in reading order, and the
    // rows below the last row and columns past the last column that held a field not blank.
    // A line that the line rule accepts, for the column the paste starts in, is one field.
    struct PasteLeftOut {
        std::vector<CGridCellPos> refused;
        int rowsBeyond = 0;
        int columnsBeyond = 0;
    };
    using PasteValidator = std::function<bool(int row, int col, QString& text)>;
    using PasteRefusedHandler = std::function<void(const PasteLeftOut& leftOut)>;
    using PasteLineRule = std::function<bool(int col, QStringView line)>;
    void SetPasteValidator(PasteValidator validator, PasteRefusedHandler refused,
                           PasteLineRule oneField = {}) {
        m_PasteValidator = std::move(validator);
        m_PasteRefused = std::move(refused);
        m_PasteOneField = std::move(oneField);
    }

    // ---- Repaint ----
    // The whole client area, for changes that may reach every cell: counts, looks, scrolling.
    void Refresh();
    void SetRedraw(bool allow, bool resetScrollBars = false);
    bool IsDrawingAllowed() const { return m_bAllowDraw; }
    // Schedule a repaint of the part of these cells that is on screen; false when none of it is.
    bool RedrawCell(int row, int col);
    bool RedrawRow(int row);
    bool RedrawColumn(int col);
    bool RedrawRange(const CGridCellRange& range);

    // ---- Geometry and scrolling (client pixels) ----
    bool GetCellOrigin(int row, int col, QPoint* origin) const;
    bool GetCellRect(int row, int col, QRect* rect) const;
    bool GetCellRangeRect(const CGridCellRange& range, QRect* rect) const;
    CGridCellPos GetCellFromPt(QPoint point, bool allowFixed = true) const;
    CGridCellPos GetTopLeftNonFixedCell(bool forceRecalc = false) const;
    CGridCellRange GetVisibleNonFixedCellRange(QRect* rect = nullptr,
                                               bool forceRecalc = false) const;
    CGridCellRange GetUnobstructedNonFixedCellRange(bool forceRecalc = false) const;
    bool IsCellVisible(int row, int col) const;
    bool IsCellVisible(CGridCellPos pos) const { return IsCellVisible(pos.row, pos.col); }
    void ResetScrollBars();
    void EnsureVisible(int row, int col);
    void EnsureVisible(CGridCellPos pos) { EnsureVisible(pos.row, pos.col); }
    void OnHScroll(GridScroll code, int trackPos = 0);
    void OnVScroll(GridScroll code, int trackPos = 0);
    int GetScrollPos32(Qt::Orientation bar) const;
    bool SetScrollPos32(Qt::Orientation bar, int pos);
    // Scroll maxima (virtual extent - 1 while the bar is shown) and bar state (bit 0 horizontal
    // bar shown, bit 1 vertical).
    int GetHScrollMax() const { return m_nHScrollMax; }
    int GetVScrollMax() const { return m_nVScrollMax; }
    int GetScrollBarState() const { return m_nBarState; }
    QRect GetClientRect() const;

    // Paints the grid's cells within clip on painter (client coordinates).
    virtual void OnDraw(QPainter* painter, const QRect& clip);

    // ---- Focus, selection, notifications ----
    CGridCellPos GetFocusCell() const { return m_idCurrentCell; }
    CGridCellPos SetFocusCell(int row, int col);
    CGridCellPos SetFocusCell(CGridCellPos pos) { return SetFocusCell(pos.row, pos.col); }
    // Holding the keyboard focus without a focus cell, the grid takes one as an arrow key would
    // move there: the last focus cell, else the first non-fixed one. It does so when the focus
    // comes by the keyboard or the program, and when a count change or the end of a transfer
    // leaves it without one; not while a transfer runs.
    void TakeFocusCell();
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, bool forceRepaint = false,
                          bool selectCells = true);
    void SetSelectedRange(const CGridCellRange& range, bool forceRepaint = false,
                          bool selectCells = true);
    void ResetSelectedRange();
    void SelectAllCells();
    void SelectRows(CGridCellPos cell, bool forceRedraw = false, bool select = true);
    void SelectColumns(CGridCellPos cell, bool forceRedraw = false, bool select = true);
    void SelectCells(CGridCellPos cell, bool forceRedraw = false, bool select = true);
    void OnSelecting(CGridCellPos cell);
    CGridCellRange GetSelectedCellRange() const;
    int GetSelectedCount() const { return static_cast<int>(m_SelectedCellMap.size()); }
    int GetMouseMode() const { return m_MouseMode; }

    // Delivers a notification to the link window, then to the owner; the owner's answer.
    int SendMessageToParent(int row, int col, int code);

    // The key-down step of the keyboard (navigation, F2, Delete, the Ctrl commands). False when
    // the key was left to the default handling.
    virtual bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A typed character: starts an edit of the focus cell. False when left to the default.
    virtual bool OnChar(unsigned ch, Qt::KeyboardModifiers modifiers);

    // ---- Editing ----
    virtual void OnEditCell(int row, int col, QPoint point, unsigned firstChar);
    virtual void OnEndEditCell(int row, int col, const QString& text);
    virtual bool ValidateEdit(int row, int col, const QString& text);
    virtual void EndEditing();
    // Closes the live editor without taking its text.
    void CancelEditing();
    void ValidateAndModifyCellContents(int row, int col, const QString& text);
    // The same for a cell whose editability the caller has settled.
    void ModifyCellContents(int row, int col, const QString& text);
    // The live in-place editor, none when no edit runs.
    QWidget* GetInPlaceEditor() const { return m_pInPlaceEditor; }
    void SetInPlaceEditor(QWidget* editor) { m_pInPlaceEditor = editor; }
    // Handles the record of an ending editor; always answers 0.
    int OnEndInPlaceEdit(const GRID_EDITINFO& info);

    // ---- Clipboard and edit commands ----
    virtual void CutSelectedText();
    virtual std::unique_ptr<QMimeData> CopyTextFromGrid() const;
    virtual bool PasteTextToGrid(CGridCellPos target, const QMimeData* clip,
                                 bool selectPasted = true);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    bool IsCommandEnabled(int commandId) const;
    // The cell a paste would start at; none where a paste would do nothing.
    CGridCellPos PasteTarget() const;
    // Carries out an edit command when its enabling rule holds; false when it was dropped.
    bool ExecuteCommand(int commandId);

signals:
    // Posted after a left-button release whose press was on a valid cell.
    void commandClicked(int id);

protected:
    virtual std::unique_ptr<CGridCellBase> CreateCell(int row, int col);
    virtual void DestroyCell(int row, int col);
    virtual void OnFixedRowClick(CGridCellPos cell);
    virtual void OnFixedColumnClick(CGridCellPos cell);
    void OnAutoScrollTimer();

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    using CellRow = std::vector<std::unique_ptr<CGridCellBase>>;
    using SelectionMap = std::unordered_map<std::uint64_t, CGridCellPos>;

    static std::uint64_t SelectionKey(int row, int col) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32 |
               static_cast<std::uint32_t>(col);
    }

    void SetupDefaultCells();
    // Cancels an edit whose cell would be fixed or gone with these counts.
    void CancelEditOutside(int fixedRows, int fixedCols, int rows, int cols);
    void ReadSystemColours();
    void OnSysColorChange();
    void OnFontChange();
    void ApplyScrollAction(Qt::Orientation bar, int action);
    void ScrollBy(Qt::Orientation bar, GridScroll code, int trackPos);
    void OnLButtonDown(QPoint point, Qt::KeyboardModifiers modifiers);
    void OnLButtonUp(QPoint point);
    void OnLButtonDblClk(QPoint point);
    void OnRButtonUp(QPoint point);
    void OnMouseMove(QPoint point, Qt::MouseButtons buttons);
    // The platform reports the left button up although the grid holds a press of it.
    bool ReleaseMissed() const;
    // The bookkeeping of a release: no button held, no auto-scroll, no gesture.
    void EndButtonGesture();
    void PauseButtonGesture();
    void OnMouseWheel(int delta);
    // Repaints the cells whose selection differs from before.
    void UpdateSelectionPaint(const SelectionMap& before);
    void RedrawHeadersOf(CGridCellPos cell, CGridCellPos other);
    void SelectByKeyboard(CGridCellPos next, bool extend);
    bool InSelectColumns(int col) const;
    QPoint CellRelative(CGridCellPos cell, QPoint point) const;
    void FillBackground(QPainter* painter, const QRect& clip, const QRect& visibleRect);
    void DrawCellGroup(QPainter* painter, const QRect& clip, int row0, int row1, int col0, int col1,
                       int x0, int y0, bool clipTest);

    // Window
    bool m_bHasWindow = false;
    int m_nID = 0;
    QPointer<QObject> m_pOwner;
    QPointer<QObject> m_hLinkWnd;
    bool m_bInResize = false;
    bool m_bInScrollReset = false;

    // Cells
    CGridAxis m_Rows;
    CGridAxis m_Cols;
    std::vector<CellRow> m_RowData;
    const CGridCellClass* m_pRtcDefault = nullptr;
    std::unique_ptr<CGridDefaultCell> m_cellDefault;
    std::unique_ptr<CGridDefaultCell> m_cellFixedColDef;
    std::unique_ptr<CGridDefaultCell> m_cellFixedRowDef;
    std::unique_ptr<CGridDefaultCell> m_cellFixedRowColDef;

    // Looks
    int m_nGridLines = GRIDLINES_BOTH;
    GridColour m_crGridLineColour = 0xC0C0C0;
    GridColour m_crGridBkColour = 0;
    GridColour m_crWindowText = 0;
    GridColour m_crWindowColour = 0;
    GridColour m_cr3DFace = 0;
    GridColour m_crShadow = 0;
    const CGridImageList* m_pImageList = nullptr;

    // Options
    bool m_bEditable = true;
    bool m_bEnableSelection = true;
    bool m_bListMode = false;
    bool m_bSingleRowSelection = false;
    bool m_bSingleColSelection = false;
    bool m_bFixedRowSelectsColumn = true;
    bool m_bFixedColumnSelectsRow = true;
    bool m_bAllowDraw = true;
    bool m_bDoubleBuffer = true;
    bool m_bHandleTabKey = true;
    bool m_bTrackFocusCell = true;
    bool m_bFrameFocus = true;
    bool m_bAllowRowResize = true;
    bool m_bAllowColumnResize = true;
    bool m_bAllowRowHide = true;
    bool m_bAllowColumnHide = true;
    bool m_bAllowDragAndDrop = false;
    bool m_bModified = false;
    int m_nSelectColumnLimit = 2;
    int m_nPasteColumn = 2;
    int m_nNumericEditFirst = 2;
    int m_nNumericEditLast = 3;
    int m_nNumericEditWidth = 90;
    EditValidator m_EditValidator;
    PasteValidator m_PasteValidator;
    PasteRefusedHandler m_PasteRefused;
    PasteLineRule m_PasteOneField;

    // Focus, selection, mouse
    CGridCellPos m_idCurrentCell;
    CGridCellPos m_LastFocusCell;
    CGridCellPos m_SelectionStartCell;
    CGridCellPos m_LeftClickDownCell;
    QPoint m_LeftClickDownPoint;
    QPoint m_LastMousePoint;
    mutable CGridCellPos m_idTopLeftCell;
    SelectionMap m_SelectedCellMap;
    SelectionMap m_PrevSelectedCellMap;
    int m_MouseMode = MM_IDLE;
    bool m_bLMouseButtonDown = false;
    bool m_bPlatformPress = false;
    bool m_bRMouseButtonDown = false;
    QTimer m_AutoScrollTimer;
    int m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    int m_nRowsPerWheelNotch = 3;
    QPointer<QWidget> m_pInPlaceEditor;

    // Scrolling
    int m_nVScrollMax = 0;
    int m_nHScrollMax = 0;
    int m_nBarState = 0;
};

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridAccessible.h"

#include "grid/GridCtrl.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace merlin {

namespace {

// A cell is known only by its grid and position, and validity is checked on every call. A cell
// dropped when the grid shrinks, or whose grid is destroyed (the QPointer turns null), reports
// itself invalid and gives empty answers.
class CGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CGridCellAccessible(CGridCtrl* grid, int row, int col) : m_grid(grid), m_row(row), m_col(col) {}

    bool isValid() const override { return m_grid && m_grid->IsValid(m_row, m_col); }
    // A cell is no object of its own: the events that name it carry the interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // This reaches the grid's table interface, which the installed factory creates for a
        // CGridCtrl.
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        // The headers are padded with blanks to look centred; a reader needs only the words.
        if (t == QAccessible::Name && isValid())
            return m_grid->GetItemText(m_row, m_col).trimmed();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Hidden or scrolled-off cells give an empty rectangle. Viewport coordinates are mapped to
    // screen coordinates, which accessibility clients expect.
    QRect rect() const override {
        QRect r;
        if (!isValid() || !m_grid->IsCellVisible(m_row, m_col) ||
            !m_grid->GetCellRect(m_row, m_col, &r))
            return {};
        return QRect(m_grid->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    // Fixed rows are tested first, so a corner cell counts as a column header, and so does an
    // invalid position. With one fixed row and one fixed column: (0,0) is ColumnHeader, (2,0) is
    // RowHeader and (2,3) is Cell.
    QAccessible::Role role() const override {
        if (!isValid() || m_row < m_grid->GetFixedRowCount())
            return QAccessible::ColumnHeader;
        if (m_col < m_grid->GetFixedColumnCount())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    // Fixed cells can be neither focused, selected nor edited. No cell is editable while
    // m_bTransferLock is set.
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const bool fixed = m_grid->IsCellFixed(m_row, m_col);
        st.disabled = !m_grid->isEnabled();
        st.invisible = !m_grid->isVisible();
        st.offscreen = !m_grid->IsCellVisible(m_row, m_col);
        st.focusable = !fixed;
        st.focused =
            !fixed && m_grid->hasFocus() && m_grid->GetFocusCell() == CGridCellPos(m_row, m_col);
        st.selectable = !fixed && m_grid->IsSelectable();
        st.selected = isSelected();
        st.editable = !fixed && !m_grid->m_bTransferLock && m_grid->IsCellEditable(m_row, m_col);
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isValid() && m_grid->IsCellSelected(m_row, m_col); }
    // Every cell of a column, its headers included, has the fixed cells above as its headers,
    // and a row below the headers has the fixed cells at its start: screen-reader bridges ask a
    // header cell for its own header. The nearest comes first; it names the row best ("P3").
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // With two fixed rows, cell (5,3) gets [(1,3), (0,3)], nearest first.
        QList<QAccessibleInterface*> cells;
        if (isValid())
            for (int row = m_grid->GetFixedRowCount() - 1; row >= 0; --row)
                cells << CellOf(row, m_col);
        return cells;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // Cells in the fixed rows get no row headers; the other rows list the fixed columns from
        // right to left.
        QList<QAccessibleInterface*> cells;
        if (isValid() && m_row >= m_grid->GetFixedRowCount())
            for (int col = m_grid->GetFixedColumnCount() - 1; col >= 0; --col)
                cells << CellOf(m_row, col);
        return cells;
    }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // This goes through the grid's table interface, so a header is the same cached object that
    // cellAt hands out.
    QAccessibleInterface* CellOf(int row, int col) const {
        QAccessibleInterface* grid = parent();
        return grid && grid->tableInterface() ? grid->tableInterface()->cellAt(row, col) : nullptr;
    }

    QPointer<CGridCtrl> m_grid;
    int m_row;
    int m_col;
};

// Children are the cells in row-major order, so index = row × columns + column. With 10 columns,
// index 23 is cell (2,3).
class CGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CGridAccessible(CGridCtrl* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    // Each cell interface this table registered is removed from Qt's registry with it.
    ~CGridAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = columnCount();
        return index >= 0 && cols > 0 ? cellAt(index / cols, index % cols) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The const_cast is needed because tableCellInterface is not const. A cell of another
        // table gives -1.
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    // A point outside the viewport gives no child. An invalid position from GetCellFromPt also
    // ends as nullptr through cellAt.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!Grid()->viewport()->rect().contains(point))
            return nullptr;
        const CGridCellPos cell = Grid()->GetCellFromPt(point);
        return cellAt(cell.row, cell.col);
    }
    // An in-place editor that has the focus is reported before the focus cell.
    QAccessibleInterface* focusChild() const override {
        if (QWidget* editor = Grid()->GetInPlaceEditor(); editor && editor->hasFocus())
            return QAccessible::queryAccessibleInterface(editor);
        const CGridCellPos focus = Grid()->GetFocusCell();
        return Grid()->hasFocus() ? cellAt(focus.row, focus.col) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    // The row goes in the high 32 bits and the column in the low ones: (2,5) is key
    // 0x0000000200000005. Each position gets one registered object, reused for as long as the
    // table lives. A cached cell whose position later becomes invalid is still returned and
    // reports itself invalid.
    QAccessibleInterface* cellAt(int row, int col) const override {
        if (!Grid()->IsValid(row, col))
            return nullptr;
        const quint64 key =
            static_cast<quint64>(static_cast<quint32>(row)) << 32 | static_cast<quint32>(col);
        if (const auto it = m_cells.constFind(key); it != m_cells.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* cell = new CGridCellAccessible(Grid(), row, col);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // The count builds the full list, which walks every cell of the grid.
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row = 0; row < rowCount(); ++row)
            for (int col = 0; col < columnCount(); ++col)
                if (Grid()->IsCellSelected(row, col))
                    cells << cellAt(row, col);
        return cells;
    }

    QString columnDescription(int col) const override {
        QStringList words;
        for (int row = 0; row < Grid()->GetFixedRowCount(); ++row)
            words << Grid()->GetItemText(row, col).trimmed();
        return words.join(QLatin1Char(' ')).trimmed();
    }
    QString rowDescription(int row) const override {
        QStringList words;
        for (int col = 0; col < Grid()->GetFixedColumnCount(); ++col)
            words << Grid()->GetItemText(row, col).trimmed();
        return words.join(QLatin1Char(' ')).trimmed();
    }

    int rowCount() const override { return Grid()->GetRowCount(); }
    int columnCount() const override { return Grid()->GetColumnCount(); }

    // A row or a column counts as selected when all of its cells that can be are.
    bool isRowSelected(int row) const override {
        // Header rows are never selected. A grid with no columns past the fixed ones gives false
        // rather than an empty, and so trivially complete, match.
        const int first = Grid()->GetFixedColumnCount();
        if (row < Grid()->GetFixedRowCount() || first >= columnCount())
            return false;
        for (int col = first; col < columnCount(); ++col)
            if (!Grid()->IsCellSelected(row, col))
                return false;
        return true;
    }
    bool isColumnSelected(int col) const override {
        // This mirrors isRowSelected with rows and columns swapped.
        const int first = Grid()->GetFixedRowCount();
        if (col < Grid()->GetFixedColumnCount() || first >= rowCount())
            return false;
        for (int row = first; row < rowCount(); ++row)
            if (!Grid()->IsCellSelected(row, col))
                return false;
        return true;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row)
            if (isRowSelected(row))
                rows << row;
        return rows;
    }
    QList<int> selectedColumns() const override {
        QList<int> cols;
        for (int col = 0; col < columnCount(); ++col)
            if (isColumnSelected(col))
                cols << col;
        return cols;
    }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }

    // The selection follows the grid's own rules of mouse and keys only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Cells are known by their position, so nothing is kept that a change could make stale.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The widget is the grid passed to the constructor, and the factory builds this class only for
    // a CGridCtrl.
    CGridCtrl* Grid() const { return static_cast<CGridCtrl*>(widget()); }

    // The cache is mutable because const cellAt creates cells lazily.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

// The class name is not used; qobject_cast decides. Giving nullptr for other objects leaves them
// to the other factories.
QAccessibleInterface* GridInterfaceFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<CGridCtrl*>(object))
        return new CGridAccessible(grid);
    return nullptr;
}

// Qt reports the grid itself when it takes the focus, after its focus-in event; the cell that
// then has the focus is reported once that is done.
class CFocusInWatcher : public QObject {
public:
    // The watcher is a child of the grid and is destroyed with it, so m_grid lasts as long as the
    // watcher. Using this as the context object drops a queued call whose watcher is already gone.
    explicit CFocusInWatcher(CGridCtrl* grid) : QObject(grid), m_grid(grid) {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // No call is queued unless an assistive client is active. The event always passes on
        // unconsumed.
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(
                this, [this] { NotifyGridFocusCell(m_grid); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    CGridCtrl* m_grid;
};

// Gives nullptr while accessibility is inactive or the grid has no window, so each notifier then
// sends nothing.
QAccessibleInterface* CellInterface(CGridCtrl* grid, int row, int col) {
    if (!QAccessible::isActive() || !grid->HasWindow())
        return nullptr;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    return table && table->tableInterface() ? table->tableInterface()->cellAt(row, col) : nullptr;
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    if (iface == nullptr)
        return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// The function-local static installs the factory once per process. Each call adds one more focus
// watcher, so it belongs once per grid.
void InstallGridAccessibility(CGridCtrl* grid) {
    static const bool installed = [] {
        QAccessible::installFactory(GridInterfaceFactory);
        return true;
    }();
    (void)installed;
    new CFocusInWatcher(grid);
}

void NotifyGridCellText(CGridCtrl* grid, int row, int col) {
    Send(CellInterface(grid, row, col), QAccessible::NameChanged);
}

void NotifyGridCellSelected(CGridCtrl* grid, int row, int col, bool selected) {
    Send(CellInterface(grid, row, col),
         selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
}

// A single SelectionWithin on the table reports a change to many cells at once, rather than one
// event per cell.
void NotifyGridSelection(CGridCtrl* grid) {
    if (QAccessible::isActive() && grid->HasWindow())
        Send(QAccessible::queryAccessibleInterface(grid), QAccessible::SelectionWithin);
}

// This sends nothing unless the grid still has the focus when the queued call runs.
void NotifyGridFocusCell(CGridCtrl* grid) {
    if (grid->hasFocus()) {
        const CGridCellPos focus = grid->GetFocusCell();
        Send(CellInterface(grid, focus.row, focus.col), QAccessible::Focus);
    }
}

} // namespace merlin

#include "grid/InPlaceCombo.h"

#include "grid/GridCell.h"
#include "grid/GridCellCombo.h"
#include "grid/GridCtrl.h"
#include "grid/InPlaceKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace merlin {

CInPlaceCombo::CInPlaceCombo(CGridCtrl* grid, const QRect& rect, unsigned listStyle, int id,
                             int row, int col, GridColour crFore, GridColour crBack,
                             const QStringList& options, const QString& initText, unsigned)
    // Arrows move within the list; only Ctrl+arrow leaves it.
    : QComboBox(grid->viewport()), CInPlaceEditorBase(grid, id, row, col, initText, false),
      m_crForeClr(crFore), m_crBackClr(crBack) {
    setObjectName(QStringLiteral("CInPlaceCombo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setEditable(listStyle == CBS_DROPDOWN);
    if (QLineEdit* edit = lineEdit()) {
        setInsertPolicy(QComboBox::NoInsert);
        edit->installEventFilter(this);
    }
    if (const CGridDefaultCell* def = grid->GetDefaultCell(false, false))
        setFont(*def->GetFont());
    setGeometry(rect);
    addItems(options);
    // The room below the cell is four cell heights and a scroll bar.
    const int itemHeight = std::max(1, fontMetrics().height());
    const int room = m_nNumLines * rect.height() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    setMaxVisibleItems(std::max(m_nNumLines, room / itemHeight));
    SelectMatching(initText);
    view()->installEventFilter(this);

    grid->SetInPlaceEditor(this);
    show();
    setFocus(Qt::OtherFocusReason);
    showPopup();
}

CInPlaceCombo::~CInPlaceCombo() = default;

void CInPlaceCombo::CancelEdit() {
    if (m_bEnded)
        return;
    const QPointer<CGridCtrl> grid = EndUnheard();
    hidePopup();
    if (grid && OwnsWidget(QApplication::focusWidget()))
        grid->setFocus(Qt::OtherFocusReason);
    close();
}

void CInPlaceCombo::SelectMatching(const QString& text) {
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(text);
}

int CInPlaceCombo::ListWidth() const {
    const QFontMetrics fm(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
    const int width = widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
                      fm.horizontalAdvance(QLatin1Char('0'));
    return std::min(width, kMaxListWidth);
}

QString CInPlaceCombo::CurrentText() const {
    if (isEditable())
        return currentText();
    if (currentIndex() >= 0)
        return itemText(currentIndex());
    return m_sInitText;
}

void CInPlaceCombo::showPopup() {
    QComboBox::showPopup();
    if (QWidget* popup = view()->window(); popup && popup != window())
        popup->resize(std::max(width(), ListWidth()), popup->height());
}

bool CInPlaceCombo::OwnsWidget(const QWidget* w) const {
    if (!w)
        return false;
    if (w == this || isAncestorOf(w))
        return true;
    const QWidget* popup = view() ? view()->window() : nullptr;
    return popup && popup != window() && (w == popup || popup->isAncestorOf(w));
}

bool CInPlaceCombo::HandleEndKey(int key, Qt::KeyboardModifiers modifiers, bool fromList) {
    const auto takeHighlighted = [this, fromList] {
        if (!fromList)
            return;
        const QModelIndex index = view()->currentIndex();
        if (index.isValid())
            setCurrentIndex(index.row());
    };
    if (IsArrowOrPageKey(key)) {
        if (!(modifiers & Qt::ControlModifier))
            return false;
        takeHighlighted();
        LeaveToGrid(key, modifiers);
        return true;
    }
    switch (key) {
    case Qt::Key_Escape:
        hidePopup();
        SelectMatching(m_sInitText);
        LeaveToGrid(Qt::Key_Escape, modifiers);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        takeHighlighted();
        LeaveToGrid(Qt::Key_Tab,
                    key == Qt::Key_Backtab ? modifiers | Qt::ShiftModifier : modifiers);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeHighlighted();
        LeaveToGrid(Qt::Key_Return, modifiers);
        return true;
    default:
        return false;
    }
}

void CInPlaceCombo::LeaveToGrid(int key, Qt::KeyboardModifiers modifiers) {
    SetEndKey(key, modifiers);
    hidePopup();
    if (m_pGrid)
        m_pGrid->setFocus(Qt::OtherFocusReason);
    EndEdit();
}

bool CInPlaceCombo::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view() && e->type() == QEvent::KeyPress && !m_bEnded) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (HandleEndKey(ke->key(), ke->modifiers(), true))
            return true;
    } else if (watched == lineEdit() && e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        if (fe->reason() != Qt::PopupFocusReason && !OwnsWidget(QApplication::focusWidget()))
            EndEdit();
    }
    return QComboBox::eventFilter(watched, e);
}

bool CInPlaceCombo::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke);
            return true;
        }
    }
    return QComboBox::event(e);
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (m_bEnded)
        return;
    if (HandleEndKey(e->key(), e->modifiers(), false))
        return;
    QComboBox::keyPressEvent(e);
    // Keys the combo has no use for stay here rather than reaching the grid beneath.
    e->accept();
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && !OwnsWidget(QApplication::focusWidget()))
        EndEdit();
}

void CInPlaceCombo::EndEdit() {
    if (m_bEnded)
        return;
    QPointer<CInPlaceCombo> self(this);
    ReportEnd(this, CurrentText());
    if (self) {
        hidePopup();
        if (m_pGrid && OwnsWidget(QApplication::focusWidget()))
            m_pGrid->setFocus(Qt::OtherFocusReason);
        close();
    }
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace merlin {
namespace {

// Some desktop styles open a drop-down list as a menu over the whole screen, with every option
// and the chosen one over the box. The cell's list opens as a drop-down: below or above the
// cell, its lines at a time, with a scroll bar.
class CDropDownStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for the application's current style; it goes with the application. A list still open on
// an earlier style keeps that one.
QStyle* DropDownStyle() {
    static QPointer<QStyle> style;
    const QString base = QApplication::style()->name();
    // The proxy is rebuilt whenever the application's style name differs from the one stored in
    // its "base" property. The QPointer turns null once qApp deletes the proxy, which also forces
    // a new one.
    if (!style || style->property("base").toString() != base) {
        style = new CDropDownStyle(base);
        style->setProperty("base", base);
        style->setParent(qApp);
    }
    return style;
}

} // namespace

// Builds the editor over the cell and opens its list at once. Filters on the list view and on the
// line edit route their key and focus events to eventFilter, so ending keys and focus loss end the
// edit from either part.
CInPlaceCombo::CInPlaceCombo(CGridCtrl* grid, const QRect& rect, unsigned listStyle, int id,
                             int row, int col, GridColour crFore, GridColour crBack,
                             const QStringList& options, const QString& initText, unsigned)
    // Arrows move within the list; only Ctrl+arrow leaves it.
    : QComboBox(grid->viewport()), CInPlaceEditorBase(grid, id, row, col, initText, false),
      m_crForeClr(crFore), m_crBackClr(crBack) {
    setObjectName(QStringLiteral("CInPlaceCombo"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Only CBS_DROPDOWN gives an editable box; any other style limits the value to the listed
    // options.
    setEditable(listStyle == CBS_DROPDOWN);
    if (QLineEdit* edit = lineEdit()) {
        // Typed text is reported but never added to the options.
        setInsertPolicy(QComboBox::NoInsert);
        edit->installEventFilter(this);
    }
    setStyle(DropDownStyle());
    if (const CGridDefaultCell* def = grid->GetDefaultCell(false, false))
        setFont(*def->GetFont());
    setGeometry(rect);
    addItems(options);
    setMaxVisibleItems(m_nNumLines);
    // Picks the first option that begins with the initial text, ignoring case. With options
    // "Apple" and "apricot", the text "ap" selects "Apple".
    SelectMatching(initText);
    view()->installEventFilter(this);

    grid->SetInPlaceEditor(this);
    show();
    setFocus(Qt::OtherFocusReason);
    showPopup();
}

CInPlaceCombo::~CInPlaceCombo() = default;

// Unlike EndEdit, this makes no ReportEnd call. Focus goes back to the grid only when it is still
// inside the combo or its list, so focus elsewhere is left alone.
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
    // With no match nothing is selected; an editable box still shows the text as typed.
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(text);
}

// The width is the widest option, plus a scroll bar, plus one "0" as padding. With a widest option
// of 120, a scroll bar of 16 and a "0" of 8, the result is 144, unless kMaxListWidth is smaller.
int CInPlaceCombo::ListWidth() const {
    const QFontMetrics fm(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
    int width = widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
                fm.horizontalAdvance(QLatin1Char('0'));
    // The list draws each option with margins of its own, and a frame around them all; where
    // those take more than the width of "0", the option still shows whole.
    if (const QWidget* popup = view()->window(); popup != window() && popup->isVisible())
        width = std::max(width, view()->sizeHintForColumn(0) + popup->width() -
                                    view()->viewport()->width());
    // Widget pixels grow with the screen's scale factor, and the limit with them.
    return std::min(width, kMaxListWidth);
}

// Asks the same proxy style for the outer width of a framed, non-editable combo that shows the
// text in the font, so the result matches the box this editor draws.
int CInPlaceCombo::WidthForText(const QWidget* grid, const QFont& font, const QString& text) {
    QStyleOptionComboBox opt;
    opt.initFrom(grid);
    opt.fontMetrics = QFontMetrics(font);
    opt.editable = false;
    opt.frame = true;
    opt.currentText = text;
    const QFontMetricsF fm(font);
    const QSize contents(static_cast<int>(std::ceil(fm.horizontalAdvance(text))),
                         static_cast<int>(std::ceil(fm.height())));
    return DropDownStyle()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, grid).width();
}

// When a list-only box has nothing selected, the initial text is reported, so an unmatched
// starting value is kept.
QString CInPlaceCombo::CurrentText() const {
    if (isEditable())
        return currentText();
    if (currentIndex() >= 0)
        return itemText(currentIndex());
    return m_sInitText;
}

// The list is at least as wide as the box and as ListWidth, and it is shifted left when it would
// pass the screen's right edge.
void CInPlaceCombo::showPopup() {
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    if (!popup || popup == window())
        return;
    QRect geometry = popup->geometry();
    geometry.setWidth(std::max(width(), ListWidth()));
    // Wider than the cell, the list keeps to the screen.
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        if (geometry.right() > avail.right())
            geometry.moveRight(std::max(avail.left() + geometry.width() - 1, avail.right()));
    }
    popup->setGeometry(geometry);
}

// Counts the combo, its children such as the line edit, and the list's window when that is a
// separate top-level window.
bool CInPlaceCombo::OwnsWidget(const QWidget* w) const {
    if (!w)
        return false;
    if (w == this || isAncestorOf(w))
        return true;
    const QWidget* popup = view() ? view()->window() : nullptr;
    return popup && popup != window() && (w == popup || popup->isAncestorOf(w));
}

// Returns true when the key ends the edit. For keys coming from the open list, the highlighted row
// is taken as the value first. Plain arrow and page keys return false, so they still move within
// the list.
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
        // Escape restores the option that matches the initial text, so the reported value is the
        // original.
        SelectMatching(m_sInitText);
        LeaveToGrid(Qt::Key_Escape, modifiers);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        takeHighlighted();
        // Backtab is reported as Tab with Shift held.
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
    // The end key is stored before focus moves, so whichever EndEdit runs first, here or from the
    // focus-out that moving focus may cause, reports this key.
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
        // A PopupFocusReason focus-out comes from opening the list, so it does not end the edit.
        if (fe->reason() != Qt::PopupFocusReason && !OwnsWidget(QApplication::focusWidget()))
            EndEdit();
    }
    return QComboBox::eventFilter(watched, e);
}

bool CInPlaceCombo::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // QWidget::event would use Tab and Backtab to move focus to the next widget; sending them
        // to keyPressEvent makes them end the edit instead.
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
    // ReportEnd may lead to this combo being deleted; the guard skips the remaining steps in that
    // case.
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ReadOnlyComboBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

namespace merlin {

// The box is made editable so that a line edit exists. NoInsert keeps typed text from ever adding
// items. The filter on the line edit lets a click there open the list.
CReadOnlyComboBox::CReadOnlyComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus); // a wheel turned over the box does not give it the focus
    lineEdit()->installEventFilter(this);
    KeepNormalColours();
}

void CReadOnlyComboBox::MakeReadOnly() {
    if (QLineEdit* edit = lineEdit())
        edit->setReadOnly(true);
}

bool CReadOnlyComboBox::IsReadOnly() const {
    const QLineEdit* edit = lineEdit();
    return edit == nullptr || edit->isReadOnly();
}

// Enabling clears read-only as well as disabling sets it, so enabling the box undoes MakeReadOnly.
// After a palette change, the disabled colours are matched again.
void CReadOnlyComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (QLineEdit* edit = lineEdit())
            edit->setReadOnly(!isEnabled());
    } else if (event->type() == QEvent::PaletteChange) {
        KeepNormalColours();
    }
}

// An ignored event goes on to the parent, so a scroll area under the pointer scrolls instead.
void CReadOnlyComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// Returning true consumes the press, so the read-only edit neither places a cursor nor starts a
// selection.
bool CReadOnlyComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && IsReadOnly() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

// A disabled box paints its text as an enabled one does.
void CReadOnlyComboBox::KeepNormalColours() {
    // The palette is set only when some disabled colour differs. The PaletteChange this causes
    // then finds nothing to change, which ends the loop through changeEvent.
    QPalette p = palette();
    bool changed = false;
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText,
                            QPalette::Base, QPalette::Button}) {
        const QColor normal = p.color(QPalette::Active, role);
        if (p.color(QPalette::Disabled, role) != normal) {
            p.setColor(QPalette::Disabled, role, normal);
            changed = true;
        }
    }
    if (changed)
        setPalette(p);
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/InPlaceKeys.h"

#include <QChar>

namespace merlin {

bool IsArrowOrPageKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

bool IsFocusMovingKey(int key) {
    // Adds Tab, Home and End to the arrows and page keys. Backtab is absent; InPlaceEdit hands it
    // on as Tab with Shift.
    return IsArrowOrPageKey(key) || key == Qt::Key_Tab || key == Qt::Key_Home || key == Qt::Key_End;
}

bool CharOfKeyEvent(const QKeyEvent& e, unsigned* ch) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (e.key() == Qt::Key_Delete)
        return false;
    const QString text = e.text();
    if (text.isEmpty())
        return false;
    // Only the first character of the text counts. DEL and control characters other than
    // Backspace, Tab, Return and Escape type nothing; for example, 0x01 gives false.
    const char32_t c = text.toUcs4().value(0);
    if (c == 0x7F)
        return false;
    if (c < 0x20 && c != '\b' && c != '\t' && c != '\r' && c != 0x1B)
        return false;
    *ch = static_cast<unsigned>(c);
    return true;
}

int KeyOfChar(unsigned ch) {
    switch (ch) {
    case '\b':
        return Qt::Key_Backspace;
    case '\t':
        return Qt::Key_Tab;
    case '\r':
        return Qt::Key_Return;
    case 0x1B:
        return Qt::Key_Escape;
    default:
        break;
    }
    // Printable ASCII maps to its upper-case code, which for letters and digits equals Qt's key
    // code: 'a' (0x61) gives 0x41, Qt::Key_A. Anything from 0x7F up gives Key_unknown.
    if (ch >= 0x20 && ch < 0x7F)
        return QChar(static_cast<char16_t>(ch)).toUpper().unicode();
    return Qt::Key_unknown;
}

} // namespace merlin

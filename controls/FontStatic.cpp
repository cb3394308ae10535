// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FontStatic.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace merlin {

// Red comes from the low byte, green from the next and blue from the third; the top byte is
// ignored. For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor ColorOfRef(ColorRef ref) {
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>(ref >> 8 & 0xFF),
                  static_cast<int>(ref >> 16 & 0xFF));
}

CFontStatic::CFontStatic(QWidget* parent) : QLabel(parent) {}

CFontStatic::CFontStatic(const QString& text, QWidget* parent) : QLabel(text, parent) {}

// The style bits are added to the flags already set, not put in their place, so a label made bold
// stays bold when a later style lacks kBold.
void CFontStatic::SetFontStatic(const QString& face, int size, ColorRef colour,
                                std::uint32_t style) {
    m_strFace = face;
    m_nSize = size;
    m_crText = colour;
    SetFontStyle(style);
}

void CFontStatic::SetFontStyle(std::uint32_t style) {
    if (style & kBold)
        m_bBold = true;
    if (style & kItalic)
        m_bItalic = true;
    if (style & kUnderline)
        m_bUnderline = true;
    if (style & kStrikeOut)
        m_bStrikeOut = true;
    if (style & kAntiAlias)
        m_bAntiAlias = true;
    // Left has no bit of its own and follows whenever neither centre nor right is chosen. For
    // example, style 0xA0 (centre and right) yields centre only, and 0x40 or 0x00 both yield left.
    m_bCentre = (style & kCentre) != 0;
    m_bRight = !m_bCentre && (style & kRight) != 0;
    m_bLeft = !m_bCentre && !m_bRight;
}

void CFontStatic::SetBackground(ColorRef colour) {
    m_crBackground = colour;
    m_bBackgroundSet = true;
}

// Centre is tested first, keeping the same precedence SetFontStyle gives it.
Qt::Alignment CFontStatic::HorizontalAlignment() const {
    if (m_bCentre)
        return Qt::AlignHCenter;
    return m_bRight ? Qt::AlignRight : Qt::AlignLeft;
}

namespace {
// Casual and rounded sans faces first, as near as the platform comes to the face a label asks
// for, then plain sans faces.
const char* const kStandInFaces[] = {
    "Comic Neue", "Comic Relief", "Nunito",      "Quicksand",       "M PLUS Rounded 1c", "Ubuntu",
    "Cantarell",  "Noto Sans",    "DejaVu Sans", "Liberation Sans", "Nimbus Sans",       "FreeSans",
};

// Gives true when any style of the family weighs at least QFont::Bold; a family with no styles
// gives false.
bool HasBoldStyle(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold;
    });
}
} // namespace

QString CFontStatic::FaceOnPlatform(const QString& face) {
    if (QFontDatabase::hasFamily(face))
        return face;
    for (const char* name : kStandInFaces) {
        const QString standIn = QString::fromLatin1(name);
        if (QFontDatabase::hasFamily(standIn) && HasBoldStyle(standIn))
            return standIn;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont CFontStatic::PaintFont() const {
    // The lookup runs again only when the face has changed or none has been found yet. The two
    // mutable fields let this const method keep that cache between paints.
    if (m_strPaintFaceOf != m_strFace || m_strPaintFace.isEmpty()) {
        m_strPaintFace = FaceOnPlatform(m_strFace);
        m_strPaintFaceOf = m_strFace;
    }
    QFont f(m_strPaintFace);
    f.setStyleHint(QFont::SansSerif);
    // The bold flag asks for Black, a heavier weight than QFont::Bold.
    f.setWeight(m_bBold ? QFont::Black : QFont::Normal);
    f.setItalic(m_bItalic);
    f.setUnderline(m_bUnderline);
    f.setStrikeOut(m_bStrikeOut);
    f.setStyleStrategy(m_bAntiAlias ? QFont::PreferAntialias : QFont::PreferDefault);
    // The size names the whole character cell; scale the pixel size so the face's line
    // height comes out at that many pixels.
    const int cell = std::max(1, m_nSize);
    f.setPixelSize(cell);
    const int height = QFontMetrics(f).height();
    if (height > 0 && height != cell)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * double(cell) / height))));
    return f;
}

QColor CFontStatic::BackgroundColour() const {
    // With no SetBackground call, the palette's Button colour is used, so the label matches the
    // surrounding buttons.
    return m_bBackgroundSet ? ColorOfRef(m_crBackground) : palette().color(QPalette::Button);
}

QSize CFontStatic::sizeHint() const {
    // It is measured with no wrap flag, so the hint is the unwrapped extent of the text, with
    // breaks only at newlines. Paint wraps only when the label gets less width than this.
    const QSize text = QFontMetrics(PaintFont()).size(0, this->text());
    const QMargins m = contentsMargins();
    return {text.width() + m.left() + m.right(), text.height() + m.top() + m.bottom()};
}

// QLabel's own painting is not called, so its alignment, indent and pixmap settings have no
// effect. The whole widget, margins included, is filled with the background, and the text is drawn
// top-aligned and word-wrapped inside the contents rectangle.
void CFontStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = contentsRect();
    painter.fillRect(rect(), BackgroundColour());
    painter.setPen(ColorOfRef(m_crText));
    painter.setFont(PaintFont());
    painter.drawText(r, static_cast<int>(HorizontalAlignment() | Qt::AlignTop) | Qt::TextWordWrap,
                     text());
}

} // namespace merlin

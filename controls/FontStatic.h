// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that paints its own text in a chosen face, size, colour and style. The size is the
// height of the character cell in pixels, not the em size.

#include <QLabel>
#include <QString>

#include <cstdint>

namespace merlin {

// 32-bit RGB with red in the low byte.
using ColorRef = std::uint32_t;
QColor ColorOfRef(ColorRef ref);

class CFontStatic : public QLabel {
    Q_OBJECT
public:
    enum StyleFlag : std::uint32_t {
        kBold = 0x01,
        kItalic = 0x02,
        kUnderline = 0x04,
        kStrikeOut = 0x08,
        kAntiAlias = 0x10,
        kCentre = 0x20,
        kLeft = 0x40,
        kRight = 0x80,
    };

    explicit CFontStatic(QWidget* parent = nullptr);
    CFontStatic(const QString& text, QWidget* parent);

    // Takes effect at the next paint.
    void SetFontStatic(const QString& face, int size, ColorRef colour, std::uint32_t style);
    // Bits 0x01..0x10 set their flag (a clear bit leaves it); exactly one alignment results:
    // centre, else right, else left.
    void SetFontStyle(std::uint32_t style);
    void SetBackground(ColorRef colour);

    bool Bold() const { return m_bBold; }
    bool Italic() const { return m_bItalic; }
    bool Underline() const { return m_bUnderline; }
    bool StrikeOut() const { return m_bStrikeOut; }
    bool AntiAlias() const { return m_bAntiAlias; }
    Qt::Alignment HorizontalAlignment() const;
    // The font the next paint uses.
    QFont PaintFont() const;
    // The face a label draws with for the face it was given: that face when the platform has
    // it; else a casual, rounded or plain sans face the platform has with a bold style, else the
    // desktop's own. Never the platform's stand-in for a missing name, which may be a script face
    // without bold.
    static QString FaceOnPlatform(const QString& face);
    QColor BackgroundColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bStrikeOut = false;
    bool m_bAntiAlias = false;
    bool m_bBackgroundSet = false;
    bool m_bCentre = false;
    bool m_bLeft = true;
    bool m_bRight = false;
    QString m_strFace = QStringLiteral("MS Sans Serif");
    mutable QString m_strPaintFaceOf; // the face m_strPaintFace was found for
    mutable QString m_strPaintFace;
    ColorRef m_crText = 0;
    ColorRef m_crBackground = 0;
    int m_nSize = 8;
};

} // namespace merlin

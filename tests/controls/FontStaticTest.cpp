// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FontStatic.h"

#include "tests/support/QtApp.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace merlin;

namespace {

// The fixture owns one unparented label whose text starts as "text"; each test reshapes it through
// SetFontStyle, SetFontStatic or SetBackground and inspects the result.
struct FontStaticFixture : test::QtFixture {
    CFontStatic label{QStringLiteral("text"), nullptr};

    // Resizing before grab() paints the label off-screen at exactly that size, and the QImage lets
    // helpers compare pixels by exact colour.
    QImage Render(int width, int height) {
        label.resize(width, height);
        return label.grab().toImage();
    }
    // Rows of the image that hold a pixel of the given colour.
    static std::pair<int, int> InkedRows(const QImage& img, QColor ink) {
        // Both rows stay -1 when no pixel matches; the break leaves a row at its first inked
        // pixel, since only whether a row holds ink matters.
        int first = -1, last = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == ink) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }
    static int InkedWidth(const QImage& img, QColor ink) {
        // Starting first at the width and last at -1 makes an image with no ink give last < first
        // and so 0; ink in columns 3 to 7 gives 7 - 3 + 1 = 5.
        int first = img.width(), last = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == ink) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last < first ? 0 : last - first + 1;
    }
};

} // namespace

// The value is read as 0x00BBGGRR: the low byte is red, so 0x0000FF is pure red and 0x200000 is
// blue 32.
TEST(ColorRef, RedIsTheLowByte) {
    EXPECT_EQ(ColorOfRef(0x200000), QColor(0, 0, 32));
    EXPECT_EQ(ColorOfRef(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorOfRef(0x00FF00), QColor(0, 255, 0));
}

// As traced here, 0x21 turns on bold and centre, 0x02 italic, and 0x80 right; a bit left clear
// never turns a flag off.
TEST_F(FontStaticFixture, StyleFlagsSetButNeverClearAndOneAlignmentWins) {
    label.SetFontStyle(0x02); // italic
    label.SetFontStyle(0x21);
    EXPECT_TRUE(label.Bold());
    EXPECT_TRUE(label.Italic()) << "a clear bit leaves its flag as it was";
    EXPECT_FALSE(label.Underline());
    EXPECT_EQ(label.HorizontalAlignment(), Qt::AlignHCenter);

    // An all-zero style still resets the alignment to left, yet bold stays on.
    label.SetFontStyle(0x00);
    EXPECT_TRUE(label.Bold());
    EXPECT_EQ(label.HorizontalAlignment(), Qt::AlignLeft);

    // 0xA0 holds both the centre and the right bits, and centre wins.
    label.SetFontStyle(0xA0);
    EXPECT_EQ(label.HorizontalAlignment(), Qt::AlignHCenter);
    label.SetFontStyle(0x80);
    EXPECT_EQ(label.HorizontalAlignment(), Qt::AlignRight);
    // 0x1C turns underline, strike-out and anti-aliasing on together.
    label.SetFontStyle(0x1C);
    EXPECT_TRUE(label.Underline() && label.StrikeOut() && label.AntiAlias());
}

TEST_F(FontStaticFixture, SizeIsTheCharacterCellHeight) {
    // The 18 is the character cell height, so the font's line height must come out within one
    // pixel of it; style 0x21 gives QFont::Black, not just Bold.
    label.SetFontStatic(QStringLiteral("Comic Sans MS"), 18, 0, 0x21);
    const QFont f = label.PaintFont();
    EXPECT_EQ(f.weight(), QFont::Black);
    EXPECT_NEAR(QFontMetrics(f).height(), 18, 1);
}

// "Comic Sans MS" is missing on Linux, and fontconfig stood a calligraphic script face without a
// bold style in for it: the status line, the form's only help, was hard to read. A face the
// platform lacks is drawn in an upright sans face the platform has, bold kept.
TEST_F(FontStaticFixture, AFaceThePlatformLacksIsDrawnUprightAndBoldInAFaceItHas) {
    // "No Such Face 7Q" is surely absent, so at least one face takes the fallback branch; a
    // present face must be kept by name.
    for (const QString& face : {QStringLiteral("Comic Sans MS"), QStringLiteral("MS Sans Serif"),
                                QStringLiteral("No Such Face 7Q"), QStringLiteral("DejaVu Sans")}) {
        SCOPED_TRACE(face.toStdString());
        label.SetFontStatic(face, 18, 0, 0x21);
        const QFont font = label.PaintFont();
        // QFontInfo reports the face actually matched, which may differ from the family requested.
        const QFontInfo drawn(font);
        if (QFontDatabase::hasFamily(face)) {
            EXPECT_EQ(font.family(), face) << "a face the platform has is used as it is";
            continue;
        }
        // The style the platform draws with, not the one it makes up from the request.
        const QString family = drawn.family(), style = drawn.styleName();
        SCOPED_TRACE((family + QLatin1Char('/') + style).toStdString());
        // QFontDatabase::italic and weight look up the real family and style pair, so a
        // synthesised bold or slant does not pass.
        EXPECT_FALSE(QFontDatabase::italic(family, style));
        EXPECT_GE(QFontDatabase::weight(family, style), QFont::Bold);
    }
}

TEST_F(FontStaticFixture, BackgroundIsTheFaceColourUntilSet) {
    // With no text, pixel (5, 5) shows only the background.
    label.setText(QString());
    QImage img = Render(40, 20);
    EXPECT_EQ(img.pixelColor(5, 5), label.palette().color(QPalette::Button));

    label.SetBackground(0x0000FF);
    img = Render(40, 20);
    EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 0, 0));
}

TEST_F(FontStaticFixture, LongTextWrapsAtWordsAndAmpersandIsDrawnAsItself) {
    // Black on white lets InkedRows and InkedWidth find the glyphs by exact colour.
    label.SetFontStatic(QStringLiteral("DejaVu Sans"), 16, 0x000000, 0x00);
    label.SetBackground(0xFFFFFF);
    label.setText(QStringLiteral("alpha"));
    const auto oneLine = InkedRows(Render(70, 120), Qt::black);
    label.setText(QStringLiteral("alpha beta gamma delta"));
    const auto wrapped = InkedRows(Render(70, 120), Qt::black);
    ASSERT_GE(oneLine.first, 0);
    // The wrapped text's last inked row must lie more than one 16-pixel line below that of "alpha"
    // alone in the same 70-pixel width.
    EXPECT_GT(wrapped.second, oneLine.second + 16) << "the text should run over several lines";

    label.setText(QStringLiteral("&"));
    const int single = InkedWidth(Render(100, 30), Qt::black);
    label.setText(QStringLiteral("&&"));
    const int doubled = InkedWidth(Render(100, 30), Qt::black);
    EXPECT_GT(single, 0);
    // More than one and a half times the single width shows two glyphs drawn, not an escaped pair
    // shown as one.
    EXPECT_GT(doubled, single + single / 2) << "'&&' must not collapse into one '&'";
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet: one page whatever the paper and the plan's name, offered by Print and
// Export PDF.

#include "app/PlanSheet.h"
#include "AppFixture.h"
#include "app/Commands.h"
#include "plan/FileCommands.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolButton>

namespace merlin::test {
namespace {

// Builds the widest sheet to print: a frequency on every channel and the longest tone label on
// both tones. The ten frequencies are indexed by channel, so kChannelCount may not exceed ten.
// Only the frequency writes are checked.
CPlanDocument FullPlan() {
    CPlanDocument doc;
    NewPlan(doc);
    const char* frequencies[] = {"26.3000", "27.1850", "29.9950", "28.0000", "26.9650",
                                 "27.4050", "29.7000", "26.5550", "27.0050", "28.5000"};
    for (int k = 0; k < kChannelCount; ++k) {
        EXPECT_TRUE(SetCellFromText(doc, k + 1, kColumnFrequency, frequencies[k]));
        // The widest tone label there is.
        SetCellFromText(doc, k + 1, kColumnDecode, "[038] 250.3");
        SetCellFromText(doc, k + 1, kColumnEncode, "[038] 250.3");
    }
    doc.SelectOption(kPKeyOption, 14); // "EXT SPEAKER", the longest function
    return doc;
}

struct PlanSheet : QtFixture {};

TEST_F(PlanSheet, FitsOnOnePageOfEveryPaperWhateverTheName) {
    const CPlanDocument doc = FullPlan();
    const struct {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
    } papers[] = {{QPageSize::A4, QPageLayout::Portrait},
                  {QPageSize::Letter, QPageLayout::Portrait},
                  {QPageSize::A4, QPageLayout::Landscape},
                  {QPageSize::A6, QPageLayout::Portrait}};
    // A short file name and a 300-character one; the long name must not push the sheet past the
    // page edges.
    const QString names[] = {QStringLiteral("plan.mrl"), QString(300, QLatin1Char('W'))};
    for (const auto& p : papers) {
        for (const QString& name : names) {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&out);
            pdf.setPageLayout(QPageLayout(QPageSize(p.paper), p.orientation,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            QPainter painter(&pdf);
            // Where the page's margins leave room, in the painter's coordinates.
            const QRectF page(QPointF(0, 0),
                              pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
            // The painter's origin already sits inside the margins. PrintableArea must therefore
            // give the paint rectangle's size placed at (0, 0).
            ASSERT_EQ(PrintableArea(pdf), page);
            // A fixed date keeps the sheet the same whatever day the test runs. Paint returns the
            // rectangle it actually covered.
            const QRectF covered = CPlanSheet(doc, name, QDate(2026, 12, 13)).Paint(painter, page);
            // The label reads for example "A4 0 8": the paper name, the orientation as its enum
            // number (Portrait is 0), and the name's length.
            const std::string what = QPageSize(p.paper).name().toStdString() + " " +
                                     std::to_string(p.orientation) + " " +
                                     std::to_string(name.size());
            // A hair of rounding at the edges; nothing more may leave the page.
            EXPECT_TRUE(page.adjusted(-1, -1, 1, 1).contains(covered)) << what;
            // The sheet uses the page rather than shrinking to a corner of it.
            EXPECT_GT(covered.width(), page.width() * 0.9) << what;
            // The width must reach 90% of the page, while the height needs only half of it.
            EXPECT_GT(covered.height(), page.height() * 0.5) << what;
        }
    }
}

// SheetPageSizeNamed matches "a4" whatever its case and returns nothing for a paper the sheet does
// not offer, such as A3.
TEST_F(PlanSheet, PaperFollowsTheNameOrTheLocale) {
    EXPECT_EQ(SheetPageSizeNamed(QStringLiteral("a4"))->id(), QPageSize::A4);
    EXPECT_EQ(SheetPageSizeNamed(QStringLiteral("Letter"))->id(), QPageSize::Letter);
    EXPECT_FALSE(SheetPageSizeNamed(QStringLiteral("A3")));
    // setDefault changes the locale for the whole process, so the old default is kept and put
    // back. EXPECT failures do not return early, so the restore always runs.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DefaultSheetPageSize().id(), QPageSize::Letter);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DefaultSheetPageSize().id(), QPageSize::A4);
    QLocale::setDefault(before);
}

// Answers the print preview when it shows: the number of pages it holds, then closed.
int PreviewPagesWhenShown(const std::function<void()>& command) {
    // If no preview appears, pages stays -1. The zero-delay timer runs inside the modal preview's
    // event loop. processEvents lets the preview lay out its pages before they are counted.
    // reject() closes it so that command() can return.
    int pages = -1;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr)
            return;
        if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
            QCoreApplication::processEvents();
            pages = widget->pageCount();
        }
        preview->reject();
    });
    command();
    return pages;
}

// All three routes open the same one-page preview and ask neither a question nor for a file.
TEST_F(AppFixture, PrintShowsTheOnePageSheetFromTheMenuTheKeyAndTheToolbar) {
    EXPECT_TRUE(frame->MenuAction(ID_FILE_PRINT)->isEnabled());
    EXPECT_TRUE(frame->ToolbarAction(ID_FILE_PRINT)->isEnabled());
    Activate();
    EXPECT_EQ(
        PreviewPagesWhenShown([&] { QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier); }), 1);
    EXPECT_EQ(PreviewPagesWhenShown([&] { frame->MenuAction(ID_FILE_PRINT)->trigger(); }), 1);
    EXPECT_EQ(PreviewPagesWhenShown(
                  [&] { QTest::mouseClick(frame->ToolbarButton(ID_FILE_PRINT), Qt::LeftButton); }),
              1);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(AppFixture, ExportPdfWritesTheSheetWhereTheUserSaysAndNamesAFailure) {
    view->Table().SetCellText(2, kColumnFrequency, "27.1850");
    const std::string pdf = Path("sheet.pdf");
    dialogs.QueueAnswer(pdf);
    frame->MenuAction(ID_FILE_EXPORT_PDF)->trigger();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0], kExportPdfDialog);
    QFile written(QString::fromStdString(pdf));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A file written by the PDF writer starts with the "%PDF-" header.
    EXPECT_TRUE(written.read(5) == "%PDF-");
    EXPECT_TRUE(prompt.Texts().empty());

    // The folder does not exist, so writing fails. The message names only the file's base name.
    const std::string nowhere = Path("missing/sheet.pdf");
    dialogs.QueueAnswer(nowhere);
    frame->MenuAction(ID_FILE_EXPORT_PDF)->trigger();
    ASSERT_EQ(prompt.Texts().size(), 1u);
    // rfind with position 0 only matches at the start, so this checks the message begins with this
    // text.
    EXPECT_EQ(prompt.Texts()[0].rfind("An error occurred while writing \"sheet.pdf\": ", 0), 0u)
        << prompt.Texts()[0];
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));
    // Cancelled: nothing is written and nothing is said.
    frame->MenuAction(ID_FILE_EXPORT_PDF)->trigger();
    EXPECT_EQ(prompt.Texts().size(), 1u);
}

} // namespace
} // namespace merlin::test

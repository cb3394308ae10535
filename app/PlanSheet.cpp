// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlanSheet.h"

#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"
#include "plan/ValueTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QToolBar>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace merlin {

namespace {

// Looks the text up under the same "PlanSheet" context that every QT_TRANSLATE_NOOP in this file
// marks, so translators find the marked strings.
QString Tr(const char* text) {
    return QCoreApplication::translate("PlanSheet", text);
}

// Uses the view's explicit size, so the text need not end in a null character.
QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Shows a selection as "-" when nothing is selected, as the entry's trimmed label when the list
// has one, and otherwise as its number. For example, position 7 without a label gives "#7".
QString ListText(LabelList list, int position) {
    if (position == kNoSelection)
        return QStringLiteral("-");
    if (const auto label = LabelOf(list, position))
        return Text(*label).trimmed();
    return QStringLiteral("#%1").arg(position);
}

// One text placed in its rectangle with its own font and alignment, ready for drawText in Paint.
struct Piece {
    QRectF rect;
    QString text;
    QFont font;
    Qt::Alignment align;
};

// Everything the sheet draws, placed for one scale of its fonts.
struct Drawing {
    std::vector<Piece> texts;
    std::vector<QLineF> lines;
    // Paint fills these before it draws any line or text, so the grey never covers them.
    std::vector<QRectF> shaded;
    QSizeF needed; // the least room the sheet needs at this scale
};

// Lays the sheet out from the top down. A cursor, m_y, moves down with each Line, Gap, Rule and
// Table, and each of these appends its pieces to d. Finish moves d out, so the layout must not be
// used after it.
class CSheetLayout {
public:
    // m_pt is device units per typographic point at this scale. For example, 1200 dpi at scale 1
    // gives 16.67 units per point, so gaps and rules shrink along with the fonts.
    CSheetLayout(const QPaintDevice* device, double scale, double width)
        : m_device(device), m_pt(device->logicalDpiY() / 72.0 * scale), m_scale(scale),
          m_width(width) {}

    QFont Font(double points, bool bold = false) const {
        QFont f = QGuiApplication::font();
        f.setPointSizeF(points * m_scale);
        f.setBold(bold);
        // No ligatures: a reader searching the PDF for "Off" must find it.
        f.setStyleStrategy(QFont::PreferNoShaping);
        return f;
    }
    // The const_cast is there because QFontMetricsF takes a non-const device. Measuring on the
    // painter's own device keeps the widths equal to what drawText will use.
    QFontMetricsF Metrics(const QFont& f) const {
        return QFontMetricsF(f, const_cast<QPaintDevice*>(m_device));
    }
    double Pt() const { return m_pt; }

    // One line of text across the width, shortened in the middle when it is too long.
    void Line(const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft) {
        const QFontMetricsF fm = Metrics(font);
        const QString shown = fm.elidedText(text, Qt::ElideMiddle, m_width);
        d.texts.push_back(
            {QRectF(0, m_y, m_width, fm.height()), shown, font, align | Qt::AlignVCenter});
        m_y += fm.height();
    }
    void Gap(double points) { m_y += points * m_pt; }
    void Rule() {
        d.lines.emplace_back(0, m_y, m_width, m_y);
        m_y += m_pt;
    }

    // A ruled table across the width: a shaded header row, then the body rows. Columns get
    // their texts' widths and share what is left evenly.
    void Table(const QStringList& header, const std::vector<QStringList>& rows) {
        const QFont headFont = Font(9, true);
        const QFont bodyFont = Font(10);
        const QFontMetricsF headFm = Metrics(headFont);
        const QFontMetricsF bodyFm = Metrics(bodyFont);
        const double pad = 4 * m_pt;
        // The header sets the column count. A body row with fewer items gets empty cells from
        // value(), and any extra items are not drawn.
        const auto columns = static_cast<std::size_t>(header.size());
        std::vector<double> widths(columns);
        // Each column is as wide as its widest header or body text, plus padding on both sides.
        // For example, a header 30 units wide and a widest body text of 45 units give 45 + 2·pad.
        for (std::size_t c = 0; c < columns; ++c) {
            widths[c] = headFm.horizontalAdvance(header[static_cast<qsizetype>(c)]);
            for (const QStringList& row : rows)
                widths[c] = std::max(
                    widths[c], bodyFm.horizontalAdvance(row.value(static_cast<qsizetype>(c))));
            widths[c] += 2 * pad;
        }
        double natural = 0;
        for (double w : widths)
            natural += w;
        // Records the widest table's unstretched width. Finish reports it as the needed width, and
        // Paint shrinks the fonts against that width.
        m_minWidth = std::max(m_minWidth, natural);
        // Shares the leftover width evenly among the columns. For example, a width of 500 and a
        // natural width of 380 over 4 columns gives each column 30 more. When the texts are wider
        // than the page, extra is 0 and the table runs past m_width.
        const double extra = std::max(0.0, m_width - natural) / static_cast<double>(columns);
        for (double& w : widths)
            w += extra;

        // The header row has a pad above and below its text, while body rows get a single pad in
        // total.
        const double headHeight = headFm.height() + 2 * pad;
        const double bodyHeight = bodyFm.height() + pad;
        const double top = m_y;
        d.shaded.emplace_back(0, top, m_width, headHeight);
        // Each cell is inset by pad on both sides and centred. A ruled line closes every row at
        // its bottom edge.
        auto row = [&](const QStringList& texts, const QFont& font, double height) {
            double x = 0;
            for (std::size_t c = 0; c < columns; ++c) {
                d.texts.push_back({QRectF(x + pad, m_y, widths[c] - 2 * pad, height),
                                   texts.value(static_cast<qsizetype>(c)), font, Qt::AlignCenter});
                x += widths[c];
            }
            m_y += height;
            d.lines.emplace_back(0, m_y, m_width, m_y);
        };
        // The table's top edge. The lambda draws the line under each row.
        d.lines.emplace_back(0, top, m_width, top);
        row(header, headFont, headHeight);
        for (const QStringList& texts : rows)
            row(texts, bodyFont, bodyHeight);
        // Draws one vertical line at the left edge and one after each column, so n columns get n +
        // 1 lines, each from the table's top to its bottom.
        double x = 0;
        d.lines.emplace_back(x, top, x, m_y);
        for (double w : widths) {
            x += w;
            d.lines.emplace_back(x, top, x, m_y);
        }
    }

    // Ends the layout with a line at the foot of a page of the given height, or right under
    // the rest when the page is shorter.
    Drawing Finish(const QString& footer, double pageHeight) {
        // The content ends 6 points below the last item. The footer goes at the foot of the page,
        // or right under the content if the page is shorter. For example, with content ending at
        // 700, pt = 1, a page height of 1000 and a footer height of 12, the footer sits at 988.
        const QFont font = Font(8);
        const double height = Metrics(font).height();
        const double contentHeight = m_y + 6 * m_pt;
        m_y = std::max(contentHeight, pageHeight - height);
        Line(footer, font, Qt::AlignRight);
        // The needed height counts only the content and the footer, not the page, so Paint's fit
        // ratio measures the content alone.
        d.needed = QSizeF(m_minWidth, contentHeight + height);
        return std::move(d);
    }

private:
    const QPaintDevice* m_device;
    double m_pt;
    double m_scale;
    double m_width;
    double m_y = 0;
    double m_minWidth = 0;
    Drawing d;
};

// Builds the whole sheet at one font scale. Paint calls it again for each round of shrinking.
Drawing Lay(const CPlanDocument& doc, const QString& name, const QDate& date,
            const QPaintDevice* device, double scale, const QSizeF& page) {
    CSheetLayout l(device, scale, page.width());
    const PlanOptions& options = doc.Options();

    l.Line(Tr(QT_TRANSLATE_NOOP("PlanSheet", "Channel plan: %1")).arg(name), l.Font(16, true));
    l.Gap(2);
    // The date uses the locale's long format. The model and P key go through ListText, so an
    // unselected one shows "-".
    l.Line(Tr(QT_TRANSLATE_NOOP("PlanSheet", "Date: %1     Model: %2     P Key: %3"))
               .arg(QLocale().toString(date, QLocale::LongFormat),
                    ListText(ModelList, doc.ModelSelection()),
                    ListText(PKeyFunctions, options.selection[kPKeyOption])),
           l.Font(10));
    l.Gap(4);
    l.Rule();
    l.Gap(8);

    l.Line(Tr(QT_TRANSLATE_NOOP("PlanSheet", "Channels")), l.Font(12, true));
    l.Gap(3);
    QStringList headers;
    for (std::string_view h : kChannelHeaders)
        headers << Text(h).trimmed();
    std::vector<QStringList> channels;
    // One body row per channel, each with kChannelColumnCount cells holding the text the channel
    // table shows.
    for (int row = kFirstChannelRow; row < kFirstChannelRow + kChannelCount; ++row) {
        QStringList texts;
        for (int column = 0; column < kChannelColumnCount; ++column)
            texts << QString::fromStdString(CellTextOf(doc, row, column));
        channels.push_back(texts);
    }
    l.Table(headers, channels);
    l.Gap(12);

    l.Line(Tr(QT_TRANSLATE_NOOP("PlanSheet", "Options")), l.Font(12, true));
    l.Gap(3);
    const auto& lists = OptionLists();
    // The option lists are laid out in tables of kOptionListCount / 2 lists each, and each table
    // has a single row of values.
    constexpr int kPerTable = kOptionListCount / 2;
    for (int first = 0; first < kOptionListCount; first += kPerTable) {
        QStringList ids, values;
        for (int i = first; i < first + kPerTable; ++i) {
            const auto list = static_cast<std::size_t>(i);
            // Each column is headed by its list's control id, except the P key option, which is
            // headed by its name.
            ids << (i == kPKeyOption ? Tr(QT_TRANSLATE_NOOP("PlanSheet", "P Key"))
                                     : QString::number(lists[list].controlId));
            values << ListText(lists[list].entries, options.selection[list]);
        }
        l.Table(ids, {values});
        l.Gap(4);
    }
    QStringList flagNames, flagValues;
    // Flags are numbered from 1 on the sheet, while the array index starts at 0.
    for (int i = 0; i < kOptionFlagCount; ++i) {
        flagNames << Tr(QT_TRANSLATE_NOOP("PlanSheet", "Flag %1")).arg(i + 1);
        flagValues << (options.flags[static_cast<std::size_t>(i)]
                           ? Tr(QT_TRANSLATE_NOOP("PlanSheet", "On"))
                           : Tr(QT_TRANSLATE_NOOP("PlanSheet", "Off")));
    }
    l.Table(flagNames, {flagValues});
    l.Gap(12);

    l.Line(Tr(QT_TRANSLATE_NOOP("PlanSheet", "Adjust values")), l.Font(12, true));
    l.Gap(3);
    QStringList adjustValues;
    for (unsigned value : options.adjust)
        adjustValues << QString::number(value);
    // There are four fixed headers, so exactly four adjust values are shown.
    l.Table({Tr(QT_TRANSLATE_NOOP("PlanSheet", "Frequency")),
             Tr(QT_TRANSLATE_NOOP("PlanSheet", "Wide frequency")),
             Tr(QT_TRANSLATE_NOOP("PlanSheet", "Max power")),
             Tr(QT_TRANSLATE_NOOP("PlanSheet", "Min power"))},
            {adjustValues});

    return l.Finish(Text(kAppTitle), page.height());
}

} // namespace

// The rectangle starts at the origin and spans the device's width and height in the device's own
// units.
QRectF PrintableArea(const QPaintDevice& page) {
    return QRectF(0, 0, page.width(), page.height());
}

// Keeps a reference to the document, so the document must outlive the sheet.
CPlanSheet::CPlanSheet(const CPlanDocument& doc, QString name, QDate date)
    : m_doc(doc), m_name(std::move(name)), m_date(date) {}

QRectF CPlanSheet::Paint(QPainter& painter, const QRectF& page) const {
    const QPaintDevice* device = painter.device();
    double scale = 1;
    Drawing d = Lay(m_doc, m_name, m_date, device, scale, page.size());
    // Shrinking the fonts shrinks the sheet nearly in proportion; a few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        // The fit ratio is the worse of the width and height ratios. For example, a needed width
        // of 1200 on a page 1000 wide gives a fit of 0.833 and a scale of 0.816. The 0.98 factor
        // aims a little under, because the shrink is only nearly proportional. After 8 rounds, the
        // last layout is drawn whether or not it fits.
        const double fit =
            std::min(page.width() / d.needed.width(), page.height() / d.needed.height());
        if (fit >= 1)
            break;
        scale *= fit * 0.98;
        d = Lay(m_doc, m_name, m_date, device, scale, page.size());
    }

    painter.save();
    painter.translate(page.topLeft());
    // The pen uses the unscaled point size, so lines stay half a point thick at any font scale.
    const double pt = device->logicalDpiY() / 72.0;
    for (const QRectF& r : d.shaded)
        painter.fillRect(r, QColor(0xe8, 0xe8, 0xe8));
    painter.setPen(QPen(Qt::black, 0.5 * pt));
    painter.drawLines(d.lines.data(), static_cast<int>(d.lines.size()));
    // Covered is the union of every text's actual bounding box and every line's box. Shading lies
    // inside the table lines, so it adds nothing. The result is shifted back into page
    // coordinates.
    QRectF covered;
    for (const Piece& p : d.texts) {
        painter.setFont(p.font);
        QRectF used;
        painter.drawText(p.rect, static_cast<int>(p.align), p.text, &used);
        covered |= used;
    }
    for (const QLineF& line : d.lines)
        covered |= QRectF(line.p1(), line.p2()).normalized();
    painter.restore();
    return covered.translated(page.topLeft());
}

// Draws one page. The covered rectangle from Paint is not used, and the result is whether the
// painter could begin and end.
bool CPlanSheet::Print(QPrinter& printer) const {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Paint(painter, PrintableArea(printer));
    return painter.end();
}

// The QSaveFile writes the data elsewhere first. Any return before commit leaves an existing file
// at the path untouched.
std::optional<QString> CPlanSheet::WritePdf(const QString& path, const QPageSize& size) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(Tr(QT_TRANSLATE_NOOP("PlanSheet", "Channel plan: %1")).arg(m_name));
        pdf.setCreator(Text(kAppTitle));
        // A portrait page with a 15 mm margin on each side.
        pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&pdf))
            return Tr(QT_TRANSLATE_NOOP("PlanSheet", "The PDF could not be drawn."));
        Paint(painter, PrintableArea(pdf));
        painter.end();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

// Uses the stored file name as it stands. The preview keeps only its base name for the suggested
// document name.
QString PlanSheetName(const CPlanDocument& doc) {
    return doc.m_FileName.empty() ? Tr(QT_TRANSLATE_NOOP("PlanSheet", "Untitled"))
                                  : QString::fromStdString(doc.m_FileName);
}

QPageSize DefaultSheetPageSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

// Only these two names are recognized, in any case. Every other name gives nothing.
std::optional<QPageSize> SheetPageSizeNamed(const QString& name) {
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::A4);
    if (name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

void PreviewPlanSheet(const CPlanDocument& doc, QWidget* parent) {
    const CPlanSheet sheet(doc, PlanSheetName(doc), QDate::currentDate());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(DefaultSheetPageSize());
    // Also the file name a print to a file suggests: the plan's, as a PDF.
    printer.setDocName(QFileInfo(PlanSheetName(doc)).completeBaseName());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(Tr(QT_TRANSLATE_NOOP("PlanSheet", "Print Preview")));
    // The lambda captures the sheet by reference. This holds because exec runs the dialog modally
    // and returns before the sheet goes out of scope.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&sheet](QPrinter* p) { sheet.Print(*p); });
    // Tall enough to read the page, wide enough that the toolbar's Print button shows at any
    // scale, never past the screen.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // The height is 17/20 of the available screen height. The width is 4/5 of that height, but
        // at least the toolbar's width plus 40, and never more than the screen's width. For
        // example, an available height of 1080 gives a window 918 high and 734 wide, unless the
        // toolbar is wider.
        const QRect area = screen->availableGeometry();
        // When no toolbar is found, the toolbar width is 0 and only the height rule sets the
        // width.
        const auto* bar = preview.findChild<QToolBar*>();
        const int toolbarWidth = bar ? bar->sizeHint().width() + 40 : 0;
        const int height = area.height() * 17 / 20;
        preview.resize(std::min(area.width(), std::max(toolbarWidth, height * 4 / 5)), height);
    }
    preview.exec();
}

} // namespace merlin

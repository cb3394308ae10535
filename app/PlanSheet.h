// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel sheet: one printed page of a plan with its name, the date, the ten channels as the
// table shows them, the option and adjust values, the P-key and the model. Printed, previewed
// and written as PDF from the same drawing, with real text.

#include "plan/PlanDocument.h"

#include <QDate>
#include <QPageSize>
#include <QString>

#include <optional>

class QPaintDevice;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace merlin {

class CPlanSheet {
public:
    CPlanSheet(const CPlanDocument& doc, QString name, QDate date);

    // Draws the sheet inside the rectangle (the painter's device pixels), shrunk as far as it
    // must be to fit it. Returns the rectangle the drawing covered.
    QRectF Paint(QPainter& painter, const QRectF& page) const;
    // One page on the printer. False when the printer cannot be drawn on.
    bool Print(QPrinter& printer) const;
    // The sheet as a one-page PDF, replacing the file only once it is whole. The reason on
    // failure.
    std::optional<QString> WritePdf(const QString& path, const QPageSize& size) const;

private:
    const CPlanDocument& m_doc;
    QString m_name;
    QDate m_date;
};

// The part of a page device a painter on it draws in: the page within its margins, whose
// top-left corner is the painter's origin.
QRectF PrintableArea(const QPaintDevice& page);

// The plan's name on the sheet: its file's name, or a word for a plan never opened.
QString PlanSheetName(const CPlanDocument& doc);
// Letter where the locale measures in inches, A4 elsewhere.
QPageSize DefaultSheetPageSize();
// "A4" or "Letter" (any case); nothing for another name.
std::optional<QPageSize> SheetPageSizeNamed(const QString& name);

// The print preview of the sheet, whose Print button leads to the platform's print dialog.
void PreviewPlanSheet(const CPlanDocument& doc, QWidget* parent);

} // namespace merlin

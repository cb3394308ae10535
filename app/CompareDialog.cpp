// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CompareDialog.h"

#include "grid/GridCtrl.h"
#include "plan/ChannelTableLayout.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace merlin {

namespace {
// Passes the length explicitly, so the whole std::string is converted as UTF-8 without scanning
// for a terminating null.
QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

CCompareDialog::CCompareDialog(const std::vector<PlanDifference>& differences,
                               const std::string& thatName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(
        QCoreApplication::translate("CompareDialog", "Compare With %1").arg(Utf8(thatName)));
    // The count chooses the noun. One difference reads "in 1 place" and three read "in 3 places".
    const auto count = static_cast<int>(differences.size());
    auto* caption = new QLabel(
        QCoreApplication::translate("CompareDialog", "The table differs from %1 in %2 %3:")
            .arg(Utf8(thatName))
            .arg(count)
            .arg(count == 1 ? QCoreApplication::translate("CompareDialog", "place")
                            : QCoreApplication::translate("CompareDialog", "places")),
        this);
    // Plain text keeps a file name that contains characters like '<' from being taken as rich-text
    // markup.
    caption->setTextFormat(Qt::PlainText);
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(kColumnCount);
    m_list->setHeaderLabels({QCoreApplication::translate("CompareDialog", "Channel"),
                             QCoreApplication::translate("CompareDialog", "Column"),
                             QCoreApplication::translate("CompareDialog", "This plan"),
                             QCoreApplication::translate("CompareDialog", "That plan")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A difference that is not about a channel leaves the Channel column blank. A channel's index
    // is shifted by kFirstChannelRow so that ChannelName names it the way the table's rows are
    // named.
    for (const PlanDifference& d : differences) {
        const bool channel = d.kind == DifferenceKind::Channel;
        new QTreeWidgetItem(m_list,
                            {channel ? Utf8(ChannelName(d.channel + kFirstChannelRow)) : QString(),
                             Utf8(d.name), Utf8(d.a), Utf8(d.b)});
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Every row in sight where the screen allows it, and each column's widest text.
    int width = 0;
    // Each column gets its header's size hint plus 24 pixels of margin, and the sum sets the
    // dialog's width.
    for (int c = 0; c < kColumnCount; ++c)
        width += m_list->header()->sectionSizeHint(c) + 24;
    // Shows at most 20 rows, plus 2 for the header and spare room. With 5 differences that is 7
    // rows of height; with 50 it is 22, and the list scrolls.
    const int rows = std::min(count, 20) + 2;
    resize(std::max(width, caption->sizeHint().width()) + 40,
           rows * (m_list->fontMetrics().height() + 4) + caption->sizeHint().height() +
               buttons->sizeHint().height() + 40);
}

CCompareMarks::CCompareMarks(CPlanDocument& doc) : m_doc(doc) {
    // Any change to the document removes the marks. The returned id is kept so the destructor can
    // unsubscribe.
    m_listener = m_doc.Subscribe([this](const PlanChange&) { Clear(); });
}

CCompareMarks::~CCompareMarks() {
    // The grid may be gone already; the marks go with it.
    m_doc.Unsubscribe(m_listener);
    // m_dialog is a QPointer, so a dialog the user has already closed and destroyed reads as null
    // here and is skipped.
    if (m_dialog)
        m_dialog->close();
}

void CCompareMarks::Show(CGridCtrl* grid, const std::vector<PlanDifference>& differences,
                         CCompareDialog* dialog) {
    // Clearing has to happen before m_grid is replaced, so the old marks are removed from the grid
    // that holds them.
    Clear();
    if (m_dialog)
        m_dialog->close();
    m_dialog = dialog;
    m_grid = grid;
    // With no grid, the dialog is still kept, but nothing is marked and m_cells stays empty.
    if (!m_grid)
        return;
    for (const PlanDifference& d : differences) {
        if (d.kind != DifferenceKind::Channel)
            continue;
        const int row = d.channel + kFirstChannelRow;
        // d.index is the table column. Each marked cell is recorded in m_cells so that Clear can
        // give it back its default colour.
        m_grid->SetItemBkColour(row, d.index, kDifferenceColour);
        m_grid->RedrawCell(row, d.index);
        m_cells.emplace_back(row, d.index);
    }
}

void CCompareMarks::Clear() {
    // Without a grid, the recorded cells are simply forgotten and nothing is redrawn.
    if (m_grid)
        for (const auto& [row, column] : m_cells) {
            m_grid->SetItemBkColour(row, column, CLR_DEFAULT);
            m_grid->RedrawCell(row, column);
        }
    m_cells.clear();
}

} // namespace merlin

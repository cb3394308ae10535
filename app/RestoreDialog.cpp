// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RestoreDialog.h"

#include "app/Translation.h"
#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace merlin {

namespace {
// Built from the size, so the whole std::string is converted as UTF-8.
QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// Enough to tell one plan from another at a glance.
constexpr int kChannelsShown = 4;
} // namespace

// A 15-character stamp such as AAAABBCCxDDEEFF becomes AAAA-BB-CC DD:EE:FF, the ninth character
// skipped; any other length is shown unchanged.
std::string BackupTimeText(const std::string& stamp) {
    if (stamp.size() != 15)
        return stamp;
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + " " +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
}

std::string BackupChannelsText(const std::string& path) {
    CPlanDocument plan;
    // The table gives the same cell texts the grid would show for the plan.
    CDocumentTable table(plan);
    const DataFileResult opened = OpenPlanFile(path, plan);
    if (!opened.Ok())
        return opened.Message(FileNameOf(path));
    std::string text;
    // The frequencies of the first kChannelsShown channel rows, space-separated, with a blank one
    // shown as empty.
    for (int row = kFirstChannelRow; row < kFirstChannelRow + kChannelsShown; ++row) {
        std::string frequency = table.CellText(row, kColumnFrequency);
        text += (text.empty() ? "" : " ") + (frequency.empty() ? "empty" : frequency);
    }
    return text + " ...";
}

CRestoreDialog::CRestoreDialog(std::vector<BackupEntry> backups, int comNumber, QWidget* parent)
    : QDialog(parent), m_backups(std::move(backups)) {
    setWindowTitle(QCoreApplication::translate("RestoreDialog", "Restore Backup to Radio"));
    setObjectName(QStringLiteral("RestoreDialog"));
    auto* caption = new QLabel(
        m_backups.empty()
            ? QCoreApplication::translate("RestoreDialog", "There is no backup of COM%1.")
                  .arg(comNumber)
            : QCoreApplication::translate("RestoreDialog",
                                          "The backup to write to the radio on COM%1:")
                  .arg(comNumber),
        this);
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(kColumnCount);
    m_list->setHeaderLabels({QCoreApplication::translate("RestoreDialog", "Taken"),
                             QCoreApplication::translate("RestoreDialog", "Port"),
                             QCoreApplication::translate("RestoreDialog", "Kind"),
                             QCoreApplication::translate("RestoreDialog", "First channels")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows follow m_backups' order, which SelectedPath relies on; each row opens its backup file,
    // so building the dialog reads every listed file.
    for (const BackupEntry& b : m_backups) {
        auto* item = new QTreeWidgetItem(m_list, {Utf8(BackupTimeText(b.parts.stamp)),
                                                  QStringLiteral("COM%1").arg(b.parts.comNumber),
                                                  UiText::Message(BackupKindText(b.parts.kind)),
                                                  Utf8(BackupChannelsText(b.path))});
        // The full path of the backup is the time column's tooltip.
        item->setToolTip(kColumnTime, Utf8(b.path));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(QCoreApplication::translate("RestoreDialog", "Restore..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(SelectedPath().has_value()); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (SelectedPath())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

    // As merlin-cli restore chooses: the newest a read or a write took, not one a restore took.
    int start = 0;
    // Leading BeforeRestore entries are skipped, but never past the last row: kinds BeforeRestore,
    // BeforeRestore, read start at row 2, and three BeforeRestore entries also start at row 2; an
    // empty list keeps start at 0.
    while (start < static_cast<int>(m_backups.size()) - 1 &&
           m_backups[static_cast<std::size_t>(start)].parts.kind == BackupKind::BeforeRestore)
        ++start;
    // With no rows topLevelItem gives null and nothing is selected.
    if (QTreeWidgetItem* first = m_list->topLevelItem(start)) {
        m_list->setCurrentItem(first);
        first->setSelected(true);
    }
    // Set directly, so Ok starts disabled when nothing could be selected.
    m_ok->setEnabled(SelectedPath().has_value());
    m_list->setFocus();
    // At least 640 pixels wide, wider if the columns need it.
    resize(std::max(sizeHint().width(), 640), sizeHint().height());
}

std::optional<std::string> CRestoreDialog::SelectedPath() const {
    const auto items = m_list->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    const int row = m_list->indexOfTopLevelItem(items.front());
    // A row outside m_backups gives no path rather than an out-of-range read.
    if (row < 0 || static_cast<std::size_t>(row) >= m_backups.size())
        return std::nullopt;
    return m_backups[static_cast<std::size_t>(row)].path;
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PortDialog.h"

#include "app/Translation.h"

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
} // namespace

CPortDialog::CPortDialog(std::vector<PortEntry> ports, int current, QWidget* parent)
    : QDialog(parent), m_ports(std::move(ports)) {
    setWindowTitle(QCoreApplication::translate("PortDialog", "Choose Port"));
    setObjectName(QStringLiteral("PortDialog"));
    // Ports that are missing move after the rest, each group keeping its order; m_ports is then in
    // row order, which SelectedIndex relies on.
    std::stable_partition(m_ports.begin(), m_ports.end(),
                          [](const PortEntry& p) { return p.state != PortState::Missing; });

    auto* caption = new QLabel(
        m_ports.empty() ? QCoreApplication::translate("PortDialog", "No serial port found.")
                        : QCoreApplication::translate("PortDialog", "The port the radio is on:"),
        this);
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(kColumnCount);
    m_list->setHeaderLabels({QCoreApplication::translate("PortDialog", "Port"),
                             QCoreApplication::translate("PortDialog", "Device"),
                             QCoreApplication::translate("PortDialog", "State"),
                             QCoreApplication::translate("PortDialog", "Adapter"),
                             QCoreApplication::translate("PortDialog", "Serial number"),
                             QCoreApplication::translate("PortDialog", "Stable name")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QTreeWidgetItem* selected = nullptr;
    for (const PortEntry& port : m_ports) {
        const PortDevice& d = port.device;
        const std::string adapter = AdapterName(d);
        // One top-level row per entry, its texts in the order of the Column enum.
        auto* item = new QTreeWidgetItem(m_list, {Utf8(ComName(port.index)), Utf8(port.path),
                                                  UiText::Message(PortStateText(port)),
                                                  Utf8(adapter), Utf8(d.serial), Utf8(d.byId)});
        item->setToolTip(kColumnDevice, UiText::Message(PortDeviceText(port.path, d)));
        // Only the state text of a missing port is drawn in the palette's disabled colour.
        if (port.state == PortState::Missing)
            item->setForeground(kColumnState, palette().brush(QPalette::Disabled, QPalette::Text));
        // The first row is chosen unless a row's port index equals current; ports 3, 5, 7 with
        // current 5 select the second row, with current 9 the first stays.
        if (port.index == current || !selected)
            selected = item;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CPortDialog::OnSelectionChanged);
    // A double-click accepts only when the row maps to a port, as the Ok button requires.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (SelectedIndex())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

    if (selected) {
        m_list->setCurrentItem(selected);
        selected->setSelected(true);
    }
    // Called directly so the Ok button's state is set even when no selection signal fires, as with
    // an empty list.
    OnSelectionChanged();
    m_list->setFocus();
    // At least 720 pixels wide, wider if the columns need it.
    resize(std::max(sizeHint().width(), 720), sizeHint().height());
}

std::optional<int> CPortDialog::SelectedIndex() const {
    const auto items = m_list->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    // A row outside m_ports gives no port rather than an out-of-range read.
    const int row = m_list->indexOfTopLevelItem(items.front());
    if (row < 0 || static_cast<std::size_t>(row) >= m_ports.size())
        return std::nullopt;
    return m_ports[static_cast<std::size_t>(row)].index;
}

void CPortDialog::OnSelectionChanged() {
    // Ok is enabled only while the selection maps to a listed port.
    m_ok->setEnabled(SelectedIndex().has_value());
}

} // namespace merlin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BenchDialog.h"

#include "app/Translation.h"

#include "plan/ProgrammingLog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace merlin {

namespace {
// Length is passed explicitly, so embedded null characters are kept.
QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A flat list: no expand decorations, with each column fitted to its contents.
QTreeWidget* NewList(QWidget* parent, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}
} // namespace

CBenchDialog::CBenchDialog(const CPlanDocument& plan, std::string planFile,
                           std::vector<PortEntry> ports, IPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_plan(plan), m_planFile(std::move(planFile)), m_entries(std::move(ports)),
      m_prompt(prompt) {
    setWindowTitle(QCoreApplication::translate("BenchDialog", "Program Several Radios"));
    setObjectName(QStringLiteral("BenchDialog"));
    // Missing ports move to the end with their order kept. The tree rows are added in m_entries
    // order, so TickedPorts can pair row i with m_entries[i].
    std::stable_partition(m_entries.begin(), m_entries.end(),
                          [](const PortEntry& p) { return p.state != PortState::Missing; });

    m_planLabel = new QLabel(this);
    m_planLabel->setTextFormat(Qt::PlainText);
    // Plain text format, so a file name is never read as rich text.
    m_planLabel->setText(QCoreApplication::translate("BenchDialog", "Plan to write: ") +
                         (m_planFile.empty() ? QCoreApplication::translate(
                                                   "BenchDialog", "the table (not saved to a file)")
                                             : Utf8(m_planFile)));

    auto* portsBox = new QGroupBox(QCoreApplication::translate("BenchDialog", "Ports"), this);
    m_ports = NewList(portsBox, {QCoreApplication::translate("BenchDialog", "Port"),
                                 QCoreApplication::translate("BenchDialog", "Device"),
                                 QCoreApplication::translate("BenchDialog", "State"),
                                 QCoreApplication::translate("BenchDialog", "Adapter"),
                                 QCoreApplication::translate("BenchDialog", "Serial number")});
    for (const PortEntry& port : m_entries) {
        auto* item = new QTreeWidgetItem(
            m_ports, {Utf8(ComName(port.index)), Utf8(port.path), Utf8(PortStateText(port)),
                      Utf8(AdapterName(port.device)), Utf8(port.device.serial)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(kPortColumn, Qt::Unchecked);
        item->setToolTip(kDeviceColumn, Utf8(PortDeviceText(port.path, port.device)));
        // Missing ports stay listed and checkable; only the state column is drawn in the disabled
        // text colour.
        if (port.state == PortState::Missing)
            item->setForeground(kStateColumn, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    // The placeholder row has no check box, and TickedPorts only visits m_entries.size() rows, so
    // it is never counted.
    if (m_entries.empty())
        new QTreeWidgetItem(m_ports,
                            {QCoreApplication::translate("BenchDialog", "No serial port found.")});
    auto* portsLayout = new QVBoxLayout(portsBox);
    portsLayout->addWidget(m_ports);

    // Back up and verify start ticked; keep going starts unticked.
    m_backUp = new QCheckBox(QCoreApplication::translate("BenchDialog", "&Back up first"), this);
    m_backUp->setChecked(true);
    m_backUp->setToolTip(QCoreApplication::translate(
        "BenchDialog", "Read each radio into the backups folder before it is "
                       "written; a radio that cannot be read is not written"));
    m_verify = new QCheckBox(QCoreApplication::translate("BenchDialog", "&Verify"), this);
    m_verify->setChecked(true);
    m_verify->setToolTip(QCoreApplication::translate(
        "BenchDialog", "Read each radio back after the write and compare it "
                       "with the plan"));
    m_keepGoing = new QCheckBox(QCoreApplication::translate("BenchDialog", "&Keep going"), this);
    m_keepGoing->setToolTip(QCoreApplication::translate(
        "BenchDialog",
        "Watch the ticked ports: write every radio that appears on one (an adapter plugged in, "
        "or a radio switched on), then wait until it is pulled out or switched off before "
        "taking the next one there"));
    auto* options = new QHBoxLayout;
    options->addWidget(m_backUp);
    options->addWidget(m_verify);
    options->addWidget(m_keepGoing);
    options->addStretch(1);

    auto* rowsBox = new QGroupBox(QCoreApplication::translate("BenchDialog", "Radios"), this);
    m_rows =
        NewList(rowsBox, {QStringLiteral("#"), QCoreApplication::translate("BenchDialog", "Port"),
                          QCoreApplication::translate("BenchDialog", "Serial number"),
                          QCoreApplication::translate("BenchDialog", "Progress"),
                          QCoreApplication::translate("BenchDialog", "Result"),
                          QCoreApplication::translate("BenchDialog", "The radio now holds")});
    // Failures and what a radio holds are sentences: they wrap in columns of a set width
    // rather than push the row out of sight.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_rows->setUniformRowHeights(false);
    m_rows->setWordWrap(true);
    m_rows->setTextElideMode(Qt::ElideNone);
    // Widths are measured in digit widths: progress is fixed at 14, result starts at 36 and can be
    // dragged, and the may-hold column takes the rest.
    m_rows->header()->setSectionResizeMode(kRowProgress, QHeaderView::Fixed);
    m_rows->setColumnWidth(kRowProgress, digit * 14);
    m_rows->header()->setSectionResizeMode(kRowResult, QHeaderView::Interactive);
    m_rows->setColumnWidth(kRowResult, digit * 36);
    m_rows->header()->setSectionResizeMode(kRowMayHold, QHeaderView::Stretch);
    m_summary = new QLabel(this);
    m_summary->setTextFormat(Qt::PlainText);
    auto* rowsLayout = new QVBoxLayout(rowsBox);
    rowsLayout->addWidget(m_rows);
    rowsLayout->addWidget(m_summary);

    auto* buttons = new QDialogButtonBox(this);
    m_start = buttons->addButton(QCoreApplication::translate("BenchDialog", "&Start"),
                                 QDialogButtonBox::ActionRole);
    m_stop = buttons->addButton(QCoreApplication::translate("BenchDialog", "S&top"),
                                QDialogButtonBox::ActionRole);
    m_openLog = buttons->addButton(QCoreApplication::translate("BenchDialog", "Open &Log"),
                                   QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    connect(m_start, &QPushButton::clicked, this, &CBenchDialog::Start);
    connect(m_stop, &QPushButton::clicked, this, &CBenchDialog::Stop);
    connect(m_openLog, &QPushButton::clicked, this, &CBenchDialog::OpenLog);
    connect(close, &QPushButton::clicked, this, &CBenchDialog::reject);
    // Ticking or unticking a port re-checks whether Start can be enabled.
    connect(m_ports, &QTreeWidget::itemChanged, this, &CBenchDialog::UpdateButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_planLabel);
    layout->addWidget(portsBox, 1);
    layout->addLayout(options);
    layout->addWidget(rowsBox, 2);
    layout->addWidget(buttons);
    UpdateButtons();
    m_ports->setFocus();
    if (m_ports->topLevelItemCount() > 0)
        m_ports->setCurrentItem(m_ports->topLevelItem(0));
    // At least 110 by 70 digit widths; with an 8-pixel digit that is 880 by 560 pixels.
    resize(std::max(sizeHint().width(), digit * 110), std::max(sizeHint().height(), digit * 70));
}

CBenchDialog::~CBenchDialog() {
    m_bench.reset(); // stops and joins the ports' threads before the rows go
}

// Returns the ports' index values, not row numbers, in list order.
std::vector<int> CBenchDialog::TickedPorts() const {
    std::vector<int> ticked;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const QTreeWidgetItem* item = m_ports->topLevelItem(static_cast<int>(i));
        if (item && item->checkState(kPortColumn) == Qt::Checked)
            ticked.push_back(m_entries[i].index);
    }
    return ticked;
}

QProgressBar* CBenchDialog::RowProgress(int row) const {
    QTreeWidgetItem* item = m_rows->topLevelItem(row);
    return item ? qobject_cast<QProgressBar*>(m_rows->itemWidget(item, kRowProgress)) : nullptr;
}

// While running, the port list and options are disabled so the settings the bench started with
// cannot change. Start also needs at least one ticked port.
void CBenchDialog::UpdateButtons() {
    const bool running = Running();
    m_start->setEnabled(!running && !TickedPorts().empty());
    m_stop->setEnabled(running);
    m_ports->setEnabled(!running);
    m_backUp->setEnabled(!running);
    m_verify->setEnabled(!running);
    m_keepGoing->setEnabled(!running);
}

// The log path is m_logPath if set, otherwise the folder FindProgrammingLog finds. With neither,
// the error is shown and nothing starts.
void CBenchDialog::Start() {
    const std::vector<int> ports = TickedPorts();
    if (Running() || ports.empty())
        return;
    m_logInUse = m_logPath;
    if (m_logInUse.empty()) {
        const ProgrammingLogFolder log = FindProgrammingLog();
        if (log.path.empty()) {
            m_prompt.Error("The programming log cannot be kept: " + log.problem);
            return;
        }
        m_logInUse = log.path;
    }
    BenchOptions options;
    options.backUp = m_backUp->isChecked();
    options.verify = m_verify->isChecked();
    options.lookPeriod = m_lookPeriod;
    m_watching = m_keepGoing->isChecked();
    // In single-run mode, Finish is called once m_ended reaches this count.
    m_startedPorts = static_cast<int>(ports.size());
    m_ended = m_passed = 0;
    m_portState.clear();
    // The bench's threads call the callback. It copies the event into a queued invocation, so
    // OnBenchEvent runs on the dialog's thread.
    m_bench = std::make_unique<CBench>(
        m_plan, m_planFile.empty() ? std::string("(unsaved table)") : m_planFile, options,
        m_logInUse, [this](const BenchEvent& event) {
            QMetaObject::invokeMethod(
                this, [this, event] { OnBenchEvent(event); }, Qt::QueuedConnection);
        });
    if (m_watching)
        m_bench->StartWatching(ports);
    else
        m_bench->StartOnce(ports);
    UpdateButtons();
    ShowSummary();
}

void CBenchDialog::Stop() {
    if (!m_bench)
        return;
    m_bench->Stop();
    Finish();
}

void CBenchDialog::Finish() {
    // Events queued before the join are handled after it. Their rows are found through
    // m_rowOfRadio, and the bench itself is no longer needed.
    m_bench.reset(); // joins; the events its threads posted still arrive
    UpdateButtons();
    ShowSummary();
}

// Close and Escape both stop a running bench before the dialog closes.
void CBenchDialog::reject() {
    Stop();
    QDialog::reject();
}

// Watching and Gone only change the port's line in the summary. Started adds a row with a bar
// whose 0..10 range Progress events replace with the radio's frame count. Finished fills in the
// result.
void CBenchDialog::OnBenchEvent(const BenchEvent& e) {
    const QString port = Utf8(ComName(e.port));
    switch (e.kind) {
    case BenchEvent::Kind::Watching:
        m_portState[e.port] =
            port + QCoreApplication::translate("BenchDialog", ": waiting for a radio");
        break;
    case BenchEvent::Kind::Gone:
        m_portState[e.port] =
            port + QCoreApplication::translate("BenchDialog", ": waiting for the next radio");
        break;
    case BenchEvent::Kind::Started: {
        auto* item = new QTreeWidgetItem(m_rows);
        item->setText(kRowNumber, QString::number(e.radio));
        item->setText(kRowPort, port);
        item->setText(kRowSerial, Utf8(e.serial));
        item->setText(kRowResult, QCoreApplication::translate("BenchDialog", "writing"));
        auto* bar = new QProgressBar(m_rows);
        bar->setMaximumHeight(bar->sizeHint().height());
        bar->setRange(0, 10);
        bar->setValue(0);
        bar->setFormat(QStringLiteral("%v/%m"));
        m_rows->setItemWidget(item, kRowProgress, bar);
        m_rows->scrollToItem(item);
        m_rowOfRadio[e.radio] = item;
        m_portState[e.port] = port +
                              QCoreApplication::translate("BenchDialog", ": writing radio ") +
                              QString::number(e.radio);
        break;
    }
    case BenchEvent::Kind::Progress:
        // Progress for a radio with no row is ignored.
        if (const auto it = m_rowOfRadio.find(e.radio); it != m_rowOfRadio.end())
            if (auto* bar =
                    qobject_cast<QProgressBar*>(m_rows->itemWidget(it->second, kRowProgress))) {
                bar->setRange(0, e.frames);
                bar->setValue(e.frame);
            }
        break;
    case BenchEvent::Kind::Finished: {
        // Counted before the row lookup, so a Finished event for a radio without a row still
        // counts in the summary.
        ++m_ended;
        if (e.result.Passed())
            ++m_passed;
        const auto it = m_rowOfRadio.find(e.radio);
        if (it == m_rowOfRadio.end())
            break;
        QTreeWidgetItem* item = it->second;
        const RadioResult& r = e.result;
        QString result = UiText::Message(ResultText(r));
        // A differing readback gets its own wording in place of the generic result text; the full
        // text stays in the tooltip.
        if (r.end == RadioResult::End::Differs)
            result = QCoreApplication::translate("BenchDialog", "differs from the plan");
        if (!e.logProblem.empty())
            result += QCoreApplication::translate("BenchDialog", " (not logged: ") +
                      Utf8(e.logProblem) + QLatin1Char(')');
        item->setText(kRowResult, result);
        item->setToolTip(kRowResult, Utf8(r.text));
        if (!r.mayHold.empty()) {
            item->setText(kRowMayHold, UiText::Message(r.mayHold));
            item->setToolTip(kRowMayHold, UiText::Message(r.mayHold));
        } else if (r.Passed()) {
            item->setText(kRowMayHold, QCoreApplication::translate("BenchDialog", "the plan"));
        }
        // At its end the bar counts what the radio confirmed, as the line beside it says.
        if (auto* bar = qobject_cast<QProgressBar*>(m_rows->itemWidget(item, kRowProgress)))
            bar->setValue(r.Passed() ? bar->maximum() : std::min(r.confirmed, bar->maximum()));
        // A failed radio's whole row is drawn dark red.
        if (!r.Passed())
            for (int c = 0; c < kRowColumnCount; ++c)
                item->setForeground(c, QColor(0xB0, 0, 0));
        // The row as high as the lines its sentences wrap to in their columns.
        int height = 0;
        // Each column's text is measured word-wrapped at the column width less 8 pixels, never
        // below 1, in a 10000-pixel-high box. The taller result, plus 4 pixels, becomes the row
        // height: three 15-pixel lines give 49.
        for (const int column : {int(kRowResult), int(kRowMayHold)}) {
            const int width = std::max(1, m_rows->columnWidth(column) - 8);
            height = std::max(height, m_rows->fontMetrics()
                                          .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                        item->text(column))
                                          .height());
        }
        item->setSizeHint(kRowResult, QSize(m_rows->columnWidth(kRowResult), height + 4));
        // In single-run mode the state is just the port name; the summary shows port states only
        // while watching.
        m_portState[e.port] =
            port + (m_watching
                        ? QCoreApplication::translate("BenchDialog", ": done; take the radio off")
                        : QString());
        // With three ports started, the third Finished event calls Finish.
        if (!m_watching && m_ended >= m_startedPorts)
            Finish();
        break;
    }
    }
    ShowSummary();
}

// Builds a summary such as "1 radio, 1 passed, 0 failed"; failed is ended minus passed. The
// per-port states are added only while a watching run is going.
void CBenchDialog::ShowSummary() {
    QString text =
        QString::number(m_ended) +
        (m_ended == 1 ? QCoreApplication::translate("BenchDialog", " radio, ")
                      : QCoreApplication::translate("BenchDialog", " radios, ")) +
        QString::number(m_passed) + QCoreApplication::translate("BenchDialog", " passed, ") +
        QString::number(m_ended - m_passed) + QCoreApplication::translate("BenchDialog", " failed");
    if (Running() && m_watching) {
        QStringList states;
        for (const auto& [port, state] : m_portState)
            states << state;
        if (!states.isEmpty())
            text += QStringLiteral(". ") + states.join(QStringLiteral("; "));
    }
    m_summary->setText(text);
}

// The path shown is the log in use, then the set path, then a fresh lookup. The log window is
// built once and reused, and the file is read again on each call.
void CBenchDialog::OpenLog() {
    std::string path = m_logInUse.empty() ? m_logPath : m_logInUse;
    if (path.empty()) {
        const ProgrammingLogFolder log = FindProgrammingLog();
        path = log.path;
    }
    if (!m_logDialog) {
        m_logDialog = new QDialog(this);
        m_logDialog->setObjectName(QStringLiteral("ProgrammingLog"));
        m_logView = new QPlainTextEdit(m_logDialog);
        m_logView->setReadOnly(true);
        m_logView->setLineWrapMode(QPlainTextEdit::NoWrap);
        m_logView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_logDialog);
        connect(buttons, &QDialogButtonBox::rejected, m_logDialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(m_logDialog);
        layout->addWidget(m_logView);
        layout->addWidget(buttons);
        m_logDialog->resize(760, 400);
    }
    m_logDialog->setWindowTitle(QCoreApplication::translate("BenchDialog", "Programming Log - ") +
                                Utf8(path));
    QFile file(Utf8(path));
    // An empty path is checked first, so a missing folder is reported and not treated as an absent
    // file.
    if (path.empty())
        m_logView->setPlainText(
            QCoreApplication::translate("BenchDialog", "There is no folder to keep the log in."));
    else if (!file.exists())
        m_logView->setPlainText(
            QCoreApplication::translate("BenchDialog", "No radio has been logged yet."));
    else if (!file.open(QIODevice::ReadOnly))
        m_logView->setPlainText(file.errorString());
    else
        m_logView->setPlainText(QString::fromUtf8(file.readAll()));
    // The cursor goes to the end so the latest entries are in view.
    m_logView->moveCursor(QTextCursor::End);
    m_logDialog->show();
    // raise brings a log window that is already open back to the front.
    m_logDialog->raise();
}

} // namespace merlin

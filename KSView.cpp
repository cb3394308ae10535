/*
 * Drives the programming form. BuildControls lays out the labels, the channel grid host, the P Key
 * combo and the progress bar, and OnInitialUpdate fills and styles them. UpdateData moves the four
 * adjust values and the option flags between m_panel, which holds the option controls as values,
 * and m_plan; a take checks their ranges first. New, open and save go through NewPlan,
 * OpenPlanFile and SavePlanFile with the view as the plan's form, and each returns early while
 * m_bTransferLock is set. m_bExchanging marks control updates made by code, so OnOptionListChange
 * ignores them.
 */
#include "KSView.h"

#include "Commands.h"
#include "FileDialogs.h"
#include "KSDoc.h"
#include "MainFrm.h"
#include "plan/FileCommands.h"
#include "plan/ValueTables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QVBoxLayout>

namespace merlin {

// OnInitialUpdate clears this itself on its refresh path, so one set affects exactly one call.
bool g_bRefreshOnly = false;

namespace {
constexpr ColorRef kLabelColour = 0x200000; // dark blue
constexpr std::uint32_t kBoldCentred = 0x21;
const QString kLabelFace = QStringLiteral("Comic Sans MS");
// Progress bar range 0..kFrameCount, set again by ShowNewPlan for each new plan.
constexpr int kFrameCount = 10;

// The first status text; ColumnHelp offers it for the frequency column only when the model index
// is 0 or 1.
constexpr std::string_view kFrequencyRange = "FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz";
constexpr std::string_view kTotalFrequencyRange =
    "TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz";
constexpr std::string_view kFrequencyError = "Frequency is out of range or Not step 5.0Khz";

// The length is passed explicitly, so the view need not end in a null character.
QString Text(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The status line's help for a column; nothing where it stays as it is.
std::optional<std::string_view> ColumnHelp(int column, std::uint8_t model) {
    // No help means the status line keeps whatever it showed. For example, the frequency column
    // with model 2 gives nothing. Any column without a case, including the -1 that m_nCurCol
    // starts with, gets the total range.
    switch (column) {
    case kColumnG:
    case kColumnCh:
        return std::nullopt;
    case kColumnFrequency:
        return model <= 1 ? std::optional(kFrequencyRange) : std::nullopt;
    case kColumnDecode:
        return "DECODE RANGE : 38 CTCSS";
    case kColumnEncode:
        return "ENCODE RANGE : 38 CTCSS";
    case kColumnScan:
        return "SCAN MEMORY ON/OFF SELECT";
    default:
        return kTotalFrequencyRange;
    }
}
} // namespace

// Controls are built before the panel and plan are reset, so OnInitialUpdate later finds both the
// widgets and an empty selection.
CKSView::CKSView(CKSDoc& doc, IPrompt& prompt, IFileDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_prompt(prompt), m_dialogs(dialogs) {
    BuildControls();
    // The option lists start as the form's template has them: filled, nothing selected.
    m_panel.selection.fill(COptionPanel::kNone);
    m_panel.model = COptionPanel::kNone;
    m_panel.serial.clear();
    m_plan.ResetPlan();
}

CKSView::~CKSView() = default;

void CKSView::BuildControls() {
    setObjectName(QStringLiteral("KSView"));
    setFocusPolicy(Qt::ClickFocus);

    m_stcChannel = new CFontStatic(QStringLiteral("Channel Status"), this);
    m_stcStatus = new CFontStatic(QStringLiteral("Status Downside"), this);
    m_cboPKey = new CReadOnlyComboBox(this);
    m_cboPKey->addItems([] {
        QStringList design; // the template's list, replaced at the initial update
        for (auto s : StepList)
            design << Text(s);
        return design;
    }());
    m_cboPKey->setCurrentIndex(-1);
    // Sized for the PKeyFunctions list that replaces the design list, so the real list shows
    // without scrolling.
    m_cboPKey->setMaxVisibleItems(static_cast<int>(PKeyFunctions.size()));
    // QComboBox emits activated for user choices and not for setCurrentIndex, so the P Key
    // selection made in code does not reach the panel through this slot.
    connect(m_cboPKey, &QComboBox::activated, this, &CKSView::OnOptionListChange);

    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(16);

    auto* tableFrame = new QGroupBox(QStringLiteral("channel status"), this);
    m_gridHost = new QWidget(tableFrame);
    m_gridHost->setObjectName(QStringLiteral("GridHost"));
    int tableWidth = 0;
    for (int w : kChannelColumnWidths)
        tableWidth += w;
    // Each table row gets 20 pixels, and 4 pixels are added to the column-width total and to the
    // row height.
    m_gridHost->setFixedSize(tableWidth + 4, kChannelTableRows * 20 + 4);
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->addWidget(m_gridHost);

    auto* pkeyFrame = new QGroupBox(QStringLiteral("P Key List"), this);
    auto* pkeyLayout = new QVBoxLayout(pkeyFrame);
    pkeyLayout->addWidget(m_cboPKey);
    m_cboPKey->setMinimumWidth(130);

    auto* side = new QVBoxLayout;
    side->addWidget(pkeyFrame);
    side->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(tableFrame);
    middle->addLayout(side);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 6, 10, 8);
    outer->addWidget(m_stcChannel);
    outer->addLayout(middle);
    outer->addWidget(m_progress);
    outer->addWidget(m_stcStatus);
}

// qobject_cast gives null when the top-level window is not a CMainFrame, so every caller checks
// the result.
CMainFrame* CKSView::Frame() const {
    return qobject_cast<CMainFrame*>(window());
}

// The full path fixes the label fonts, selects model 0, fills the P Key list with the new-plan
// entry, sets each other option list's start selection, sizes the status line and ends with a take
// and a show. The refresh path after an open only shows the members.
void CKSView::OnInitialUpdate() {
    if (g_bRefreshOnly) {
        UpdateData(false);
        g_bRefreshOnly = false;
        return;
    }
    UpdateData(false);

    m_stcChannel->SetFontStatic(kLabelFace, 20, kLabelColour, kBoldCentred);
    m_stcStatus->SetFontStatic(kLabelFace, 18, 0x000000, kBoldCentred);
    m_stcChannel->setMinimumHeight(m_stcChannel->sizeHint().height());

    m_panel.SelectModel(0);

    m_cboPKey->clear();
    for (auto s : PKeyFunctions)
        m_cboPKey->addItem(Text(s));
    SelectPKey(kPKeyNewPlan);
    m_cboPKey->MakeReadOnly();

    // The P Key list is skipped because SelectPKey has already chosen its entry.
    for (int list = 0; list < kOptionListCount; ++list)
        if (list != kPKeyOption)
            m_panel.Select(list, OptionLists()[static_cast<std::size_t>(list)].startSelection);

    SetStatusText(Text(kFrequencyRange));
    // Room for the longest help text on one line.
    m_stcStatus->setText(Text(kTotalFrequencyRange));
    m_stcStatus->setMinimumHeight(m_stcStatus->sizeHint().height() + 4);
    // The height is now fixed, so the shorter frequency-range text goes back.
    SetStatusText(Text(kFrequencyRange));
    m_progress->setRange(0, kFrameCount);

    SyncFromControls();
    UpdateData(true);
    // Set after the take, because a take copies m_panel.optionFlags over m_plan.m_OptionFlags. The
    // following show then copies the new-plan flags back to the panel.
    m_plan.m_OptionFlags = kNewPlanOptionFlags;
    m_panel.formChecks = {true, true, true, true};
    UpdateData(false);
    m_bInitialised = true;
}

void CKSView::OnShown() {}

// True means the id was handled here. ID_PROGRAM_UNUSED is swallowed without action, and any other
// id returns false so the caller can route it elsewhere.
bool CKSView::OnCmdMsg(int id) {
    switch (id) {
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_FILE_SAVE:
        OnFileSave();
        return true;
    case ID_TOOLBAR_EXIT:
        OnExit();
        return true;
    case ID_PROGRAM_UNUSED:
        return true;
    default:
        return false;
    }
}

// The model index comes from the plan. The status line is repainted even when ColumnHelp gives
// nothing.
void CKSView::ShowColumnHelp() {
    if (const auto help = ColumnHelp(m_nCurCol, m_plan.m_ModelIndex))
        SetStatusText(Text(*help));
    m_stcStatus->update();
}

void CKSView::SyncFromControls() {
    UpdateData(true);
    m_table.RedrawTable();
}

// A take checks the adjust values in order against kAdjustMaximum. At the first value over its
// maximum it prompts and stops, and members already written keep their new values. For example, if
// adjust[2] is too large, members 0 and 1 change, while member 3 and the option flags keep their
// old values. A show cannot fail and returns true.
bool CKSView::UpdateData(bool take) {
    m_bExchanging = true;
    bool ok = true;
    if (take) {
        // Index i must name the same quantity here, in m_panel.adjust and in kAdjustMaximum.
        unsigned* members[kAdjustCount] = {&m_plan.m_freqencyAdjust, &m_plan.m_wfreqencyAdjust,
                                           &m_plan.m_MaxPowerAdjust, &m_plan.m_MinPowerAdjust};
        for (int i = 0; i < kAdjustCount && ok; ++i) {
            const unsigned value = m_panel.adjust[static_cast<std::size_t>(i)];
            const unsigned maximum = kAdjustMaximum[static_cast<std::size_t>(i)];
            if (value > maximum) {
                m_prompt.Notice("Please enter an integer between 0 and " + std::to_string(maximum) +
                                ".");
                ok = false;
                break;
            }
            *members[i] = value;
        }
        if (ok)
            m_plan.m_OptionFlags = m_panel.optionFlags;
    } else {
        m_panel.adjust = {m_plan.m_freqencyAdjust, m_plan.m_wfreqencyAdjust,
                          m_plan.m_MaxPowerAdjust, m_plan.m_MinPowerAdjust};
        m_panel.optionFlags = m_plan.m_OptionFlags;
    }
    m_bExchanging = false;
    return ok;
}

// The argument is not used; the take always works on m_plan.
void CKSView::TakeControls(CChannelPlan&) {
    UpdateData(true);
}

// Members first, then the model of the plan given, which may differ from m_plan.
void CKSView::ShowControls(const CChannelPlan& plan) {
    UpdateData(false);
    m_panel.SelectModel(plan.m_ModelIndex);
}

// The panel holds the selection, and the combo mirrors it.
void CKSView::SelectPKey(int position) {
    m_panel.Select(kPKeyOption, position);
    ShowPKeySelection();
}

// m_bExchanging covers the combo change so it is not taken as a user choice. A kNone selection
// also blanks the edit text.
void CKSView::ShowPKeySelection() {
    m_bExchanging = true;
    m_cboPKey->setCurrentIndex(m_panel.selection[kPKeyOption]);
    if (m_panel.selection[kPKeyOption] == COptionPanel::kNone)
        m_cboPKey->setEditText(QString());
    m_bExchanging = false;
}

void CKSView::ShowNewPlan() {
    m_progress->setRange(0, kFrameCount);
    m_stcStatus->update();
}

void CKSView::OnOptionListChange(int index) {
    if (m_bExchanging)
        return;
    // m_OptionSel holds the entry last saved or opened, so the user's pick is undone rather than
    // recorded.
    if (m_bTransferLock) {
        // A transfer runs: the list goes back to the entry last saved or opened.
        SelectPKey(m_plan.m_OptionSel[kPKeyOption]);
        return;
    }
    m_panel.Select(kPKeyOption, index);
}

void CKSView::OnFileNew() {
    if (m_bTransferLock)
        return;
    // The view passes itself as the plan's form, so NewPlan can call TakeControls, ShowControls,
    // SelectPKey and ShowNewPlan.
    NewPlan(m_plan, m_table, *this);
    SetTitle(std::string(kAppTitle));
}

void CKSView::OnFileOpen() {
    if (m_bTransferLock)
        return;
    // An empty result means the dialog was cancelled, and nothing changes.
    const auto path = m_dialogs.Ask(kOpenPlanDialog, this);
    if (!path)
        return;
    const DataFileResult result = OpenPlanFile(*path, m_plan, m_panel, m_table, *this);
    // The combo is synced before the result is checked, so it matches the panel even after a
    // failed open.
    ShowPKeySelection();
    if (!result.Ok()) {
        m_prompt.Error(result.Message(m_plan.m_FileName));
        return;
    }
    // Success re-runs the initial update in refresh mode, which only shows the loaded members.
    g_bRefreshOnly = true;
    OnInitialUpdate();
    SetTitle(OpenedTitle(m_plan.m_FileName));
}

void CKSView::OnFileSave() {
    if (m_bTransferLock)
        return;
    if (CMainFrame* frame = Frame())
        frame->setFocus(); // ends a cell edit, which validates and commits its text
    // A nonzero row stops the save before any dialog, with the frequency error.
    if (FirstUnstorableRow(m_table) != 0) {
        m_prompt.Error(kFrequencyError);
        return;
    }
    // The table is stored into the plan before the path is asked for, so the plan holds the table
    // even if the dialog is cancelled.
    m_plan.StoreTable(m_table, *this);
    const auto path = m_dialogs.Ask(kSavePlanDialog, Frame());
    if (!path)
        return;
    const DataFileResult result = SavePlanFile(*path, m_plan, m_panel);
    if (!result.Ok()) {
        // The failure message names the file from the chosen path, since m_plan.m_FileName may
        // still name the old file.
        m_prompt.Error(result.Message(FileNameOf(*path)));
        return;
    }
    SetTitle(std::string(kAppTitle));
}

void CKSView::OnExit() {
    if (CMainFrame* frame = Frame())
        frame->close();
}

QString CKSView::StatusText() const {
    return m_stcStatus->text();
}

void CKSView::SetStatusText(const QString& text) {
    m_stcStatus->setText(text);
}

void CKSView::SetTitle(const std::string& title) {
    if (CMainFrame* frame = Frame())
        frame->setWindowTitle(QString::fromStdString(title));
}

void CKSView::keyPressEvent(QKeyEvent* event) {
    // While a transfer runs, a character typed to the form itself goes nowhere.
    if (m_bTransferLock) {
        // Accepting keeps Qt from passing the event on to the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Same rule as for keys: while a transfer runs, releases on the form are consumed.
void CKSView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_bTransferLock) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace merlin

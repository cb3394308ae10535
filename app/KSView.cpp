// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KSView.h"

#include "app/Commands.h"
#include "app/FileDialogs.h"
#include "app/KSDoc.h"
#include "app/KSViewTexts.h"
#include "app/LinkSession.h"
#include "app/MainFrm.h"
#include "app/PlanUndo.h"
#include "app/Translation.h"
#include "grid/GridCtrl.h"
#include "link/LinkExchange.h"
#include "plan/FileCommands.h"
#include "plan/ValueTables.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace merlin {

// Debug and info messages of this category are off unless the logging rules enable them.
Q_LOGGING_CATEGORY(lcForm, "merlin.form", QtWarningMsg)

namespace {
constexpr ColorRef kLabelColour = 0x200000; // dark blue
constexpr std::uint32_t kBoldCentred = 0x21;
const QString kLabelFace = QStringLiteral("Comic Sans MS");
} // namespace

CKSView::CKSView(CKSDoc& doc, IPrompt& prompt, IFileDialogs& dialogs, CLinkSession& session,
                 QWidget* parent)
    : QWidget(parent), m_doc(doc), m_prompt(prompt), m_dialogs(dialogs), m_session(session) {
    // The controls come first, because the plan listener and ShowPKeySelection use the P Key List.
    BuildControls();
    m_nPlanListener = m_plan.Subscribe([this](const PlanChange& c) { OnPlanChange(c); });
    // The session is bound to this plan and form before its exchange is taken and its port
    // settings loaded.
    m_session.Bind(m_plan, *this);
    m_pLink = &m_session.Exchange();
    m_pLink->LoadPortConfig();
    m_plan.Reset();
    m_undo = std::make_unique<CPlanUndo>(m_plan);
    const auto history = [this] {
        if (CMainFrame* frame = Frame())
            frame->UpdateEditCommands();
    };
    // Both signals lead to the same refresh, so Undo and Redo stay in step with the history.
    connect(&m_undo->Stack(), &QUndoStack::canUndoChanged, this, history);
    connect(&m_undo->Stack(), &QUndoStack::canRedoChanged, this, history);
    m_doc.OnModified([this](bool modified) {
        if (CMainFrame* frame = Frame())
            frame->setWindowModified(modified);
    });
    m_pLink->ResetTransferBookkeeping();
    // An application-wide filter, so keys and clicks reach eventFilter even in child editors and
    // drop-down lists.
    qApp->installEventFilter(this);
}

CKSView::~CKSView() {
    // Nothing may call back into the form while it is being destroyed. The document outlives the
    // form, so its listener is cleared here.
    qApp->removeEventFilter(this);
    m_doc.OnModified(nullptr);
    // The link's threads reach the form: they end before anything of it goes.
    m_session.Unbind();
    m_pLink = nullptr;
    // The table is detached before the grid it shows goes.
    m_table.Attach(nullptr);
    m_pGrid.reset();
    m_undo.reset();
    m_plan.Unsubscribe(m_nPlanListener);
}

void CKSView::BuildControls() {
    setObjectName(QStringLiteral("KSView"));
    setFocusPolicy(Qt::ClickFocus);

    m_stcChannel = new CFontStatic(QCoreApplication::translate("Form", "Channel Status"), this);
    m_stcStatus = new CFontStatic(QStringLiteral("Status Downside"), this);
    m_cboPKey = new CReadOnlyComboBox(this);
    for (auto s : StepList) // the template's list, replaced at the initial update
        m_cboPKey->addItem(Text(s));
    // No entry is shown until the initial update fills the list.
    m_cboPKey->setCurrentIndex(-1);
    // Sized for the real list, so all of its entries show without scrolling.
    m_cboPKey->setMaxVisibleItems(static_cast<int>(PKeyFunctions.size()));
    m_cboPKey->setMinimumWidth(130);
    // QComboBox::activated only fires on the user's choice; programmatic changes are filtered
    // again by m_bExchanging.
    connect(m_cboPKey, &QComboBox::activated, this, &CKSView::OnOptionListChange);

    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(16);

    auto* tableFrame = new QGroupBox(QCoreApplication::translate("Form", "channel status"), this);
    m_GridHost = new QWidget(tableFrame);
    m_GridHost->setObjectName(QStringLiteral("GridHost"));
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->addWidget(m_GridHost);

    auto* pkeyFrame = new QGroupBox(QCoreApplication::translate("Form", "P Key List"), this);
    auto* pkeyLayout = new QVBoxLayout(pkeyFrame);
    pkeyLayout->addWidget(m_cboPKey);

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

CMainFrame* CKSView::Frame() const {
    return qobject_cast<CMainFrame*>(window());
}

void CKSView::OnInitialUpdate() {
    // A file just opened only needs its values shown again. The fonts, table and lists are built
    // once.
    if (m_bRefreshOnly) {
        UpdateData(false);
        m_bRefreshOnly = false;
        return;
    }
    UpdateData(false);

    m_stcChannel->SetFontStatic(kLabelFace, 20, kLabelColour, kBoldCentred);
    m_stcStatus->SetFontStatic(kLabelFace, 18, 0x000000, kBoldCentred);
    m_stcChannel->setMinimumHeight(m_stcChannel->sizeHint().height());
    // Room for the longest help text on one line, in any language.
    QSize room;
    // Each column's help for model 0 is measured in turn, from -1 up to kColumnScan. The last text
    // set is replaced at the status line below.
    for (int column = -1; column <= kColumnScan; ++column) {
        if (const auto help = FormText::ColumnHelp(column, 0)) {
            m_stcStatus->setText(UiText::Message(*help));
            room = room.expandedTo(m_stcStatus->sizeHint());
        }
    }
    m_stcStatus->setMinimumSize(room + QSize(8, 4));

    // If the table cannot be built, the rest of the start-up setup is skipped.
    if (!m_pGrid && !BuildChannelTable())
        return;

    m_cboPKey->clear();
    for (auto s : PKeyFunctions)
        m_cboPKey->addItem(Text(s));
    // Each list at its start-up entry, "SCRAMBLE" on the P Key List; the option flags as a new
    // plan has them.
    m_plan.StartUpOptions();
    m_cboPKey->MakeReadOnly();

    SetStatusText(UiText::Message(FormText::kFrequencyRange));
    m_progress->setRange(0, m_pLink->FrameCount());
    m_stcStatus->update();

    SyncFromControls();
    UpdateData(true);
    // The checks are set between a take and a show, so the controls display them.
    m_formChecks = {true, true, true, true};
    UpdateData(false);
    // Start-up settings form no undo step.
    m_undo->Clear();
}

bool CKSView::IsSearching() const {
    return m_pLink->IsSearching();
}

void CKSView::OnShown(const std::string& file) {
    m_strStartFile = file;
    // Opening waits for the first paint; see paintEvent.
    m_bStartPending = true;
}

void CKSView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // A window manager maps the window some time after it is shown: whatever might make the
    // user wait (the port's retry pause, a message box) comes after the window is on screen.
    if (m_bStartPending) {
        // The flag is cleared first, so only the first paint posts the call. A zero-delay timer
        // runs it once this paint has returned to the event loop.
        m_bStartPending = false;
        QTimer::singleShot(0, this, &CKSView::AfterFirstPaint);
    }
}

void CKSView::AfterFirstPaint() {
    QGuiApplication::sync(); // the display server has drawn the painted window
    if (!m_strStartFile.empty())
        OpenFile(std::exchange(m_strStartFile, {}));
    OpenPortAtStart();
}

void CKSView::OpenPortAtStart() {
    if (TransferLocked() || m_pLink->IsSearching())
        return; // a command got there first and opened what it needs
    // Nothing is open yet, so there is no port to let settle before opening it.
    m_pLink->EndLinkExchange();
    // The form's values are taken before the port opens.
    UpdateData(true);
    m_pLink->OpenLinkPort();
}

bool CKSView::OnCmdMsg(int id) {
    // Each command closes the current undo step, so its own changes form steps of their own.
    m_undo->EndStep();
    // Grid edit commands go to the grid only while it has a window. Otherwise copy and the rest
    // fall through to the default and report unhandled.
    if (m_pGrid && m_pGrid->HasWindow()) {
        switch (id) {
        case ID_EDIT_COPY:
        case ID_EDIT_CUT:
        case ID_EDIT_PASTE:
        case ID_EDIT_CLEAR:
        case ID_EDIT_SELECT_ALL:
            m_pGrid->ExecuteCommand(id);
            return true;
        default:
            break;
        }
    }
    switch (id) {
    case ID_EDIT_UNDO:
        OnEditUndo();
        return true;
    case ID_EDIT_REDO:
        OnEditRedo();
        return true;
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_FILE_SAVE:
        OnFileSave();
        return true;
    case ID_FILE_OPEN_BACKUP:
        OnFileOpenBackup();
        return true;
    case ID_FILE_IMPORT_CSV:
        OnFileImportCsv();
        return true;
    case ID_FILE_EXPORT_CSV:
        OnFileExportCsv();
        return true;
    case ID_FILE_PRINT:
        OnFilePrint();
        return true;
    case ID_FILE_EXPORT_PDF:
        OnFileExportPdf();
        return true;
    case ID_FILE_COMPARE:
        OnFileCompare();
        return true;
    case ID_PROGRAM_READ:
    case ID_TOOLBAR_READ:
        OnReadFromRadio();
        return true;
    case ID_PROGRAM_WRITE:
    case ID_TOOLBAR_WRITE:
        OnWriteToRadio();
        return true;
    case ID_PROGRAM_BACKUP_FIRST:
        OnToggleBackUpFirst();
        return true;
    case ID_PROGRAM_RESTORE:
        OnRestoreBackup();
        return true;
    case ID_PROGRAM_VERIFY:
        OnProgramVerify();
        return true;
    case ID_PROGRAM_SEVERAL:
        OnProgramSeveral();
        return true;
    case ID_PORT_AUTO_SEARCH:
        m_pLink->OnAutoSearch();
        return true;
    case ID_PORT_AUTO_STOP:
        m_pLink->OnAutoStop();
        return true;
    case ID_PORT_CHOOSE:
        OnChoosePort();
        return true;
    case ID_TOOLBAR_EXIT:
        OnExit();
        return true;
    // Taken so that no other handler acts on it; it does nothing.
    case ID_PROGRAM_UNUSED:
        return true;
    default:
        return false;
    }
}

void CKSView::ShowColumnHelp() {
    // The text depends on the current column and the plan's model. A column without help leaves
    // the last text in place.
    if (const auto help = FormText::ColumnHelp(m_nCurCol, m_plan.Options().model))
        SetStatusText(UiText::Message(*help));
    m_stcStatus->update();
}

void CKSView::SyncFromControls() {
    UpdateData(true);
    RedrawTable();
}

// The controls the form never shows are values of the document, so a take only checks them and
// a show only repaints the P Key List.
bool CKSView::UpdateData(bool take) {
    // Set while values move between plan and controls, so the combo's own signals are not taken as
    // the user's choice.
    m_bExchanging = true;
    bool ok = true;
    if (take) {
        if (const auto refused = m_plan.AdjustRefusal()) {
            m_prompt.Notice(*refused);
            ok = false;
        }
    } else {
        ShowPKeySelection();
    }
    m_bExchanging = false;
    return ok;
}

void CKSView::OnPlanChange(const PlanChange& change) {
    if (change.field == PlanField::Whole ||
        (change.field == PlanField::Option && change.index == kPKeyOption))
        ShowPKeySelection();
}

void CKSView::SelectPKey(int position) {
    m_plan.SelectOption(kPKeyOption, position);
    ShowPKeySelection();
}

void CKSView::ShowPKeySelection() {
    // The old value is restored, so a call from inside UpdateData leaves its guard set.
    const bool exchanging = std::exchange(m_bExchanging, true);
    const int selection = m_plan.Options().selection[kPKeyOption];
    m_cboPKey->setCurrentIndex(selection);
    // With no selection, any text left in the box is cleared.
    if (selection == kNoSelection)
        m_cboPKey->setEditText(QString());
    m_bExchanging = exchanging;
}

void CKSView::ShowNewPlan() {
    m_progress->setRange(0, m_pLink->FrameCount());
    m_stcStatus->update();
}

void CKSView::OnOptionListChange(int index) {
    if (m_bExchanging)
        return;
    // The list is put back to m_nPKeyAtLock, the entry noted when the transfer began.
    if (TransferLocked()) {
        // A transfer runs: the change is undone. The list goes back to the entry it showed when
        // the transfer began, which a write is sending; going back to the entry last saved or
        // opened would show, and send in the frames still to come, a function nobody chose.
        SelectPKey(m_nPKeyAtLock);
        return;
    }
    // Choosing the entry already selected does not mark the plan as changed.
    if (index != m_plan.Options().selection[kPKeyOption])
        m_doc.SetModifiedFlag();
    m_plan.SelectOption(kPKeyOption, index);
}

// True means the caller may go on: nothing was unsaved, the plan was saved, or the user chose to
// discard it.
bool CKSView::SaveModified() {
    // A refused edit's message comes alone, not under the question.
    if (!CheckOpenEdit())
        return false;
    // An open edit that changes its cell counts as unsaved even while the document flag is clear.
    if (!m_doc.IsModified() && !OpenEditChangesCell())
        return true;
    switch (m_prompt.Show(FormText::kSaveChanges, PromptIcon::Exclamation,
                          PromptButtons::SaveDiscardCancel)) {
    case PromptAnswer::Save:
        OnFileSave();
        return !m_doc.IsModified(); // a Save cancelled or failed keeps everything
    case PromptAnswer::Discard:
        if (m_pGrid)
            m_pGrid->CancelEditing();
        return true;
    default:
        return false;
    }
}

void CKSView::OnFileNew() {
    if (TransferLocked())
        return;
    // A port search is stopped before the save question is asked.
    m_pLink->RequestStop();
    if (!SaveModified())
        return;
    NewPlan(m_plan);
    ShowNewPlan();
    m_pLink->ResetTransferBookkeeping();
    m_undo->Clear();
    m_doc.SetModifiedFlag(false);
    SetTitle(std::string(kAppTitle));
}

void CKSView::OnFileOpen() {
    OpenPlanFrom(kOpenPlanDialog);
}

void CKSView::OpenPlanFrom(const FileDialogSpec& dialog) {
    if (TransferLocked())
        return;
    m_pLink->RequestStop();
    if (!SaveModified())
        return;
    // If the dialog is cancelled, the plan stays as it was.
    if (const auto path = m_dialogs.Ask(dialog, this))
        OpenFile(*path);
}

void CKSView::OpenFile(const std::string& path) {
    const DataFileResult result = OpenPlanFile(path, m_plan);
    // Shown whether or not the open succeeded, since a failed read may already have changed the
    // selection.
    ShowPKeySelection();
    if (!result.Ok()) {
        // A file that failed part way may have left fields read: no step holds them.
        m_undo->Resync();
        // A failure leaves the document's modified flag untouched.
        m_prompt.Error(result.Message(m_plan.m_FileName));
        return;
    }
    // The initial update then only shows the new values again.
    m_bRefreshOnly = true;
    OnInitialUpdate();
    m_undo->Clear();
    m_doc.SetModifiedFlag(false);
    SetTitle(OpenedTitle(m_plan.m_FileName));
    NoteRecentFile(path);
}

void CKSView::OnFileOpenRecent(const QString& path) {
    if (TransferLocked())
        return;
    m_undo->EndStep();
    // A missing file is dropped from the list before anything is stopped or asked.
    if (!QFileInfo::exists(path)) {
        if (CMainFrame* frame = Frame())
            frame->RemoveRecentFile(path);
        m_prompt.Notice("\"" + path.toStdString() +
                        "\" is no longer there. It has been removed from the recent files.");
        return;
    }
    m_pLink->RequestStop();
    if (!SaveModified())
        return;
    OpenFile(QFile::encodeName(path).toStdString());
}

void CKSView::NoteRecentFile(const std::string& path) {
    if (CMainFrame* frame = Frame())
        frame->AddRecentFile(QFile::decodeName(path.c_str()));
}

void CKSView::ShowNotice(const std::string& text, const std::string& path) {
    if (CMainFrame* frame = Frame())
        frame->ShowNotice(Text(text), QFile::decodeName(path.c_str()));
}

bool CKSView::CanDo(int id) const {
    const bool locked = TransferLocked();
    switch (id) {
    case ID_EDIT_UNDO:
        // Undo stays enabled with an empty history while typed text is open in a cell, matching
        // OnEditUndo.
        return !locked && (m_undo->CanUndo() || OpenEditChangesCell());
    case ID_EDIT_REDO:
        return !locked && m_undo->CanRedo();
    case ID_EDIT_CUT:
    case ID_EDIT_PASTE:
    case ID_EDIT_CLEAR:
        return !locked && m_pGrid && m_pGrid->IsCommandEnabled(id);
    case ID_EDIT_COPY:
    // Copy and Select All change nothing, so they stay available during a transfer.
    case ID_EDIT_SELECT_ALL:
        return m_pGrid && m_pGrid->IsCommandEnabled(id);
    default:
        return false;
    }
}

void CKSView::OnEditUndo() {
    if (TransferLocked())
        return;
    // What is being typed is undone first, by leaving the cell as it was.
    if (m_pGrid && m_pGrid->GetInPlaceEditor()) {
        // If text was typed, closing the editor is the whole undo. An editor with no changes is
        // closed, and then the history is undone.
        const bool typed = OpenEditChangesCell();
        m_pGrid->CancelEditing();
        m_bEditPending = false;
        if (typed)
            return;
    }
    if (!m_undo->CanUndo())
        return;
    m_undo->Undo();
    AfterHistoryMove();
}

void CKSView::OnEditRedo() {
    if (TransferLocked() || !m_undo->CanRedo())
        return;
    if (m_pGrid && m_pGrid->GetInPlaceEditor()) {
        m_pGrid->CancelEditing();
        m_bEditPending = false;
    }
    m_undo->Redo();
    AfterHistoryMove();
}

void CKSView::AfterHistoryMove() {
    // Undoing back to the point last saved or opened clears the mark. Save, change a cell, then
    // Undo: IsClean is true and the flag goes false.
    m_doc.SetModifiedFlag(!m_undo->IsClean());
    ShowColumnHelp();
    if (CMainFrame* frame = Frame())
        frame->UpdateEditCommands();
}

void CKSView::OnReadFromRadio() {
    // Between a write sequence's steps the table is not locked; the radio is still its.
    if (!m_session.SequenceRunning())
        m_pLink->OnReadFromRadio();
}

void CKSView::OnFileSave() {
    if (TransferLocked())
        return;
    m_pLink->RequestStop();
    // The open edit is committed first, so what was typed is saved.
    CommitOpenEdit();
    if (CMainFrame* frame = Frame())
        frame->setFocus();
    // The focus returns to the table on every way out, cancel and failure included.
    const auto backToTable = qScopeGuard([this] { FocusTable(); });
    UpdateData(true);
    // Every save asks for a path, even when the plan came from a file.
    const auto path = m_dialogs.Ask(kSavePlanDialog, Frame());
    if (!path)
        return;
    const DataFileResult result = SavePlanFile(*path, m_plan);
    if (!result.Ok()) {
        m_prompt.Error(result.Message(FileNameOf(*path)));
        return;
    }
    // Marks this point as clean, so undoing back to it later clears the modified mark.
    m_undo->SetClean();
    m_doc.SetModifiedFlag(false);
    SetTitle(OpenedTitle(FileNameOf(*path)));
    NoteRecentFile(*path);
    ShowNotice("Saved " + FileNameOf(*path), *path);
}

void CKSView::OnExit() {
    if (CMainFrame* frame = Frame())
        frame->close();
}

bool CKSView::OnClose() {
    // Returning false keeps the window open. Otherwise any write sequence is cancelled before the
    // exchange ends and the link stops.
    if (!SaveModified())
        return false;
    if (CWriteSequence* sequence = m_session.Sequence())
        sequence->Cancel();
    m_pLink->EndLinkExchange();
    m_pLink->RequestStop();
    return true;
}

// The signal path asks no question, even with unsaved changes.
void CKSView::EndLinkForExit() {
    if (CWriteSequence* sequence = m_session.Sequence())
        sequence->Cancel();
    m_pLink->EndForExit();
}

QString CKSView::StatusText() const {
    return m_stcStatus->text();
}

void CKSView::SetStatusText(const QString& text) {
    m_stcStatus->setText(text);
}

void CKSView::SetTitle(const std::string& title) {
    if (CMainFrame* frame = Frame()) {
        frame->SetDocumentTitle(Text(title));
        // The mark is set again from the document after the title changes.
        frame->setWindowModified(m_doc.IsModified());
    }
}

bool CKSView::eventFilter(QObject* watched, QEvent* event) {
    // A key pressed anywhere on the form, its table editors included, stops a port search first.
    const auto type = event->type();
    // Each action of the user's makes steps of its own.
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
        type == QEvent::MouseButtonDblClick || type == QEvent::Wheel)
        m_undo->EndStep();
    // ShortcutOverride is checked too, since a shortcut key may never arrive as a KeyPress.
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && m_pLink->IsSearching() &&
        watched->isWidgetType()) {
        // Parent links, not window boundaries: an open drop-down list is a window of its own.
        for (auto* w = static_cast<QWidget*>(watched); w; w = w->parentWidget()) {
            // Only widgets inside this form stop the search; keys elsewhere do not.
            if (w == this) {
                m_pLink->OnAutoStop();
                break;
            }
        }
    }
    // The event is never consumed here; it goes on to its target.
    return QWidget::eventFilter(watched, event);
}

void CKSView::keyPressEvent(QKeyEvent* event) {
    // While a transfer runs, a character typed to the form itself goes nowhere.
    if (TransferLocked()) {
        // Accepting the event keeps it from passing up to the parent widgets.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CKSView::mouseReleaseEvent(QMouseEvent* event) {
    if (TransferLocked()) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace merlin

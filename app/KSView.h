// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programming form: the channel table, the P Key List, the progress bar and the status
// line, with the option controls the form never shows held as values of the plan document. It
// owns the document, binds it to the link session it is given, and handles the file, radio and
// port commands.

#include "app/PlanTableView.h"
#include "app/ProgramSettings.h"
#include "controls/FontStatic.h"
#include "controls/ReadOnlyComboBox.h"
#include "grid/GridNotify.h"
#include "link/LinkForm.h"
#include "link/WriteSequence.h"
#include "plan/PlanDocument.h"
#include "plan/Prompt.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QProgressBar;

namespace merlin {

class CBenchDialog;
class CCompareMarks;
class CGridCtrl;
class CKSDoc;
class CLinkExchange;
class CLinkSession;
class CMainFrame;
class CPlanUndo;
class IFileDialogs;
struct FileDialogSpec;

inline constexpr int IDC_GRID = 1013;

class CKSView : public QWidget, public IGridNotifyReceiver, private ILinkForm {
    Q_OBJECT
public:
    // The form binds itself to the session for its life; the session outlives it.
    CKSView(CKSDoc& doc, IPrompt& prompt, IFileDialogs& dialogs, CLinkSession& session,
            QWidget* parent = nullptr);
    ~CKSView() override;

    void OnInitialUpdate();
    // After the main window is first shown. Once its first paint has reached the screen, the
    // file (when one is named) is opened as Open opens it, then the configured port.
    void OnShown(const std::string& file = {});

    // A command of the menu, the toolbar or an accelerator: the channel table first, then the
    // form. False when neither has a handler for it.
    bool OnCmdMsg(int id);

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnReadFromRadio();
    // A backup of a read, a channel list in or out, the radio against the table.
    void OnFileOpenBackup();
    void OnFileImportCsv();
    void OnFileExportCsv();
    // The channel sheet: previewed, then printed; or written as a PDF.
    void OnFilePrint();
    void OnFileExportPdf();
    // File > Recent Files: the plan opened as Open opens it; a file no longer there leaves the
    // list with a message.
    void OnFileOpenRecent(const QString& path);
    void OnEditUndo();
    void OnEditRedo();
    // An Edit command would act now.
    bool CanDo(int id) const;
    void OnProgramVerify();
    // The document against a chosen data file: the differences in a list, and the table's
    // cells that differ marked until the document next changes.
    void OnFileCompare();
    // Write to Radio: the radio backed up first when the setting says so; after a failed write,
    // a question offers to write again.
    void OnWriteToRadio();
    // Program > Back Up Radio Before Write: the setting turned over and kept.
    void OnToggleBackUpFirst();
    bool BacksUpBeforeWrite() const { return m_settings.BackUpBeforeWrite(); }
    // Program > Restore Backup to Radio...: the configured port's backups in a dialog; the one
    // chosen is written after a question, with a backup of its own first.
    void OnRestoreBackup();
    // Writes a backup file to the configured port's radio; false with a message when it cannot
    // be opened.
    bool RestoreBackup(const std::string& path);
    CProgramSettings& Settings() { return m_settings; }
    void OnExit();
    // Select Port > Choose Port...: the port list in a dialog, which stays open after this
    // returns; the choice is taken when it closes.
    void OnChoosePort();
    // Program > Program Several Radios...: the bench, on the plan as the table holds it now. The
    // form lets its port go while the bench is open (the bench may need it) and opens it again
    // after.
    void OnProgramSeveral();
    // The bench while it is open.
    CBenchDialog* Bench() const;
    // The main window is about to close: false when the user keeps it open.
    bool OnClose();
    // The program ends on a signal: a transfer, search or verify ends where it stands, without a
    // question, and the port is let go as Close does.
    void EndLinkForExit();
    // Before the plan is replaced or the window closes: when the table or the options changed
    // since the last New, Open, Save or completed read, the user saves them, discards them or
    // cancels (false: the command goes no further and nothing has changed).
    bool SaveModified();
    void OnOptionListChange(int index);

    // The channel table's notifications (through the grid's link window).
    int OnGridNotify(const GRID_NOTIFY& nm) override;

    // The status line's help text for the tracked column.
    void ShowColumnHelp() override;
    // Take, then redraw the channel table.
    void SyncFromControls();
    // The data exchange: take (controls to members) or show (members to controls). A take stops
    // at the first adjust value outside its range, with the message, and returns false.
    bool UpdateData(bool take);

    bool TransferLocked() const override;
    // A port search is running (any key stops it).
    bool IsSearching() const;

    // What the form shows, for the window and for tests.
    const CPlanDocument& Plan() const { return m_plan; }
    const CPlanUndo& History() const { return *m_undo; }
    // The four check boxes that are the form's own (1113, 1114, 1112, 1115) and the serial
    // number: neither saved nor sent.
    const std::array<bool, 4>& FormChecks() const { return m_formChecks; }
    const std::string& Serial() const { return m_strSerial; }
    IChannelTable& Table() { return m_table; }
    CGridCtrl* Grid() const { return m_pGrid.get(); }
    QString StatusText() const;
    CReadOnlyComboBox& PKeyList() { return *m_cboPKey; }
    QProgressBar& Progress() { return *m_progress; }
    int TrackedRow() const { return m_nCurRow; }
    int TrackedColumn() const { return m_nCurCol; }
    bool EditPending() const { return m_bEditPending; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectPKey(int position);
    // The form's display work after New (progress range 0..10, status line redrawn).
    void ShowNewPlan();
    // A change of the plan document: what the form shows of it besides the table.
    void OnPlanChange(const PlanChange& change);

    // What the radio link asks of the form.
    void RedrawTable() override;
    void SetProgressRange(int low, int high) override;
    void SetProgressPos(int position) override;
    void TakeControls() override;
    void ShowControls() override;
    void SetTransferLock(bool locked) override;
    void SetFixedColumnCount(int count) override;
    void SetPortPane(int index, std::string_view text) override;
    void SetStatusLine(std::string_view text) override;
    bool ResolveUnsavedWork() override { return SaveModified(); }
    bool TakeEditPending() override;
    bool CheckOpenEdit() override;
    void CommitOpenEdit() override;
    void SelectCell(int row, int column) override;
    void OnTransferEnd(const TransferOutcome& outcome) override;
    void EnableTransferControls(bool enable) override;
    void ReportProblem(std::string_view text) override;
    IPrompt& Prompt() override { return m_prompt; }

    // The channel table.
    bool BuildChannelTable();
    // The keyboard back in the channel table, on its focus cell, else the cell it last had, else
    // P0 FREQUENCY.
    void FocusTable();
    void FitTableHost();
    void ValidateCellText(int column, int row, QString& text);
    void OnGridStartSelChange(int row, int column);
    void OnGridEndSelChange(int row, int column);
    void OnGridStartEdit(int row, int column);
    void OnGridEndEdit(int row, int column);
    bool MakeOptionCell();
    void MakePlainCell();
    bool TrackingListCell() const;
    // An open in-place edit holds a text other than its cell's.
    bool OpenEditChangesCell() const;

    void OpenPlanFrom(const FileDialogSpec& dialog);
    // Writes the plan in a sequence whose boxes and lines are the window's.
    void StartWriteSequence(CPlanDocument& plan, WriteSequenceOptions options);
    // After an undo or redo: the plan is unsaved unless it is back where it was saved or read.
    void AfterHistoryMove();
    void NoteRecentFile(const std::string& path);
    void ShowNotice(const std::string& text, const std::string& path);

    void BuildControls();
    CMainFrame* Frame() const;
    void SetTitle(const std::string& title);
    void SetStatusText(const QString& text);
    void ShowPKeySelection();
    void OpenFile(const std::string& path);
    void AfterFirstPaint();
    void OpenPortAtStart();

    CKSDoc& m_doc;
    IPrompt& m_prompt;
    CProgramSettings m_settings;
    // A backup being written back.
    CPlanDocument m_restorePlan;
    IFileDialogs& m_dialogs;

    CPlanDocument m_plan;
    // The channel table's view of the document; the grid paints what it is given.
    CPlanTableView m_table{m_plan};
    // After the document, so that it stops listening to it first.
    std::shared_ptr<CCompareMarks> m_compareMarks;
    int m_nPlanListener = 0;
    std::unique_ptr<CPlanUndo> m_undo;
    std::array<bool, 4> m_formChecks{};
    std::string m_strSerial;
    std::unique_ptr<CGridCtrl> m_pGrid;
    CLinkSession& m_session;
    // The session's exchange, bound to this form for its life.
    CLinkExchange* m_pLink = nullptr;

    // The P Key List's entry when the running transfer began (the entry a change is undone to).
    int m_nPKeyAtLock = kNoSelection;
    int m_nCurRow = -1;
    int m_nCurCol = -1;
    bool m_bEditPending = false;
    // Set just before the initial update is called again, so that it only shows the members in
    // the controls.
    bool m_bRefreshOnly = false;
    bool m_bExchanging = false; // a take or show runs: control notifications are not user changes
    // Shown, and waiting for the first paint to open the start-up file and the port.
    bool m_bStartPending = false;
    std::string m_strStartFile;
    QPointer<QWidget> m_bench;

    CFontStatic* m_stcChannel = nullptr;    // 1034
    CFontStatic* m_stcStatus = nullptr;     // 1012
    CReadOnlyComboBox* m_cboPKey = nullptr; // 1007
    QProgressBar* m_progress = nullptr;     // 1015
    QWidget* m_GridHost = nullptr;          // 1013
};

} // namespace merlin

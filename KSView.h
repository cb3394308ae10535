#pragma once
// The programming form: the channel table, the P Key List, the progress bar and the status
// line, with the option controls the form never shows held as values. It owns the channel plan
// and handles the file, radio and port commands.

#include "controls/FontStatic.h"
#include "controls/ReadOnlyComboBox.h"
#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/OptionPanel.h"
#include "plan/Prompt.h"

#include <QWidget>

#include <string>

class QProgressBar;

namespace merlin {

class CKSDoc;
class CMainFrame;
class IFileDialogs;

// Set just before the form's initial update is called again, so that it only shows the
// members in the controls.
extern bool g_bRefreshOnly;

class CKSView : public QWidget, private IPlanForm {
    Q_OBJECT
public:
    CKSView(CKSDoc& doc, IPrompt& prompt, IFileDialogs& dialogs, QWidget* parent = nullptr);
    ~CKSView() override;

    void OnInitialUpdate();
    // After the main window is first shown.
    void OnShown();

    // A command of the menu, the toolbar or an accelerator: the channel table first, then the
    // form. False when neither has a handler for it.
    bool OnCmdMsg(int id);

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnExit();
    void OnOptionListChange(int index);

    // The status line's help text for the tracked column.
    void ShowColumnHelp();
    // Take, then redraw the channel table.
    void SyncFromControls();
    // The data exchange: take (controls to members) or show (members to controls). A take stops
    // at the first adjust value outside its range, with the message, and returns false.
    bool UpdateData(bool take);

    bool IsTransferLocked() const { return m_bTransferLock; }

    // What the form shows, for the window and for tests.
    const CChannelPlan& Plan() const { return m_plan; }
    const COptionPanel& Panel() const { return m_panel; }
    IChannelTable& Table() { return m_table; }
    QString StatusText() const;
    CReadOnlyComboBox& PKeyList() { return *m_cboPKey; }
    QProgressBar& Progress() { return *m_progress; }
    CFontStatic& StatusLine() { return *m_stcStatus; }
    int TrackedRow() const { return m_nCurRow; }
    int TrackedColumn() const { return m_nCurCol; }
    bool EditPending() const { return m_bEditPending; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the channel plan asks of the form.
    void TakeControls(CChannelPlan& plan) override;
    void ShowControls(const CChannelPlan& plan) override;
    void SelectPKey(int position) override;
    void ShowNewPlan() override;

    void BuildControls();
    CMainFrame* Frame() const;
    void SetTitle(const std::string& title);
    void SetStatusText(const QString& text);
    void ShowPKeySelection();

    CKSDoc& m_doc;
    IPrompt& m_prompt;
    IFileDialogs& m_dialogs;

    CChannelPlan m_plan;
    COptionPanel m_panel;
    CMemoryTable m_table;

    int m_nCurRow = -1;
    int m_nCurCol = -1;
    bool m_bEditPending = false;
    bool m_bTransferLock = false;
    bool m_bExchanging = false; // a take or show runs: control notifications are not user changes
    bool m_bInitialised = false;

    CFontStatic* m_stcChannel = nullptr;    // 1034
    CFontStatic* m_stcStatus = nullptr;     // 1012
    CReadOnlyComboBox* m_cboPKey = nullptr; // 1007
    QProgressBar* m_progress = nullptr;     // 1015
    QWidget* m_gridHost = nullptr;          // 1013
};

} // namespace merlin

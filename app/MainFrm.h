// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: menu, toolbar, accelerators and status bar around the programming form. It
// keeps no data; every command goes to the form first, then the window, then the application.

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>

#include "app/LockIndicators.h"

class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace merlin {

class CKSApp;
class CKSView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CKSApp& app);

    // Menu, toolbar, accelerators and status bar. False when one of them cannot be made.
    bool Create();
    void SetView(CKSView* view);
    CKSView* View() const;
    // Fixed at the size the form asks for: the window cannot be resized or maximized.
    void FitToView();

    // Program > Back Up Radio Before Write, checked when the setting is on.
    void ShowBackUpFirst(bool on);

    // Status bar pane 1, where the port in use is shown.
    void SetPortPaneText(const QString& text);
    QString PortPaneText() const;
    int PortPaneWidth() const;
    // The device behind the port the pane names.
    void SetPortPaneToolTip(const QString& text);
    QString PortPaneToolTip() const;
    // What the message pane shows now: a command prompt, or the idle message.
    QString MessagePaneText() const;
    // A message for the status bar's message area until the next one: shortened in the middle to
    // the width the area has, the whole text in the status bar's tooltip.
    void ShowNotice(const QString& text, const QString& toolTip = {});
    QString MessagePaneToolTip() const;
    std::array<QString, 3> LockPaneTexts() const;

    // The title with the place of the unsaved-changes mark, which follows isWindowModified.
    void SetDocumentTitle(const QString& title);
    // The title as the window shows it.
    QString ShownTitle() const;

    // File > Recent Files: the plans opened or saved lately, kept in the settings file.
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    QMenu* RecentFilesMenu() const { return m_recentMenu; }
    // Enables each Edit command where it can act now.
    void UpdateEditCommands();

    QAction* MenuAction(int id) const;
    QAction* ToolbarAction(int id) const;
    QToolButton* ToolbarButton(int id) const;
    QToolBar* ToolBar() const { return m_toolBar; }

    void OnCommand(int id);
    void RefreshLockIndicators();
    // Where the Caps, Num and Scroll panes read the locks; Create picks the display's own.
    void UseLockKeyState(std::unique_ptr<ILockKeyState> locks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // However the window is closed, the form may keep it open for unsaved work.
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* NewCommand(int id, const QString& text, QObject* owner);
    void BuildMenu();
    void BuildToolBar();
    void BuildAccelerators();
    void BuildStatusBar();
    void RefreshRecentFiles();
    void KeepSettings();

    CKSApp& m_app;
    QPointer<CKSView> m_view;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_recentMenu = nullptr;
    QLabel* m_idlePane = nullptr;
    QString m_noticeShown;
    QLabel* m_portPane = nullptr;
    std::array<QLabel*, 3> m_lockPanes{};
    std::map<int, QAction*> m_menuActions;
    std::map<int, QAction*> m_toolbarActions;
    std::map<QObject*, int> m_quietButtons; // toolbar buttons without a tooltip, by command
    std::map<QObject*, int> m_toolbarButtons;
    std::unique_ptr<ILockKeyState> m_locks;
};

} // namespace merlin

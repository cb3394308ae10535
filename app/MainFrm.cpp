// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrm.h"

#include "app/Commands.h"
#include "app/KS.h"
#include "app/KSView.h"
#include "app/ProgramSettings.h"
#include "app/Translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace merlin {

namespace {
// A text of the menu, the toolbar or the status bar in the user's language.
QString Text(std::string_view s) {
    // Translates with the "MainWindow" context that the QT_TRANSLATE_NOOP marks below use.
    return UiText::Tr("MainWindow", s);
}

// The desktop theme's icon wins; the bundled image is the fallback, e.g. "open" gives
// ":/merlin/toolbar-open.xpm".
QIcon ToolbarIcon(const char* themeName, const char* image) {
    return QIcon::fromTheme(
        QString::fromLatin1(themeName),
        QIcon(QStringLiteral(":/merlin/toolbar-%1.xpm").arg(QLatin1String(image))));
}

// The keys of commands that the accelerators or the channel table handle: their menu items
// only show them.
bool KeyHandledElsewhere(int id) {
    // Their menu shortcuts get the widget context, so they never fire from the window; the
    // window-wide accelerators below or the table itself take these keys.
    switch (id) {
    case ID_FILE_NEW:
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_EDIT_CLEAR:
    case ID_EDIT_SELECT_ALL:
        return true;
    default:
        return false;
    }
}

// Marks the recent files submenu in the menu table, apart from 0, which marks a separator.
constexpr int kRecentFilesMenu = -1;

// Fixed port pane width in pixels; buttons are at least 42 by 38 and icons 16 by 15.
constexpr int kPortPaneWidth = 200;
constexpr QSize kButtonSize(42, 38);
constexpr QSize kImageSize(16, 15);
} // namespace

// Starts out covering the primary screen's free area until FitToView fixes the size; move puts the
// outer frame, title bar included, at the area's corner.
CMainFrame::CMainFrame(CKSApp& app) : m_app(app) {
    // No sizing border and no maximize box; the form decides the size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/merlin/merlin.xpm")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setGeometry(area);
        move(area.topLeft());
    }
}

// The status bar must exist before UseLockKeyState, which writes its lock panes. The filter is
// installed on the whole application, so lock keys released in any of its windows, and activation,
// reach eventFilter.
bool CMainFrame::Create() {
    BuildMenu();
    BuildToolBar();
    BuildAccelerators();
    BuildStatusBar();
    if (m_toolBar == nullptr || statusBar() == nullptr)
        return false;
    qApp->installEventFilter(this);
    UseLockKeyState(MakeLockKeyState());
    return true;
}

QAction* CMainFrame::NewCommand(int id, const QString& text, QObject* owner) {
    // The id kept in data identifies the command; triggering routes it through OnCommand, and
    // owner deletes the action.
    auto* action = new QAction(text, owner);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    return action;
}

void CMainFrame::BuildMenu() {
    struct Item {
        int id; // 0: separator, kRecentFilesMenu: the recent files
        const char* text;
        QKeySequence key;
    };
    struct Menu {
        const char* title;
        std::vector<Item> items;
    };
    const std::vector<Menu> menus = {
        {QT_TRANSLATE_NOOP("MainWindow", "&File"),
         {{ID_FILE_NEW, QT_TRANSLATE_NOOP("MainWindow", "&New"),
           QKeySequence(Qt::CTRL | Qt::Key_N)},
          {ID_FILE_OPEN, QT_TRANSLATE_NOOP("MainWindow", "&Open..."),
           QKeySequence(Qt::CTRL | Qt::Key_O)},
          {ID_FILE_OPEN_BACKUP, QT_TRANSLATE_NOOP("MainWindow", "Open Backup..."), {}},
          {ID_FILE_SAVE, QT_TRANSLATE_NOOP("MainWindow", "&Save"),
           QKeySequence(Qt::CTRL | Qt::Key_S)},
          {0, nullptr, {}},
          {ID_FILE_IMPORT_CSV, QT_TRANSLATE_NOOP("MainWindow", "Import CSV..."), {}},
          {ID_FILE_EXPORT_CSV, QT_TRANSLATE_NOOP("MainWindow", "Export CSV..."), {}},
          {ID_FILE_COMPARE, QT_TRANSLATE_NOOP("MainWindow", "Compare With..."), {}},
          {ID_FILE_EXPORT_PDF, QT_TRANSLATE_NOOP("MainWindow", "Export PDF..."), {}},
          {ID_FILE_PRINT, QT_TRANSLATE_NOOP("MainWindow", "&Print..."),
           QKeySequence(Qt::CTRL | Qt::Key_P)},
          {0, nullptr, {}},
          {kRecentFilesMenu, QT_TRANSLATE_NOOP("MainWindow", "Recent &Files"), {}},
          {0, nullptr, {}},
          {ID_APP_EXIT, QT_TRANSLATE_NOOP("MainWindow", "E&xit"), {}}}},
        {QT_TRANSLATE_NOOP("MainWindow", "&Edit"),
         {{ID_EDIT_UNDO, QT_TRANSLATE_NOOP("MainWindow", "&Undo"),
           QKeySequence(Qt::CTRL | Qt::Key_Z)},
          {ID_EDIT_REDO, QT_TRANSLATE_NOOP("MainWindow", "&Redo"),
           QKeySequence(Qt::CTRL | Qt::Key_Y)},
          {0, nullptr, {}},
          {ID_EDIT_CUT, QT_TRANSLATE_NOOP("MainWindow", "Cu&t"),
           QKeySequence(Qt::CTRL | Qt::Key_X)},
          {ID_EDIT_COPY, QT_TRANSLATE_NOOP("MainWindow", "&Copy"),
           QKeySequence(Qt::CTRL | Qt::Key_C)},
          {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("MainWindow", "&Paste"),
           QKeySequence(Qt::CTRL | Qt::Key_V)},
          {ID_EDIT_CLEAR, QT_TRANSLATE_NOOP("MainWindow", "&Delete"), QKeySequence(Qt::Key_Delete)},
          {0, nullptr, {}},
          {ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("MainWindow", "Select &All"),
           QKeySequence(Qt::CTRL | Qt::Key_A)}}},
        {QT_TRANSLATE_NOOP("MainWindow", "Pr&ogram"),
         {{ID_PROGRAM_READ, QT_TRANSLATE_NOOP("MainWindow", "&Read from Radio"),
           QKeySequence(Qt::CTRL | Qt::Key_R)},
          {ID_PROGRAM_WRITE, QT_TRANSLATE_NOOP("MainWindow", "Write to Radio"),
           QKeySequence(Qt::CTRL | Qt::Key_W)},
          {ID_PROGRAM_VERIFY, QT_TRANSLATE_NOOP("MainWindow", "Verify with Radio"), {}},
          {0, nullptr, {}},
          {ID_PROGRAM_BACKUP_FIRST,
           QT_TRANSLATE_NOOP("MainWindow", "Back Up Radio Before Write"),
           {}},
          {ID_PROGRAM_RESTORE, QT_TRANSLATE_NOOP("MainWindow", "Restore Backup to Radio..."), {}},
          {0, nullptr, {}},
          {ID_PROGRAM_SEVERAL, QT_TRANSLATE_NOOP("MainWindow", "Program Several Radios..."), {}}}},
        {QT_TRANSLATE_NOOP("MainWindow", "Select Port"),
         {{ID_PORT_AUTO_SEARCH, QT_TRANSLATE_NOOP("MainWindow", "Auto Search"), {}},
          {ID_PORT_AUTO_STOP, QT_TRANSLATE_NOOP("MainWindow", "Auto Stop"), {}},
          {0, nullptr, {}},
          {ID_PORT_CHOOSE, QT_TRANSLATE_NOOP("MainWindow", "Choose Port..."), {}}}},
        {QT_TRANSLATE_NOOP("MainWindow", "&Help"),
         {{ID_APP_ABOUT, QT_TRANSLATE_NOOP("MainWindow", "&About Norvale..."), {}}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(Text(m.title));
        // The Edit menu is known by its first item being Undo; its items are enabled afresh each
        // time it opens.
        if (m.items.front().id == ID_EDIT_UNDO)
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateEditCommands);
        for (const Item& item : m.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            if (item.id == kRecentFilesMenu) {
                // Filled now from the settings and again whenever KeepSettings runs.
                m_recentMenu = menu->addMenu(Text(item.text));
                m_recentMenu->menuAction()->setStatusTip(Text(kRecentFilesPrompt));
                RefreshRecentFiles();
                continue;
            }
            QAction* action = NewCommand(item.id, Text(item.text), menu);
            action->setShortcut(item.key);
            // A key the window or the table already takes would be ambiguous here.
            action->setShortcutContext(KeyHandledElsewhere(item.id) ? Qt::WidgetShortcut
                                                                    : Qt::WindowShortcut);
            // The status bar shows this prompt while the item is highlighted.
            action->setStatusTip(Text(CommandStringOf(item.id).prompt));
            menu->addAction(action);
            // Kept by id for MenuAction, ShowBackUpFirst and UpdateEditCommands.
            m_menuActions[item.id] = action;
        }
    }
    // Checkable so that ShowBackUpFirst's setChecked shows a tick.
    m_menuActions[ID_PROGRAM_BACKUP_FIRST]->setCheckable(true);
}

void CMainFrame::BuildToolBar() {
    struct Button {
        int id; // 0: separator
        const char* text;
        const char* theme;
        const char* image;
    };
    const Button buttons[] = {
        {ID_FILE_NEW, QT_TRANSLATE_NOOP("MainWindow", "New File"), "document-new", "new"},
        {ID_FILE_OPEN, QT_TRANSLATE_NOOP("MainWindow", "Open File"), "document-open", "open"},
        {ID_FILE_SAVE, QT_TRANSLATE_NOOP("MainWindow", "Save File"), "document-save", "save"},
        {0, nullptr, nullptr, nullptr},
        {ID_FILE_PRINT, QT_TRANSLATE_NOOP("MainWindow", "Print"), "document-print", "print"},
        {0, nullptr, nullptr, nullptr},
        {ID_TOOLBAR_READ, QT_TRANSLATE_NOOP("MainWindow", "Uplaod"), "go-up", "upload"},
        {ID_TOOLBAR_WRITE, QT_TRANSLATE_NOOP("MainWindow", "Download"), "go-down", "download"},
        {0, nullptr, nullptr, nullptr},
        {ID_TOOLBAR_EXIT, QT_TRANSLATE_NOOP("MainWindow", "Exit"), "application-exit", "exit"},
    };
    m_toolBar = addToolBar(Text(QT_TRANSLATE_NOOP("MainWindow", "Standard")));
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(kImageSize);
    for (const Button& b : buttons) {
        if (b.id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        // Toolbar commands use their own ids, so their map stays apart from the menu's.
        QAction* action = NewCommand(b.id, Text(b.text), m_toolBar);
        action->setIcon(ToolbarIcon(b.theme, b.image));
        const CommandString s = CommandStringOf(b.id);
        action->setToolTip(Text(s.tooltip));
        m_toolBar->addAction(action);
        m_toolbarActions[b.id] = action;
        // The button is found through the action; if the toolbar made no tool button, it gets
        // neither the filter nor the size.
        auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action));
        if (button == nullptr)
            continue;
        button->setMinimumSize(kButtonSize);
        // eventFilter shows this button's prompt while held and may swallow its tooltip.
        button->installEventFilter(this);
        m_toolbarButtons[button] = b.id;
        // Qt shows an action's text as its tooltip when the tooltip is empty; listing the button
        // here lets eventFilter swallow that tooltip.
        if (s.tooltip.empty())
            m_quietButtons[button] = b.id;
    }
}

// Textless actions on the window carry the keys, several per command, e.g. Copy on both Ctrl+C and
// Ctrl+Insert. Since the menu's own keys for these commands only work in their widget, each key
// has one window-wide owner.
void CMainFrame::BuildAccelerators() {
    struct Accelerator {
        int id;
        QList<QKeySequence> keys;
    };
    const std::vector<Accelerator> accelerators = {
        {ID_FILE_NEW, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ID_EDIT_COPY,
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_CUT,
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_PASTE,
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_EDIT_UNDO,
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {ID_EDIT_REDO,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
    };
    for (const Accelerator& a : accelerators) {
        QAction* action = NewCommand(a.id, QString(), this);
        action->setShortcuts(a.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    m_idlePane = new QLabel(Text(kIdleMessage), bar);
    // A stretch of 1 gives the idle pane all the room the permanent panes leave.
    bar->addWidget(m_idlePane, 1);
    // Any other message, including the empty one clearMessage sends, drops the notice's full-text
    // tooltip.
    connect(bar, &QStatusBar::messageChanged, this, [this, bar](const QString& message) {
        if (message != m_noticeShown)
            bar->setToolTip({});
    });
    m_portPane = new QLabel(bar);
    m_portPane->setFixedWidth(kPortPaneWidth);
    m_portPane->setFrameShape(QFrame::NoFrame);
    bar->addPermanentWidget(m_portPane);
    const char* names[] = {"CAP", "NUM", "SCRL"};
    for (std::size_t i = 0; i < m_lockPanes.size(); ++i) {
        auto* pane = new QLabel(bar);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // Sized for its name plus 10 pixels, so the pane keeps its width while it is blank.
        pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(QLatin1String(names[i])) + 10);
        // The name is kept on the pane so RefreshLockIndicators can put it back when the lock
        // comes on.
        pane->setProperty("indicator", QLatin1String(names[i]));
        bar->addPermanentWidget(pane);
        m_lockPanes[i] = pane;
    }
}

void CMainFrame::SetView(CKSView* view) {
    m_view = view;
    setCentralWidget(view);
    // view must be non-null; the menu tick is set from the form's setting at once.
    ShowBackUpFirst(view->BacksUpBeforeWrite());
}

void CMainFrame::ShowBackUpFirst(bool on) {
    m_menuActions[ID_PROGRAM_BACKUP_FIRST]->setChecked(on);
}

CKSView* CMainFrame::View() const {
    return m_view.data();
}

void CMainFrame::FitToView() {
    // The form is fixed at its preferred size first, so the frame's own hint is built around it.
    if (m_view)
        m_view->setFixedSize(m_view->sizeHint());
    QSize size = sizeHint();
    // Shrink to the form, never grow past the screen.
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableSize());
    setFixedSize(size);
}

void CMainFrame::SetPortPaneText(const QString& text) {
    m_portPane->setText(text);
}
QString CMainFrame::PortPaneText() const {
    return m_portPane->text();
}
int CMainFrame::PortPaneWidth() const {
    return m_portPane->width();
}

void CMainFrame::SetPortPaneToolTip(const QString& text) {
    m_portPane->setToolTip(text);
}
QString CMainFrame::PortPaneToolTip() const {
    return m_portPane->toolTip();
}

void CMainFrame::ShowNotice(const QString& text, const QString& toolTip) {
    QStatusBar* bar = statusBar();
    // Room for the notice is what the permanent panes leave, less six digit widths. E.g. a bar of
    // 800 pixels, three lock panes of 40, the 200-pixel port pane and 8-pixel digits leave 800 -
    // 120 - 200 - 48 = 432 pixels, and longer text is cut in the middle.
    int room = bar->width();
    for (const QLabel* pane : m_lockPanes)
        room -= pane->width();
    // The panes' margins and the size grip.
    room -= m_portPane->width() + 6 * bar->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Kept so the messageChanged handler can tell this notice from later messages.
    m_noticeShown = room > 0 ? bar->fontMetrics().elidedText(text, Qt::ElideMiddle, room) : text;
    // The tooltip gives the whole text even when the shown text was shortened.
    bar->setToolTip(toolTip.isEmpty() ? text : toolTip);
    bar->showMessage(m_noticeShown);
}

QString CMainFrame::MessagePaneToolTip() const {
    return statusBar()->toolTip();
}

QString CMainFrame::MessagePaneText() const {
    const QString message = statusBar()->currentMessage();
    // With no temporary message showing, the pane shows the idle text.
    return message.isEmpty() ? m_idlePane->text() : message;
}

std::array<QString, 3> CMainFrame::LockPaneTexts() const {
    return {m_lockPanes[0]->text(), m_lockPanes[1]->text(), m_lockPanes[2]->text()};
}

void CMainFrame::SetDocumentTitle(const QString& title) {
    // Qt replaces "[*]" with "*" while the window is modified; ShownTitle follows the same rule.
    setWindowTitle(title + QStringLiteral("[*]"));
}

QString CMainFrame::ShownTitle() const {
    QString title = windowTitle();
    return title.replace(QStringLiteral("[*]"),
                         isWindowModified() ? QStringLiteral("*") : QString());
}

void CMainFrame::AddRecentFile(const QString& path) {
    // Both changes are saved at once and the menu rebuilt.
    m_app.Settings().AddRecentFile(path);
    KeepSettings();
}

void CMainFrame::RemoveRecentFile(const QString& path) {
    m_app.Settings().RemoveRecentFile(path);
    KeepSettings();
}

void CMainFrame::KeepSettings() {
    RefreshRecentFiles();
    const QString problem = m_app.Settings().Sync();
    // A failed save is reported as a notice, and the menu already shows the change.
    if (!problem.isEmpty())
        ShowNotice(problem);
}

void CMainFrame::RefreshRecentFiles() {
    if (m_recentMenu == nullptr)
        return;
    m_recentMenu->clear();
    const QStringList paths = m_app.Settings().RecentFiles();
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    // Each entry is numbered for its mnemonic, and ampersands in names are doubled. E.g. "/a/x&y"
    // shows "&1 x&&y", read as "1 x&y". Plans named alike in two folders show their full native
    // paths.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Two plans of one name are told apart by their folders.
        const QString shown =
            names.count(names[i]) > 1 ? QDir::toNativeSeparators(paths[i]) : names[i];
        QString text = QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"));
        text = QStringLiteral("&%1 %2").arg(i + 1).arg(text);
        QAction* action = m_recentMenu->addAction(text);
        action->setStatusTip(QDir::toNativeSeparators(paths[i]));
        action->setData(paths[i]);
        // The path is copied into the handler; if the form has gone by then, nothing happens.
        connect(action, &QAction::triggered, this, [this, path = paths[i]] {
            if (m_view)
                m_view->OnFileOpenRecent(path);
        });
    }
    // An empty list leaves the submenu greyed out rather than empty.
    m_recentMenu->setEnabled(!paths.isEmpty());
}

void CMainFrame::UpdateEditCommands() {
    const int commands[] = {ID_EDIT_UNDO,  ID_EDIT_REDO,  ID_EDIT_CUT,       ID_EDIT_COPY,
                            ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_EDIT_SELECT_ALL};
    for (const int id : commands)
        if (QAction* action = MenuAction(id))
            action->setEnabled(m_view && m_view->CanDo(id));
}

QAction* CMainFrame::MenuAction(int id) const {
    const auto it = m_menuActions.find(id);
    return it == m_menuActions.end() ? nullptr : it->second;
}

QAction* CMainFrame::ToolbarAction(int id) const {
    const auto it = m_toolbarActions.find(id);
    return it == m_toolbarActions.end() ? nullptr : it->second;
}

QToolButton* CMainFrame::ToolbarButton(int id) const {
    QAction* action = ToolbarAction(id);
    return action ? qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action)) : nullptr;
}

// The form sees each command first; only Exit and what the form declines reach the application.
void CMainFrame::OnCommand(int id) {
    if (m_view && m_view->OnCmdMsg(id))
        return;
    if (id == ID_APP_EXIT) {
        // Closing goes through closeEvent, so the form can still refuse.
        close();
        return;
    }
    m_app.OnCmdMsg(id);
}

void CMainFrame::UseLockKeyState(std::unique_ptr<ILockKeyState> locks) {
    m_locks = std::move(locks);
    // Watch is set up before the first read, so a change in between is not missed.
    m_locks->Watch([this] { RefreshLockIndicators(); });
    RefreshLockIndicators();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The form's OnClose returning false cancels the close.
    if (m_view && !m_view->OnClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::RefreshLockIndicators() {
    if (!m_locks)
        return;
    const LockStates on = m_locks->Read();
    for (std::size_t i = 0; i < m_lockPanes.size(); ++i)
        m_lockPanes[i]->setText(on[i] ? m_lockPanes[i]->property("indicator").toString()
                                      : QString());
}

// Watches both the whole application and each toolbar button; only a quiet button's tooltip is
// swallowed, and every other event goes on to the base class.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // The program's own toolbar commands have a prompt but no tooltip.
        if (m_quietButtons.count(watched))
            return true;
        break;
    case QEvent::MouseButtonPress:
        // The toolbar shows a button's prompt while it is held down, not on hover.
        if (const auto it = m_toolbarButtons.find(watched); it != m_toolbarButtons.end())
            statusBar()->showMessage(Text(CommandStringOf(it->second).prompt));
        break;
    case QEvent::MouseButtonRelease:
        if (m_toolbarButtons.count(watched))
            statusBar()->clearMessage();
        break;
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Lock keys released in any of this program's windows refresh the panes, whether or not
        // the source can send changes.
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            RefreshLockIndicators();
        break;
    }
    case QEvent::ApplicationActivate:
        // Coming back to the program catches lock keys pressed elsewhere, where the source cannot
        // report them.
        RefreshLockIndicators();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace merlin

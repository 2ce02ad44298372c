/*
 * Runs the main window and owns its open database. It builds the menu and controls, places them
 * from the client size, and sends each button, menu item, comments box click and list double click
 * through RunCommand. RunCommand marks the window busy, retries a pending save, and lets the file
 * guard run the handler while reloads wait. The guard decides whether a save may write and when
 * the file is read again. A not-saved cause drives the title mark, the notice line and a save
 * retry each minute. Changes are announced through a zero-delay single-shot timer, once per turn
 * of the event loop.
 */
#include "MainWindow.h"

#include "AwayFromDesk.h"
#include "ClientArea.h"
#include "CommandTable.h"
#include "CommentsBox.h"
#include "DatabaseFileGuard.h"
#include "PunchButton.h"
#include "IconLabel.h"
#include "NotSavedMessages.h"
#include "ProjectList.h"
#include "WindowTextMeasures.h"

#include "commands/Commands.h"

#include "core/DatabaseCapacity.h"
#include "core/DatabaseFile.h"
#include "core/DatabaseReadAhead.h"
#include "core/DatedBackups.h"
#include "core/PunchCommands.h"
#include "platform/desktop/Desktop.h"
#include "platform/dialogs/DialogWindow.h"
#include "platform/text/DisplayText.h"
#include "platform/desktop/FontConfigLoad.h"
#include "platform/desktop/Icons.h"
#include "platform/desktop/QtFileWatcher.h"
#include "platform/settings/Settings.h"
#include "platform/bus/TrackerNames.h"
#include "resources/MainMenu.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <new>

namespace hb {
namespace {

constexpr char kInitialTitle[] = "Quorvel Hourbook";
constexpr char kUntitled[] = "Untitled";
constexpr char kNoDatabaseTitle[] = "Specify a database file.";
constexpr char kNoticeLine[] = "Punch in when work starts, out when it stops.";
constexpr char kTitleText[] = "Hourbook";
constexpr char kProjectListText[] = "Project List";
constexpr int kLabelTimerPeriodMs = 60000;
constexpr int kReminderTimerPeriodMs = 1000;
constexpr int kFirstPaintLatestMs = 1000;
constexpr int kSaveRetryMs = 60000;

} // namespace

CMainWindow::CMainWindow(Desktop& desktop, UserPrompts& prompts)
    : m_desktop(desktop)
    , m_prompts(prompts)
    , m_notice(kNoticeLine)
    , m_afterReply(prompts)
    , m_pGuard(std::make_unique<DatabaseFileGuard>(*this, std::make_unique<QtFileWatcher>()))
{
    // The stored window size is read before the first resize, and OnClientResized keeps it
    // current.
    m_nWindowWidth = ReadWindowWidthSetting();
    m_nWindowHeight = ReadWindowHeightSetting();

    setWindowTitle(kInitialTitle);
    BuildMenu();
    m_pClient = new ClientArea(*this);
    setCentralWidget(m_pClient);
    move(0, 0);
    resize(m_nWindowWidth, m_nWindowHeight);

    // The client size is measured before the first size notification, so
    // that notification finds no change and keeps the stored window size.
    // Measuring the menu's texts is the first use of the fonts.
    WaitForFontConfig();
    layout()->activate();
    m_nClientWidth = m_pClient->width();
    m_nClientHeight = m_pClient->height();

    m_labelTimer.setInterval(kLabelTimerPeriodMs);
    connect(&m_labelTimer, &QTimer::timeout, this, &CMainWindow::OnLabelTimerTick);
    m_reminderTimer.setInterval(kReminderTimerPeriodMs);
    connect(&m_reminderTimer, &QTimer::timeout, this, &CMainWindow::OnReminderTimerTick);
    // A single-shot timer with no delay: each NoteDatabaseChange in one turn of the event loop
    // restarts it, so databaseChanged is emitted once after they have all returned.
    m_changeTimer.setSingleShot(true);
    m_changeTimer.setInterval(0);
    connect(&m_changeTimer, &QTimer::timeout, this, &CMainWindow::databaseChanged);
    // Every announced change checks the capacity, but m_nearlyFullTold lets the message through
    // only once.
    connect(this, &CMainWindow::databaseChanged, this, &CMainWindow::TellWhenNearlyFull);
    // Runs only while a not-saved cause is set, as SetNotSavedCause starts and stops it.
    m_saveRetryTimer.setInterval(kSaveRetryMs);
    connect(&m_saveRetryTimer, &QTimer::timeout, this, [this] {
        // Not inside a command: it may be changing the database.
        if (!IsBusy())
            RetrySave();
    });

    // What waits for the first paint (see Paint) comes at the latest a moment
    // after the start for a window that is not painted soon, as one started
    // minimized.
    QTimer::singleShot(kFirstPaintLatestMs, this, &CMainWindow::PassFirstPaint);
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::BuildMenu()
{
    // Each item's command id is mapped to its action, so UpdateCommandStates can gray items by id.
    // An id that appears twice keeps only its last action.
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(ToDisplayText(popup.text));
        for (const MenuItem& item : popup.items) {
            QAction* action = menu->addAction(ToDisplayText(item.text));
            action->setEnabled(!item.grayed);
            const int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
            m_menuActions[command] = action;
        }
    }
}

template <typename Button>
Button* CMainWindow::AddButton(const char* text, int id)
{
    // The button is a child of the client area, so Qt deletes it with the window.
    auto* button = new Button(text, m_pClient);
    button->setFocusPolicy(Qt::StrongFocus);
    // The filter lets Enter press the focused button (see eventFilter).
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
    return button;
}

void CMainWindow::CreateControls()
{
    // The layout is taken from the client size measured in the constructor, before PlaceControls
    // uses it.
    LayoutControls();
    m_nIconLabelLength = ReadIconMaxLengthSetting();

    m_pPunchIn = AddButton<PunchButton>("Punch In", kIdPunchIn);
    m_pPunchOut = AddButton<PunchButton>("Punch Out", kIdPunchOut);
    m_pStatus = AddButton<QPushButton>("Status", kIdStatus);
    m_pQuit = AddButton<QPushButton>("Quit", kCmdExit);

    // setChecked does not emit clicked, so restoring the stored state runs no command.
    const bool checked = ReadCommentBoxSetting();
    m_pComments = new CommentsBox("Comments?", m_pClient);
    m_pComments->setFocusPolicy(Qt::StrongFocus);
    connect(m_pComments, &QCheckBox::clicked, this, [this] { RunCommand(kIdComments); });
    m_pComments->setChecked(checked);

    m_pList = new QListWidget(m_pClient);
    m_pList->setFocusPolicy(Qt::StrongFocus);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The m_filling flag makes the handler ignore selection changes made by the window itself.
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CMainWindow::OnListSelectionChanged);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { RunCommand(kIdPunchIn); });

    // The keyboard focus cycles in creation order.
    setTabOrder(m_pPunchIn, m_pPunchOut);
    setTabOrder(m_pPunchOut, m_pStatus);
    setTabOrder(m_pStatus, m_pQuit);
    setTabOrder(m_pQuit, m_pComments);
    setTabOrder(m_pComments, m_pList);

    PlaceControls();
    // The client area cannot be made smaller than the measured texts need.
    const ClientSize least = MinimumClientSize(
        MeasureWindowTexts(*m_pClient, {m_pPunchIn, m_pPunchOut, m_pStatus, m_pQuit}, *m_pComments,
                           {kTitleText, kProjectListText, QString::fromUtf8(kNoticeLine)}));
    m_pClient->setMinimumSize(least.width, least.height);
}

void CMainWindow::PlaceControls()
{
    const auto place = [](QWidget* widget, const Rect& r) { widget->setGeometry(r.left, r.top, r.width, r.height); };
    place(m_pPunchIn, m_layout.ButtonAt(m_layout.punchInTop));
    place(m_pPunchOut, m_layout.ButtonAt(m_layout.punchOutTop));
    place(m_pStatus, m_layout.ButtonAt(m_layout.statusTop));
    place(m_pQuit, m_layout.ButtonAt(m_layout.quitTop));
    place(m_pComments, CommentsBoxPlace(m_layout, m_nClientWidth, NeededTextWidth(*m_pComments)));
    place(m_pList, m_layout.List());
}

QPushButton* CMainWindow::Button(int id) const
{
    switch (id) {
    case kIdPunchIn: return m_pPunchIn;
    case kIdPunchOut: return m_pPunchOut;
    case kIdStatus: return m_pStatus;
    case kCmdExit: return m_pQuit;
    default: return nullptr;
    }
}

bool CMainWindow::HasPushedLook(int id) const
{
    // Only the two punch buttons have a pushed look; any other id gives false.
    const PunchButton* button = id == kIdPunchIn ? m_pPunchIn : id == kIdPunchOut ? m_pPunchOut : nullptr;
    return button && button->HasPushedLook();
}

QAction* CMainWindow::MenuAction(int command) const
{
    const auto it = m_menuActions.find(command);
    return it == m_menuActions.end() ? nullptr : it->second;
}

void CMainWindow::SetDatabasePath(const std::string& path)
{
    m_databasePath = path;
    setWindowTitle(TitleFor(path));
    // The placeholder name is shown in the title but never stored as the database file setting.
    if (path != kUntitled)
        WriteDatabaseFileSetting(path);
}

bool CMainWindow::OpenDatabaseInWindow(DatabaseReadAhead* readAhead)
{
    OpenedDatabase opened;
    // A read begun before the window existed is used only when it was of this same path. Its lock
    // and earlier file identity go to the guard, and its messages are shown now.
    if (readAhead && readAhead->HasReadOf(m_databasePath)) {
        DatabaseReadAhead::Result early = readAhead->Take();
        m_pGuard->AdoptRead(m_databasePath, std::move(early.lock), early.beforeRead);
        for (const Message& message : early.messages)
            m_prompts.ShowMessage(message);
        opened = std::move(early.opened);
    } else if (m_pGuard->BeforeRead(m_databasePath)) {
        opened = OpenDatabaseFile(m_databasePath, m_prompts);
    }
    // Only a read or memory failure keeps its system error. Every other outcome gives 0, so the
    // caller's read-failure message is skipped.
    const bool failedToRead = opened.outcome == OpenOutcome::ReadFailed || opened.outcome == OpenOutcome::OutOfMemory;
    m_nReadFailure = failedToRead ? opened.systemError : 0;
    ReplaceDatabase(std::move(opened.database));
    // The guard is told whether a database was read; with none, it lets the lock go.
    m_pGuard->AfterRead(m_pDatabase != nullptr);
    if (!m_pDatabase) {
        // With no database, the path is dropped and the list emptied under m_filling, so no
        // selection command runs. Icon 0 draws nothing (see Paint).
        m_databasePath.clear();
        m_listEntries.clear();
        m_filling = true;
        m_pList->clear();
        m_filling = false;
        SetPunchIcon(0);
        setWindowTitle(kNoDatabaseTitle);
        return false;
    }
    FillProjectList();
    SetPunchIcon(PunchIconFor(m_pDatabase.get()));
    return true;
}

void CMainWindow::FillProjectList()
{
    // m_filling stays raised while the list is cleared, filled and given a row, so none of these
    // changes runs ChangeSelectedProject.
    m_filling = true;
    m_pList->clear();
    m_listEntries.clear();
    if (m_pDatabase) {
        m_listEntries = ProjectListEntries(*m_pDatabase);
        for (const std::string& name : m_listEntries)
            m_pList->addItem(ToDisplayText(name));
        const int row = ProjectListSelection(m_listEntries, *m_pDatabase);
        // A negative row from ProjectListSelection leaves no row current.
        if (row >= 0)
            m_pList->setCurrentRow(row);
    }
    m_filling = false;
}

void CMainWindow::UpdateCommandStates()
{
    const bool open = m_pDatabase != nullptr;
    // Database commands are enabled only while a database is open; ids without a menu action are
    // skipped.
    for (const int command : DatabaseCommandIds())
        if (QAction* action = MenuAction(command))
            action->setEnabled(open);
    // With a database but no selected project, the list shows no row, again without a selection
    // command.
    if (open && !m_pDatabase->m_pSelected) {
        m_filling = true;
        m_pList->clearSelection();
        m_pList->setCurrentRow(-1);
        m_filling = false;
    }
    SetPunchLooks(PunchLooksFor(m_pDatabase.get()));
}

void CMainWindow::SetPunchIcon(int icon)
{
    // 0 means no icon: Paint draws one only for a nonzero value.
    m_nPunchIcon = icon;
    RedrawPunchIcon();
    emit punchStateShown();
}

void CMainWindow::ShowPunchIcon(PunchShown state)
{
    SetPunchIcon(state == PunchShown::PunchedIn ? kIconPunchedIn : kIconPunchedOut);
}

void CMainWindow::ShowPunchButtons(PunchShown state)
{
    SetPunchLooks(state == PunchShown::PunchedIn ? kLooksPunchedIn : kLooksPunchedOut);
}

void CMainWindow::RedrawPunchIcon()
{
    const PaintLayout paint = LayoutPaint(m_nClientWidth, m_nClientHeight);
    // Only the icon's square is redrawn, at once, where LayoutPaint puts it for the current client
    // size.
    m_pClient->repaint(paint.iconLeft, paint.iconTop, kPunchIconSquare, kPunchIconSquare);
}

void CMainWindow::SetPunchLooks(PunchLooks looks)
{
    m_pPunchIn->SetPushedLook(looks.punchInPushed);
    m_pPunchOut->SetPushedLook(looks.punchOutPushed);
    emit punchStateShown();
}

bool CMainWindow::IsCommentsChecked() const
{
    return m_pComments->checkState() == Qt::Checked;
}

UserPrompts& CMainWindow::Prompts()
{
    // While a caller waits on RunOutsideCommand, messages go to m_afterReply instead of the
    // prompts given directly.
    if (m_callersWaiting > 0)
        return m_afterReply;
    return m_prompts;
}

bool CMainWindow::SaveDatabase()
{
    return SaveShowing(Prompts());
}

bool CMainWindow::SaveShowing(MessageSink& messages)
{
    // Reloads means nothing is written and the file will be read again after the command. Held
    // records a cause naming the file that could not be read, so the window shows it as not saved.
    switch (m_pGuard->BeforeSave(m_databasePath)) {
    case SaveGate::Go: break;
    case SaveGate::Reloads: return false;
    case SaveGate::Held: SetNotSavedCause(NotSavedOverUnreadable(m_databasePath)); return false;
    }
    // The save's messages are collected in shown, so a failure's last message becomes the
    // not-saved cause, or an empty cause when there was none.
    KeptMessages shown(&messages);
    const SaveOutcome outcome =
        SaveCheckedWithDatedBackup(m_databasePath, *m_pDatabase, shown, m_pGuard->KnownFile());
    m_pGuard->AfterSave(m_databasePath, outcome);
    switch (outcome) {
    case SaveOutcome::Saved: SetNotSavedCause(std::nullopt); break;
    case SaveOutcome::Failed: SetNotSavedCause(shown.kept.empty() ? std::string() : shown.kept.back().text); break;
    // Another program's file came in at the last moment: it is read again,
    // as after a refusal before the save.
    case SaveOutcome::FileChanged: break;
    }
    // Every save that got past the guard is announced, whatever its outcome.
    NoteDatabaseChange();
    return outcome == SaveOutcome::Saved;
}

bool CMainWindow::RetrySave()
{
    // Nothing pending needs no save.
    if (!IsNotSaved())
        return true;
    // A pending cause without a database is cleared, as there is nothing left to save.
    if (!m_pDatabase) {
        SetNotSavedCause(std::nullopt);
        return true;
    }
    // Retries with a KeptMessages given no sink.
    KeptMessages quiet;
    return SaveShowing(quiet);
}

bool CMainWindow::AskBeforeLosingChanges()
{
    // True lets the caller go on, for example with the close. A retry that succeeds needs no
    // question.
    if (RetrySave())
        return true;
    switch (m_prompts.ShowMessage(NotSavedQuestion(m_databasePath, NotSavedCause()))) {
    case MessageAnswer::Yes:
        // Save As puts the database in the chosen file; going on waits for a
        // save that succeeded.
        SaveAsCommand(*this);
        return !IsNotSaved();
    // No drops the changes. Any other answer keeps the window as it is.
    case MessageAnswer::No: return true;
    default: return false;
    }
}

void CMainWindow::ReplaceDatabase(std::unique_ptr<CDatabase> database)
{
    m_pDatabase = std::move(database);
    // A newly read or emptied database has nothing waiting to be saved.
    SetNotSavedCause(std::nullopt);
}

void CMainWindow::TellWhenNearlyFull()
{
    if (m_nearlyFullTold || !m_pDatabase || !IsNearlyFull(*m_pDatabase))
        return;
    m_nearlyFullTold = true;
    Prompts().ShowMessage(NearlyFullMessage(ArchiveItemCount(*m_pDatabase)));
}

void CMainWindow::SetNotSavedCause(std::optional<std::string> cause)
{
    // Only a switch between saved and not saved touches the timer, the title and the notice. A new
    // cause while already not saved just replaces the text.
    const bool wasNotSaved = IsNotSaved();
    m_notSavedCause = std::move(cause);
    if (IsNotSaved() == wasNotSaved)
        return;
    if (IsNotSaved())
        m_saveRetryTimer.start();
    else
        m_saveRetryTimer.stop();
    // While minimised, the label text is the title, so it is rebuilt with the mark instead of the
    // path.
    if (isMinimized())
        UpdateIconLabel();
    else
        setWindowTitle(TitleFor(m_databasePath));
    // Running SetNotice again with the last requested text switches the line to or from the
    // not-saved notice.
    SetNotice(m_requestedNotice);
}

QString CMainWindow::TitleFor(const std::string& text) const
{
    return ToDisplayText(IsNotSaved() ? text + kNotSavedTitleMark : text);
}

void CMainWindow::SetNotice(const std::string& text)
{
    m_requestedNotice = text;
    // The not-saved notice comes first, then the requested text; an empty request falls back to
    // the default line. The area is redrawn only when the line changes.
    const std::string notice = IsNotSaved() ? kNotSavedNotice : text.empty() ? kNoticeLine : text;
    if (notice == m_notice)
        return;
    m_notice = notice;
    m_pClient->update();
}

void CMainWindow::LayoutControls()
{
    m_layout = hb::LayoutControls(m_nClientWidth, m_nClientHeight);
}

void CMainWindow::UpdateIconLabel()
{
    // With no label text, the title stays as it is.
    if (const auto text = IconLabelText(m_pDatabase.get(), Now(), m_nIconLabelLength))
        setWindowTitle(TitleFor(*text));
}

void CMainWindow::RunCommand(int id)
{
    const CommandHandler handler = FindCommand(id);
    // Unknown ids are dropped, and so is any command that comes while the window is busy, such as
    // a click during a dialog's nested event loop.
    if (!handler || IsBusy())
        return;
    const WindowBusy::Running running(m_busy);
    // A pending save is retried before the command, while the busy mark already holds off other
    // commands.
    RetrySave();
    // Memory running out where a command does not handle it ends the command
    // with the message, never the program. The operations that change the
    // database either finish or leave it as it was.
    m_pGuard->RunCommand(
        [this, handler] {
            try {
                handler(*this);
            } catch (const std::bad_alloc&) {
                m_prompts.ShowMessage(OutOfMemoryMessage());
            }
        },
        id == kIdPunchIn || id == kIdPunchOut);
    // Every command is announced, even one that changed nothing.
    NoteDatabaseChange();
}

TrackerOutcome CMainWindow::RunOutsideCommand(const std::function<TrackerOutcome(PunchTarget&)>& command,
                                              bool callerWaits)
{
    // A busy window answers at once with kTrackerBusyText and runs nothing.
    if (IsBusy())
        return {kTrackerBusyText};
    const WindowBusy::Running running(m_busy);
    TrackerOutcome outcome;
    // The count makes Prompts send messages to m_afterReply while the caller waits.
    if (callerWaits)
        ++m_callersWaiting;
    RetrySave();
    m_pGuard->RunCommand(
        [this, &command, &outcome] {
            try {
                outcome = command(*this);
            } catch (const std::bad_alloc&) {
                // Running out of memory becomes the outcome's text instead of a message box.
                outcome = {OutOfMemoryMessage().text};
            }
        },
        true);
    if (callerWaits)
        --m_callersWaiting;
    // The work ran without the controls, so the list, icon and command states are rebuilt from the
    // database.
    ShowDatabaseAnew();
    // A refused command changed nothing; every save announces itself.
    if (outcome.Done())
        NoteDatabaseChange();
    return outcome;
}

void CMainWindow::ShowDatabaseAnew()
{
    FillProjectList();
    SetPunchIcon(PunchIconFor(m_pDatabase.get()));
    UpdateCommandStates();
}

void CMainWindow::NoteDatabaseChange()
{
    // Restarting the zero timer merges this note with any others made in the same turn.
    m_changeTimer.start();
}

void CMainWindow::SetReminderInterval(std::int32_t seconds)
{
    m_reminder.SetInterval(seconds);
}

void CMainWindow::StartReminderTimer()
{
    m_reminderTimer.start();
}

void CMainWindow::SetAwayFromDesk(std::unique_ptr<AwayFromDesk> away)
{
    m_pAway = std::move(away);
}

void CMainWindow::OnLabelTimerTick()
{
    // The label is rebuilt only on ticks where m_labelTicks says so.
    if (m_labelTicks.Tick())
        UpdateIconLabel();
}

void CMainWindow::OnReminderTimerTick()
{
    // The window is raised and activated only when the reminder's Tick reports it is due.
    if (!m_reminder.Tick())
        return;
    raise();
    activateWindow();
}

void CMainWindow::ToggleComments()
{
    // Flips the box and stores the new state. Any state other than checked or unchecked only shows
    // a message.
    switch (m_pComments->checkState()) {
    case Qt::Unchecked:
        m_pComments->setCheckState(Qt::Checked);
        WriteCommentBoxSetting(true);
        break;
    case Qt::Checked:
        m_pComments->setCheckState(Qt::Unchecked);
        WriteCommentBoxSetting(false);
        break;
    default:
        m_prompts.ShowMessage({"A very strange thing has just happened.", "FYI", MessageButtons::Ok, MessageIcon::None});
        break;
    }
}

void CMainWindow::Paint(QPainter& painter)
{
    const int w = m_nClientWidth;
    const int h = m_nClientHeight;
    const PaintLayout paint = LayoutPaint(w, h);
    // The opaque background makes each text cover what was drawn there before.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(m_pClient->palette().window());
    const QFontMetrics metrics = painter.fontMetrics();

    painter.drawText(paint.projectListX, paint.projectListBaseline, QString::fromUtf8(kProjectListText));
    const QString title = QString::fromUtf8(kTitleText);
    painter.drawText(CenteredTextX(w, metrics.horizontalAdvance(title)), paint.titleBaseline, title);
    const QString notice = ToDisplayText(m_notice);
    // The notice baseline sits half a text height plus one above the bottom: a client height of
    // 117 with text 16 high gives 108.
    painter.drawText(CenteredTextX(w, metrics.horizontalAdvance(notice)), NoticeBaseline(h, metrics.height()), notice);

    // Icon 0 draws nothing.
    if (m_nPunchIcon != 0)
        painter.drawPixmap(paint.iconLeft, paint.iconTop, hb::PunchIcon(m_nPunchIcon));

    // The first paint schedules PassFirstPaint after the paint returns. The constructor's
    // one-second timer covers a window that is not painted soon, and PassFirstPaint acts only
    // once, whichever call comes first.
    if (!m_firstPaintPassed)
        QTimer::singleShot(0, this, &CMainWindow::PassFirstPaint);
}

void CMainWindow::PassFirstPaint()
{
    if (m_firstPaintPassed)
        return;
    m_firstPaintPassed = true;
    setWindowIcon(ProgramIcon());
    emit firstPaintPassed();
}

void CMainWindow::OnClientResized(int clientWidth, int clientHeight)
{
    // Sizes while minimised, maximised or full screen are not stored or laid out.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // The window size changes by the client's change, so the frame is never measured: a client
    // growing from 200 to 220 wide adds 20 to the stored width.
    m_nWindowWidth += clientWidth - m_nClientWidth;
    m_nWindowHeight += clientHeight - m_nClientHeight;
    m_nClientWidth = clientWidth;
    m_nClientHeight = clientHeight;
    WriteWindowSizeSetting(m_nWindowWidth, m_nWindowHeight);
    // Before CreateControls there is no list, and only the size is kept.
    if (!m_pList)
        return;
    LayoutControls();
    PlaceControls();
    m_pClient->repaint();
}

void CMainWindow::OnListSelectionChanged()
{
    if (m_filling)
        return;
    // Only a row set from elsewhere moves the list while the window is busy:
    // the list goes back to the selected project.
    if (IsBusy()) {
        FillProjectList();
        return;
    }
    // The busy mark holds commands off, and the hold keeps a reload from replacing the database
    // while ChangeSelectedProject works in it.
    const WindowBusy::Running running(m_busy);
    const DatabaseFileGuard::Hold hold(*m_pGuard);
    const int row = m_pList->currentRow();
    // A row outside the entries gives an empty name.
    const std::string text =
        row >= 0 && static_cast<std::size_t>(row) < m_listEntries.size() ? m_listEntries[static_cast<std::size_t>(row)]
                                                                         : std::string();
    ChangeSelectedProject(*this, text);
    NoteDatabaseChange();
}

void CMainWindow::OnMinimised()
{
    m_labelTimer.start();
    // Restore stops the label timer only after a minimise has started it.
    m_labelTimerEverStarted = true;
    UpdateIconLabel();
}

void CMainWindow::OnRestored()
{
    if (m_labelTimerEverStarted)
        m_labelTimer.stop();
    // Back from the label text to the path as title.
    setWindowTitle(TitleFor(m_databasePath));
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    // The close itself is ignored; the application decides on closeRequested, asking before
    // changes are lost.
    event->ignore();
    emit closeRequested();
}

void CMainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();
    // A maximised state is taken off again at once, without touching the label.
    if (now & Qt::WindowMaximized) {
        // The window is never maximised.
        setWindowState(now & ~Qt::WindowMaximized);
        return;
    }
    // Only a change into or out of the minimised state starts or stops the label.
    if ((now & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
        OnMinimised();
    else if (!(now & Qt::WindowMinimized) && (old & Qt::WindowMinimized))
        OnRestored();
}

void CMainWindow::keyPressEvent(QKeyEvent* event)
{
    // Other keys are not passed on to QMainWindow's handler.
    if (event->key() == Qt::Key_F1)
        RunCommand(kCmdHelpIndex);
}

bool CMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter presses a focused push button, as in a dialog box.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(watched)) {
                button->click();
                // Returning true consumes the key, so the button does not also receive it.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace hb

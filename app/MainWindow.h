#pragma once
// The program's one top-level window: the project list, the punch buttons,
// the "Comments?" box, the painted texts and punch icon, the menu, and the
// open database with its path.

#include "AfterReplyPrompts.h"
#include "Layout.h"
#include "PunchState.h"
#include "core/PunchTarget.h"
#include "Timers.h"
#include "WindowBusy.h"

#include "core/Database.h"
#include "core/TrackerCommands.h"

#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QPainter;
class QPushButton;

namespace hb {

class AwayFromDesk;
class DatabaseReadAhead;
class ClientArea;
class CommentsBox;
class DatabaseFileGuard;
class PunchButton;
class Desktop;

class CMainWindow : public QMainWindow, public PunchTarget {
    Q_OBJECT
public:
    // Creates the frame window with its stored size and the menu; the
    // controls come with CreateControls.
    CMainWindow(Desktop& desktop, UserPrompts& prompts);
    ~CMainWindow() override;

    void CreateControls();

    void SetDatabasePath(const std::string& path);
    // Reads the database at the window's path; with a read ahead of this
    // path, takes that read instead, showing its messages now.
    bool OpenDatabaseInWindow(DatabaseReadAhead* readAhead = nullptr);
    // The system's error number when the last OpenDatabaseInWindow failed in
    // the middle of reading the file (a failure it leaves to its caller to
    // report; ENOMEM when memory ran out), else 0.
    int ReadFailure() const { return m_nReadFailure; }
    void FillProjectList();
    void UpdateCommandStates() override;
    void RedrawPunchIcon();
    void LayoutControls();
    void UpdateIconLabel();

    // Whether a command of the window runs or a modal widget is open: no
    // other command may start then (see WindowBusy).
    bool IsBusy() const { return m_busy.IsBusy(); }
    // For work of the window outside its commands that shows dialogs (the
    // merge of a conflict copy): nothing else starts while it runs.
    WindowBusy& Busy() { return m_busy; }
    // Runs the handler of a command id from the command table; ids without a
    // handler do nothing, and nothing starts while the window is busy.
    void RunCommand(int id);
    // Runs a command that came from outside the window's controls (the
    // tracker on the bus, the time-away handling, the end-of-session query)
    // as the window runs its own, then shows the database anew. While the
    // window is busy it is refused with kTrackerBusyText. callerWaits: the
    // caller (on the bus) waits for the outcome, so the command's messages
    // come after it and its questions get their cautious answer at once.
    TrackerOutcome RunOutsideCommand(const std::function<TrackerOutcome(PunchTarget&)>& command,
                                     bool callerWaits = false);
    // Fills the list, the punch icon and the command states from the open
    // database, after something other than the window's controls changed it.
    void ShowDatabaseAnew();
    // The open database or its selection may have changed: databaseChanged
    // follows once the current event has been handled, however many changes
    // it made.
    void NoteDatabaseChange();

    // Sets the reminder interval and restarts its countdown.
    void SetReminderInterval(std::int32_t seconds);
    void SetIconLabelLength(std::int16_t length) { m_nIconLabelLength = length; }

    // Timer ticks: 1 refreshes the minimised label, 2 counts the reminder.
    void OnLabelTimerTick();
    void OnReminderTimerTick();

    // "Comments?" box click.
    void ToggleComments();

    // What the client area asks for. The first paint brings firstPaintPassed
    // after it, with the program's icon: decoding its pictures at every size
    // is no part of that paint.
    void Paint(QPainter& painter);
    void OnClientResized(int clientWidth, int clientHeight);

    // PunchTarget
    CDatabase* OpenDatabase() override { return m_pDatabase.get(); }
    // While a command whose caller waits runs, messages wait until its
    // answer has gone out.
    UserPrompts& Prompts() override;
    bool IsCommentsChecked() const override;
    bool SaveDatabase() override;

    // A save failed for a reason other than another program's change to the
    // file: the window keeps the change, marks its title and notice line
    // "not saved", and saves again before each command and every minute
    // until a save succeeds. The cause is the failed save's message.
    bool IsNotSaved() const { return m_notSavedCause.has_value(); }
    std::string NotSavedCause() const { return m_notSavedCause.value_or(std::string()); }
    // Saves again, showing nothing, when the last save failed. True when the
    // file holds what the window shows.
    bool RetrySave();
    // Before the window lets go of its database (Quit, the end of the desktop
    // session, Open, New): true when no change is lost by it, or the user
    // chose to go on anyway; offers to save the changes in another file first.
    bool AskBeforeLosingChanges();
    // Once per run: the database holds nearly as many entries as its file can.
    void TellWhenNearlyFull();
    void ShowPunchIcon(PunchShown state) override;
    void ShowPunchButtons(PunchShown state) override;

    // Sets the punch icon (0 for none) and redraws its square at once.
    void SetPunchIcon(int icon);
    void SetPunchLooks(PunchLooks looks);

    // For the commands that replace or read the open database.
    Desktop& GetDesktop() { return m_desktop; }
    const std::string& DatabasePath() const { return m_databasePath; }
    void ReplaceDatabase(std::unique_ptr<CDatabase> database);

    // The lock, the identity check and the watcher of the database file.
    DatabaseFileGuard& FileGuard() { return *m_pGuard; }
    // The one-line notice painted at the bottom; empty puts back the usual one.
    void SetNotice(const std::string& text);
    const std::string& Notice() const { return m_notice; }

    // Whether Append asks before it merges: until the question is first answered Yes.
    bool AskBeforeAppend() const { return m_bAskBeforeAppend; }
    void SetAskBeforeAppend(bool ask) { m_bAskBeforeAppend = ask; }

    // What tests and the screenshot hook look at.
    int PunchIcon() const { return m_nPunchIcon; }
    std::int16_t IconLabelLength() const { return m_nIconLabelLength; }
    const ReminderCountdown& Reminder() const { return m_reminder; }
    QSize StoredWindowSize() const { return {m_nWindowWidth, m_nWindowHeight}; }
    QListWidget* ProjectList() const { return m_pList; }
    QPushButton* Button(int id) const;
    // Whether the punch button Punch In or Punch Out has its pushed look.
    bool HasPushedLook(int id) const;
    CommentsBox* Comments() const { return m_pComments; }
    QAction* MenuAction(int command) const;
    bool IsLabelTimerRunning() const { return m_labelTimer.isActive(); }
    bool IsReminderTimerRunning() const { return m_reminderTimer.isActive(); }
    bool IsSaveRetryRunning() const { return m_saveRetryTimer.isActive(); }
    void StartReminderTimer();

    // Time away from the computer while punched in: owned by the window,
    // whose punch commands it runs.
    void SetAwayFromDesk(std::unique_ptr<AwayFromDesk> away);
    AwayFromDesk* Away() const { return m_pAway.get(); }

signals:
    // The close request: whatever asked for it, the application runs its
    // exit step.
    void closeRequested();
    // The punch icon or the punch buttons' looks were set: the window shows
    // the selected project's punch state anew.
    void punchStateShown();
    // The open database, its selection or its punch state may have changed.
    void databaseChanged();
    // Once, just after the window's first paint, or a second after the window
    // was made when it has not been painted by then: what start-up leaves
    // until the window is on screen comes then. The program's icon is set
    // just before.
    void firstPaintPassed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the program's icon and tells firstPaintPassed, once.
    void PassFirstPaint();
    void BuildMenu();
    template <typename Button>
    Button* AddButton(const char* text, int id);
    void PlaceControls();
    void OnListSelectionChanged();
    void OnMinimised();
    void OnRestored();
    bool SaveShowing(MessageSink& messages);
    void SetNotSavedCause(std::optional<std::string> cause);
    // The title for a text: marked while changes are not saved.
    QString TitleFor(const std::string& text) const;

    Desktop& m_desktop;
    UserPrompts& m_prompts;

    std::string m_databasePath;
    std::unique_ptr<CDatabase> m_pDatabase;
    ClientArea* m_pClient = nullptr;
    QListWidget* m_pList = nullptr;
    PunchButton* m_pPunchIn = nullptr;
    PunchButton* m_pPunchOut = nullptr;
    QPushButton* m_pStatus = nullptr;
    QPushButton* m_pQuit = nullptr;
    CommentsBox* m_pComments = nullptr;
    int m_nPunchIcon = 0;
    std::int16_t m_nIconLabelLength = 0;
    ReminderCountdown m_reminder;
    int m_nWindowWidth = 0;
    int m_nWindowHeight = 0;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    LabelTickCounter m_labelTicks;

    ControlLayout m_layout;
    std::vector<std::string> m_listEntries; // the names behind the list rows, as bytes
    std::map<int, QAction*> m_menuActions;
    QTimer m_labelTimer;
    QTimer m_reminderTimer;
    QTimer m_changeTimer;
    QTimer m_saveRetryTimer;
    bool m_labelTimerEverStarted = false;
    bool m_firstPaintPassed = false;
    bool m_filling = false;
    bool m_bAskBeforeAppend = true;
    int m_nReadFailure = 0;
    WindowBusy m_busy;
    std::string m_notice;
    std::string m_requestedNotice;             // the notice asked for; "not saved" covers it
    std::optional<std::string> m_notSavedCause;
    bool m_nearlyFullTold = false;
    int m_callersWaiting = 0;                  // commands running whose caller waits for the outcome
    AfterReplyPrompts m_afterReply;
    std::unique_ptr<DatabaseFileGuard> m_pGuard; // near the end: it goes early, while the window is whole
    std::unique_ptr<AwayFromDesk> m_pAway; // goes first: it punches through the window and its guard
};

} // namespace hb

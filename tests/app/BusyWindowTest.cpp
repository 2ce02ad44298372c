// No command starts inside another. While a command of the window runs (its
// dialogs and message boxes open) every other way in is refused: the menu,
// the buttons, the list, the tray, the tracker on the bus, the time-away
// handling and the end-of-session query. The database ends as the open
// command leaves it.

#include "FakePresenceWatch.h"
#include "FakeTray.h"
#include "ShellFixture.h"

#include "app/AwayFromDesk.h"
#include "app/AwaySettings.h"
#include "app/TrackerAdaptor.h"
#include "app/TrayController.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace hb {
namespace {

using test::PressButton;
using test::TypeThenPress;

// 1800 seconds. The time away the presence watch reports, and the time out the return question
// tests expect (Now() minus this).
constexpr TimeSpan kHalfAnHour = 30 * 60;

// Its members are public so the lambdas of kIntruders, which are no members, can reach the app,
// the fakes and the window.
class BusyWindowTest : public test::ShellFixture {
public:
    // What the ways in of the table below reach.
    using ShellFixture::app;
    using ShellFixture::desktop;
    using ShellFixture::Window;

    // Starts on Alpha and Beta, Alpha selected (punched in an hour ago with
    // punchedIn), with a tray icon, the tracker's bus interface and a
    // presence watch; the return question and the punch out before a power
    // down are switched on.
    void StartOn(bool punchedIn, bool comments)
    {
        // With punchedIn, Alpha has a session open since an hour ago; its description is the
        // "started earlier" the end-of-session test reads back.
        path = WriteDatabase({"Alpha", "Beta"}, "Alpha", punchedIn);
        WriteDatabaseFileSetting(path);
        WriteCommentBoxSetting(comments);
        WriteAwayOptions({true, kDefaultAwayMinutes, true});
        // The raw pointer is kept before ownership moves into app, and it stays valid while app
        // lives.
        auto fakeWatch = std::make_unique<test::FakePresenceWatch>();
        watch = fakeWatch.get();
        app = std::make_unique<CMainApp>(desktop);
        app->SetPresenceWatch(std::move(fakeWatch));
        app->InitInstance();
        // As with the watch, only a raw pointer to the fake tray is kept once it is handed to the
        // TrayController.
        auto fakeTray = std::make_unique<test::FakeTray>();
        tray = fakeTray.get();
        new TrayController(Window(), std::move(fakeTray));
        // The adaptor is called directly, as the tracker's bus methods would be, so no bus is
        // needed.
        tracker = new TrackerAdaptor(&busObject, Window());
    }

    // The user locked the screen half an hour ago and is back now.
    void ComesBackFromHalfAnHourAway()
    {
        // Leaving half an hour ago and returning now is what makes the window ask the return
        // question (AWAYRETURN).
        watch->listener->UserLeft(AwayCause::Locked, Now() - kHalfAnHour);
        watch->listener->UserReturned(AwayCause::Locked, Now());
    }

    // The template names of every dialog the fake desktop ran, in order. A command slipping in
    // while another runs would add a name of its own.
    std::vector<std::string> DialogNames() const
    {
        std::vector<std::string> names;
        // Every run is listed, including dialogs that were cancelled.
        for (const test::DialogRun& run : desktop.dialogs)
            names.push_back(run.templateName);
        return names;
    }

    // Every way in that can start a command, tried at once.
    void TryEveryOtherCommand()
    {
        // Each of these would change the selection or a punch if it were let through. The tests
        // check afterwards that the database holds only what the open command did.
        tray->ChooseFromShownMenu("Punch In");
        tray->ChooseFromShownMenu("Punch Out");
        tray->ChooseFromShownMenu("Beta");
        tracker->PunchOut("from the bus");
        tracker->PunchIn("Beta", "from the bus");
        Window().Button(kIdPunchOut)->click();
        Window().ProjectList()->setCurrentRow(1);
        // A sleep would punch out, because the punch out before a power down is switched on in
        // StartOn.
        watch->listener->PoweringDown(PowerDown::Sleep);
        // The end-of-session query still answers true while busy, so the session end is not held
        // up; only its question and punch out are left out.
        EXPECT_TRUE(app->QueryEndSession());
    }

    std::string path;
    test::FakePresenceWatch* watch = nullptr;
    test::FakeTray* tray = nullptr;
    QObject busObject;
    TrackerAdaptor* tracker = nullptr;
};

// One way in, tried while the window's Punch In or Punch Out asks for the
// session's description.
struct Intruder {
    // Used as the suffix of the test's name, so it must be a valid identifier.
    const char* name;
    // Run from inside the description dialog of the window's own punch.
    std::function<void(BusyWindowTest&)> tryIt;
};

// Fifteen ways in, each run both while punching in and while punching out: thirty test cases.
const Intruder kIntruders[] = {
    {"TrayPunchIn", [](BusyWindowTest& t) { t.tray->ChooseFromShownMenu("Punch In"); }},
    {"TrayPunchOut", [](BusyWindowTest& t) { t.tray->ChooseFromShownMenu("Punch Out"); }},
    {"TrayProject", [](BusyWindowTest& t) { t.tray->ChooseFromShownMenu("Beta"); }},
    {"TrayQuit", [](BusyWindowTest& t) { t.tray->ChooseFromShownMenu("Quit"); }},
    {"BusPunchIn", [](BusyWindowTest& t) { t.tracker->PunchIn("Alpha", "from the bus"); }},
    {"BusPunchOut", [](BusyWindowTest& t) { t.tracker->PunchOut("from the bus"); }},
    {"BusSelect", [](BusyWindowTest& t) { t.tracker->Select("Beta"); }},
    {"MenuDeleteProject", [](BusyWindowTest& t) { t.Window().MenuAction(kCmdDeleteProject)->trigger(); }},
    {"PunchInButton", [](BusyWindowTest& t) { t.Window().Button(kIdPunchIn)->click(); }},
    {"PunchOutButton", [](BusyWindowTest& t) { t.Window().Button(kIdPunchOut)->click(); }},
    {"ListRow", [](BusyWindowTest& t) { t.Window().ProjectList()->setCurrentRow(1); }},
    {"ListDoubleClick",
     [](BusyWindowTest& t) {
         // A double click on the first row, Alpha, stands for opening that project.
         QListWidget* list = t.Window().ProjectList();
         emit list->itemDoubleClicked(list->item(0));
     }},
    // Were the question asked now, its answer would punch out and in again.
    {"AwayQuestion",
     [](BusyWindowTest& t) {
         // Put at the front so that, were the question wrongly shown, this script answers it
         // before the description scripts queued by the test.
         t.desktop.dialogScripts.push_front(PressButton(kIdReturnPunchOutAndIn));
         t.ComesBackFromHalfAnHourAway();
         t.Window().Away()->AskWaitingQuestion(); // what its timer runs
     }},
    {"PowerDown", [](BusyWindowTest& t) { t.watch->listener->PoweringDown(PowerDown::Sleep); }},
    {"EndOfSession", [](BusyWindowTest& t) { EXPECT_TRUE(t.app->QueryEndSession()); }},
};

// The bool is true when the window's own command is Punch In and false when it is Punch Out.
class IntruderTest : public BusyWindowTest, public testing::WithParamInterface<std::tuple<bool, Intruder>> {
protected:
    bool PunchingIn() const { return std::get<0>(GetParam()); }
    const Intruder& Tried() const { return std::get<1>(GetParam()); }
};

TEST_P(IntruderTest, NothingElseRunsWhileAPunchAsksForTheDescription)
{
    // To punch in, Alpha must start punched out, and the other way round. The comment box is
    // switched on so the punch asks for a description.
    StartOn(!PunchingIn(), true);
    const Timestamp punched = Now();
    // Answers the SESSIONCOMMENT dialog of the window's own punch. The intruder is tried while
    // that dialog is open, then the dialog is filled in and confirmed.
    desktop.dialogScripts.push_back([this](Dialog& dialog) {
        // A description asked inside would be given and confirmed.
        for (int nested = 0; nested < 2; ++nested)
            desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "not the window's", kIdOk));
        // Were a second description dialog shown, it would take one of the two queued scripts,
        // show up in DialogNames and leave "not the window's" in the database.
        Tried().tryIt(*this);
        dialog.TypeText(kIdSessionComment, "the window's own");
        dialog.Press(kIdOk);
    });
    // The dialog runs, with the script, before click returns, so everything below sees the
    // finished command.
    Window().Button(PunchingIn() ? kIdPunchIn : kIdPunchOut)->click();
    // Drops the nested scripts that went unused.
    desktop.dialogScripts.clear();

    // Catches TrayQuit, or an end of session, ending the program mid-command.
    ASSERT_NE(app->MainWindow(), nullptr) << "the program did not quit";
    EXPECT_EQ(DialogNames(), std::vector<std::string>{"SESSIONCOMMENT"});
    // gtest streams the message only when the check fails, that is when the list is not empty, so
    // front() is never called on an empty list.
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().text;
    // ListRow and the tray's Beta tried to move the selection to row 1.
    EXPECT_EQ(Window().ProjectList()->currentItem()->text(), "Alpha");
    const auto saved = ReadBack(path);
    // Checked both in memory and as read back from the file, so the window's state and what it
    // saved agree.
    for (const CDatabase* database : {Window().OpenDatabase(), saved.get()}) {
        ASSERT_NE(database, nullptr);
        ASSERT_NE(database->FindProject("Alpha"), nullptr);
        const CProject& alpha = *database->FindProject("Alpha");
        EXPECT_EQ(database->m_pSelected, &alpha);
        EXPECT_TRUE(database->FindProject("Beta")->m_sessions.empty());
        // An intruding punch out and in would have left a second session.
        ASSERT_EQ(alpha.m_sessions.size(), 1u) << "one session, and no extra one of no length";
        const CSession& session = *alpha.m_sessions.front();
        EXPECT_EQ(session.m_description, "the window's own");
        EXPECT_EQ(alpha.IsPunchedIn(), PunchingIn());
        // The punch is stamped with the time read before the click, whichever end it sets.
        EXPECT_EQ(PunchingIn() ? session.m_timeIn : session.m_timeOut, punched);
    }
}

// Cases are named like DuringPunchIn_TrayQuit, from the bool and the intruder's name.
INSTANTIATE_TEST_SUITE_P(
    EveryWayIn, IntruderTest, testing::Combine(testing::Bool(), testing::ValuesIn(kIntruders)),
    [](const testing::TestParamInfo<std::tuple<bool, Intruder>>& param) {
        return std::string(std::get<0>(param.param) ? "DuringPunchIn_" : "DuringPunchOut_") +
               std::get<1>(param.param).name;
    });

// The project editor is cancelled, so Alpha stays selected with no sessions; every other way in
// was refused.
TEST_F(BusyWindowTest, TheProjectEditorKeepsEveryOtherCommandOut)
{
    StartOn(false, false);
    desktop.dialogScripts.push_back([this](Dialog& dialog) {
        TryEveryOtherCommand();
        dialog.Press(kIdCancel);
    });
    // RunCommand opens the editor and returns after the script has pressed Cancel.
    Window().RunCommand(kCmdEditProject);
    EXPECT_EQ(DialogNames(), std::vector<std::string>{"EDITPROJECT"});
    EXPECT_TRUE(desktop.messages.empty());
    const auto saved = ReadBack(path);
    EXPECT_EQ(saved->m_pSelected->m_name, "Alpha");
    EXPECT_TRUE(saved->FindProject("Alpha")->m_sessions.empty());
    EXPECT_TRUE(saved->FindProject("Beta")->m_sessions.empty());
}

// Pressing Punch Out on the return question ends Alpha's session at the time the user left, not
// now.
TEST_F(BusyWindowTest, TheReturnQuestionKeepsEveryOtherCommandOut)
{
    StartOn(true, false);
    const Timestamp left = Now() - kHalfAnHour;
    desktop.dialogScripts.push_back([this](Dialog& dialog) {
        TryEveryOtherCommand();
        dialog.Press(kIdReturnPunchOut);
    });
    ComesBackFromHalfAnHourAway();
    EXPECT_EQ(DialogNames(), std::vector<std::string>{"AWAYRETURN"});
    EXPECT_TRUE(desktop.messages.empty());
    const auto saved = ReadBack(path);
    const CProject& alpha = *saved->FindProject("Alpha");
    EXPECT_EQ(saved->m_pSelected, &alpha);
    EXPECT_FALSE(alpha.IsPunchedIn());
    ASSERT_EQ(alpha.m_sessions.size(), 1u);
    // The time the user left, half an hour before the return.
    EXPECT_EQ(alpha.m_sessions.front()->m_timeOut, left);
    EXPECT_TRUE(saved->FindProject("Beta")->m_sessions.empty());
}

// While the end-of-session question (Yes/No) is shown, every other way in is tried. A second
// message, such as a refusal, would break the count of one.
TEST_F(BusyWindowTest, TheEndOfSessionQuestionKeepsEveryOtherCommandOut)
{
    StartOn(true, false);
    // Runs the intruders while the next message is on screen; the fake desktop answers that
    // message.
    desktop.whileNextMessageShown = [this] { TryEveryOtherCommand(); };
    EXPECT_TRUE(app->QueryEndSession());
    ASSERT_EQ(desktop.messages.size(), 1u) << "only the question";
    EXPECT_EQ(desktop.messages.front().buttons, MessageButtons::YesNo);
    const auto saved = ReadBack(path);
    const CProject& alpha = *saved->FindProject("Alpha");
    EXPECT_EQ(saved->m_pSelected, &alpha);
    EXPECT_FALSE(alpha.IsPunchedIn()) << "Yes punched out";
    ASSERT_EQ(alpha.m_sessions.size(), 1u);
    // Yes punched out at the clock's current time, keeping the description the session started
    // with.
    EXPECT_EQ(alpha.m_sessions.front()->m_timeOut, Now());
    EXPECT_EQ(alpha.m_sessions.front()->m_description, "started earlier");
}

// A return that comes while the report dialog is open is not lost. The question waits and is asked
// the next time its timer runs, after the command has ended.
TEST_F(BusyWindowTest, TheReturnQuestionWaitsForTheOpenCommandAndComesAfterIt)
{
    StartOn(true, false);
    const Timestamp left = Now() - kHalfAnHour;
    desktop.dialogScripts.push_back([this](Dialog& dialog) {
        ComesBackFromHalfAnHourAway();
        // The timer firing during the command leaves the question waiting instead of asking it.
        Window().Away()->AskWaitingQuestion();
        EXPECT_TRUE(Window().Away()->IsQuestionWaiting());
        dialog.Press(kIdCancel);
    });
    Window().RunCommand(kCmdReportPeriod);
    EXPECT_EQ(DialogNames(), std::vector<std::string>{"REPORTPERIODDLG"});

    // Answers the question, now asked outside any command.
    desktop.dialogScripts.push_back(PressButton(kIdReturnPunchOut));
    Window().Away()->AskWaitingQuestion(); // what its timer runs
    EXPECT_EQ(DialogNames(), (std::vector<std::string>{"REPORTPERIODDLG", "AWAYRETURN"}));
    EXPECT_FALSE(Window().Away()->IsQuestionWaiting());
    // The punch out still uses the time the user left, although the answer came later.
    EXPECT_EQ(ReadBack(path)->FindProject("Alpha")->m_sessions.front()->m_timeOut, left);
}

// While the window is busy, the tray's commands are grayed but Hide and Show Window keep working;
// the window reads as idle again once the dialog closes.
TEST_F(BusyWindowTest, TheTrayGraysItsCommandsWhileTheWindowIsBusy)
{
    StartOn(false, true);
    // onMenuAboutToShow refreshes the items' states before they are read, in the order of the
    // texts below.
    const auto enabled = [this] {
        tray->onMenuAboutToShow();
        std::vector<bool> states;
        for (const char* text : {"Punch In", "Alpha", "Beta", "Hide Window", "Quit"})
            states.push_back(tray->Item(text)->enabled);
        return states;
    };
    const std::vector<bool> idle{true, true, true, true, true};
    // Only Hide Window stays enabled while busy.
    const std::vector<bool> busy{false, false, false, true, false};
    EXPECT_EQ(enabled(), idle);

    // The Punch In button's description dialog keeps the window busy while this script runs.
    desktop.dialogScripts.push_back([&](Dialog& dialog) {
        EXPECT_TRUE(Window().IsBusy());
        EXPECT_EQ(enabled(), busy);
        tray->Choose("Hide Window");
        EXPECT_FALSE(Window().isVisible()) << "showing and hiding the window stay usable";
        tray->Choose("Show Window");
        dialog.Press(kIdCancel);
    });
    Window().Button(kIdPunchIn)->click();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(Window().IsBusy());
    EXPECT_EQ(enabled(), idle);

    // A modal widget that is no command of the window counts too.
    QDialog dialog(&Window());
    dialog.open();
    EXPECT_TRUE(Window().IsBusy());
    EXPECT_EQ(enabled(), busy);
    dialog.reject();
    EXPECT_EQ(enabled(), idle);
}

} // namespace
} // namespace hb

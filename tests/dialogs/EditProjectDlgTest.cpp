/*
 * Tests the project editor CEditProjectDlg by driving it the way a user would, through a
 * ScriptedDesktop that records message boxes and help requests and a FakeEditHost that records
 * saves and project-list rebuilds. The fixture fixes the clock at 9:30 on 12 December 2026,
 * creates "Other" and the selected project "Alpha", and adds sessions dated 1 December. The dialog
 * shows one session in five fields and keeps a separate cursor for the session the next step
 * starts from. Each test checks what Next, Back, Delete, AddNew, Enter Change (kIdOk), Done
 * (kIdCancel) and Help commit to memory, what they save and what they show.
 */
#include "dialogs/EditProjectDlg.h"

#include "FakeEditHost.h"
#include "tests/dialogs/RegionalTestEnvironment.h"
#include "tests/support/ScriptedDesktop.h"

#include "core/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hb {
namespace {

using Steps = std::vector<std::string>;

// The five session fields as the editor shows them.
struct Fields {
    std::string description, inDate, inTime, outDate, outTime;
    // Defaulted equality lets EXPECT_EQ compare all five fields at once.
    bool operator==(const Fields&) const = default;
};

// Prints a Fields value so that gtest failure messages show the date and time text.
std::ostream& operator<<(std::ostream& out, const Fields& f)
{
    return out << '"' << f.description << "\" " << f.inDate << ' ' << f.inTime << " - " << f.outDate << ' ' << f.outTime;
}

// Runs the editor by hand: open, then presses and typing as the user would,
// with the test looking at the fields in between.
class EditProjectDlgTest : public test::RegionalTest {
protected:
    // A fixed clock keeps AddNew and an empty-project Enter Change stamping a known time.
    ScopedManualClock clock{MakeLocalTime(2026, 12, 12, 9, 30, 0)};
    test::ScriptedDesktop desktop;
    CDatabase database{"Hours"};
    test::FakeEditHost host;
    CProject* project = nullptr;

    // "Other" is added before Alpha, so the list rebuilt after a rename holds two entries.
    EditProjectDlgTest()
    {
        host.database = &database;
        database.AddProject("Other", desktop);
        project = AddSelectedProject("Alpha");
    }

    // Selects by name and returns the database's selected pointer, which the tests then edit
    // directly.
    CProject* AddSelectedProject(const std::string& name)
    {
        database.AddProject(name, desktop);
        database.SelectProject(name);
        return database.m_pSelected;
    }

    // Appends a session at the back, times on 1 December 2026.
    CSession* AddAtBack(const std::string& description, int inHour, int outHour)
    {
        // Using push_back means AddThree leaves A, B, C from front to back.
        auto session = std::make_unique<CSession>(description);
        session->SetTimeIn(MakeLocalTime(2026, 12, 1, inHour, 0, 0));
        session->SetTimeOut(MakeLocalTime(2026, 12, 1, outHour, 0, 0));
        project->m_sessions.push_back(std::move(session));
        return project->m_sessions.back().get();
    }

    void AddThree()
    {
        AddAtBack("A", 9, 10);
        AddAtBack("B", 11, 12);
        AddAtBack("C", 13, 15);
    }

    // Builds the editor's 12-hour text, for example 9 gives "09:00 AM", 13 gives "01:00 PM", 12
    // gives "12:00 PM" and 0 gives "12:00 AM".
    static Fields FieldsOf(const std::string& description, int inHour, int outHour)
    {
        const auto hour = [](int h) {
            const int twelve = h % 12 == 0 ? 12 : h % 12;
            return (twelve < 10 ? "0" : "") + std::to_string(twelve) + ":00 " + (h < 12 ? "AM" : "PM");
        };
        return {description, "12/01/2026", hour(inHour), "12/01/2026", hour(outHour)};
    }

    // Reads the fields in the same order as Fields so that one comparison covers them all.
    Fields Shown(const CEditProjectDlg& dialog) const
    {
        return {dialog.ItemText(kIdEditDescription), dialog.ItemText(kIdEditInDate), dialog.ItemText(kIdEditInTime),
                dialog.ItemText(kIdEditOutDate), dialog.ItemText(kIdEditOutTime)};
    }

    std::vector<std::string> Descriptions() const
    {
        std::vector<std::string> texts;
        for (const auto& session : project->m_sessions)
            texts.push_back(session->m_description);
        return texts;
    }

    // Each entry is "caption: text", for example "FYI: There is no project selected".
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : desktop.messages)
            texts.push_back(m.caption + ": " + m.text);
        return texts;
    }

    // Calls OnInitDialog as the window would; a refused opening has already ended when this
    // returns.
    std::unique_ptr<CEditProjectDlg> Open()
    {
        auto dialog = std::make_unique<CEditProjectDlg>(desktop, host);
        dialog->OnInitDialog();
        return dialog;
    }
};

const Fields kEmpty{};

TEST_F(EditProjectDlgTest, RefusesWithoutAnEditableSelectedProject)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string message;
    };
    // Every refusal ends the dialog with Cancel, shows exactly one box owned by "EDITPROJECT" and
    // asks the host for nothing.
    const Case cases[] = {
        {"no database", [this] { host.database = nullptr; }, "FYI: There is no project selected"},
        {"no selection",
         [this] {
             database.m_nSelected = -1;
             database.m_pSelected = nullptr;
         },
         "FYI: There is no project selected"},
        {"selected project without a name", [this] { project->m_name.clear(); }, "FYI: There is no project selected"},
        {"punched in",
         [this] {
             // An open session at the front makes Alpha punched in.
             project->m_sessions.push_front(std::make_unique<CSession>("open"));
             project->m_pOpenSession = project->m_sessions.front().get();
         },
         "FYI: You are punched in on project \"Alpha\". Editing it is disabled."},
    };
    for (const Case& c : cases) {
        // The cases share the fixture, so the database, selection, name, open session and messages
        // are reset before each arrange.
        host.database = &database;
        database.SelectProject("Alpha");
        project->m_name = "Alpha";
        project->m_pOpenSession = nullptr;
        desktop.messages.clear();
        c.arrange();

        const auto dialog = Open();
        EXPECT_TRUE(dialog->IsEnded()) << c.what;
        EXPECT_EQ(dialog->Result(), kIdCancel) << c.what;
        EXPECT_EQ(MessageTexts(), Steps{c.message}) << c.what;
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].owner, "EDITPROJECT") << c.what;
        EXPECT_TRUE(host.steps.empty()) << c.what;
    }
}

TEST_F(EditProjectDlgTest, OpensOnTheFrontSessionWithNameAndHint)
{
    AddThree();
    // The dialog opens showing the front session A with its cursor already one ahead on B.
    const auto dialog = Open();
    EXPECT_FALSE(dialog->IsEnded());
    EXPECT_EQ(dialog->ItemText(kIdEditProjectName), "Alpha");
    EXPECT_EQ(Shown(*dialog), FieldsOf("A", 9, 10));
    EXPECT_EQ(dialog->ItemText(kIdEditDateHint), "Unknown");
    EXPECT_EQ(dialog->CursorSession()->m_description, "B");
}

TEST_F(EditProjectDlgTest, NextAndBackShareOneCursor)
{
    struct Case {
        const char* presses; // N for Next, B for Back, after opening on A
        std::vector<std::string> shown;
    };
    // Each press shows the session under the cursor and moves the cursor one step its way. With
    // the cursor on none, Next starts at the front and Back at the back. Trace NNNN: B (cursor C),
    // C (cursor none), A, B.
    const Case cases[] = {
        {"NNNN", {"B", "C", "A", "B"}},
        {"BBBB", {"B", "A", "C", "B"}},
        // After Next has shown B (cursor on C), Back first still moves on.
        {"NBBB", {"B", "C", "B", "A"}},
        // Past the back the cursor designates none: Back starts again at the
        // last session, which is the one already shown.
        {"NNBN", {"B", "C", "C", "B"}},
    };
    // Added once outside the loop, because Next and Back never change the sessions, as checked
    // after the loop.
    AddThree();
    for (const Case& c : cases) {
        const auto dialog = Open();
        std::vector<std::string> shown;
        for (const char* p = c.presses; *p; ++p) {
            dialog->Press(*p == 'N' ? kIdEditNext : kIdEditBack);
            shown.push_back(dialog->ItemText(kIdEditDescription));
        }
        EXPECT_EQ(shown, c.shown) << c.presses;
    }
    EXPECT_EQ(Descriptions(), (Steps{"A", "B", "C"}));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(host.steps.empty()) << "Next and Back change memory only";
}

TEST_F(EditProjectDlgTest, NextCommitsTheEditedFieldsInMemoryOnly)
{
    AddThree();
    const auto dialog = Open();
    // Lower-case "am" and an unpadded "12/2/2026" are both accepted; 12:00 AM on 2 December is the
    // midnight that ends 1 December.
    dialog->TypeText(kIdEditDescription, "A, corrected");
    dialog->TypeText(kIdEditInTime, "8:15 am");
    dialog->TypeText(kIdEditOutDate, "12/2/2026");
    dialog->TypeText(kIdEditOutTime, "12:00 AM");
    dialog->Press(kIdEditNext);

    const CSession& a = *project->m_sessions.front();
    EXPECT_EQ(a.m_description, "A, corrected");
    EXPECT_EQ(a.m_timeIn, MakeLocalTime(2026, 12, 1, 8, 15, 0));
    EXPECT_EQ(a.m_timeOut, MakeLocalTime(2026, 12, 2, 0, 0, 0));
    EXPECT_EQ(Shown(*dialog), FieldsOf("B", 11, 12));

    // Done saves nothing and undoes nothing that Next already committed.
    dialog->Press(kIdCancel);
    EXPECT_EQ(dialog->Result(), kIdCancel);
    EXPECT_EQ(a.m_description, "A, corrected") << "Done keeps what Next committed";
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(EditProjectDlgTest, DoneDiscardsWhatWasTypedSinceTheLastCommit)
{
    AddThree();
    const auto dialog = Open();
    dialog->TypeText(kIdEditDescription, "never committed");
    dialog->Press(kIdCancel);
    EXPECT_EQ(Descriptions(), (Steps{"A", "B", "C"}));
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(EditProjectDlgTest, EqualTimesAreAcceptedAndReversedOnesRefused)
{
    AddThree();
    const auto dialog = Open();
    // An out time equal to the in time of 9:00 is accepted without a message.
    dialog->TypeText(kIdEditOutTime, "09:00 AM");
    dialog->Press(kIdEditNext);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(project->m_sessions.front()->m_timeOut, project->m_sessions.front()->m_timeIn);

    // On B an in time one minute after the out time is refused; B keeps its stored values, the
    // cursor stays on C, and the fields keep what was typed.
    dialog->TypeText(kIdEditInTime, "11:01 AM");
    dialog->TypeText(kIdEditOutTime, "11:00 AM");
    dialog->TypeText(kIdEditDescription, "B typed");
    dialog->Press(kIdEditNext);
    EXPECT_EQ(MessageTexts(), Steps{"Error: Punch in time is later that punch out date/time."});
    EXPECT_FALSE(dialog->IsEnded());
    EXPECT_EQ(Shown(*dialog), (Fields{"B typed", "12/01/2026", "11:01 AM", "12/01/2026", "11:00 AM"}))
        << "the fields keep what was typed";
    const CSession& b = **std::next(project->m_sessions.begin());
    EXPECT_EQ(b.m_description, "B");
    EXPECT_EQ(b.m_timeIn, MakeLocalTime(2026, 12, 1, 11, 0, 0));
    EXPECT_EQ(dialog->CursorSession()->m_description, "C") << "a failed commit does not move";
}

// Every move commits first; a field pair that does not parse is reported by
// the parser, then by the editor naming the pair, and nothing moves.
TEST_F(EditProjectDlgTest, UnparsableFieldsStopEveryCommittingButton)
{
    struct Case {
        int field;
        const char* typed;
        std::vector<std::string> messages;
    };
    // Each case breaks a single field. The parser's message comes first and the editor's message
    // naming the in or out pair comes second.
    const Case cases[] = {
        {kIdEditInDate, "12/25", {"Error: Date format error.", "FYI: The program can't parse your edited punch in date/time."}},
        {kIdEditInTime, "3:55", {"Error in Time Entry: Times should look like 3:55 AM or 3:55 PM",
                                 "FYI: The program can't parse your edited punch in date/time."}},
        {kIdEditOutDate, "2/30/2026", {"Date Error: February has 28  days in non-leap years",
                                       "FYI: The program can't parse your edited punch out time."}},
        {kIdEditOutTime, "3:75 PM", {"FYI: Minute value must be in the range 0 to 59.",
                                     "FYI: The program can't parse your edited punch out time."}},
    };
    AddThree();
    // Every button that moves or ends commits first, so each bad field stops all four; a fresh
    // dialog per pair starts on A.
    for (const int button : {kIdEditNext, kIdEditBack, kIdEditAddNew, kIdOk}) {
        for (const Case& c : cases) {
            desktop.messages.clear();
            const auto dialog = Open();
            dialog->TypeText(c.field, c.typed);
            dialog->Press(button);
            EXPECT_EQ(MessageTexts(), c.messages) << "button " << button << " field " << c.field;
            ASSERT_EQ(desktop.messages.size(), 2u);
            EXPECT_EQ(desktop.messages[0].owner, "") << "the parser's message is the main window's";
            EXPECT_EQ(desktop.messages[1].owner, "EDITPROJECT");
            EXPECT_EQ(dialog->ItemText(c.field), c.typed);
            EXPECT_EQ(dialog->ShownSession()->m_description, "A");
            EXPECT_FALSE(dialog->IsEnded());
        }
    }
    EXPECT_EQ(Descriptions(), (Steps{"A", "B", "C"}));
    EXPECT_EQ(project->m_sessions.front()->m_timeIn, MakeLocalTime(2026, 12, 1, 9, 0, 0));
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(EditProjectDlgTest, AddNewShowsANewFrontSessionAndSaves)
{
    AddThree();
    const auto dialog = Open();
    // The clock is moved after opening, so the new session's times come from the moment of the
    // press.
    clock.Set(MakeLocalTime(2026, 12, 12, 14, 5, 0));
    dialog->Press(kIdEditAddNew);

    // AddNew inserts the placeholder session at the front with in and out both at the clock time,
    // shows it and saves once.
    EXPECT_EQ(Descriptions(), (Steps{"Edit this description as desired.", "A", "B", "C"}));
    EXPECT_EQ(Shown(*dialog),
              (Fields{"Edit this description as desired.", "12/12/2026", "02:05 PM", "12/12/2026", "02:05 PM"}));
    EXPECT_EQ(project->m_sessions.front()->m_timeIn, clock.Read());
    EXPECT_EQ(host.steps, Steps{"save"});

    // Next after AddNew shows A, so the cursor was left on the old front session.
    dialog->Press(kIdEditNext);
    EXPECT_EQ(Shown(*dialog), FieldsOf("A", 9, 10));
}

TEST_F(EditProjectDlgTest, SavesOnlyWithADatabasePath)
{
    AddThree();
    // An empty path suppresses every save, but Enter Change still rebuilds the list; AddNew
    // followed by Delete leaves three sessions.
    host.path.clear();
    const auto dialog = Open();
    dialog->Press(kIdEditAddNew);
    dialog->Press(kIdEditDelete);
    dialog->Press(kIdOk);
    EXPECT_EQ(host.steps, Steps{"list"});
    EXPECT_EQ(project->m_sessions.size(), 3u);
}

TEST_F(EditProjectDlgTest, DeleteOfTheLastSessionShowsTheFirst)
{
    AddThree();
    const auto dialog = Open();
    dialog->Press(kIdEditNext);
    dialog->Press(kIdEditNext);
    ASSERT_EQ(dialog->ItemText(kIdEditDescription), "C");
    // Deleting the last session wraps to showing the first one and saves.
    dialog->Press(kIdEditDelete);
    EXPECT_EQ(Descriptions(), (Steps{"A", "B"}));
    EXPECT_EQ(Shown(*dialog), FieldsOf("A", 9, 10));
    EXPECT_EQ(host.steps, Steps{"save"});
    EXPECT_TRUE(desktop.messages.empty()) << "Delete asks for no confirmation";
}

TEST_F(EditProjectDlgTest, DeleteShowsTheSessionAfterTheDeletedOne)
{
    AddThree();
    const auto dialog = Open();
    // Deleting the front session A shows B, the session that followed it.
    dialog->Press(kIdEditDelete);
    EXPECT_EQ(Descriptions(), (Steps{"B", "C"}));
    EXPECT_EQ(Shown(*dialog), FieldsOf("B", 11, 12));
}

TEST_F(EditProjectDlgTest, DeleteOfTheOnlySessionLeavesEmptyFields)
{
    AddAtBack("only", 9, 10);
    const auto dialog = Open();
    // Deleting the only session leaves empty fields and no shown session, and still saves.
    dialog->Press(kIdEditDelete);
    EXPECT_TRUE(project->m_sessions.empty());
    EXPECT_EQ(Shown(*dialog), kEmpty);
    EXPECT_EQ(dialog->ShownSession(), nullptr);
    EXPECT_EQ(host.steps, Steps{"save"});
}

// Next shows B with the cursor on C; deleting B shows C, deleting C removes
// the session the cursor designates: the cursor then designates none, and
// stepping starts again from the ends of what is left.
TEST_F(EditProjectDlgTest, DeletingTheCursorsSessionLeavesNoCursor)
{
    AddThree();
    const auto dialog = Open();
    dialog->Press(kIdEditNext);
    dialog->Press(kIdEditDelete);
    EXPECT_EQ(dialog->ItemText(kIdEditDescription), "C");
    EXPECT_EQ(dialog->CursorSession()->m_description, "C");
    // C was both shown and under the cursor, so after its deletion the cursor designates none;
    // Next and Back then both land on the single remaining A.
    dialog->Press(kIdEditDelete);
    EXPECT_EQ(Descriptions(), Steps{"A"});
    EXPECT_EQ(dialog->ItemText(kIdEditDescription), "A");
    EXPECT_EQ(dialog->CursorSession(), nullptr);

    dialog->Press(kIdEditNext);
    EXPECT_EQ(dialog->ItemText(kIdEditDescription), "A");
    dialog->Press(kIdEditBack);
    EXPECT_EQ(dialog->ItemText(kIdEditDescription), "A");
    EXPECT_EQ(host.steps, (Steps{"save", "save"}));
}

TEST_F(EditProjectDlgTest, EmptyProjectStaysEmptyUntilEnterChange)
{
    const auto dialog = Open();
    EXPECT_EQ(Shown(*dialog), kEmpty);
    EXPECT_EQ(dialog->ItemText(kIdEditDateHint), "Unknown");
    // With no sessions Next and Back show nothing, and Delete has nothing to remove but saves.
    dialog->Press(kIdEditNext);
    dialog->Press(kIdEditBack);
    EXPECT_EQ(Shown(*dialog), kEmpty);
    dialog->Press(kIdEditDelete);
    EXPECT_EQ(host.steps, Steps{"save"}) << "Delete with nothing shown only saves";
    EXPECT_TRUE(project->m_sessions.empty());

    dialog->TypeText(kIdEditDescription, "first entry");
    dialog->TypeText(kIdEditInDate, "12/01/2026");
    dialog->TypeText(kIdEditInTime, "09:00 AM");
    dialog->TypeText(kIdEditOutDate, "12/01/2026");
    dialog->TypeText(kIdEditOutTime, "10:00 AM");
    // Enter Change on the empty project creates a session from the typed fields, rebuilds the
    // list, saves, and keeps the dialog open.
    dialog->Press(kIdOk);

    EXPECT_FALSE(dialog->IsEnded()) << "Enter Change keeps the dialog open";
    EXPECT_EQ(Descriptions(), Steps{"first entry"});
    EXPECT_EQ(Shown(*dialog), FieldsOf("first entry", 9, 10));
    EXPECT_EQ(host.steps, (Steps{"save", "list", "save"}));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(EditProjectDlgTest, FailedEnterChangeOnAnEmptyProjectKeepsTheNewSession)
{
    const auto dialog = Open();
    // Enter Change with empty fields first adds a session with its own placeholder and the clock
    // time. The commit then fails on the empty in date, so the session stays but nothing is saved.
    dialog->Press(kIdOk);
    EXPECT_EQ(MessageTexts(),
              (Steps{"Error: Date format error.", "FYI: The program can't parse your edited punch in date/time."}));
    EXPECT_EQ(Descriptions(), Steps{"Edit this text as desired."});
    EXPECT_EQ(project->m_sessions.front()->m_timeIn, clock.Read());
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(EditProjectDlgTest, EnterChangeRenamesRebuildsTheListAndSaves)
{
    AddThree();
    const auto dialog = Open();
    // Renaming to a name another project already has is allowed; the list is rebuilt before the
    // save and shows "Other" twice.
    dialog->TypeText(kIdEditProjectName, "Other");
    dialog->TypeText(kIdEditDescription, "A2");
    dialog->Press(kIdOk);
    EXPECT_EQ(project->m_name, "Other") << "a name that another project has is not refused";
    EXPECT_EQ(project->m_sessions.front()->m_description, "A2");
    EXPECT_EQ(host.steps, (Steps{"list", "save"}));
    EXPECT_EQ(host.listEntries, (Steps{"Other", "Other"}));
    EXPECT_EQ(Shown(*dialog), FieldsOf("A2", 9, 10));
}

TEST_F(EditProjectDlgTest, EmptiedNameDropsOutOfTheProjectList)
{
    AddThree();
    const auto dialog = Open();
    // An emptied name keeps the project selected but drops it from the rebuilt list.
    dialog->TypeText(kIdEditProjectName, "");
    dialog->Press(kIdOk);
    EXPECT_EQ(project->m_name, "");
    EXPECT_EQ(database.m_pSelected, project);
    EXPECT_EQ(host.listEntries, Steps{"Other"});
}

TEST_F(EditProjectDlgTest, HelpOpensTheEditorsTopic)
{
    const auto dialog = Open();
    // Help passes topic 4000 to the desktop and leaves the dialog open.
    dialog->Press(kIdEditHelp);
    EXPECT_EQ(desktop.helpContexts, std::vector<int>{kHelpProjectEditor});
    EXPECT_EQ(kHelpProjectEditor, 4000);
    EXPECT_FALSE(dialog->IsEnded());
}

} // namespace
} // namespace hb

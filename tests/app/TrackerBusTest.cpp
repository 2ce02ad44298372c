// The tracker interface with the window running on a private session bus:
// hourbook-cli and gdbus as other programs punch through it, and what they
// do shows in the window and the file; the window's own changes reach a
// following status line.

#include "tests/app/DataExchangeClient.h"
#include "tests/app/ShellFixture.h"
#include "tests/cli/CliRun.h"

#include "app/TrackerAdaptor.h"
#include "core/TrackerCommands.h"
#include "core/DatabaseLock.h"
#include "platform/bus/TrackerNames.h"
#include "resources/ResourceIds.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/SmallDisk.h"

#include <QDialog>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <locale.h>

namespace hb {
namespace {

// How long another program may take to answer.
constexpr int kAnswerMs = 20000;

// Runs the real main window in-process and reaches it through separate hourbook-cli and gdbus
// processes. This proves that outside callers and the window see the same state. Tests that start
// with StartOnBus or StartWith leave `path` naming the window's database file.
class TrackerBusTest : public test::ShellFixture {
protected:
    // The app is exited before the fixture tears down, so the window is gone before the fixture's
    // own state goes. The small disk is released last, after both.
    void TearDown() override
    {
        // `app` is still null when StartWith stopped at a failed ASSERT before creating it.
        if (app)
            app->ExitInstance();
        ShellFixture::TearDown();
        disk.reset();
    }

    // The window on a database of Alpha and Beta, Alpha selected, "Comments?"
    // unchecked, offering the tracker on the session bus.
    void StartOnBus(const std::string& name = "work.tim")
    {
        // All tests except the private-bus one use the real session bus, which the child processes
        // inherit.
        StartWith({"Alpha", "Beta"}, "Alpha", name, QDBusConnection::sessionBus());
    }

    // The same with these projects, on this bus.
    void StartWith(const std::vector<std::string>& names, const std::string& selected, const std::string& name,
                   const QDBusConnection& bus)
    {
        // The database file and both settings must exist before CMainApp is built, because
        // InitInstance opens what the settings name.
        path = WriteDatabase(names, selected, false, name);
        ASSERT_TRUE(WriteDatabaseFileSetting(path));
        ASSERT_TRUE(WriteCommentBoxSetting(false));
        app = std::make_unique<CMainApp>(desktop);
        // The bus is set before InitInstance, so the data exchange starts on this connection and
        // not on a default one.
        app->SetDataExchangeBus(bus);
        app->InitInstance();
        ASSERT_TRUE(app->DataExchange()->IsStarted());
    }

    // Runs the built hourbook-cli binary as its own process. Its exit code, output and error text
    // come back in the ClientResult.
    static test::ClientResult Cli(const QStringList& arguments) { return test::RunProgram(HOURBOOK_CLI, arguments); }
    static test::ClientResult Gdbus(const QString& method, const QStringList& arguments)
    {
        // Calls one method of kTrackerInterface through gdbus, so the result has gdbus's printed
        // form, such as "(['Alpha', 'Beta'],)".
        return test::RunProgram("gdbus", test::GdbusCall(kTrackerInterface, method, arguments));
    }

    // Dereferences the selected project with no null check, so it is only used while the window's
    // database has a selection.
    const CProject& Selected() { return *Window().OpenDatabase()->m_pSelected; }

    std::string path;
    std::unique_ptr<test::SmallDisk> disk;
};

TEST_F(TrackerBusTest, PunchesFromTheTerminalAndTheBusReachTheWindowAndTheFile)
{
    StartOnBus();
    // Naming Beta both selects it and punches it in, and the description comes along with -m. Both
    // changes must show in the window's list and in the saved file.
    auto result = Cli({"punch", "in", "Beta", "-m", "from a terminal"});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_EQ(Selected().m_name, "Beta");
    ASSERT_TRUE(Selected().IsPunchedIn());
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedIn);
    EXPECT_EQ(Window().ProjectList()->currentItem()->text(), "Beta");
    auto saved = ReadBack(path);
    ASSERT_TRUE(saved->FindProject("Beta")->IsPunchedIn());
    EXPECT_EQ(saved->FindProject("Beta")->m_pOpenSession->m_description, "from a terminal");

    // Advancing the fixture clock by 600 seconds gives the punch-out a time distinct from the
    // punch-in, so the m_timeOut check below proves the window stamped Now().
    clock.Advance(600);
    result = Gdbus("PunchOut", {"done"});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_FALSE(Selected().IsPunchedIn());
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedOut);
    saved = ReadBack(path);
    EXPECT_FALSE(saved->FindProject("Beta")->IsPunchedIn());
    // After the punch-out, front() is the session just closed, carrying the description given to
    // PunchOut.
    EXPECT_EQ(saved->FindProject("Beta")->m_sessions.front()->m_description, "done");
    EXPECT_EQ(saved->FindProject("Beta")->m_sessions.front()->m_timeOut, Now());

    // The other way round: the window punches, the terminal and the bus see it.
    ASSERT_EQ(Gdbus("Select", {"Alpha"}).exitCode, 0);
    // The window punches in on Alpha after the bus selected it. The status calls below must report
    // that without the window being told about them.
    Window().RunCommand(kIdPunchIn);
    result = Cli({"status", "--format", "{state} {project}"});
    EXPECT_EQ(result.output, "in Alpha");
    result = Cli({"status", "--json"});
    // Checks one contiguous piece of the JSON, so the key order project, punched_in, punch_in_time
    // is part of what is tested.
    EXPECT_TRUE(result.output.contains("\"project\":\"Alpha\",\"punched_in\":true,\"punch_in_time\":1800000600"))
        << result.output.toStdString();
    EXPECT_EQ(Gdbus("Projects", {}).output, "(['Alpha', 'Beta'],)");
    const QString introspection =
        test::RunProgram("gdbus", {"introspect", "--session", "--dest", kExchangeBusName, "--object-path",
                                   kExchangeObjectPath})
            .output;
    // Introspection must list both interfaces on the one object path, the PunchIn argument and the
    // Changed signal carrying an a{sv} status.
    for (const char* part : {"interface org.hourbook.Tracker", "PunchIn(in  s project,", "signal", "Changed(a{sv} status)",
                             "interface org.hourbook.DataExchange"})
        EXPECT_TRUE(introspection.contains(part)) << part << "\n" << introspection.toStdString();
    EXPECT_TRUE(desktop.messages.empty()) << "no box was shown for a command from outside";
}

TEST_F(TrackerBusTest, RefusalsAreBusErrorsWithTheProgramsTextsAndExitFour)
{
    StartOnBus();
    ASSERT_EQ(Cli({"punch", "in", "Alpha"}).exitCode, 0);
    struct Case {
        QStringList cli;
        QString method;
        QStringList arguments;
        const char* text;
    };
    // The three refusals are a second punch-in, an unknown project, and a 65536-character
    // description that the program rejects as too long. Each is tried through the CLI and then
    // through the bus with the same arguments.
    const Case cases[] = {
        {{"punch", "in", "Alpha"}, "PunchIn", {"Alpha", ""}, "You can't punch in twice.You are already punched on: Alpha"},
        {{"select", "Gamma"}, "Select", {"Gamma"}, "There is no project named Gamma"},
        {{"punch", "in", "Beta", "-m", QString(65536, 'x')}, "PunchIn", {"Beta", QString(65536, 'x')},
         kDescriptionTooLongText},
    };
    for (const Case& c : cases) {
        const test::ClientResult cli = Cli(c.cli);
        // A refusal gives exit code 4 and the program's own text, prefixed with "hourbook-cli: ".
        // Over the bus it gives a kTrackerRefused error that carries the same text.
        EXPECT_EQ(cli.exitCode, 4) << c.text;
        EXPECT_EQ(cli.error, QString("hourbook-cli: ") + c.text);
        const test::ClientResult bus = Gdbus(c.method, c.arguments);
        EXPECT_NE(bus.exitCode, 0);
        EXPECT_TRUE(bus.error.contains(kTrackerRefused)) << bus.error.toStdString();
        EXPECT_TRUE(bus.error.contains(c.text)) << bus.error.toStdString();
    }
    // The first punch-out closes Alpha's open session, so the second has nothing to close and is
    // refused with the two-line text.
    ASSERT_EQ(Cli({"punch", "out"}).exitCode, 0);
    const test::ClientResult out = Cli({"punch", "out"});
    EXPECT_EQ(out.exitCode, 4);
    EXPECT_EQ(out.error, "hourbook-cli: You can't punch out.\nYou haven't punched in yet.");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TrackerBusTest, APunchTheWindowCannotSaveExitsFiveAndIsSavedWhenThereIsRoom)
{
    disk = std::make_unique<test::SmallDisk>(settings.Root() / "disk");
    // The test needs a small mountable filesystem it can fill, and it skips when one is
    // unavailable.
    if (!disk->Mounted())
        GTEST_SKIP() << disk->WhyNot();
    // The database lives on the small disk, so filling the disk makes the window's save fail.
    StartOnBus("disk/work.tim");
    disk->Fill();
    const QString notSaved = QString::fromStdString("Applied but not saved: File " + path +
                                                    " was not saved: the disk is full.");

    // A punch the window applies but cannot save gives exit code 5 rather than 4. The window holds
    // the punch while the file keeps the old state.
    test::ClientResult result = Cli({"punch", "in", "Beta"});
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.error, "hourbook-cli: " + notSaved);
    EXPECT_TRUE(Selected().IsPunchedIn()) << "the window keeps the punch";
    EXPECT_FALSE(ReadBack(path)->FindProject("Beta")->IsPunchedIn());

    // Over the bus, the same case is a kTrackerNotSaved error, yet the punch-out still takes
    // effect in the window.
    const test::ClientResult bus = Gdbus("PunchOut", {"done"});
    EXPECT_NE(bus.exitCode, 0);
    EXPECT_TRUE(bus.error.contains(kTrackerNotSaved)) << bus.error.toStdString();
    EXPECT_TRUE(bus.error.contains(notSaved)) << bus.error.toStdString();
    EXPECT_FALSE(Selected().IsPunchedIn());

    // Once there is room, the next punch saves everything pending. That includes the earlier
    // punch-out, so Beta has exactly one closed session with "done", and the window no longer
    // marks itself unsaved.
    disk->Free();
    result = Cli({"punch", "in", "Alpha"});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    const auto saved = ReadBack(path);
    EXPECT_TRUE(saved->FindProject("Alpha")->IsPunchedIn());
    ASSERT_EQ(saved->FindProject("Beta")->m_sessions.size(), 1u);
    EXPECT_EQ(saved->FindProject("Beta")->m_sessions.front()->m_description, "done");
    EXPECT_FALSE(Window().IsNotSaved());
}

TEST_F(TrackerBusTest, CallsWhileTheWindowShowsADialogAreRefused)
{
    StartOnBus();
    // An open modal dialog makes activeModalWidget non-null. Both the bus call and the CLI are
    // then refused as busy, and the selection and punch state are left unchanged.
    QDialog dialog(&Window());
    dialog.open();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    const test::ClientResult bus = Gdbus("PunchIn", {"Beta", ""});
    EXPECT_TRUE(bus.error.contains(kTrackerBusy)) << bus.error.toStdString();
    EXPECT_TRUE(bus.error.contains(kTrackerBusyText)) << bus.error.toStdString();
    const test::ClientResult cli = Cli({"punch", "in", "Beta"});
    EXPECT_EQ(cli.exitCode, 4);
    EXPECT_EQ(cli.error, QString("hourbook-cli: ") + kTrackerBusyText);
    EXPECT_EQ(Selected().m_name, "Alpha");
    EXPECT_FALSE(Selected().IsPunchedIn());
    dialog.reject();
}

TEST_F(TrackerBusTest, CallsWhileACommandOfTheWindowAsksAreRefused)
{
    StartOnBus();
    // Turning comments on makes the next punch-in open a description dialog. The script below runs
    // while that dialog is up.
    Window().RunCommand(kIdComments); // descriptions are asked from now on
    test::ClientResult cli;
    test::ClientResult bus;
    // Both outside calls run from inside the dialog, while the window's own punch-in is waiting.
    // Only then is the typed description confirmed.
    desktop.dialogScripts.push_back([&](Dialog& dialog) {
        cli = Cli({"punch", "in", "Beta", "-m", "from a terminal"});
        bus = Gdbus("Select", {"Beta"});
        dialog.TypeText(kIdSessionComment, "typed in the window");
        dialog.Press(kIdOk);
    });
    Window().RunCommand(kIdPunchIn);
    EXPECT_EQ(cli.exitCode, 4);
    EXPECT_EQ(cli.error, QString("hourbook-cli: ") + kTrackerBusyText);
    EXPECT_TRUE(bus.error.contains(kTrackerBusy)) << bus.error.toStdString();
    // The file shows that only the window's punch took effect: Alpha is still selected with one
    // session holding the typed text, and Beta has no sessions.
    const auto saved = ReadBack(path);
    EXPECT_EQ(saved->m_pSelected->m_name, "Alpha");
    ASSERT_TRUE(saved->FindProject("Alpha")->IsPunchedIn());
    EXPECT_EQ(saved->FindProject("Alpha")->m_sessions.size(), 1u);
    EXPECT_EQ(saved->FindProject("Alpha")->m_pOpenSession->m_description, "typed in the window");
    EXPECT_TRUE(saved->FindProject("Beta")->m_sessions.empty());
}

TEST_F(TrackerBusTest, FollowingPrintsALineForEachChangeAndEachMinute)
{
    StartOnBus();
    QProcess follow;
    // The follower prints one line at once for the current state, then one per change and one per
    // minute.
    follow.start(HOURBOOK_CLI, {"status", "--follow", "--format", "{state} {project} {elapsed}"});
    // Waits up to kAnswerMs for a whole line. On timeout it returns "(no line)", so the EXPECT
    // fails with a readable value instead of the test hanging.
    const auto nextLine = [&follow] {
        if (!QTest::qWaitFor([&] { return follow.canReadLine(); }, kAnswerMs))
            return QString("(no line)");
        return QString::fromUtf8(follow.readLine()).trimmed();
    };
    EXPECT_EQ(nextLine(), "out Alpha 0:00");

    Window().RunCommand(kIdPunchIn);
    EXPECT_EQ(nextLine(), "in Alpha 0:00");

    clock.Advance(60);
    // Calls the adaptor's minute handler directly after moving the clock 60 seconds, so elapsed
    // time reads 0:01 without a real minute passing.
    app->DataExchange()->findChild<TrackerAdaptor*>()->MinutePassed();
    EXPECT_EQ(nextLine(), "in Alpha 0:01");

    // Alpha is already punched in, so this call is refused and must add no line to the follower's
    // output.
    EXPECT_EQ(Gdbus("PunchIn", {"Alpha", ""}).exitCode, 1) << "refused: already punched in";
    // Moving to Beta punches Alpha out and selects Beta in one step. The follower must print only
    // the final state for it.
    Window().ProjectList()->setCurrentRow(1); // Beta: Alpha is punched out first
    EXPECT_EQ(nextLine(), "out Beta 0:00") << "no line for the refused punch";
    EXPECT_FALSE(follow.canReadLine()) << "one line for one change";
    follow.kill();
    follow.waitForFinished();
}

// A name stored in the file's 8-bit characters goes out as the window shows
// it, in UTF-8, and that name finds the project again.
TEST_F(TrackerBusTest, NamesInTheFilesOwnCharactersCrossTheBusAsUtf8AndComeBack)
{
    // The name is stored in the file's 8-bit form but is passed to gdbus and the CLI as UTF-8
    // text.
    StartWith({"beta", "Caf\xE9", "Alpha"}, "Caf\xE9", "work.tim", QDBusConnection::sessionBus());
    // The order is the window's list order, not plain byte order, since "beta" comes before the
    // capital C.
    EXPECT_EQ(Gdbus("Projects", {}).output, "(['Alpha', 'beta', 'Caf\u00e9'],)") << "the list's sorted order";
    EXPECT_TRUE(Gdbus("Status", {}).output.contains("'project': <'Caf\u00e9'>"));
    const test::ClientResult json = Cli({"status", "--json"});
    EXPECT_TRUE(json.output.contains("\"project\":\"Caf\u00e9\"")) << json.output.toStdString();

    // Alpha is selected first, so selecting the UTF-8 name is a real change that must map back to
    // the stored 8-bit name.
    ASSERT_EQ(Gdbus("Select", {"Alpha"}).exitCode, 0);
    const test::ClientResult select = Gdbus("Select", {"Caf\u00e9"});
    ASSERT_EQ(select.exitCode, 0) << select.error.toStdString();
    EXPECT_EQ(Selected().m_name, "Caf\xE9");
    const test::ClientResult punch = Cli({"punch", "in", "Caf\u00e9"});
    ASSERT_EQ(punch.exitCode, 0) << punch.error.toStdString();
    EXPECT_TRUE(Selected().IsPunchedIn());
    EXPECT_EQ(ReadBack(path)->m_pSelected->m_name, "Caf\xE9") << "the stored name is kept";
    // The refusal text names the project in UTF-8, matching the name the caller used.
    EXPECT_TRUE(Gdbus("PunchIn", {"Caf\u00e9", ""}).error.contains("You are already punched on: Caf\u00e9"));
}

TEST_F(TrackerBusTest, JsonNumbersFromTheWindowHaveADotUnderACommaLocale)
{
    // newlocale only probes whether the German locale exists. It is freed at once, and the locale
    // is applied to the CLI through LC_ALL.
    const locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t(nullptr));
    if (!german)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (locales-all, or locale-gen de_DE.UTF-8)";
    ::freelocale(german);
    StartOnBus();
    Window().RunCommand(kIdPunchIn);
    // Thirty minutes punched in gives 0.5 hours today, which must print as 0.500000 with a dot
    // even though the locale uses a comma.
    clock.Advance(30 * 60);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "de_DE.UTF-8");
    const test::ClientResult json = test::RunProgram(HOURBOOK_CLI, {"status", "--json"}, environment);
    // The pattern is anchored at the closing brace, so both hour figures must be the last fields,
    // each with six decimals.
    const QRegularExpression numbers("\"today_hours\":0\\.500000,\"period_hours\":[0-9]+\\.[0-9]{6}\\}$");
    EXPECT_TRUE(numbers.match(json.output).hasMatch()) << json.output.toStdString();
}

// The session bus ends while the window runs: its Changed signals are gone,
// and the follower reads the file the window goes on saving.
TEST_F(TrackerBusTest, AFollowerGoesBackToTheFileWhenTheBusGoes)
{
    // A private bus that the test can stop while the window keeps running.
    // DBUS_SESSION_BUS_ADDRESS below points the follower at it.
    test::PrivateBus bus;
    StartWith({"Alpha", "Beta"}, "Alpha", "work.tim", bus.Connection());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    QProcess follow;
    follow.setProcessEnvironment(environment);
    follow.start(HOURBOOK_CLI, {"status", "--follow", "--format", "{state} {project}"});
    const auto nextLine = [&follow] {
        if (!QTest::qWaitFor([&] { return follow.canReadLine(); }, kAnswerMs))
            return QString("(no line)");
        return QString::fromUtf8(follow.readLine()).trimmed();
    };
    ASSERT_EQ(nextLine(), "out Alpha");
    Window().RunCommand(kIdPunchIn);
    ASSERT_EQ(nextLine(), "in Alpha") << "the window's Changed on the bus";

    // With the bus gone, the follower can only learn of the punch-out from the file, which the
    // window still saves.
    bus.Stop();
    Window().RunCommand(kIdPunchOut);
    // Going back to the file may print the file's line as it was first.
    QString line = nextLine();
    // One stale "in Alpha" line is allowed before the punch-out line, but not more.
    if (line == "in Alpha")
        line = nextLine();
    EXPECT_EQ(line, "out Alpha");
    Window().RunCommand(kIdPunchIn);
    EXPECT_EQ(nextLine(), "in Alpha");
    follow.kill();
    follow.waitForFinished();
}

// No window on this database: hourbook-cli makes the punch itself, and the
// file holds the bytes the window writes for the same punch.
TEST_F(TrackerBusTest, PunchInTheFileWritesTheBytesTheWindowWrites)
{
    // Two identical databases are made. The window punches in on one, and the CLI punches in on
    // the other with no window to reach.
    const std::string byWindow = WriteDatabase({"Alpha", "Beta"}, "Alpha", false, "window.tim");
    const std::string byCli = WriteDatabase({"Alpha", "Beta"}, "Alpha", false, "cli.tim");
    const std::string before = FileBytes(byCli);
    ASSERT_TRUE(WriteDatabaseFileSetting(byWindow));
    ASSERT_TRUE(WriteCommentBoxSetting(false));
    Start(); // without the bus: the terminal finds no window
    // Row 1 of the sorted list is Beta, so both sides punch in on the same project.
    Window().ProjectList()->setCurrentRow(1);
    Window().RunCommand(kIdPunchIn);

    const test::CliRun run = test::RunCliWith({"punch", "in", "Beta", "--db", byCli});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FileBytes(byCli), FileBytes(byWindow));
    // The CLI's write leaves cli.BAK holding the file exactly as it was before the punch.
    EXPECT_EQ(FileBytes(DatabasePath("cli.BAK")), before);
}

// Every command that changes the database, once through the running window
// over the bus and once on a copy with no window: the files end byte for byte
// the same, and a refusal is the same refusal.
TEST_F(TrackerBusTest, TheTerminalsCommandsThroughTheWindowWriteTheBytesTheyWriteAlone)
{
    StartOnBus();
    const std::string alone = WriteDatabase({"Alpha", "Beta"}, "Alpha", false, "alone.tim");
    ASSERT_EQ(FileBytes(alone), FileBytes(path));
    // The commands build on each other: Beta becomes Bravo and is deleted at the end, and Gamma
    // gains and loses sessions. Alpha and Gamma are left, which the list count at the end checks.
    const std::vector<QStringList> commands = {
        {"project", "add", "Gamma"},
        {"project", "rename", "Beta", "Bravo"},
        {"add", "Alpha", "2027-01-14 09:00", "2027-01-14 11:00", "-m", "Design"},
        {"add", "Gamma", "2027-01-14", "12:00", "2027-01-14", "13:00"},
        {"edit", "Alpha", "2027-01-14 09:00", "--to", "2027-01-14 10:30", "-m", "Shorter"},
        {"delete", "Gamma", "last"},
        {"punch", "in", "Gamma", "--at", "2027-01-15 01:00", "-m", "night"},
        {"punch", "in", "Alpha", "--at", "2027-01-15 02:00"},
        {"punch", "out", "--at", "2027-01-15 02:30"},
        {"toggle"},
        {"cancel"},
        {"toggle"},
        {"toggle"},
        {"purge", "--before", "2027-01-14 10:00", "--project", "Alpha"},
        {"project", "delete", "Bravo"},
    };
    for (const QStringList& command : commands) {
        // Passing --db with the window's own file routes the command through the running window.
        // The copy goes to test::RunCliWith with no window holding it.
        const test::ClientResult window = Cli(command + QStringList{"--db", QString::fromStdString(path)});
        ASSERT_EQ(window.exitCode, 0) << command.join(' ').toStdString() << ": " << window.error.toStdString();
        std::vector<std::string> args;
        for (const QString& arg : command)
            args.push_back(arg.toStdString());
        args.insert(args.end(), {"--db", alone});
        const test::CliRun file = test::RunCliWith(args);
        ASSERT_EQ(file.exitCode, 0) << command.join(' ').toStdString() << ": " << file.err;
        EXPECT_EQ(FileBytes(path), FileBytes(alone)) << command.join(' ').toStdString();
        const CDatabase& shown = *Window().OpenDatabase();
        // After a project is deleted there may be no selection, so the icon check falls back to
        // the punched-out icon.
        const bool punchedIn = shown.m_pSelected && shown.m_pSelected->IsPunchedIn();
        EXPECT_EQ(Window().PunchIcon(), punchedIn ? kIconPunchedIn : kIconPunchedOut)
            << command.join(' ').toStdString() << ": the window shows the punch";
    }
    EXPECT_EQ(Window().ProjectList()->count(), 2) << "the window shows what its file holds";

    // The overlapping session is refused on both sides with exit code 4. Through the window the
    // text lacks the trailing newline that the in-process run's err carries, and neither file
    // changes.
    const QStringList overlapping{"add", "Alpha", "2027-01-14 10:00", "2027-01-14 12:00"};
    const test::ClientResult window = Cli(overlapping + QStringList{"--db", QString::fromStdString(path)});
    const test::CliRun file = test::RunCliWith({"add", "Alpha", "2027-01-14 10:00", "2027-01-14 12:00", "--db", alone});
    EXPECT_EQ(window.exitCode, 4);
    EXPECT_EQ(file.exitCode, 4);
    EXPECT_EQ(window.error.toStdString() + "\n", file.err);
    EXPECT_EQ(FileBytes(path), FileBytes(alone));
    EXPECT_TRUE(desktop.messages.empty()) << "no box was shown for a command from outside";
}

} // namespace
} // namespace hb

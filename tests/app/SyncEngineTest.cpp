// The database in a folder that a real Syncthing shares between two
// computers, a laptop and a desktop, both on this machine: each punches from
// a terminal while the two are apart, and when they meet again Syncthing
// keeps one computer's file as the database and the other's as its conflict
// copy, on both computers. A merge of that copy starts from here.

#include "tests/app/DataExchangeClient.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/SyncthingPair.h"

#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "core/DatabaseFile.h"
#include "core/DatedBackups.h"
#include "platform/settings/Settings.h"
#include "tests/core/ScopedVariable.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace hb {
namespace {

using test::Computer;

constexpr char kDatabaseName[] = "work.tim";

// Three working days of 8 hours on Alpha that both computers hold before
// they part.
constexpr const char* kSharedDays[] = {"Monday", "Tuesday", "Wednesday"};
constexpr std::int32_t kMondayMorning = 1'796'112'000;
constexpr std::int32_t kDay = 86400;
constexpr std::int32_t kWorkingDay = 8 * 3600;

struct Punch {
    Computer computer;
    const char* project;
    const char* description;
    const char* session; // as SessionsIn shows it
};
const Punch kLaptopPunch{Computer::Laptop, "Alpha", "on the laptop", "Alpha: on the laptop"};
const Punch kDesktopPunch{Computer::Desktop, "Beta", "on the desktop", "Beta: on the desktop"};

// Every session of the database file as "Project: description", " (open)"
// added to an open one; sorted.
std::vector<std::string> SessionsIn(const std::filesystem::path& path)
{
    test::ScriptedDesktop quiet;
    const OpenedDatabase opened = OpenDatabaseFile(path.string(), quiet);
    EXPECT_EQ(opened.outcome, OpenOutcome::Opened) << path;
    std::vector<std::string> sessions;
    if (!opened.database)
        return sessions;
    for (const auto& project : opened.database->m_projects)
        for (const auto& session : project->m_sessions)
            sessions.push_back(project->m_name + ": " + std::string(session->m_description) +
                               (session.get() == project->m_pOpenSession ? " (open)" : ""));
    std::sort(sessions.begin(), sessions.end());
    return sessions;
}

// The shared sessions and the given ones, as SessionsIn shows them.
std::vector<std::string> SharedSessionsAnd(const std::vector<std::string>& more)
{
    std::vector<std::string> sessions = more;
    for (const char* day : kSharedDays)
        sessions.push_back(std::string("Alpha: ") + day);
    std::sort(sessions.begin(), sessions.end());
    return sessions;
}

bool IsDatabaseConflictCopy(const std::string& name)
{
    return name.starts_with("work.sync-conflict-") && name.ends_with(".tim");
}

class SyncEngineTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    void SetUp() override
    {
        const QString program = QStandardPaths::findExecutable("syncthing");
        if (program.isEmpty())
            GTEST_SKIP() << "syncthing is not installed: the Debian package syncthing, which scripts/install-deps.sh "
                            "installs, runs this test";
        pair = std::make_unique<test::SyncthingPair>(program);
        ASSERT_TRUE(pair->Start());
    }

    std::filesystem::path DatabaseOn(Computer computer) const { return pair->Folder(computer) / kDatabaseName; }

    // Alpha (selected) with the shared sessions, and Beta.
    void WriteSharedDatabase(Computer computer)
    {
        CDatabase database("Work");
        database.m_projects.push_back(std::make_unique<CProject>("Alpha"));
        database.m_projects.push_back(std::make_unique<CProject>("Beta"));
        ASSERT_TRUE(database.SelectProject("Alpha"));
        std::int32_t start = kMondayMorning;
        for (const char* day : kSharedDays) {
            auto session = std::make_unique<CSession>(day);
            session->SetTimeIn(Timestamp(start));
            session->SetTimeOut(Timestamp(start + kWorkingDay));
            database.m_pSelected->AddSessionAtFront(std::move(session));
            start += kDay;
        }
        test::ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(DatabaseOn(computer).string(), database, quiet, SaveOptions{false}));
    }

    // hourbook-cli run on the computer, with that computer's home, on its
    // copy of the database.
    test::ClientResult CliOn(Computer computer, QStringList arguments) const
    {
        arguments << "--db" << QString::fromStdString(DatabaseOn(computer).string());
        return test::RunProgram(HOURBOOK_CLI, arguments, pair->Environment(computer));
    }

    void PunchInAndOut(const Punch& punch)
    {
        for (const QStringList& arguments :
             {QStringList{"punch", "in", punch.project, "-m", punch.description}, QStringList{"punch", "out"}}) {
            const test::ClientResult run = CliOn(punch.computer, arguments);
            ASSERT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.error.toStdString();
        }
    }

    // The shared database reaches both computers; they part, each punches,
    // and they meet again. Returns the name of the conflict copy once
    // Syncthing has made it and both folders are in sync (empty after a
    // failure).
    // A merge of the copy starts from here: merged on one computer (the
    // window, or hourbook-cli with CliOn), the result reaches the other with
    // the next WaitUntilInSync, after which both computers' databases hold
    // SharedSessionsAnd both punches, each once.
    std::string PunchOnBothWhileApart()
    {
        WriteSharedDatabase(Computer::Laptop);
        if (HasFatalFailure() || !pair->WaitUntilInSync())
            return {};
        EXPECT_EQ(SessionsIn(DatabaseOn(Computer::Desktop)), SharedSessionsAnd({}));

        if (!pair->Disconnect())
            return {};
        PunchInAndOut(kLaptopPunch);
        PunchInAndOut(kDesktopPunch);
        if (HasFatalFailure() || !pair->Reconnect())
            return {};
        // Syncthing makes the copy on the computer whose change lost, then
        // sends it to the other.
        const std::optional<std::string> copy = pair->WaitForFile(Computer::Laptop, IsDatabaseConflictCopy);
        if (!copy || !pair->WaitUntilInSync())
            return {};
        return *copy;
    }

    std::unique_ptr<test::SyncthingPair> pair;
};

TEST_F(SyncEngineTest, PunchesWhileApartEndInTheDatabaseAndItsConflictCopyOnBothComputers)
{
    const std::string copy = PunchOnBothWhileApart();
    ASSERT_FALSE(copy.empty());

    // Each punch-out's save kept the file as punched in as "work.BAK", on
    // both computers: Syncthing makes a conflict copy of that too.
    const test::FolderFiles files = pair->FilesIn(Computer::Laptop);
    EXPECT_EQ(files, pair->FilesIn(Computer::Desktop));
    std::vector<std::string> names;
    std::string backupCopy;
    for (const auto& [name, bytes] : files) {
        names.push_back(name);
        if (name.starts_with("work.sync-conflict-") && name.ends_with(".BAK"))
            backupCopy = name;
    }
    std::vector<std::string> expectedNames = {kDatabaseName, copy, "work.BAK", backupCopy};
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(names, expectedNames);

    // The file whose change was made later wins; Syncthing names the copy
    // after the device that made the winning change.
    const std::vector<std::string> database = SessionsIn(DatabaseOn(Computer::Laptop));
    const bool laptopWon = std::find(database.begin(), database.end(), kLaptopPunch.session) != database.end();
    const Punch& winner = laptopWon ? kLaptopPunch : kDesktopPunch;
    const Punch& loser = laptopWon ? kDesktopPunch : kLaptopPunch;
    EXPECT_EQ(database, SharedSessionsAnd({winner.session}));
    EXPECT_EQ(SessionsIn(pair->Folder(Computer::Laptop) / copy), SharedSessionsAnd({loser.session}));
    EXPECT_NE(copy.find(pair->Daemon(winner.computer).ShortId().toStdString()), std::string::npos) << copy;

    // The two backups are the two computers' files as punched in.
    std::vector<std::vector<std::string>> backups = {SessionsIn(pair->Folder(Computer::Laptop) / "work.BAK"),
                                                     SessionsIn(pair->Folder(Computer::Laptop) / backupCopy)};
    std::vector<std::vector<std::string>> punchedIn = {
        SharedSessionsAnd({std::string(kLaptopPunch.session) + " (open)"}),
        SharedSessionsAnd({std::string(kDesktopPunch.session) + " (open)"})};
    std::sort(backups.begin(), backups.end());
    std::sort(punchedIn.begin(), punchedIn.end());
    EXPECT_EQ(backups, punchedIn);
}

// The laptop's folders as this process's own, for the window run "on" it,
// and back as they were at the end.
class RunOnComputer {
public:
    explicit RunOnComputer(const QProcessEnvironment& computer)
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            const std::string folder = computer.value(name).toStdString();
            std::filesystem::create_directories(folder);
            m_variables.emplace_back(name, folder.c_str());
        }
    }

private:
    std::deque<test::ScopedVariable> m_variables;
};

TEST_F(SyncEngineTest, TheWindowMergesTheConflictCopyAndBothComputersHoldEverySessionOnce)
{
    const std::string copy = PunchOnBothWhileApart();
    ASSERT_FALSE(copy.empty());
    {
        const RunOnComputer laptop(pair->Environment(Computer::Laptop));
        ASSERT_TRUE(WriteDatabaseFileSetting(DatabaseOn(Computer::Laptop).string()));
        test::ScriptedDesktop desktop;
        CMainApp app(desktop);
        app.InitInstance();
        EXPECT_TRUE(desktop.dialogs.empty()) << "no conflict: nothing to ask";
        EXPECT_TRUE(desktop.messages.empty());
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DatedBackupFolder()) / copy))
            << "the copy goes with the laptop's dated backups";
        app.ExitInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_TRUE(pair->WaitUntilInSync());
    for (const Computer computer : {Computer::Laptop, Computer::Desktop}) {
        EXPECT_EQ(SessionsIn(DatabaseOn(computer)), SharedSessionsAnd({kLaptopPunch.session, kDesktopPunch.session}))
            << "no hour counted twice, no punch lost";
        EXPECT_FALSE(pair->FilesIn(computer).contains(copy));
    }
}

} // namespace
} // namespace hb

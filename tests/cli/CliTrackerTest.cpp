// hourbook-cli's punch, select and status lines on a database file, with no
// window running: the file is locked, read, changed and saved by the
// console program itself.

#include "CliRun.h"
#include "OfficeFolderFixture.h"

#include "cli/BusApplication.h"
#include "cli/StatusFollower.h"
#include "cli/StatusFormat.h"
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "core/DatabaseLock.h"
#include "core/TrackerCommands.h"
#include "tests/core/OtherUserLock.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hb {
namespace {

using test::Local;
using test::RunCliWith;

class CliTrackerTest : public test::OfficeFolderFixture {
protected:
    // The file is read back as the child saved it, so each check sees what was actually written.
    std::unique_ptr<CDatabase> ReadBack() const
    {
        test::ScriptedDesktop quiet;
        return OpenDatabaseFile(dbPath, quiet).database;
    }

    // Advancing this clock also moves the time the child runs see. After Advance(90 * 60), status
    // reports 1:30 elapsed.
    ScopedManualClock clock{Local(2026, 12, 3, 9, 0)};
};

TEST_F(CliTrackerTest, PunchInAndOutSaveTheFileWithItsBackup)
{
    // -m sets the description of the new session. A save also leaves office.BAK beside the
    // database.
    auto run = RunCliWith({"punch", "in", "Gamma", "-m", "from a terminal", "--db", dbPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "office.BAK"));
    auto db = ReadBack();
    ASSERT_NE(db->m_pSelected, nullptr);
    EXPECT_EQ(db->m_pSelected->m_name, "Gamma");
    ASSERT_TRUE(db->m_pSelected->IsPunchedIn());
    EXPECT_EQ(db->m_pSelected->m_pOpenSession->m_description, "from a terminal");

    clock.Advance(90 * 60);
    // {{x}} prints a literal {x}. {since} shows only the time of the punch, 09:00.
    run = RunCliWith({"status", "--db", dbPath, "--format", "{state} {project} {elapsed} {since} {{x}}"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "in Gamma 1:30 09:00 {x}\n");

    run = RunCliWith({"punch", "out", "--db", dbPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    db = ReadBack();
    EXPECT_FALSE(db->m_pSelected->IsPunchedIn());
    // Punching out at 9:00 plus 90 minutes closes the session at 10:30. The description is kept.
    EXPECT_EQ(db->m_pSelected->m_sessions.front()->m_timeOut, Local(2026, 12, 3, 10, 30));
    EXPECT_EQ(db->m_pSelected->m_sessions.front()->m_description, "from a terminal");
}

TEST_F(CliTrackerTest, SelectIsSavedAndPunchesTheRunningProjectOut)
{
    ASSERT_EQ(RunCliWith({"punch", "in", "Alpha", "--db", dbPath}).exitCode, 0);
    // Selecting another project while Alpha runs punches Alpha out, and both changes are saved.
    const auto run = RunCliWith({"select", "Idle", "--db", dbPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto db = ReadBack();
    EXPECT_EQ(db->m_pSelected->m_name, "Idle");
    EXPECT_FALSE(db->FindProject("Alpha")->IsPunchedIn());
}

TEST_F(CliTrackerTest, RefusalsExitWithFourAndTheProgramsText)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A refusal exits with 4 and prints the program's own text after "hourbook-cli: ". Names are
    // matched with case, so alpha is not Alpha.
    const Case cases[] = {
        {{"punch", "out"}, "hourbook-cli: You can't punch out.\nYou haven't punched in yet.\n"},
        {{"punch", "in", "Nothing"}, "hourbook-cli: There is no project named Nothing\n"},
        {{"select", "alpha"}, "hourbook-cli: There is no project named alpha\n"},
    };
    const std::string before = test::ReadFileBytes(dbPath);
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--db", dbPath});
        const auto run = RunCliWith(args);
        EXPECT_EQ(run.exitCode, 4) << c.args[1];
        EXPECT_EQ(run.err, c.message);
    }
    // The same bytes after all three refusals show that none of them saved anything.
    EXPECT_EQ(test::ReadFileBytes(dbPath), before) << "a refused command saves nothing";

    ASSERT_EQ(RunCliWith({"punch", "in", "Alpha", "--db", dbPath}).exitCode, 0);
    // Punching in while already punched in is also refused with 4.
    const auto twice = RunCliWith({"punch", "in", "Alpha", "--db", dbPath});
    EXPECT_EQ(twice.exitCode, 4);
    EXPECT_EQ(twice.err, "hourbook-cli: You can't punch in twice.You are already punched on: Alpha\n");
}

TEST_F(CliTrackerTest, ADatabaseLockedByAnotherIsRefusedAfterAWhile)
{
    // The lock is held by this test process, so the child finds it taken. The child waits, then
    // refuses without changing the file.
    const DatabaseLock other = DatabaseLock::Acquire(dbPath);
    ASSERT_TRUE(other.IsHeld());
    const std::string before = test::ReadFileBytes(dbPath);
    const auto run = RunCliWith({"punch", "in", "Alpha", "--db", dbPath});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "hourbook-cli: the database " + dbPath +
                           " is locked by another program that does not answer; try again when it has ended\n");
    EXPECT_EQ(test::ReadFileBytes(dbPath), before);
}

TEST_F(CliTrackerTest, ADatabaseLockedByAnotherUserIsRefusedSayingSo)
{
    // Holding the lock as a different user needs root.
    if (!test::OtherUserLock::CanRun())
        GTEST_SKIP() << "needs root for setpriv";
    // Another user's Hourbook runs on the database in a folder that all may write.
    std::filesystem::permissions(folder, std::filesystem::perms(0777));
    // The other user holds the lock on the database, and the message must say that it is another
    // user.
    const test::OtherUserLock other("database", dbPath);
    ASSERT_EQ(other.Report(), "held");
    const std::string before = test::ReadFileBytes(dbPath);
    const auto run = RunCliWith({"punch", "in", "Alpha", "--db", dbPath});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "hourbook-cli: the database " + dbPath +
                           " is locked by another user; try again when they have let it go\n");
    EXPECT_EQ(test::ReadFileBytes(dbPath), before);
}

TEST_F(CliTrackerTest, ASelectedProjectWithoutANameIsStillSelected)
{
    {
        // The only project has an empty name and is selected.
        CDatabase database("Office");
        database.m_projects.push_back(std::make_unique<CProject>(""));
        database.SelectProject("");
        test::ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(dbPath, database, quiet, SaveOptions{false}));
    }
    EXPECT_EQ(RunCliWith({"status", "--db", dbPath}).out, "Project: \nPunched in: no\n");
    EXPECT_EQ(RunCliWith({"status", "--db", dbPath, "--format", "{state}:{project}"}).out, "out:\n");
    // After --, the empty name, --db and the path are all positional. The command line is then
    // refused with 2.
    EXPECT_EQ(RunCliWith({"punch", "in", "--", "", "--db", dbPath}).exitCode, 2) << "the options end at --";
    // An empty name given outright is refused, even though a project with that name exists.
    EXPECT_EQ(RunCliWith({"punch", "in", "", "--db", dbPath}).exitCode, 2) << "an empty name is refused";
    // With no name, punch in uses the selected project, whatever its name.
    ASSERT_EQ(RunCliWith({"punch", "in", "--db", dbPath}).exitCode, 0) << "without a name: the selected project";
    EXPECT_TRUE(ReadBack()->m_pSelected->IsPunchedIn());
}

TEST_F(CliTrackerTest, FollowingWithoutAWindowPrintsALineEachMinuteFromTheFile)
{
    // The follower runs in this process, so MinutePassed can be called by hand instead of waiting
    // a real minute.
    const auto application = cli::EnsureBusApplication();
    std::ostringstream out;
    std::ostringstream err;
    cli::CliIo io{out, err};
    const std::vector<std::string> args{"--follow", "--db", dbPath};
    const std::optional<cli::CliOptions> options = cli::ParseCliOptions(args, {.status = true}, err);
    ASSERT_TRUE(options);
    // The first function formats a line from the status. cli::MissingStatusLine gives the line
    // used when the file is missing.
    cli::StatusFollower follower(
        *options, io,
        [](const TrackerStatus& status) { return cli::FormatStatusLine("{state} {project} {elapsed}", status); },
        cli::MissingStatusLine);
    int exitCode = -1;
    // Start prints the first line, out Alpha 0:00, from the file as it stands.
    ASSERT_TRUE(follower.Start(exitCode)) << err.str();

    // The punch comes from another process at 9:00. The next MinutePassed reads the file again and
    // shows in Gamma with 0:01.
    ASSERT_EQ(RunCliWith({"punch", "in", "Gamma", "--db", dbPath}).exitCode, 0);
    clock.Advance(60);
    follower.MinutePassed();
    clock.Advance(60);
    follower.MinutePassed();
    // Three lines, one from Start and one from each MinutePassed. No line appears between Start's
    // line and the first minute's.
    EXPECT_EQ(out.str(), "out Alpha 0:00\nin Gamma 0:01\nin Gamma 0:02\n");
}

// Names from files written on older systems (8-bit characters) and names
// with control characters, in every line a status bar or a script reads.
TEST_F(CliTrackerTest, NamesAreUtf8OnOneLineAndAreFoundByTheirUtf8Form)
{
    {
        CDatabase database("Office");
        // \xE9 is a single 8-bit byte, not UTF-8. The tab and the newline are control characters
        // inside names.
        for (const char* name : {"Caf\xE9", "Two\tcolumns", "Two\nlines", "Plain"})
            database.m_projects.push_back(std::make_unique<CProject>(name));
        database.SelectProject("Caf\xE9");
        test::ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(dbPath, database, quiet, SaveOptions{false}));
    }
    // Output turns the 8-bit name into UTF-8 and shows the tab and the newline as spaces, so each
    // line stays one line and one column.
    EXPECT_EQ(RunCliWith({"status", "--db", dbPath, "--format", "{project}|{state}"}).out, "Caf\u00e9|out\n");
    const auto json = RunCliWith({"status", "--db", dbPath, "--json"});
    EXPECT_NE(json.out.find("\"project\":\"Caf\u00e9\""), std::string::npos) << json.out;
    EXPECT_EQ(RunCliWith({"status", "--db", dbPath}).out, "Project: Caf\u00e9\nPunched in: no\n");
    EXPECT_EQ(RunCliWith({"projects", "--db", dbPath}).out,
              "      0.00\tCaf\u00e9\n      0.00\tTwo columns\n      0.00\tTwo lines\n      0.00\tPlain\n");

    struct Case {
        std::string given;
        std::string stored;
        std::string line;
    };
    // given is what is typed, stored is the name that must stay in the file, and line is the
    // status shown afterwards. The UTF-8 form and the raw byte form both find the 8-bit name, and
    // neither rewrites it.
    const Case cases[] = {
        {"Two\tcolumns", "Two\tcolumns", "in Two columns"},
        {"Plain", "Plain", "in Plain"},
        {"Caf\u00e9", "Caf\xE9", "in Caf\u00e9"},
        {"Two\nlines", "Two\nlines", "in Two lines"},
        {"Caf\xE9", "Caf\xE9", "in Caf\u00e9"},
    };
    for (const Case& c : cases) {
        const auto run = RunCliWith({"punch", "in", c.given, "--db", dbPath});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadBack()->m_pSelected->m_name, c.stored) << "the stored name is kept";
        EXPECT_EQ(RunCliWith({"status", "--db", dbPath, "--format", "{state} {project}"}).out, c.line + "\n");
    }
    // The UTF-8 spelling is matched to the running 8-bit project, so punching in again is refused
    // as a second punch.
    const auto twice = RunCliWith({"punch", "in", "Caf\u00e9", "--db", dbPath});
    EXPECT_EQ(twice.exitCode, 4);
    EXPECT_EQ(twice.err, "hourbook-cli: You can't punch in twice.You are already punched on: Caf\u00e9\n");
    ASSERT_EQ(RunCliWith({"select", "Plain", "--db", dbPath}).exitCode, 0);
    ASSERT_EQ(RunCliWith({"select", "Caf\u00e9", "--db", dbPath}).exitCode, 0);
    EXPECT_EQ(ReadBack()->m_pSelected->m_name, "Caf\xE9");
    // Cafe without the accent matches no project, so the punch is refused with 4.
    EXPECT_EQ(RunCliWith({"punch", "in", "Cafe", "--db", dbPath}).exitCode, 4);
}

// The status snapshot that a punch leaves is not believed over the file that
// another program wrote since.
TEST_F(CliTrackerTest, StatusIsTheFilesAfterAnotherProgramWroteIt)
{
    const std::string before = test::ReadFileBytes(dbPath);
    ASSERT_EQ(RunCliWith({"punch", "in", "Gamma", "--db", dbPath}).exitCode, 0);
    const std::vector<std::string> status{"status", "--db", dbPath, "--format", "{state} {project}"};
    EXPECT_EQ(RunCliWith(status).out, "in Gamma\n");
    // The file is rewritten with its earlier bytes, standing for another program's save. Status
    // must show what the file now says.
    std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << before;
    EXPECT_EQ(RunCliWith(status).out, "out Alpha\n");
    EXPECT_EQ(RunCliWith({"status", "--db", dbPath}).out, "Project: Alpha\nPunched in: no\n");
}

TEST_F(CliTrackerTest, TheExitStatusMatchesTheFileWhenThePunchCannotBeSaved)
{
    // A 65536-character description is refused with 4 before anything is written.
    const std::string tooLong(65536, 'x');
    const std::string before = test::ReadFileBytes(dbPath);
    auto run = RunCliWith({"punch", "in", "Gamma", "-m", tooLong, "--db", dbPath});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, std::string("hourbook-cli: ") + kDescriptionTooLongText + "\n");
    EXPECT_EQ(test::ReadFileBytes(dbPath), before);

    // SmallDisk mounts a small filesystem. The rest of the test is skipped when it cannot.
    test::SmallDisk disk(folder / "disk");
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    const std::string onDisk = (disk.Folder() / "office.tim").string();
    std::filesystem::copy_file(dbPath, onDisk);
    // With the disk full, the save fails, exits with 1 and leaves the copied file at its earlier
    // bytes.
    disk.Fill();
    run = RunCliWith({"punch", "in", "Gamma", "--db", onDisk});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "File " + onDisk + " was not saved: the disk is full.\n");
    EXPECT_EQ(test::ReadFileBytes(onDisk), before);

    disk.Free();
    // Once space is freed, the same punch succeeds, so the failed save left nothing that blocks
    // the next one.
    run = RunCliWith({"punch", "in", "Gamma", "--db", onDisk});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(CliTrackerTest, BadPunchArgumentsExitWithTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"punch"}, {"punch", "in", ""}, {"punch", "in", "Alpha", "Beta"}, {"punch", "out", "Alpha"},
        {"punch", "sideways"}, {"punch", "in", "Alpha", "-m"},
        {"select"}, {"select", "Alpha", "Beta"}, {"status", "--json", "--format", "{state}"},
        {"status", "--format", "{nothing}"}, {"status", "--format"},
    };
    for (std::vector<std::string> args : cases) {
        args.insert(args.end(), {"--db", dbPath});
        // args[1] is printed only when the case had a second word, since with one word args[1] is
        // --db.
        EXPECT_EQ(RunCliWith(args).exitCode, 2) << args[0] << " " << (args.size() > 3 ? args[1] : "");
    }
}

TEST(StatusFormatTest, PlaceholdersAndBraces)
{
    TrackerStatus status;
    status.selected = true;
    status.project = "Alpha";
    status.punchedIn = true;
    // 3:05:59 shows as 3:05, so seconds are dropped, not rounded. Hours in decimals become hours
    // and minutes: 1.5 gives 1:30 and 12.25 gives 12:15.
    status.elapsedSeconds = 3 * 3600 + 5 * 60 + 59;
    status.todayHours = 1.5;
    status.periodHours = 12.25;
    struct Case {
        const char* format;
        const char* line;
    };
    const Case cases[] = {
        {"{project} {elapsed}", "Alpha 3:05"},
        {"{state}|{today}|{period}", "in|1:30|12:15"},
        {"{{{project}}}", "{Alpha}"},
        {"no placeholder", "no placeholder"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli::FormatStatusLine(c.format, status), c.line) << c.format;

    status.punchedIn = false;
    status.elapsedSeconds = 0;
    // Punched out shows 0:00 and an empty {since}.
    EXPECT_EQ(cli::FormatStatusLine("{state} {elapsed} [{since}]", status), "out 0:00 []");
    // An empty status gives the state none and an empty project, which leaves the two spaces in
    // the default format.
    EXPECT_EQ(cli::FormatStatusLine(cli::kDefaultStatusFormat, TrackerStatus{}), "none  0:00");

    // A returned value means the format is refused. This covers lone or unmatched braces, a name
    // in the wrong case and an empty placeholder.
    for (const char* bad : {"{", "}", "{project", "project}", "{Project}", "{}"})
        EXPECT_TRUE(cli::CheckStatusFormat(bad).has_value()) << bad;
    // {{ and }} are literal braces, so {{}} is accepted.
    EXPECT_FALSE(cli::CheckStatusFormat("{project} {{}}").has_value());
}

TEST(StatusFormatTest, JsonHasTheBusFieldsAndEscapesNames)
{
    TrackerStatus status;
    status.database = "/home/me/work.tim";
    status.selected = true;
    status.project = "Say \"hi\"\\\t";
    status.punchedIn = true;
    status.punchInTime = 1'800'000'000;
    status.elapsedSeconds = 61;
    status.todayHours = 0.25;
    status.periodHours = 2.0;
    EXPECT_EQ(cli::StatusJson(status),
              "{\"database\":\"/home/me/work.tim\",\"selected\":true,\"project\":\"Say \\\"hi\\\"\\\\\\u0009\","
              "\"punched_in\":true,\"punch_in_time\":1800000000,\"elapsed_seconds\":61,"
              "\"today_hours\":0.250000,\"period_hours\":2.000000}");
}

} // namespace
} // namespace hb

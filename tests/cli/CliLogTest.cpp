// Keeping a log from the terminal alone, with no window running: creating a
// database, keeping its projects, purging, and correcting sessions, each with
// the rules of the window's own commands, saved with its .BAK and the day's
// dated copy, and refused with the program's reason (status 4) and an
// unchanged file when a rule says no.

#include "CliRun.h"
#include "OfficeFolderFixture.h"

#include "cli/CliDatabase.h"
#include "core/Clock.h"
#include "core/DatedBackups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace hb {
namespace {

using test::Local;
using test::RunCliWith;

// The state of one project as the cases compare it: its sessions newest
// first, "MM-DD HH:MM-HH:MM description", an open one without its end; or,
// for no project, the names of all projects with the selected one starred.
std::string Shown(const CDatabase& db, const std::string& project)
{
    // Builds the text one case compares after a command went ahead; project names are joined with
    // "," and sessions with ", ".
    std::string text;
    // An empty name asks for the project list in the order of m_projects, with a star after the
    // one m_pSelected points at, compared by pointer and not by name; with Alpha selected this
    // gives "Alpha*,Beta\tTabbed,Gamma,Idle,Marathon".
    if (project.empty()) {
        for (const auto& p : db.m_projects)
            text += (text.empty() ? "" : ",") + p->m_name + (p.get() == db.m_pSelected ? "*" : "");
        return text;
    }
    const CProject* shown = db.FindProject(project);
    // A missing project gives a fixed string instead of a null dereference, so a wrong case fails
    // by comparison.
    if (!shown)
        return "no such project";
    // Each session adds one entry; the end prints as time of day only, so a session past midnight
    // shows as 22:00-00:00.
    for (const auto& session : shown->m_sessions) {
        // The open session is the one m_pOpenSession points at; its end is left out, but the space
        // before the description stays, so an open session without a description, as toggle makes
        // at 12:00, prints "12-05 12:00- ".
        const bool open = session.get() == shown->m_pOpenSession;
        // A closed session with an empty description also ends in a space, as in "12-05
        // 11:00-11:45 ", which is why the expected strings hold " , ".
        text += (text.empty() ? "" : ", ") + FormatTime(session->m_timeIn, "%m-%d %H:%M") + "-" +
                (open ? std::string() : FormatTime(session->m_timeOut, "%H:%M")) + " " +
                std::string(session->m_description);
    }
    return text;
}

class CliLogTest : public test::OfficeFolderFixture {
protected:
    // Opens the database file again from disk, so a case checks what the command saved rather than
    // anything it held in memory.
    std::unique_ptr<CDatabase> ReadBack() const
    {
        test::ScriptedDesktop quiet;
        return OpenDatabaseFile(dbPath, quiet).database;
    }
    test::CliRun Run(std::vector<std::string> args) const
    {
        // The args arrive by value, so appending "--db" and the fixture's path leaves each case's
        // vectors as they were.
        args.insert(args.end(), {"--db", dbPath});
        return RunCliWith(args);
    }

    // Saturday 5 December 2026, 12:00: every session of the office database
    // has ended.
    ScopedManualClock clock{Local(2026, 12, 5, 12, 0)};
};

TEST_F(CliLogTest, EachCommandFollowsTheRulesOfTheWindowsCommands)
{
    // One command and its expected outcome: a refusal is checked by its message and an unchanged
    // file, a command that went ahead by what Shown prints from the file read back.
    struct Case {
        std::vector<std::string> setup; // run first, and must go ahead
        std::vector<std::string> args;
        // 0 when the command goes ahead, 4 when a rule refuses it.
        int exitCode;
        std::string project; // whose state is compared; empty: the project list
        std::string shown;   // that state after a command that went ahead
        std::string err;     // after "hourbook-cli: " for a refusal
    };
    // Alpha's sessions in the office database as Shown prints them; cases that add a session on 5
    // December put it in front.
    const std::string alpha = "12-02 14:00-15:15 Review, 12-01 09:00-12:30 Design, 11-30 22:00-00:00 Late night";
    // The office database's projects in order, Alpha selected; the tab in Beta's name is part of
    // the name.
    const std::string projects = "Alpha*,Beta\tTabbed,Gamma,Idle,Marathon";
    // Setup that leaves Alpha open from 11:00, an hour before the fixture's clock, for the cases
    // that need a running session.
    const std::vector<std::string> punchAlpha{"punch", "in", "Alpha", "--at", "11:00"};
    // Punches Alpha out and Gamma in: two saves, the .BAK holds the first.
    const std::vector<std::string> switchToGamma{"punch", "in", "Gamma", "--at", "11:30"};
    // Each case runs its setup on the restored file, then its command; purging before 2026-12-02,
    // for one, leaves Alpha only the review, since Design and Late night both start earlier.
    const Case cases[] = {
        // Projects.
        {{}, {"project", "add", "Delta"}, 0, "", projects + ",Delta", ""},
        {{}, {"project", "rename", "Idle", "Rest"}, 0, "", "Alpha*,Beta\tTabbed,Gamma,Rest,Marathon", ""},
        {{}, {"project", "delete", "Alpha"}, 0, "", "Beta\tTabbed,Gamma,Idle,Marathon", ""},
        {{"select", "Idle"}, {"project", "delete", "Gamma"}, 0, "", "Alpha,Beta\tTabbed,Idle*,Marathon", ""},
        {{}, {"project", "add", "Alpha"}, 4, "", "", "There is already a project named Alpha"},
        {{}, {"project", "add", ""}, 4, "", "", "Can't add a project without a name"},
        {{}, {"project", "rename", "Alpha", "Gamma"}, 4, "", "", "There is already a project named Gamma"},
        {{}, {"project", "rename", "Nobody", "X"}, 4, "", "", "There is no project named Nobody"},
        {punchAlpha, {"project", "rename", "Alpha", "A"}, 4, "", "",
         "You are punched in on project \"Alpha\". Editing it is disabled."},
        {{}, {"project", "delete", "Nobody"}, 4, "", "", "There is no project named Nobody"},
        // Purge.
        {{}, {"purge", "--before", "2026-12-02"}, 0, "Alpha", "12-02 14:00-15:15 Review", ""},
        {{}, {"purge", "--before", "2026-12-01", "10:00", "--project", "Alpha"}, 0, "Alpha",
         "12-02 14:00-15:15 Review, 12-01 10:00-12:30 Design", ""},
        {{}, {"purge", "--before", "2026-12-06"}, 4, "", "",
         "The date/time you entered is in the future.This program has no physical mechanism to affect future events."},
        {{}, {"purge", "--before", "2026-12-02", "--project", "Nobody"}, 4, "", "", "There is no project named Nobody"},
        {punchAlpha, {"purge", "--before", "2026-12-02"}, 4, "", "",
         "You are punched in. Punch out before the purge, so that it cannot corrupt the database."},
        // Punches at an earlier time.
        {{}, {"punch", "in", "Gamma", "--at", "11:00", "-m", "late start"}, 0, "Gamma",
         "12-05 11:00- late start, 12-02 08:00-08:00 Quick\tcall", ""},
        {punchAlpha, {"punch", "out", "--at=2026-12-05 11:45"}, 0, "Alpha", "12-05 11:00-11:45 , " + alpha, ""},
        {punchAlpha, switchToGamma, 0, "Alpha", "12-05 11:00-11:30 , " + alpha, ""},
        {{}, {"punch", "in", "Gamma", "--at", "12:01"}, 4, "", "",
         "You can't punch in at 2026-12-05 12:01: it is in the future."},
        {{}, {"punch", "in", "Gamma", "--at", "2026-12-04", "05:59"}, 4, "", "",
         "You can't punch in at 2026-12-04 05:59: it is before the last punch, at 2026-12-04 06:00."},
        {punchAlpha, {"punch", "out", "--at", "10:59"}, 4, "", "",
         "You can't punch out at 2026-12-05 10:59: it is before the last punch, at 2026-12-05 11:00."},
        {punchAlpha, {"punch", "in", "Gamma", "--at", "10:30"}, 4, "", "",
         "You can't punch in at 2026-12-05 10:30: it is before the last punch, at 2026-12-05 11:00."},
        {{}, {"punch", "out", "--at", "11:00"}, 4, "", "", "You can't punch out.\nYou haven't punched in yet."},
        // Cancel and toggle.
        {punchAlpha, {"cancel"}, 0, "Alpha", alpha, ""},
        {{}, {"cancel"}, 4, "", "", "You can't cancel the session.\nYou haven't punched in yet."},
        {{}, {"toggle"}, 0, "Alpha", "12-05 12:00- , " + alpha, ""},
        {punchAlpha, {"toggle"}, 0, "Alpha", "12-05 11:00-12:00 , " + alpha, ""},
        // Past sessions.
        {{}, {"add", "Gamma", "2026-12-05", "09:00", "10:30", "-m", "Call"}, 0, "Gamma",
         "12-05 09:00-10:30 Call, 12-02 08:00-08:00 Quick\tcall", ""},
        {{}, {"add", "Alpha", "2026-12-01 13:00", "2026-12-01 14:00"}, 0, "Alpha",
         "12-02 14:00-15:15 Review, 12-01 13:00-14:00 , 12-01 09:00-12:30 Design, 11-30 22:00-00:00 Late night", ""},
        {{}, {"add", "Alpha", "2026-12-01 12:00", "2026-12-01 13:00"}, 4, "", "",
         "The session overlaps the session of Alpha from 2026-12-01 09:00 to 2026-12-01 12:30."},
        {{}, {"add", "Alpha", "2026-12-01 14:00", "2026-12-01 13:00"}, 4, "", "",
         "Punch in time is later that punch out date/time."},
        {{}, {"add", "Alpha", "11:00", "12:30"}, 4, "", "", "The session ends at 2026-12-05 12:30, in the future."},
        {{}, {"add", "Nobody", "09:00", "10:00"}, 4, "", "", "There is no project named Nobody"},
        {punchAlpha, {"add", "Alpha", "09:00", "10:00"}, 4, "", "",
         "You are punched in on project \"Alpha\". Editing it is disabled."},
        {{}, {"edit", "Alpha", "last", "--to", "2026-12-02 16:00", "-m", "Long review"}, 0, "Alpha",
         "12-02 14:00-16:00 Long review, 12-01 09:00-12:30 Design, 11-30 22:00-00:00 Late night", ""},
        {{}, {"edit", "Alpha", "2026-12-01", "09:00", "--from", "2026-12-02", "16:00", "--to", "2026-12-02 17:00"}, 0,
         "Alpha", "12-02 16:00-17:00 Design, 12-02 14:00-15:15 Review, 11-30 22:00-00:00 Late night", ""},
        {{}, {"edit", "Alpha", "2026-12-01 09:00", "--to", "2026-12-02 14:30"}, 4, "", "",
         "The session overlaps the session of Alpha from 2026-12-02 14:00 to 2026-12-02 15:15."},
        {{}, {"edit", "Alpha", "2026-12-01 10:00", "-m", "x"}, 4, "", "",
         "Project Alpha has no session that starts at 2026-12-01 10:00."},
        {{}, {"edit", "Idle", "last", "-m", "x"}, 4, "", "", "Project Idle has no sessions."},
        {{}, {"delete", "Alpha", "2026-12-01 09:00"}, 0, "Alpha",
         "12-02 14:00-15:15 Review, 11-30 22:00-00:00 Late night", ""},
        {{}, {"delete", "Alpha", "last"}, 0, "Alpha", "12-01 09:00-12:30 Design, 11-30 22:00-00:00 Late night", ""},
        {punchAlpha, {"delete", "Alpha", "last"}, 4, "", "",
         "You are punched in on project \"Alpha\". Editing it is disabled."},
    };
    // Read once before any case runs, so every case starts from the same bytes.
    const std::string original = test::ReadFileBytes(dbPath);
    for (const Case& c : cases) {
        const std::string where = testing::PrintToString(c.args);
        // Emptying the folder removes the .BAK and any file an earlier case saved, so the .BAK
        // check sees only this case's save.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The temporary stream is flushed and closed at the end of the statement, before the setup
        // runs.
        std::ofstream(dbPath, std::ios::binary) << original;
        if (!c.setup.empty()) {
            // ASSERT stops the whole test, since a case whose setup was refused would check the
            // wrong state.
            ASSERT_EQ(Run(c.setup).exitCode, 0) << testing::PrintToString(c.setup);
        }
        // Taken after the setup, so the unchanged-file check and the .BAK check both compare with
        // the file the command itself found.
        const std::string before = test::ReadFileBytes(dbPath);
        const auto run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << where << "\n" << run.err;
        // A refusal prints one line, the program's name and its reason, and leaves the file byte
        // for byte as it was; continue skips the backup checks, which only hold after a save.
        if (c.exitCode != 0) {
            EXPECT_EQ(run.err, "hourbook-cli: " + c.err + "\n") << where;
            EXPECT_EQ(test::ReadFileBytes(dbPath), before) << where << ": a refused command changes nothing";
            continue;
        }
        // A command that went ahead writes nothing to the error stream.
        EXPECT_EQ(run.err, "") << where;
        EXPECT_EQ(Shown(*ReadBack(), c.project), c.shown) << where;
        // Compared as the whole argument list, so only that exact vector is exempt from the .BAK
        // check.
        if (c.args != switchToGamma) {
            EXPECT_EQ(test::ReadFileBytes((folder / "office.BAK").string()), before)
                << where << ": the .BAK holds the file before";
        }
        // The day's dated copy is looked for under the name DatedBackupName derives from the
        // database path and Now().
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DatedBackupFolder()) /
                                            DatedBackupName(dbPath, Now())))
            << where;
    }
}

TEST_F(CliLogTest, ANewDatabaseIsKeptFromTheTerminalAlone)
{
    // A file in the fixture's folder that does not exist yet.
    const std::string home = (folder / "home.tim").string();
    auto run = RunCliWith({"new", home, "--name", "Home"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A second new on the same path is refused with status 4, and the reason names the path.
    run = RunCliWith({"new", home});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "hourbook-cli: " + home + " exists; new never writes over a file\n");

    // The database of $HOURBOOK_DB, unless --db names another.
    ::setenv(cli::kDatabaseVariable, home.c_str(), 1);
    // None of these passes --db, so each reaches home.tim through the variable; select needs
    // Garden to exist first, and the session from 08:00 to 09:30 ends before the fixture's 12:00.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"project", "add", "Garden"}, {"select", "Garden"}, {"add", "Garden", "08:00", "09:30", "-m", "Weeding"}}) {
        run = RunCliWith(args);
        EXPECT_EQ(run.exitCode, 0) << args[0] << run.err;
    }
    // Only Garden is listed, so the new database held no project before the one added.
    EXPECT_EQ(RunCliWith({"projects", "--names"}).out, "Garden\n");
    // An explicit --db wins over the variable while it is still set.
    EXPECT_EQ(RunCliWith({"projects", "--names", "--db", dbPath}).out, "Alpha\nBeta\tTabbed\nGamma\nIdle\nMarathon\n");
    ::unsetenv(cli::kDatabaseVariable);

    test::ScriptedDesktop quiet;
    // Read from disk, so both the name given with --name and the session added through the
    // variable are checked as saved.
    const auto db = OpenDatabaseFile(home, quiet).database;
    ASSERT_TRUE(db);
    EXPECT_EQ(db->m_name, "Home");
    EXPECT_EQ(Shown(*db, "Garden"), "12-05 08:00-09:30 Weeding");
    const std::string work = (folder / "work.tim").string();
    EXPECT_EQ(RunCliWith({"new", work}).exitCode, 0);
    // Without --name, the database takes its name from the file, work.tim giving "work".
    EXPECT_EQ(OpenDatabaseFile(work, quiet).database->m_name, "work") << "named after its file";
}

TEST_F(CliLogTest, BadArgumentsOfTheNewCommandsExitWithTwo)
{
    // Each list is malformed rather than refused by a rule: a missing or extra operand, an empty
    // project name, an unknown subcommand, a time such as "9" or "25:00", a session given as
    // "yesterday", or a value for --json; each must exit with 2.
    const std::vector<std::vector<std::string>> cases = {
        {"punch", "in", ""},
        {"project"},
        {"project", "add"},
        {"project", "rename", "Alpha"},
        {"project", "move", "Alpha"},
        {"purge"},
        {"purge", "--before"},
        {"add", "Alpha", "09:00"},
        {"add", "Alpha", "9", "10:00"},
        {"edit", "Alpha", "last"},
        {"edit", "Alpha"},
        {"delete", "Alpha"},
        {"delete", "Alpha", "yesterday"},
        {"cancel", "Alpha"},
        {"toggle", "now"},
        {"punch", "in", "--at", "25:00"},
        {"status", "--json=yes"},
        {"new"},
    };
    const std::string before = test::ReadFileBytes(dbPath);
    for (const std::vector<std::string>& args : cases)
        EXPECT_EQ(Run(args).exitCode, 2) << testing::PrintToString(args);
    // Checked once after all the runs: no malformed command may write the file.
    EXPECT_EQ(test::ReadFileBytes(dbPath), before);
}

TEST_F(CliLogTest, PeriodsHelpAndOptionsWithEquals)
{
    // Wednesday 2 December: Alpha has 3.5 hours on the 1st, 1.25 on the 2nd.
    clock.Set(Local(2026, 12, 2, 18, 0));
    // The options of a period, and the start of Alpha's line: its total right-aligned in ten
    // columns with two decimals, then a tab and the name.
    struct Case {
        std::vector<std::string> period;
        const char* alpha;
    };
    // Worked totals: the review on the 2nd, 14:00 to 15:15, is 1.25; the 1st's 09:00 to 12:30 is
    // 3.50; the week adds November 30's two hours, 6.75; the month starts on 1 December, 3.50 +
    // 1.25 = 4.75; a --to of 14:30 cuts the review to 0.50, giving 4.00.
    const Case cases[] = {
        {{"--today"}, "      1.25\tAlpha\n"},
        {{"--yesterday"}, "      3.50\tAlpha\n"},
        {{"--week"}, "      6.75\tAlpha\n"}, // from Monday 30 November, 22:00 to 24:00 with it
        {{"--month"}, "      4.75\tAlpha\n"},
        {{"--from", "2026-12-01", "--to", "2026-12-01"}, "      3.50\tAlpha\n"},
        {{"--from=2026-12-01", "--to=2026-12-02 14:30"}, "      4.00\tAlpha\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"projects"};
        args.insert(args.end(), c.period.begin(), c.period.end());
        const auto run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Only the start is compared, since lines for other projects follow Alpha's.
        EXPECT_TRUE(run.out.starts_with(c.alpha)) << testing::PrintToString(c.period) << run.out;
    }

    // The first words of a command's usage text; the trailing space means the command's name must
    // end there.
    const auto usage = [](const char* command) { return "usage: hourbook-cli " + std::string(command) + " "; };
    // -h after operands still prints the usage on the output stream.
    EXPECT_TRUE(RunCliWith({"add", "Alpha", "-h"}).out.starts_with(usage("add")));
    EXPECT_TRUE(RunCliWith({"help", "purge"}).out.starts_with(usage("purge")));
    EXPECT_TRUE(RunCliWith({"help"}).out.starts_with("usage: hourbook-cli COMMAND"));
    // An unknown command as the help topic is an argument error, status 2.
    EXPECT_EQ(RunCliWith({"help", "frobnicate"}).exitCode, 2);
    // HOURBOOK_VERSION is a string literal joined to its neighbours by the language's literal
    // concatenation.
    EXPECT_EQ(RunCliWith({"--version"}).out, "hourbook-cli " HOURBOOK_VERSION "\n");
}

// Whoever adds a command documents it: the manual page has a section on it,
// the README's list shows it, and every shell completes its name.
TEST(CliDocumentsTest, EveryCommandIsInTheManualPageTheReadmeAndTheCompletions)
{
    // HOURBOOK_SOURCE_DIR names the source tree, so the documents are read from there.
    const std::filesystem::path source(HOURBOOK_SOURCE_DIR);
    const std::string manual = test::ReadFileBytes((source / "resources/man/hourbook-cli.1").string());
    const std::string readme = test::ReadFileBytes((source / "README.md").string());
    const std::filesystem::path completions = source / "resources/completions";
    // Driven by CliCommands(), so a command added there fails this test until all three kinds of
    // document mention it.
    for (const cli::CliCommand& command : cli::CliCommands()) {
        const std::string name(command.name);
        // ".SS" opens a subsection in a troff manual page; the newline before it requires it at
        // the start of a line.
        EXPECT_NE(manual.find("\n.SS " + name), std::string::npos) << name;
        // Four spaces of indent make the line part of a Markdown code block; the space after the
        // name stops a longer name from counting.
        EXPECT_NE(readme.find("    hourbook-cli " + name + " "), std::string::npos) << name;
        // The name as a word of the script: "name", 'name:description' ...
        const std::regex word("(^|[\\s\"'])" + name + "([\\s\"':]|$)");
        // Each of the three scripts must hold the name as such a word.
        for (const char* script : {"hourbook-cli.bash", "_hourbook-cli", "hourbook-cli.fish"})
            EXPECT_TRUE(std::regex_search(test::ReadFileBytes((completions / script).string()), word))
                << name << " in " << script;
    }
}

} // namespace
} // namespace hb

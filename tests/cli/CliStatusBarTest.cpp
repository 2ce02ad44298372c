// hourbook-cli status as status bars run it, as another process with no
// window running: following the file through the saves of a punch from the
// terminal, the missing file, the decimal point under a comma locale, output
// that cannot be written, and i3blocks itself running the README's snippet.

#include "CliRun.h"
#include "FollowingProgram.h"
#include "OfficeFolderFixture.h"

#include "core/DatabaseFile.h"
#include "core/Session.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <regex>

namespace hb {
namespace {

using test::FollowingProgram;
using test::RunCliWith;

// Status builds the whole command line for a status run against the fixture's database, so each
// test names only its own options.
class CliStatusBarTest : public test::OfficeFolderFixture {
protected:
    std::vector<std::string> Status(std::vector<std::string> options) const
    {
        // The program and the command go in front and --db with the database goes last. Options
        // {"--follow"} give HOURBOOK_CLI status --follow --db dbPath.
        options.insert(options.begin(), {HOURBOOK_CLI, "status"});
        options.insert(options.end(), {"--db", dbPath});
        return options;
    }
};

TEST_F(CliStatusBarTest, AFollowerWithoutAWindowPrintsALineForEachSave)
{
    // The follower is its own process. Its first line is the state in the file before any punch:
    // Alpha selected and punched out.
    FollowingProgram follower(Status({"--follow", "--format", "{state} {project}"}));
    ASSERT_EQ(follower.NextLine(), "out Alpha");

    ASSERT_EQ(RunCliWith({"punch", "in", "Gamma", "--db", dbPath}).exitCode, 0);
    EXPECT_EQ(follower.NextLine(), "in Gamma");
    ASSERT_EQ(RunCliWith({"punch", "out", "--db", dbPath}).exitCode, 0);
    // Each read is paired with one punch. Any extra line, for example one caused by the backup
    // file, would shift this expectation and every one after it.
    EXPECT_EQ(follower.NextLine(), "out Gamma") << "one line for each save, none for the backups";
    // Punching in again checks that the follower still follows the file after a full in and out
    // cycle.
    ASSERT_EQ(RunCliWith({"punch", "in", "Gamma", "--db", dbPath}).exitCode, 0);
    EXPECT_EQ(follower.NextLine(), "in Gamma");
}

TEST_F(CliStatusBarTest, AMissingFileIsSaidInEveryFormAndTheFileIsFollowedWhenItComesBack)
{
    // line is the expected first line, and empty means it is not checked. missing is the line
    // expected while the file is away.
    struct Case {
        std::vector<std::string> options;
        std::string line;
        std::string missing;
    };
    const std::string away = (folder / "away.tim").string();
    // The JSON case leaves line empty. Its first line is only kept as the line that must come back
    // once the file returns.
    const std::vector<Case> cases = {
        {{"--follow"}, "out Alpha 0:00", "database missing: " + dbPath},
        {{"--follow", "--format", "[{project}]"}, "[Alpha]", "database missing: " + dbPath},
        {{"--follow", "--json"}, "", "{\"database\":\"" + dbPath + "\",\"missing\":true}"},
    };
    for (const Case& c : cases) {
        FollowingProgram follower(Status(c.options));
        const std::string first = follower.NextLine();
        if (!c.line.empty()) {
            EXPECT_EQ(first, c.line);
        }
        // The file is renamed away rather than deleted, so the same bytes come back and the next
        // line must equal the first one exactly.
        std::filesystem::rename(dbPath, away);
        // options.back() labels the case: --follow, [{project}] or --json.
        EXPECT_EQ(follower.NextLine(), c.missing) << c.options.back();
        std::filesystem::rename(away, dbPath);
        EXPECT_EQ(follower.NextLine(), first) << c.options.back();
    }

    // A follower started while the file is already gone must print the missing line at once, then
    // pick the file up when it appears.
    std::filesystem::rename(dbPath, away);
    FollowingProgram fromTheStart(Status({"--follow", "--format", "{state}"}));
    EXPECT_EQ(fromTheStart.NextLine(), "database missing: " + dbPath);
    std::filesystem::rename(away, dbPath);
    EXPECT_EQ(fromTheStart.NextLine(), "out");
}

TEST_F(CliStatusBarTest, JsonNumbersHaveADotUnderACommaLocale)
{
    // newlocale only checks that the locale is installed on this machine. It is freed at once, and
    // the child receives the locale through LC_ALL.
    const locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t(nullptr));
    if (!german)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (locales-all, or locale-gen de_DE.UTF-8)";
    ::freelocale(german);
    ASSERT_EQ(RunCliWith({"punch", "in", "Alpha", "--db", dbPath}).exitCode, 0);
    // Six digits after a dot, as in 0.250000. A number written with a comma for the decimal point
    // does not match.
    const std::regex numbers(".*\"today_hours\":[0-9]+\\.[0-9]{6},\"period_hours\":[0-9]+\\.[0-9]{6}\\}");
    // The following path and the one-shot path both print JSON, and each runs under the comma
    // locale.
    const std::vector<std::vector<std::string>> runs = {{"--json", "--follow"}, {"--json"}};
    for (const std::vector<std::string>& options : runs) {
        FollowingProgram status(Status(options), {"LC_ALL=de_DE.UTF-8"});
        const std::string line = status.NextLine();
        EXPECT_TRUE(std::regex_match(line, numbers)) << line;
    }
}

// A database in which the selected project is punched in or out, or none is
// selected.
enum class Selected { None, Out, In };

// Parameterised over the three database states, so that a status run in each state writes to an
// output that fails.
class StatusToAFullDevice : public CliStatusBarTest, public ::testing::WithParamInterface<Selected> {};

TEST_P(StatusToAFullDevice, ExitsWithOne)
{
    // The select and punch commands give the out and in states. The None state is written
    // directly, because select would leave a project selected.
    if (GetParam() != Selected::None) {
        ASSERT_EQ(RunCliWith({"select", "Alpha", "--db", dbPath}).exitCode, 0);
        if (GetParam() == Selected::In) {
            ASSERT_EQ(RunCliWith({"punch", "in", "Alpha", "--db", dbPath}).exitCode, 0);
        }
    } else {
        CDatabase database("Office");
        database.m_projects.push_back(std::make_unique<CProject>("Alpha"));
        test::ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(dbPath, database, quiet, SaveOptions{false}));
    }
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{{}, {"--json"}}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output is opened on /dev/full, where every write fails with ENOSPC.
        // Both plain and JSON output must then exit with 1.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        const pid_t pid = test::SpawnChild(Status(options), test::ChildEnvironment({}), actions);
        posix_spawn_file_actions_destroy(&actions);
        int status = -1;
        // waitpid is retried only when a signal interrupts it. Any other failure leaves status at
        // -1, and the check below then fails.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // WIFEXITED rules out a death by signal, so only a normal exit with code 1 passes.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, StatusToAFullDevice,
                         ::testing::Values(Selected::None, Selected::Out, Selected::In));

// The README's snippets for status bars ("    # bar" or "    # bar: file",
// then the indented lines), each with its lines as a bar's configuration
// holds them.
std::map<std::string, std::vector<std::string>> ReadmeSnippets()
{
    // A header is four spaces then '# '. The bar name runs to the first ':' or space after that,
    // so '    # i3blocks: file' gives i3blocks. If neither is found, the rest of the line is the
    // name.
    std::ifstream readme(std::string(HOURBOOK_SOURCE_DIR) + "/README.md");
    std::map<std::string, std::vector<std::string>> snippets;
    std::string line;
    std::string bar;
    while (std::getline(readme, line)) {
        if (line.rfind("    # ", 0) == 0) {
            bar = line.substr(6, line.find_first_of(": ", 6) - 6);
        } else if (!bar.empty() && line.rfind("    ", 0) == 0) {
            snippets[bar].push_back(line.substr(4));
        } else {
            // Any other line, including a blank one, ends the snippet. A snippet therefore holds
            // no empty lines.
            bar.clear();
        }
    }
    return snippets;
}

TEST(ReadmeSnippetTest, EveryStatusBarSnippetShowsTheState)
{
    const auto snippets = ReadmeSnippets();
    // All three bars must be found, so that a renamed header cannot let the loop below pass with
    // nothing to check.
    for (const char* bar : {"waybar", "polybar", "i3blocks"})
        ASSERT_TRUE(snippets.contains(bar)) << bar;
    for (const auto& [bar, lines] : snippets) {
        bool status = false;
        for (const std::string& line : lines) {
            // Only lines that call the status command are checked. Each of those must show
            // {state}, and each bar must have at least one.
            if (line.find("hourbook-cli status") == std::string::npos)
                continue;
            status = true;
            EXPECT_NE(line.find("{state}"), std::string::npos) << bar << ": " << line;
        }
        EXPECT_TRUE(status) << bar << " runs no status line";
    }
}

TEST_F(CliStatusBarTest, I3blocksWithTheReadmeSnippetShowsThePunchFromTheTerminal)
{
    const auto snippets = ReadmeSnippets();
    ASSERT_TRUE(snippets.contains("i3blocks"));
    // The i3blocks snippet is written out line by line as a configuration file. The scope closes
    // the stream before i3blocks reads the file.
    const std::filesystem::path config = folder / "i3blocks.conf";
    {
        std::ofstream out(config);
        for (const std::string& line : snippets.at("i3blocks"))
            out << line << "\n";
    }
    // The snippet names no database: the one of the settings, as the window
    // left it.
    const std::string settings = (folder / "config").string();
    // The variable is set in this process before the setting is written, and the same value is
    // passed to i3blocks. Both then use one settings folder under the temporary folder.
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", settings.c_str(), 1), 0);
    ASSERT_TRUE(WriteDatabaseFileSetting(dbPath));
    // The folder of the built hourbook-cli goes first on PATH, so the snippet's bare hourbook-cli
    // command runs this build.
    const std::string path = std::filesystem::path(HOURBOOK_CLI).parent_path().string() + ":" + ::getenv("PATH");
    FollowingProgram bar({"i3blocks", "-c", config.string()}, {"PATH=" + path, "XDG_CONFIG_HOME=" + settings});
    // NextLineWith reads until a line contains the text. A return of (no line) means the text
    // never came.
    EXPECT_NE(bar.NextLineWith("\"full_text\":\"out Alpha 0:00\""), "(no line)");

    ASSERT_EQ(RunCliWith({"punch", "in", "Gamma", "--db", dbPath}).exitCode, 0);
    EXPECT_NE(bar.NextLineWith("\"full_text\":\"in Gamma 0:00\""), "(no line)");
    ASSERT_EQ(RunCliWith({"punch", "out", "--db", dbPath}).exitCode, 0);
    // Only the prefix is matched after the punch out, because the real clock decides the time that
    // follows it.
    EXPECT_NE(bar.NextLineWith("\"full_text\":\"out Gamma "), "(no line)");
}

} // namespace
} // namespace hb

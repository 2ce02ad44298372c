// hourbook-cli query against the data exchange service of this process, on a
// private session bus.

#include "app/DataExchangeService.h"
#include "platform/settings/Settings.h"
#include "cli/QueryCommand.h"
#include "core/Clock.h"
#include "tests/platform/ScopedSettingsFolder.h"
#include "tests/core/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace hb {
namespace {

// The topic the service serves. The first test passes it in other letter case and still expects an
// answer.
constexpr char kTopic[] = "/home/user/Hours.tim";
// The manual clock stands here, so every session ends at the same instant and its length is exact.
constexpr std::int32_t kNow = 1'700'000'000;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program as another process while this one serves the bus.
CliRun RunCliProcess(const QStringList& args)
{
    QProcess process;
    QEventLoop loop;
    // The loop ends when the process finishes or fails to start. Meanwhile this thread keeps
    // handling events, so the service in this process can answer the child's bus calls.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(HOURBOOK_CLI, args);
    loop.exec();
    // An exit code of -1 marks a process that did not exit normally, so it never matches an
    // expected code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

class QueryCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // These are static because QCoreApplication keeps using argc and argv for its whole
        // lifetime. The application is made once and shared by every test in the process.
        static int argc = 1;
        static char name[] = "cli_query_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    QueryCommandTest()
    {
        // 2700 seconds is 0.75 hours, printed as "    0.75". The 1800 seconds of "-x" give "
        // 0.50". "-x" reads like an option, which the end-of-options test relies on.
        AddProject("Alpha Beta", 2700);
        AddProject("-x", 1800);
    }

    // A project with one session of the given length, ending now.
    void AddProject(const char* name, TimeSpan length)
    {
        db.m_projects.push_back(std::make_unique<CProject>(name));
        auto session = std::make_unique<CSession>();
        session->m_timeIn = Timestamp(kNow - length);
        session->m_timeOut = Timestamp(kNow);
        db.m_projects.back()->AddSessionAtFront(std::move(session));
    }

    test::ScopedSettingsFolder settings;
    ScopedManualClock clock{Timestamp(kNow)};
    test::ScriptedPrompts prompts;
    CDatabase db;
    // The service reaches the database through this lambda, so it answers from db as it stands at
    // query time. Being declared last, it is destroyed before db.
    DataExchangeService service{kTopic, [this] { return &db; }};
};

TEST_F(QueryCommandTest, PrintsTheAnswerForTheNamedTopic)
{
    ASSERT_TRUE(service.Start(prompts));
    const CliRun run = RunCliProcess({"query", "Alpha Beta", "--topic", "/HOME/user/hours.tim"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "    0.75\n");
}

TEST_F(QueryCommandTest, TopicDefaultsToTheSavedDatabasePath)
{
    ASSERT_TRUE(service.Start(prompts));
    // No database path is saved yet, so the default topic is "Untitled", which the service does
    // not serve.
    const CliRun untitled = RunCliProcess({"query", "Alpha Beta"});
    EXPECT_EQ(untitled.exitCode, cli::kExitNoAnswer);
    EXPECT_EQ(untitled.err, "hourbook-cli: the running Hourbook does not serve the topic \"Untitled\" (its topic is the "
                            "path of the database it was started with)\n");
    // Once the served path is saved, a run without --topic defaults to it and gets the answer.
    ASSERT_TRUE(WriteDatabaseFileSetting(kTopic));
    const CliRun run = RunCliProcess({"query", "Alpha Beta"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "    0.75\n");
}

TEST_F(QueryCommandTest, RefusalAndMissingServiceAreReported)
{
    // Start has not been called, so nothing answers on the bus.
    const CliRun missing = RunCliProcess({"query", "Alpha Beta", "--topic", kTopic});
    EXPECT_EQ(missing.exitCode, cli::kExitNoAnswer);
    EXPECT_EQ(missing.err, "hourbook-cli: Hourbook is not running\n");

    ASSERT_TRUE(service.Start(prompts));
    const CliRun refused = RunCliProcess({"query", "Gamma", "--topic", kTopic});
    EXPECT_EQ(refused.exitCode, cli::kExitNoAnswer);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "hourbook-cli: no project \"Gamma\" under the topic \"/home/user/Hours.tim\"\n");
    // The joined "--topic=path" form must give exactly the same refusal as the separate-argument
    // form.
    EXPECT_EQ(RunCliProcess({"query", "Gamma", QString("--topic=") + kTopic}).err, refused.err);
}

TEST_F(QueryCommandTest, TopicNotServedIsToldApartAndTheServedOneNamedWhenKnown)
{
    ASSERT_TRUE(service.Start(prompts));
    const std::string refused =
        "hourbook-cli: the running Hourbook does not serve the topic \"/home/user/Other.tim\" ";
    const std::string unknown = "(its topic is the path of the database it was started with)\n";
    struct Case {
        const char* lastOpened; // the settings' database path; empty for none
        std::string err;
    };
    // The served topic is named only when the saved path equals it. An empty path or another path
    // gives the generic hint.
    const Case cases[] = {
        {"", refused + unknown},
        {kTopic, refused + "(it serves \"/home/user/Hours.tim\")\n"},
        {"/home/user/Opened.Since.tim", refused + unknown},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteDatabaseFileSetting(c.lastOpened));
        const CliRun run = RunCliProcess({"query", "Alpha Beta", "--topic", "/home/user/Other.tim"});
        EXPECT_EQ(run.exitCode, cli::kExitNoAnswer) << c.lastOpened;
        EXPECT_EQ(run.out, "") << c.lastOpened;
        EXPECT_EQ(run.err, c.err) << c.lastOpened;
    }
}

TEST_F(QueryCommandTest, EverythingAfterTheEndOfOptionsIsTheProjectName)
{
    ASSERT_TRUE(service.Start(prompts));
    // "--" ends the options, so "-x" is taken as the project name.
    const CliRun dash = RunCliProcess({"query", "--topic", kTopic, "--", "-x"});
    EXPECT_EQ(dash.exitCode, 0) << dash.err;
    EXPECT_EQ(dash.out, "    0.50\n");

    // After "--", even "--help" is looked up as a project rather than asking for help.
    const CliRun help = RunCliProcess({"query", "--topic", kTopic, "--", "--help"});
    EXPECT_EQ(help.exitCode, cli::kExitNoAnswer);
    EXPECT_EQ(help.out, "");
    EXPECT_EQ(help.err, "hourbook-cli: no project \"--help\" under the topic \"/home/user/Hours.tim\"\n");
}

TEST(QueryCommandArguments, FaultsAreBadArguments)
{
    // Runs the command in this process with no bus. The lists cover a missing name, --topic with
    // no value, "--" given as the topic value, two names, an option after "--", a lone "--", and
    // an unknown option.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {},
             {"--topic"},
             {"Alpha", "--topic"},
             {"Alpha", "--topic", "--", "x.tim"},
             {"Alpha", "Beta"},
             {"Alpha", "--", "--topic", "x.tim"},
             {"--"},
             {"Alpha", "--db", "x.tim"}}) {
        std::ostringstream out;
        std::ostringstream err;
        cli::CliIo io{out, err};
        EXPECT_EQ(cli::RunQueryCommand(args, io), cli::kExitBadArguments);
        EXPECT_FALSE(err.str().empty());
        EXPECT_TRUE(out.str().empty());
    }
}

} // namespace
} // namespace hb

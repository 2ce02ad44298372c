/*
 * Tests the report commands and dialogs by driving a FakeReportTarget and checking what its fake
 * desktop records. Each test queues dialog scripts, file-chooser answers, a printer factory or
 * pending events, runs a command or PrintReport, and then checks the messages, dialogs and their
 * results, written files, viewer paths, clipboard text, window-enable changes and print calls. The
 * queued answers are listed in the order the dialogs and choosers are expected to come up. The
 * fixture gives every test a fresh office database and an empty folder of its own.
 */
#include "reports/ReportCommands.h"

#include "reports/PrintJob.h"
#include "reports/ReportDialogs.h"
#include "FakeReportTarget.h"
#include "RecordingPrintDevice.h"
#include "ReportFixture.h"
#include "core/Clock.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hb {
namespace {

using test::Local;

// Reads the whole file into a string; a file that cannot be opened gives an empty string, so a
// missing report shows up as a failed comparison.
std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the "\r\n" line ends exactly as written, which the expected strings spell
    // out.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ReportDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests rely on this database covering 1 to 4 December 2026, with projects such as
        // Alpha, Gamma and Marathon.
        target.db = test::MakeOfficeDatabase();
        // The folder is named after the running test so that tests never share files, and clearing
        // it first removes leftovers from an earlier run.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("reports-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Print jobs go to recording pages, whose calls are kept.
    void UsePrinter()
    {
        // Each print job calls this factory once. The new device's calls go into a new entry of
        // jobs when the job destroys the device, so jobs[n] holds the n-th job's calls in order.
        target.desktop.printer = [this] {
            auto device = std::make_unique<test::RecordingPrintDevice>();
            device->keepCalls = &jobs.emplace_back();
            return device;
        };
    }

    test::FakeReportTarget target;
    std::filesystem::path folder;
    // A deque is used because emplace_back leaves references to its existing entries valid, so
    // earlier devices' keepCalls pointers stay good while later jobs add entries.
    std::deque<std::vector<test::PrintCall>> jobs;
};

// Presses the button and notes whether the dialog is still up; cancels it then.
test::DialogScript PressAndNote(int id, bool& stillOpen)
{
    // The flag is captured by reference and must outlive the script, which runs inside
    // RunReportCommand. Cancel is pressed when the button left the dialog up, so the dialog still
    // ends.
    return [id, &stillOpen](Dialog& dialog) {
        dialog.Press(id);
        stillOpen = !dialog.IsEnded();
        if (stillOpen)
            dialog.Press(kIdCancel);
    };
}

// With no database, each of the five report commands counts as handled and shows the message
// instead of a dialog. kCmdAbout is not a report command, so it returns false.
TEST_F(ReportDialogsTest, EveryReportCommandNeedsAnOpenDatabase)
{
    target.db.reset();
    for (const int id : {kCmdTodaysReport, kCmdDailyReport, kCmdAggregateReport, kCmdDetailedReport, kCmdDumpReport})
        EXPECT_TRUE(RunReportCommand(target, id));
    ASSERT_EQ(target.desktop.messages.size(), 5u);
    for (const auto& m : target.desktop.messages) {
        EXPECT_EQ(m.text, "A database must be open to generate reports");
        EXPECT_EQ(m.caption, "FYI");
    }
    EXPECT_TRUE(target.desktop.dialogs.empty());
    EXPECT_FALSE(RunReportCommand(target, kCmdAbout));
}

// The daily and dump reports share the ALLREPORT template.
TEST_F(ReportDialogsTest, CommandsRunTheirDestinationDialogs)
{
    for (const int id : {kCmdDailyReport, kCmdAggregateReport, kCmdDetailedReport, kCmdDumpReport})
        RunReportCommand(target, id);
    ASSERT_EQ(target.desktop.dialogs.size(), 4u);
    EXPECT_EQ(target.desktop.dialogs[0].templateName, "ALLREPORT");
    EXPECT_EQ(target.desktop.dialogs[1].templateName, "AGGREGATEREPORT");
    EXPECT_EQ(target.desktop.dialogs[2].templateName, "PROJECTREPORT");
    EXPECT_EQ(target.desktop.dialogs[3].templateName, "ALLREPORT");
}

TEST_F(ReportDialogsTest, TodaysActivityCoversTodayAndPutsThePeriodBackAfterEveryButton)
{
    // The clock is fixed at noon on 2 December 2026, so "today" is that day whatever the real
    // date.
    ScopedManualClock clock(Local(2026, 12, 2, 12, 0));
    const Timestamp start = target.db->m_periodStart;
    const Timestamp end = target.db->m_periodEnd;
    UsePrinter();
    const std::string file = (folder / "today.txt").string();
    const std::string tabbed = (folder / "today-tab.txt").string();
    // Only the File and Tabbed buttons ask for a path; they take these two answers in that order.
    target.desktop.saveAnswers = {file, tabbed};
    for (const int button :
         {kIdAggregatePrint, kIdAggregateFile, kIdAggregateTabbed, kIdAggregateClipboard, kIdCancel}) {
        target.desktop.dialogScripts.push_back(test::PressButton(button));
        RunReportCommand(target, kCmdTodaysReport);
        EXPECT_EQ(target.db->m_periodStart, start) << button;
        EXPECT_EQ(target.db->m_periodEnd, end) << button;
    }
    ASSERT_EQ(target.desktop.dialogs.size(), 5u);
    for (const auto& run : target.desktop.dialogs)
        EXPECT_EQ(run.templateName, "AGGREGATEREPORT");
    // Each destination saw today's period: on 2 December Alpha has 1.25 hours,
    // Gamma 18 seconds and Marathon 4 hours.
    EXPECT_NE(ReadFile(file).find("\tfrom\t00:00 on December 02, 2026\r\n\tto\t23:59 on December 02, 2026\r\n"
                                  "\r\n          1.25\tAlpha\r\n          0.01\tGamma\r\n"),
              std::string::npos);
    EXPECT_EQ(ReadFile(tabbed), "Alpha\t      1.25\r\nMarathon\t      4.00\r\n");
    EXPECT_NE(target.desktop.clipboardText.find("          5.25\tTotal hours for all projects.\n"), std::string::npos);
    ASSERT_EQ(jobs.size(), 1u);
    // Entry 0 of a job is its StartDoc call, whose text is the document name.
    EXPECT_EQ(jobs[0][0].text, "Aggregate Report");
    EXPECT_EQ(jobs[0][6].text, "Time logged from 00:00 on December 02, 2026");
    // Only the formatted file is opened in the viewer; the tabbed one is not.
    EXPECT_EQ(target.desktop.viewerPaths, std::vector<std::string>{file});
}

TEST_F(ReportDialogsTest, CancelInTheFileDialogLeavesTheDestinationDialogOpen)
{
    // No save answers are queued, so every file chooser here comes back cancelled.
    const std::pair<int, int> cases[] = {
        {kCmdAggregateReport, kIdAggregateFile}, {kCmdAggregateReport, kIdAggregateTabbed},
        {kCmdDetailedReport, kIdProjectFile},    {kCmdDetailedReport, kIdProjectTabbed},
        {kCmdDumpReport, kIdAllFile},            {kCmdDailyReport, kIdAllFile},
    };
    for (const auto& [command, button] : cases) {
        bool stillOpen = false;
        target.desktop.dialogScripts.push_back(PressAndNote(button, stillOpen));
        RunReportCommand(target, command);
        EXPECT_TRUE(stillOpen) << command << " " << button;
    }
    // One chooser is shown per case; all six are expected, and the first one's settings stand for
    // the rest.
    ASSERT_EQ(target.desktop.saveOptions.size(), 6u);
    const FileChooserOptions& options = target.desktop.saveOptions[0];
    EXPECT_EQ(options.title, "Write Report to File");
    EXPECT_EQ(options.filterName, "Report Files (*.txt)");
    EXPECT_EQ(options.filterPattern, "*.txt");
    EXPECT_EQ(options.defaultSuffix, "txt");
    EXPECT_EQ(options.initialDirectory, ".");
    EXPECT_TRUE(options.confirmOverwrite);
    EXPECT_TRUE(options.pathMustExist);
    EXPECT_TRUE(target.desktop.viewerPaths.empty());
    EXPECT_TRUE(target.desktop.messages.empty());
}

// The daily report's print button keeps its dialog up, so PressAndNote has to cancel it. The dump
// dialog ends with kIdOk before its job runs.
TEST_F(ReportDialogsTest, DailyPrintLeavesItsDialogOpenOthersCloseFirst)
{
    UsePrinter();
    bool dailyOpen = false;
    target.desktop.dialogScripts.push_back(PressAndNote(kIdAllPrint, dailyOpen));
    RunReportCommand(target, kCmdDailyReport);
    EXPECT_TRUE(dailyOpen);
    bool dumpOpen = true;
    target.desktop.dialogScripts.push_back(PressAndNote(kIdAllPrint, dumpOpen));
    RunReportCommand(target, kCmdDumpReport);
    EXPECT_FALSE(dumpOpen);
    EXPECT_EQ(target.desktop.dialogs[1].result, kIdOk);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0][0].text, "Daily Report");
    EXPECT_EQ(jobs[1][0].text, "Hourbook Print");
    EXPECT_EQ(target.desktop.modelessShown, (std::vector<std::string>{"PRINTDLGBOX", "PRINTDLGBOX"}));
    EXPECT_TRUE(target.desktop.modeless.empty());
    // Each of the two jobs disables the main window for the printing and enables it again
    // afterwards.
    EXPECT_EQ(target.enabledChanges, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ReportDialogsTest, FormattedFileIsReplacedAndShownTabbedFileIsNotShown)
{
    const std::string dump = (folder / "dump.txt").string();
    const std::string tabbed = (folder / "detail.txt").string();
    // The file starts 5000 bytes long. The report must replace it whole, leaving no '#' from the
    // old contents behind.
    std::ofstream(dump) << std::string(5000, '#');
    target.desktop.saveAnswers = {dump, tabbed};
    target.desktop.dialogScripts = {test::PressButton(kIdAllFile), test::PressButton(kIdProjectTabbed)};
    RunReportCommand(target, kCmdDumpReport);
    RunReportCommand(target, kCmdDetailedReport);
    const std::string written = ReadFile(dump);
    EXPECT_EQ(written.rfind("Hourbook Database: Office from December 01, 2026 to December 04, 2026\r\n\r\n", 0), 0u);
    EXPECT_EQ(written.find('#'), std::string::npos);
    // The detailed report's tabbed file lists the sessions of the first project, Alpha, one date
    // and hours per line.
    EXPECT_EQ(ReadFile(tabbed), "12/01/2026\t      0.00\r\n12/01/2026\t      3.50\r\n12/02/2026\t      1.25\r\n");
    EXPECT_EQ(target.desktop.viewerPaths, std::vector<std::string>{dump});
    EXPECT_EQ(target.desktop.dialogs[0].result, kIdOk);
    EXPECT_EQ(target.desktop.dialogs[1].result, kIdOk);
}

TEST_F(ReportDialogsTest, ViewerThatCannotStartIsReportedOverTheDialog)
{
    target.desktop.viewerStarts = false;
    target.desktop.saveAnswers = {(folder / "a.txt").string()};
    target.desktop.dialogScripts = {test::PressButton(kIdAggregateFile)};
    RunReportCommand(target, kCmdAggregateReport);
    ASSERT_EQ(target.desktop.messages.size(), 1u);
    EXPECT_EQ(target.desktop.messages[0].text, "Could not start the desktop's default text editor");
    // The caption is checked as the code gives it, and the owner is the dialog that was up.
    EXPECT_EQ(target.desktop.messages[0].caption, "FFI");
    EXPECT_EQ(target.desktop.messages[0].owner, "AGGREGATEREPORT");
}

TEST_F(ReportDialogsTest, FileThatCannotBeWrittenIsReportedAndNotShown)
{
    // The "missing" folder does not exist, so opening the file fails and the system's error text
    // is added to the message.
    const std::string path = (folder / "missing" / "report.txt").string();
    target.desktop.saveAnswers = {path};
    bool stillOpen = false;
    target.desktop.dialogScripts.push_back(PressAndNote(kIdAllFile, stillOpen));
    RunReportCommand(target, kCmdDumpReport);
    ASSERT_EQ(target.desktop.messages.size(), 1u);
    EXPECT_EQ(target.desktop.messages[0].text, "Could not write the report file " + path + ": No such file or directory");
    EXPECT_TRUE(target.desktop.viewerPaths.empty());
    EXPECT_TRUE(stillOpen);
}

TEST_F(ReportDialogsTest, ReportIsNotWrittenOverTheDatabaseFile)
{
    target.databasePath = (folder / "office.tim").string();
    std::ofstream(target.databasePath) << "the database";
    // The "." component makes the path differ as text from the database path while naming the same
    // file, so the check must compare files rather than strings.
    target.desktop.saveAnswers = {(folder / "." / "office.tim").string()};
    bool stillOpen = false;
    target.desktop.dialogScripts.push_back(PressAndNote(kIdAllFile, stillOpen));
    RunReportCommand(target, kCmdDumpReport);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ReadFile(target.databasePath), "the database");
    ASSERT_EQ(target.desktop.messages.size(), 1u);
    // The message quotes the path as the chooser returned it, "." included.
    EXPECT_EQ(target.desktop.messages[0].text,
              "The report can't be written over the database file " + (folder / "." / "office.tim").string() + ".");
    EXPECT_TRUE(target.desktop.viewerPaths.empty());
}

TEST_F(ReportDialogsTest, ClipboardButtonPostsAndCloses)
{
    target.desktop.dialogScripts = {test::PressButton(kIdProjectClipboard)};
    RunReportCommand(target, kCmdDetailedReport);
    // The clipboard text begins with the heading for the first project's sessions.
    EXPECT_EQ(target.desktop.clipboardText.rfind("Sessions for Project: Alpha\n", 0), 0u);
    EXPECT_EQ(target.desktop.dialogs[0].result, kIdOk);
}

// The buttons' own checks, for a database closed while the dialog is up.
struct NoDatabaseCase {
    // Used only to label failures.
    const char* name;
    int button;
    const char* text;
    const char* owner; // template name, empty for the main window
};

// The dialog is built directly on a target whose database was never set, standing for a database
// closed while the dialog is up. The temporary path is removed afterwards in case a file was
// created.
template <class Dlg>
void PressWithoutDatabase(const NoDatabaseCase& c)
{
    test::FakeReportTarget target;
    const std::string path = std::string(::testing::TempDir()) + "/no-database.txt";
    target.desktop.saveAnswers = {path};
    Dlg dialog(target);
    dialog.Press(c.button);
    EXPECT_FALSE(dialog.IsEnded()) << c.name;
    ASSERT_EQ(target.desktop.messages.size(), 1u) << c.name;
    EXPECT_EQ(target.desktop.messages[0].text, c.text) << c.name;
    EXPECT_EQ(target.desktop.messages[0].caption, "FYI") << c.name;
    EXPECT_EQ(target.desktop.messages[0].owner, c.owner) << c.name;
    EXPECT_TRUE(target.desktop.viewerPaths.empty()) << c.name;
    std::filesystem::remove(path);
}

// The texts differ from dialog to dialog, and some messages have the dialog as owner while others
// have the main window; each case pins its own text and owner.
TEST(ReportDialogsNoDatabaseTest, ButtonsShowTheirMessagesAndStayOpen)
{
    const char* present = "There is no database present? Use Open or New in the File menu.";
    PressWithoutDatabase<CAggregateReportDlg>({"aggregate file", kIdAggregateFile, present, ""});
    PressWithoutDatabase<CAggregateReportDlg>({"aggregate tabbed", kIdAggregateTabbed, present, ""});
    PressWithoutDatabase<CAggregateReportDlg>({"aggregate clipboard", kIdAggregateClipboard, present, "AGGREGATEREPORT"});
    PressWithoutDatabase<CProjectReportDlg>({"detailed tabbed", kIdProjectTabbed, present, ""});
    PressWithoutDatabase<CDumpReportDlg>({"dump clipboard", kIdAllClipboard, present, "ALLREPORT"});
    PressWithoutDatabase<CDailyReportDlg>(
        {"daily file", kIdAllFile, "Can't perform the requested operation when no database is open.", ""});
    PressWithoutDatabase<CDailyReportDlg>(
        {"daily clipboard", kIdAllClipboard, "Can't post data to the clipborad when no database is open.", ""});
    PressWithoutDatabase<CDailyReportDlg>({"daily print", kIdAllPrint, present, ""});
}

TEST_F(ReportDialogsTest, CancelWhilePrintingGivesTheWindowBackAtOnce)
{
    UsePrinter();
    bool enabledAtCancel = false;
    // This event runs during the first event pump while printing. It presses Cancel in the single
    // modeless print dialog and notes whether the main window is already enabled again.
    target.desktop.pendingEvents.push_back([this, &enabledAtCancel] {
        ASSERT_EQ(target.desktop.modeless.size(), 1u);
        target.desktop.modeless[0]->Press(kIdCancel);
        enabledAtCancel = target.enabled;
    });
    target.db = std::make_unique<CDatabase>("Many");
    // Two hundred one-line projects run past one 66-line page, so the job ends several pages and
    // the abort check runs more than once.
    for (int i = 0; i < 200; ++i)
        test::AddSession(test::AddProject(*target.db, "P" + std::to_string(i)), Local(2026, 12, 1, 9, 0),
                         Local(2026, 12, 1, 10, 0), "");
    PrintReport(ReportKind::Aggregate, target);
    EXPECT_TRUE(enabledAtCancel);
    EXPECT_EQ(target.enabledChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(target.desktop.modeless.empty());
    // Once cancelled, the later pages do not pump events any more, and the
    // writer still runs to its end.
    EXPECT_EQ(target.desktop.eventPumps, 1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].back().op, "EndDoc");
}

TEST_F(ReportDialogsTest, PrintWithoutPrinterOrAbortCheckDrawsNothing)
{
    // No printer factory is set, so no device is made. The print options are still checked, and
    // the window is never disabled.
    PrintReport(ReportKind::Dump, target);
    EXPECT_TRUE(target.enabledChanges.empty());
    ASSERT_EQ(target.desktop.printOptions.size(), 1u);
    EXPECT_EQ(target.desktop.printOptions[0].copies, 1);
    EXPECT_FALSE(target.desktop.printOptions[0].allowPageRange);
    EXPECT_FALSE(target.desktop.printOptions[0].allowSelection);

    // The sentinel entry proves that the device's destructor overwrote this vector and that
    // nothing was recorded.
    std::vector<test::PrintCall> calls{{"not printed"}};
    target.desktop.printer = [&calls] {
        auto device = std::make_unique<test::RecordingPrintDevice>();
        // The abort check cannot be installed, so the job stops before StartDoc. The window is
        // still disabled and then enabled again, and no message is shown.
        device->abortInstallable = false;
        device->keepCalls = &calls;
        return device;
    };
    PrintReport(ReportKind::Dump, target);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(target.enabledChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(target.desktop.modeless.empty());
    EXPECT_TRUE(target.desktop.messages.empty());
}

TEST_F(ReportDialogsTest, PrinterThatGivesNoDeviceIsReportedAndNothingPrints)
{
    // The fake desktop reports that the printer gives no device, so only the message appears.
    target.desktop.printerUnreachable = true;
    PrintReport(ReportKind::Aggregate, target);
    ASSERT_EQ(target.desktop.messages.size(), 1u);
    EXPECT_EQ(target.desktop.messages[0].text, "Can't connect to the printer?");
    EXPECT_EQ(target.desktop.messages[0].caption, "FYI");
    EXPECT_TRUE(target.enabledChanges.empty());
    EXPECT_TRUE(target.desktop.modeless.empty());
}

TEST_F(ReportDialogsTest, PrintWithoutDatabase)
{
    target.db.reset();
    // Without a database the message appears before any print dialog, so no print options are
    // recorded.
    PrintReport(ReportKind::Aggregate, target);
    ASSERT_EQ(target.desktop.messages.size(), 1u);
    EXPECT_EQ(target.desktop.messages[0].text, "There is no database present? Use Open or New in the File menu.");
    EXPECT_TRUE(target.desktop.printOptions.empty());
}

} // namespace
} // namespace hb

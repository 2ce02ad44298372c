// File > Export... in the window: the first dialog picks the sessions (every
// one when nothing is checked), the chooser's filter decides the format.

#include "FileCommandsFixture.h"

#include "app/commands/FileChoosers.h"
#include "core/ExportFormat.h"

#include <filesystem>

namespace hb {
namespace {

// Each test starts with StartWithSessions or Start and queues the sessions dialog's script and the
// filtered chooser's answer before choosing Export.
class ExportWindowTest : public test::FileCommandsFixture {
protected:
    // Alpha (selected, punched in an hour ago) and "Caf\xE9", stored in Windows-1252.
    void StartWithSessions()
    {
        path = WriteDatabase({"Alpha", "Caf\xE9"}, "Alpha", true);
        StartWith(path);
        // The project is looked up by its Windows-1252 name, exactly as it was written.
        CProject& cafe = *Window().OpenDatabase()->FindProject("Caf\xE9");
        // The description carries Windows-1252 quote bytes and a comma, so every format has to
        // carry these through.
        auto session = std::make_unique<CSession>("\x93quoted\x94, and more");
        // The session began 7200 s (two hours) ago and ended 5400 s (90 minutes) ago.
        session->m_timeIn = Now() - 7200;
        session->m_timeOut = Now() - 5400;
        cafe.AddSessionAtFront(std::move(session));
    }

    std::string ExportPath(std::string_view suffix) const { return DatabasePath("sessions." + std::string(suffix)); }

    // The sessions dialog answered with the boxes checked as given.
    void PickSessions(bool periodOnly, bool projectOnly)
    {
        desktop.dialogScripts.push_back([periodOnly, projectOnly](Dialog& dialog) {
            if (periodOnly)
                dialog.Press(kIdExportPeriodOnly);
            if (projectOnly)
                dialog.Press(kIdExportProjectOnly);
            dialog.Press(kIdOk);
        });
    }

    // The CSV export of the scope, written through the chooser's first filter.
    std::string ExportCsv(bool periodOnly, bool projectOnly)
    {
        const std::string file = ExportPath("csv");
        PickSessions(periodOnly, projectOnly);
        // Filter 0 is the CSV filter, first in the list that the chooser test checks.
        desktop.filteredSaveAnswers.push_back(FilteredFileChoice{file, 0});
        Choose(kCmdExport);
        return FileBytes(file);
    }

    std::string path;
};

// The parameter is an index into ExportFormats, which is also the filter index handed back by the
// chooser.
class ExportFormatWindowTest : public ExportWindowTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(ExportFormatWindowTest, TheFilterChosenIsTheFormatWritten)
{
    StartWithSessions();
    const ExportFormatInfo& format = ExportFormats()[GetParam()];
    const std::string file = ExportPath(format.name);
    PickSessions(false, false);
    desktop.filteredSaveAnswers.push_back(FilteredFileChoice{file, GetParam()});

    Choose(kCmdExport);

    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, "EXPORTSESSIONS");
    ASSERT_EQ(desktop.saveFilters.size(), 1u);
    // The filter at the chosen index carries the same suffix as the format being written.
    EXPECT_EQ(desktop.saveFilters[0][GetParam()].suffix, format.suffix);
    EXPECT_EQ(desktop.saveOptions.back().title, "Export Sessions");
    EXPECT_TRUE(desktop.saveOptions.back().confirmOverwrite);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    // The expected bytes come from the same writer with an empty scope, which selects every
    // session, because no box was checked.
    const std::string expected = WriteExport(format.format, SelectExportedSessions(*Window().OpenDatabase(), {}), Now());
    EXPECT_EQ(FileBytes(file), expected);
    // The Windows-1252 name must reach the file as UTF-8.
    EXPECT_NE(expected.find("Caf\xC3\xA9"), std::string::npos);
    EXPECT_NE(expected.find("Alpha"), std::string::npos);
}

// Each instance is named after its format, so a failure reads as that format.
INSTANTIATE_TEST_SUITE_P(Formats, ExportFormatWindowTest, testing::Values(0u, 1u, 2u, 3u),
                         [](const auto& param) { return std::string(ExportFormats()[param.param].name); });

TEST_F(ExportWindowTest, TheChooserOffersEveryFormatWithItsSuffix)
{
    std::vector<std::string> names;
    std::vector<std::string> suffixes;
    for (const FileFilter& filter : ExportFileFilters()) {
        names.push_back(filter.name);
        suffixes.push_back(filter.suffix);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"CSV Files (*.csv)", "JSON Files (*.json)", "iCalendar Files (*.ics)",
                                               "Timewarrior JSON Files (*.json)"}));
    EXPECT_EQ(suffixes, (std::vector<std::string>{"csv", "json", "ics", "json"}));
}

// No chooser answer is queued, so the chooser returns nothing and no file appears.
TEST_F(ExportWindowTest, CancelWritesNothing)
{
    StartWithSessions();
    PickSessions(false, false);
    Choose(kCmdExport);
    EXPECT_EQ(desktop.saveFilters.size(), 1u);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(ExportPath("csv")));
}

// No sessions-dialog script is queued. The test treats that as Cancel, so no chooser is opened.
TEST_F(ExportWindowTest, CancelInTheSessionsDialogAsksForNoFile)
{
    StartWithSessions();
    Choose(kCmdExport);
    EXPECT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_TRUE(desktop.saveFilters.empty());
}

// Alpha's open session began an hour ago, Caf\xE9's ended 90 minutes ago:
// a reporting period of the last 80 minutes holds only Alpha's.
TEST_F(ExportWindowTest, TheCheckedBoxesNarrowTheSessions)
{
    StartWithSessions();
    CDatabase& db = *Window().OpenDatabase();
    // A start 4800 s back and an end a minute ahead leave Alpha's open session inside the period.
    db.m_periodStart = Now() - 4800;
    db.m_periodEnd = Now() + 60;
    struct Case {
        bool periodOnly;
        bool projectOnly;
        ExportScope scope;
    };
    // An empty scope means every session. Project-only keeps the default period, and period-only
    // names no project.
    const std::vector<Case> cases = {
        {false, false, {}},
        {true, false, {db.m_periodStart, db.m_periodEnd, std::nullopt}},
        {false, true, {DefaultPeriodStart(), DefaultPeriodEnd(), "Alpha"}},
        {true, true, {db.m_periodStart, db.m_periodEnd, "Alpha"}},
    };
    for (const Case& c : cases) {
        const std::string expected = WriteExport(ExportFormat::Csv, SelectExportedSessions(db, c.scope), Now());
        EXPECT_EQ(ExportCsv(c.periodOnly, c.projectOnly), expected) << c.periodOnly << c.projectOnly;
    }
    // Caf\xE9's session ended before the period began, so a period-only export leaves it out.
    EXPECT_EQ(ExportCsv(true, false).find("Caf"), std::string::npos);
    EXPECT_NE(ExportCsv(false, false).find("Caf"), std::string::npos);
}

TEST_F(ExportWindowTest, WithoutASelectedProjectItsBoxIsGrayedAndEverythingGoes)
{
    StartWithSessions();
    CDatabase& db = *Window().OpenDatabase();
    // With no selection, the project box is grayed and the project field shows a placeholder.
    db.m_nSelected = -1;
    db.m_pSelected = nullptr;
    bool projectBoxEnabled = true;
    std::string projectShown;
    desktop.dialogScripts.push_back([&](Dialog& dialog) {
        projectBoxEnabled = dialog.IsItemEnabled(kIdExportProjectOnly);
        projectShown = dialog.ItemText(kIdExportProject);
        // Pressing the grayed box has no effect, so the export still covers every session.
        dialog.Press(kIdExportProjectOnly);
        dialog.Press(kIdOk);
    });
    const std::string file = ExportPath("csv");
    desktop.filteredSaveAnswers.push_back(FilteredFileChoice{file, 0});
    Choose(kCmdExport);
    EXPECT_FALSE(projectBoxEnabled);
    EXPECT_EQ(projectShown, "(no project is selected)");
    EXPECT_EQ(FileBytes(file), WriteExport(ExportFormat::Csv, SelectExportedSessions(db, {}), Now()));
}

TEST_F(ExportWindowTest, GrayedWithoutADatabase)
{
    Start();
    EXPECT_FALSE(IsEnabled(kCmdExport));
    Choose(kCmdExport);
    EXPECT_TRUE(desktop.saveFilters.empty());
}

TEST_F(ExportWindowTest, NeverOverTheDatabase)
{
    StartWithSessions();
    const std::string before = FileBytes(path);
    PickSessions(false, false);
    // The chosen file is the open database's own path, and the command must refuse it.
    desktop.filteredSaveAnswers.push_back(FilteredFileChoice{path, 0});
    Choose(kCmdExport);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The export cannot replace the open database " + path + "."});
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(ExportWindowTest, AFileThatCannotBeWrittenIsSaid)
{
    StartWithSessions();
    const std::string folder = DatabasePath("folder");
    std::filesystem::create_directory(folder);
    PickSessions(false, false);
    // A directory cannot be written as a file. The message must begin with the path and go on with
    // the cause.
    desktop.filteredSaveAnswers.push_back(FilteredFileChoice{folder, 0});
    Choose(kCmdExport);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.starts_with("Could not write the export file " + folder + ": "))
        << desktop.messages[0].text;
    EXPECT_EQ(desktop.messages[0].caption, "Error");
}

} // namespace
} // namespace hb

// File > Import... in the window through the scripted desktop: the file
// chooser, the summary asked before anything changes (sessions per project,
// what is left out and why), the merge saved with its notice, a second
// import that adds nothing, conflicts chosen in the conflicts dialog, a
// file that is not of a format refused with its line, and a Hamster database
// told from its content and read through SQLite.

#include "FileCommandsFixture.h"

#include "tests/support/SqliteFile.h"

#include <fstream>

namespace hb {
namespace {

// Frames of a frames file: [start, stop, project, id, tags, updated].
constexpr char kFrames[] = "[\n"
                           " [1799400000, 1799403600, \"Alpha\", \"f1\", [\"first\"], 1799403700],\n"
                           " [1799500000, 1799507200, \"Garden\", \"f2\", [\"weeding\"], 1799507300],\n"
                           " [1799600000, 1799500000, \"Garden\", \"f3\", [], 1799600100]\n"
                           "]\n";

// Each test starts the window on a database file written with the one project Alpha.
class ImportWindowTest : public test::FileCommandsFixture {
protected:
    // Path of the open database; comparing its bytes before and after an import shows whether
    // anything was saved.
    std::string path;

    void SetUp() override
    {
        path = WriteDatabase({"Alpha"}, "Alpha");
        StartWith(path);
    }

    // Writes the bytes in binary mode at DatabasePath(name) and returns that path, ready to be
    // queued as the file chooser's answer.
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string file = DatabasePath(name);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // "Alpha 1799400000-1799403600 first" for each session on disk.
    Texts SessionsOnDisk()
    {
        Texts sessions;
        // Read back from the file rather than taken from the window, so only what was saved
        // counts.
        const std::unique_ptr<CDatabase> saved = ReadBack(path);
        for (const auto& project : saved->m_projects)
            for (const auto& session : project->m_sessions)
                sessions.push_back(project->m_name + " " + std::to_string(session->m_timeIn.Count()) + "-" +
                                   std::to_string(session->m_timeOut.Count()) + " " +
                                   std::string(session->m_description));
        return sessions;
    }

    void Import(const std::string& file, MessageAnswer answer)
    {
        // Cleared so that messages[0] is this import's first message; the file and the answer are
        // queued before Choose so the chooser and the summary's question find them.
        desktop.messages.clear();
        desktop.openAnswers.push_back(file);
        desktop.answers.push_back(answer);
        Choose(kCmdImport);
    }
};

TEST_F(ImportWindowTest, TheSummaryComesFirstAndNoChangesNothing)
{
    const std::string file = WriteFile("frames", kFrames);
    const std::string before = FileBytes(path);
    Import(file, MessageAnswer::No);
    ASSERT_EQ(desktop.openOptions.size(), 1u);
    EXPECT_EQ(desktop.openOptions[0].title, "File to import");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(desktop.messages[0].text, "Import from frames:\n"
                                        "Alpha: 1 session\n"
                                        "Garden: 1 session\n"
                                        "\n"
                                        "Left out:\n"
                                        "record 3 (line 4): left out, it ends before it starts\n"
                                        "\n"
                                        "Import these sessions?");
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(ListEntries(), (Texts{"Alpha"}));
}

TEST_F(ImportWindowTest, YesMergesAndSavesAndTheSameFileAgainAddsNothing)
{
    const std::string file = WriteFile("frames", kFrames);
    Import(file, MessageAnswer::Yes);
    // Only the two valid frames are merged, and Garden is the one project added.
    EXPECT_EQ(SessionsOnDisk(), (Texts{"Alpha 1799400000-1799403600 first", "Garden 1799500000-1799507200 weeding"}));
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Garden"}));
    EXPECT_EQ(Window().Notice(), "Merged 2 sessions and 1 new project from frames");

    const std::string saved = FileBytes(path);
    // Both sessions are already present, so even with Yes the file keeps the bytes of the first
    // save.
    Import(file, MessageAnswer::Yes);
    EXPECT_NE(desktop.messages[0].text.find("no sessions the database lacks"), std::string::npos)
        << desktop.messages[0].text;
    EXPECT_EQ(FileBytes(path), saved);
    EXPECT_EQ(Window().Notice(), "Nothing new from frames");
}

TEST_F(ImportWindowTest, ASessionThatDiffersIsChosenInTheConflictsDialog)
{
    Import(WriteFile("frames", kFrames), MessageAnswer::Yes);
    // 2027-01-08T09:20:00Z is 1799400000, the start of Alpha's first session, and the end is two
    // hours on at 1799407200, so this differs from that session in end and description.
    const std::string changed = WriteFile("changed.json",
                                          "[{\"project\":\"Alpha\",\"start\":\"2027-01-08T09:20:00Z\","
                                          "\"end\":\"2027-01-08T11:20:00Z\",\"description\":\"longer\"}]");
    // Cancel in the dialog: nothing changes.
    const std::string before = FileBytes(path);
    // Yes to the summary does not save on its own; the conflicts dialog still has to be accepted.
    desktop.dialogScripts.push_back(test::PressButton(kIdCancel));
    Import(changed, MessageAnswer::Yes);
    EXPECT_EQ(FileBytes(path), before);

    // Choosing their version and then OK replaces Alpha's stored session with the imported one;
    // Garden's session is untouched.
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        dialog.Press(kIdMergeKeepTheirs);
        dialog.Press(kIdOk);
    });
    Import(changed, MessageAnswer::Yes);
    EXPECT_EQ(SessionsOnDisk(), (Texts{"Alpha 1799400000-1799407200 longer", "Garden 1799500000-1799507200 weeding"}));
}

TEST_F(ImportWindowTest, AFileOfNoFormatIsRefusedWithItsLine)
{
    const std::string before = FileBytes(path);
    Import(WriteFile("bad.csv", "project,start,end\nAlpha,2027-01-08 09:00,\nAlpha,\"never closed\n"),
           MessageAnswer::Yes);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(desktop.messages[0].text, "Cannot import bad.csv: it is not session CSV: line 3: a quoted field that "
                                        "is never closed. Nothing changed.");
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(ImportWindowTest, AHamsterDatabaseIsToldFromItsContent)
{
    const std::string file = DatabasePath("hamster.db");
    // Stops here if the SQLite file could not be written, so the import never runs on a missing
    // file.
    ASSERT_NO_FATAL_FAILURE(test::WriteSqliteFile(
        file, std::string(test::kHamsterTables) +
                  "INSERT INTO categories (id, name) VALUES (1, 'Client');"
                  "INSERT INTO activities (id, name, category_id) VALUES (1, 'Alpha', 1), (2, 'Garden', -1);"
                  "INSERT INTO facts (activity_id, start_time, end_time, description) VALUES"
                  " (2, '2027-01-08 09:00:00', '2027-01-08 10:00:00', 'weeding'),"
                  " (1, '2027-01-08 11:00:00', '2027-01-08 12:30:00', ''),"
                  " (1, '2027-01-09 11:00:00', 'soon', '');"));
    const std::string before = FileBytes(path);
    Import(file, MessageAnswer::No);
    ASSERT_EQ(desktop.messages.size(), 1u);
    // Alpha belongs to category Client and is listed as Alpha@Client. Garden's category -1 matches
    // no category row and gets no suffix. Fact 3 ends with "soon", which is no date, so it is left
    // out.
    EXPECT_EQ(desktop.messages[0].text, "Import from hamster.db:\n"
                                        "Garden: 1 session\n"
                                        "Alpha@Client: 1 session\n"
                                        "\n"
                                        "Left out:\n"
                                        "fact 3: left out, an end that is not a date and time as 2026-12-12 09:00:00\n"
                                        "\n"
                                        "Import these sessions?");
    EXPECT_EQ(FileBytes(path), before);
}

} // namespace
} // namespace hb

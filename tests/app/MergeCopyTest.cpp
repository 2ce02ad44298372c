// Merging another copy of the open database in the window: the conflict copy
// a file-sync tool leaves beside it is merged by itself (at the start,
// through the watcher, before a command) and set aside with the dated
// backups; File > Merge Copy... merges a chosen file; conflicts are chosen in
// the conflicts dialog, by control id.

#include "FileCommandsFixture.h"

#include "app/DatabaseFileGuard.h"
#include "core/DatedBackups.h"
#include "core/MergeBases.h"
#include "tests/support/FakeFileWatcher.h"

#include <algorithm>
#include <filesystem>

namespace hb {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

constexpr char kSyncCopy[] = "work.sync-conflict-20261212-101010-ABCDEFG.tim";
constexpr Timestamp kMonday(1'800'000'000 - 7 * 24 * 3600);

// A session of `hours` hours starting `day` days after kMonday at 09:00 UTC.
struct Punch {
    const char* project;
    int day;
    int hours;
    const char* description;
};

class MergeCopyTest : public test::FileCommandsFixture {
protected:
    test::FakeFileWatcher* watcher = nullptr;
    std::string path;

    // Writes a database of Alpha (selected) and Beta holding these punches.
    std::string WriteWith(const std::vector<Punch>& punches, const std::string& name)
    {
        CDatabase database("Work");
        for (const char* project : {"Alpha", "Beta"})
            database.m_projects.push_back(std::make_unique<CProject>(project));
        for (const Punch& punch : punches) {
            CProject* project = database.FindProject(punch.project);
            if (!project) {
                database.m_projects.push_back(std::make_unique<CProject>(punch.project));
                project = database.m_projects.back().get();
            }
            auto session = std::make_unique<CSession>(punch.description);
            session->m_timeIn = kMonday + punch.day * 24 * 3600 + 9 * 3600;
            session->m_timeOut = session->m_timeIn + punch.hours * 3600;
            project->AddSessionAtFront(std::move(session));
        }
        database.SelectProject("Alpha");
        const std::string file = DatabasePath(name);
        test::ScriptedDesktop quiet;
        EXPECT_TRUE(SaveDatabaseFile(file, database, quiet, SaveOptions{false}));
        return file;
    }

    void StartWatchedOn(const std::vector<Punch>& punches)
    {
        path = WriteWith(punches, "work.tim");
        WriteDatabaseFileSetting(path);
        app = std::make_unique<CMainApp>(desktop, [this](CMainWindow& window) {
            auto fake = std::make_unique<test::FakeFileWatcher>();
            watcher = fake.get();
            window.FileGuard().SetWatcher(std::move(fake));
        });
        app->InitInstance();
    }

    // "Alpha day 9:00-17:00 text" for each session on disk, project by project.
    Texts SessionsOnDisk()
    {
        Texts sessions;
        const auto saved = ReadBack(path);
        for (const auto& project : saved->m_projects)
            for (const auto& session : project->m_sessions)
                sessions.push_back(project->m_name + " " +
                                   std::to_string((session->m_timeIn - kMonday) / (24 * 3600)) + " " +
                                   std::to_string((session->m_timeOut - session->m_timeIn) / 3600) + "h " +
                                   std::string(session->m_description));
        std::sort(sessions.begin(), sessions.end());
        return sessions;
    }

    // Without the base kept at the read, the two versions of a punch that
    // differ are a conflict, whichever changed.
    void ForgetBase() { ASSERT_TRUE(fs::remove(MergeBasePath(path))); }

    static bool SetAside(const std::string& name) { return fs::exists(fs::path(DatedBackupFolder()) / name); }
};

TEST_F(MergeCopyTest, ASyncToolsCopyAtTheStartIsMergedSavedAndSetAside)
{
    // Both computers share three days; each added one of its own.
    WriteWith({{"Alpha", 0, 8, "shared"}, {"Alpha", 1, 8, "shared"}, {"Beta", 2, 8, "shared"}, {"Beta", 3, 2, "theirs"}},
              kSyncCopy);
    StartWatchedOn({{"Alpha", 0, 8, "shared"}, {"Alpha", 1, 8, "shared"}, {"Beta", 2, 8, "shared"},
                    {"Alpha", 4, 1, "mine"}});

    EXPECT_EQ(SessionsOnDisk(), (Texts{"Alpha 0 8h shared", "Alpha 1 8h shared", "Alpha 4 1h mine",
                                       "Beta 2 8h shared", "Beta 3 2h theirs"}))
        << "no hour counted twice, none lost";
    EXPECT_EQ(Window().Notice(), "Merged 1 session from a copy made by the sync tool");
    EXPECT_FALSE(fs::exists(DatabasePath(kSyncCopy)));
    EXPECT_TRUE(SetAside(kSyncCopy)) << "moved to the dated backups, never deleted";
    EXPECT_TRUE(desktop.dialogs.empty());
    EXPECT_TRUE(fs::exists(BackupNameFor(path)));
}

TEST_F(MergeCopyTest, AConflictIsChosenInTheDialogWhenTheCopyComesThroughTheWatcher)
{
    StartWatchedOn({{"Alpha", 0, 8, "mine"}});
    ForgetBase();
    desktop.messages.clear();
    WriteWith({{"Alpha", 0, 6, "theirs"}}, kSyncCopy);

    std::vector<std::string> listed;
    desktop.dialogScripts.push_back([&listed](Dialog& dialog) {
        EXPECT_FALSE(dialog.IsItemEnabled(kIdOk)) << "Merge waits for a choice";
        listed = dialog.ListItems(kIdMergeConflicts);
        dialog.SetListSelection(kIdMergeConflicts, 0);
        dialog.Press(kIdMergeKeepTheirs);
        dialog.Press(kIdOk);
    });
    watcher->ReportChange();

    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, "MERGECONFLICTS");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].rfind("[?] ", 0), 0u) << listed[0];
    EXPECT_EQ(SessionsOnDisk(), (Texts{"Alpha 0 6h theirs"}));
    EXPECT_TRUE(SetAside(kSyncCopy));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MergeCopyTest, KeepBothAndCancel)
{
    StartWatchedOn({{"Alpha", 0, 8, "mine"}});
    ForgetBase();
    WriteWith({{"Alpha", 0, 6, "theirs"}}, kSyncCopy);

    // Cancel: nothing changes, the copy stays and is pointed out once.
    desktop.messages.clear();
    desktop.dialogScripts.push_back(test::PressButton(kIdCancel));
    watcher->ReportChange();
    EXPECT_EQ(SessionsOnDisk(), (Texts{"Alpha 0 8h mine"}));
    EXPECT_TRUE(fs::exists(DatabasePath(kSyncCopy)));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("File > Merge Copy"), std::string::npos);
    Window().RunCommand(kIdStatus);
    EXPECT_EQ(desktop.dialogs.size(), 2u) << "the conflicts dialog is not asked again in this run";

    // By hand, both versions kept.
    desktop.messages.clear();
    desktop.openAnswers.push_back(DatabasePath(kSyncCopy));
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        dialog.Press(kIdMergeKeepBoth);
        dialog.Press(kIdOk);
    });
    Choose(kCmdMergeCopy);
    EXPECT_EQ(SessionsOnDisk(), (Texts{"Alpha 0 6h theirs", "Alpha 0 8h mine"}));
    EXPECT_TRUE(fs::exists(DatabasePath(kSyncCopy))) << "a chosen file stays where it is";
    ASSERT_FALSE(desktop.messages.empty()) << "the two sessions overlap";
    EXPECT_EQ(desktop.messages.back().text.rfind("After the merge, these sessions overlap:", 0), 0u);
}

TEST_F(MergeCopyTest, MergingTheSameCopyTwiceAddsNothing)
{
    StartWatchedOn({{"Alpha", 0, 8, "mine"}});
    const std::string other = WriteWith({{"Beta", 1, 3, "other computer"}}, "mailed.tim");
    for (int round = 0; round < 2; ++round) {
        desktop.openAnswers.push_back(other);
        Choose(kCmdMergeCopy);
    }
    EXPECT_EQ(SessionsOnDisk(), (Texts{"Alpha 0 8h mine", "Beta 1 3h other computer"}));
    EXPECT_EQ(Window().Notice(), "Nothing new from mailed.tim");
}

} // namespace
} // namespace hb

// A save watched from outside by strace: killed at the start of each of its
// system calls in turn, and with single calls failing. The save runs in
// hourbook_save_driver, between two marker calls that the trace shows.

#include "core/ArchiveRecords.h"
#include "core/DatabaseFile.h"
#include "core/DatedBackups.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ChildProcess.h"
#include "tests/core/ScopedDataHome.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

namespace hb {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

// One system call of the save: its name as strace gives it, and how many
// calls of that name the driver had made up to it, counting from its start
// (strace's when=).
struct SaveCall {
    std::string name;
    int occurrence;
};

// The calls between the driver's two markers in a trace written with -o.
std::vector<SaveCall> SaveCalls(const std::string& trace)
{
    std::vector<SaveCall> calls;
    std::map<std::string, int> seen;
    bool inSave = false;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t paren = line.find('(');
        if (paren == std::string::npos || paren == 0 || line.find(' ') < paren)
            continue; // signals, exits, resumed calls
        const std::string name = line.substr(0, paren);
        const int occurrence = ++seen[name];
        if (line.starts_with("write(-1, \"save begins\""))
            inSave = true;
        else if (line.starts_with("write(-1, \"save ends\""))
            break;
        else if (inSave)
            calls.push_back({name, occurrence});
    }
    return calls;
}

class TracedSaveTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::TempFolder outputs;
    // The driver's dated backups, and those of the saves here.
    test::TempFolder data;
    test::ScopedDataHome dataHome{data.Path()};
    fs::path backups = data.Path() / "hourbook" / "backups";
    std::string path = folder.File("work.tim");
    std::string backup = folder.File("work.BAK");
    const std::string older = WriteDatabaseArchive(CDatabase("older"));
    const std::string old = WriteDatabaseArchive(CDatabase("old"));
    const std::string saved = WriteDatabaseArchive(CDatabase("new"));

    // The database file holds "old" and its backup "older"; nothing else,
    // and there is no dated backup yet.
    void PrepareFiles()
    {
        for (const fs::path& each : {folder.Path(), data.Path()})
            for (const auto& entry : fs::directory_iterator(each))
                fs::remove_all(entry.path());
        test::WriteBytes(backup, older);
        test::WriteBytes(path, old);
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    }

    // The command that saves the database "new" over the file in the driver
    // under strace with the given options, and the driver's environment.
    std::vector<std::string> SaveNewCommand(const std::vector<std::string>& straceOptions,
                                            const std::vector<std::string>& driverOptions = {}) const
    {
        std::vector<std::string> args{"strace", "-qq"};
        args.insert(args.end(), straceOptions.begin(), straceOptions.end());
        args.insert(args.end(), {HOURBOOK_SAVE_DRIVER, path, "new"});
        args.insert(args.end(), driverOptions.begin(), driverOptions.end());
        return args;
    }
    // The leak check at exit cannot run in a traced process.
    std::vector<std::string> DriverEnvironment() const
    {
        return {"ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + data.Path().string()};
    }

    test::ChildRun SaveNewUnderStrace(const std::vector<std::string>& straceOptions)
    {
        return test::RunChild(SaveNewCommand(straceOptions), outputs.File("out"), DriverEnvironment());
    }

    std::vector<SaveCall> TraceOneSave()
    {
        PrepareFiles();
        const std::string trace = outputs.File("trace");
        const test::ChildRun run = SaveNewUnderStrace({"-o", trace});
        EXPECT_TRUE(run.Exited(0)) << run.out;
        return SaveCalls(ReadBytes(trace));
    }

    static std::set<std::string> Names(const fs::path& where)
    {
        std::set<std::string> names;
        if (fs::exists(where))
            for (const auto& entry : fs::directory_iterator(where))
                names.insert(entry.path().filename().string());
        return names;
    }
    std::set<std::string> FolderNames() const { return Names(folder.Path()); }
};

TEST_F(TracedSaveTest, KilledAtAnyCallLeavesCompleteFilesThatTheNextSaveTidies)
{
    const std::vector<SaveCall> calls = TraceOneSave();
    ASSERT_FALSE(calls.empty()) << "the trace shows no call between the markers";
    std::set<std::string> pathStates;
    std::set<std::string> backupStates;
    for (const SaveCall& call : calls) {
        SCOPED_TRACE(call.name + " #" + std::to_string(call.occurrence));
        PrepareFiles();
        const test::ChildRun run = SaveNewUnderStrace(
            {"-o", "/dev/null", "-e", "inject=" + call.name + ":signal=KILL:when=" + std::to_string(call.occurrence)});
        EXPECT_TRUE(run.KilledBy(SIGKILL)) << "status " << run.status;

        const std::string atPath = ReadBytes(path);
        const std::string atBackup = ReadBytes(backup);
        EXPECT_TRUE(atPath == old || atPath == saved);
        EXPECT_TRUE(atBackup == older || atBackup == old);
        pathStates.insert(atPath == old ? "old" : "new");
        backupStates.insert(atBackup == older ? "older" : "old");
        // The day's copy is the new database or not there yet.
        const std::string dated = (backups / DatedBackupName(path, Now())).string();
        const bool copied = fs::exists(dated);
        if (copied) {
            EXPECT_EQ(ReadBytes(dated), saved);
        }

        test::ScriptedPrompts messages;
        ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("later"), messages));
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(FolderNames(), (std::set<std::string>{"work.tim", "work.BAK"}));
        EXPECT_EQ(ReadBytes(backup), atPath);
        EXPECT_EQ(Names(backups), (std::set<std::string>{DatedBackupName(path, Now())}));
        EXPECT_EQ(ReadBytes(dated), copied ? saved : WriteDatabaseArchive(CDatabase("later")));
    }
    // The kills fell before, between and after the two renames.
    EXPECT_EQ(pathStates, (std::set<std::string>{"old", "new"}));
    EXPECT_EQ(backupStates, (std::set<std::string>{"older", "old"}));
}

// A system call of the save that fails: the n-th call within the save whose
// name begins with callPrefix.
struct FailedCall {
    const char* label;
    const char* callPrefix;
    int nth;
    const char* error;
    int exitCode;
    std::vector<std::string> messages; // "%s" stands for the path, "%b" for the dated backups' folder
    const char* pathHolds;               // "old" or "new"
    const char* backupHolds;             // "older" or "old"
};

void PrintTo(const FailedCall& c, std::ostream* os) { *os << c.label; }

class FailedCallTest : public TracedSaveTest, public ::testing::WithParamInterface<FailedCall> {};

TEST_P(FailedCallTest, LeavesTheFilesTheMessagesSay)
{
    const FailedCall& c = GetParam();
    const std::vector<SaveCall> calls = TraceOneSave();
    int seen = 0;
    const SaveCall* target = nullptr;
    for (const SaveCall& call : calls)
        if (call.name.starts_with(c.callPrefix) && ++seen == c.nth && !target)
            target = &call;
    ASSERT_NE(target, nullptr) << "the save makes no call " << c.callPrefix << " #" << c.nth;

    PrepareFiles();
    const test::ChildRun run = SaveNewUnderStrace({"-o", "/dev/null", "-e",
                                                   "inject=" + target->name + ":error=" + c.error +
                                                       ":when=" + std::to_string(target->occurrence)});
    EXPECT_TRUE(run.Exited(c.exitCode)) << "status " << run.status << "\n" << run.out;
    std::string expected;
    for (std::string text : c.messages) {
        if (const std::size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, path);
        if (const std::size_t at = text.find("%b"); at != std::string::npos)
            text.replace(at, 2, backups.string());
        expected += text + "\n";
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(ReadBytes(path), std::string(c.pathHolds) == "old" ? old : saved);
    EXPECT_EQ(ReadBytes(backup), std::string(c.backupHolds) == "older" ? older : old);
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"work.tim", "work.BAK"}));
    struct stat info {};
    ASSERT_EQ(::stat(backup.c_str(), &info), 0);
    if (std::string(c.backupHolds) == "old") {
        EXPECT_EQ(info.st_mode & 07777, 0640u) << "the backup is the replaced file, with its mode";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailedCallTest,
    ::testing::Values(
        FailedCall{"DiskFullWhileWriting", "write", 1, "ENOSPC", 1, {"File %s was not saved: the disk is full."},
                   "old", "older"},
        FailedCall{"FlushFails", "fsync", 1, "EIO", 1,
                   {"File %s was not saved: the disk reported an input/output error."}, "old", "older"},
        FailedCall{"FinalRenameFails", "rename", 1, "EACCES", 1, {"File %s was not saved: permission was denied."},
                   "old", "older"},
        FailedCall{"NoHardLinksCopiesTheBackup", "link", 1, "EPERM", 0, {}, "new", "old"},
        FailedCall{"BackupCannotBeReplaced", "rename", 2, "EBUSY", 0,
                   {"Couldn't remove old .BAK file?", "Couldn't rename database file to .BAK file?"}, "new", "older"},
        FailedCall{"FolderFlushFails", "fsync", 2, "EIO", 1,
                   {"File %s was saved but may not be on the disk yet: the disk reported an input/output error."},
                   "new", "old"},
        // The third rename puts the status snapshot in place; the fourth the
        // dated backup.
        FailedCall{"DatedBackupFails", "rename", 4, "ENOSPC", 0,
                   {"File %s was saved, but its dated backup could not be kept in %b: the disk is full."}, "new",
                   "old"}),
    [](const ::testing::TestParamInfo<FailedCall>& param) { return std::string(param.param.label); });

// How another program changes the database file while a save is under way:
// its own save renamed onto it, or an edit in place of the same size whose
// modification time it puts back.
enum class Change { RenamedOver, EditedInPlaceTimePutBack };

class ChangeDuringSaveTest : public TracedSaveTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangeDuringSaveTest, TheOtherProgramsFileStaysAndTheSaveSaysSo)
{
    PrepareFiles();
    const std::string others = WriteDatabaseArchive(CDatabase("abc"));
    ASSERT_EQ(others.size(), old.size());
    // The driver takes the file's identity as it starts, as the window does
    // when it reads the file, and is held once its new file is flushed.
    test::StoppedChild save(SaveNewCommand({"-o", "/dev/stderr", "-e", "trace=fsync", "-e",
                                            "inject=fsync:signal=SIGSTOP:when=1"},
                                           {"--replaces-current"}),
                            outputs.File("out"), DriverEnvironment());
    ASSERT_TRUE(save.NextStop());
    ASSERT_EQ(Names(folder.Path()).size(), 3u) << "the save's new file is there";
    if (GetParam() == Change::RenamedOver) {
        test::WriteBytes(folder.File("other"), others);
        fs::rename(folder.File("other"), path);
    } else {
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        test::WriteBytes(path, others);
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    save.Continue();
    const test::ChildRun run = save.Wait();

    EXPECT_TRUE(run.Exited(3)) << "status " << run.status << "\n" << run.out;
    EXPECT_EQ(run.out, "") << "the caller tells the user";
    EXPECT_EQ(ReadBytes(path), others);
    EXPECT_EQ(ReadBytes(backup), older);
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"work.tim", "work.BAK"}));
    EXPECT_FALSE(fs::exists(backups / DatedBackupName(path, Now())));
}

INSTANTIATE_TEST_SUITE_P(Ways, ChangeDuringSaveTest, ::testing::Values(Change::RenamedOver, Change::EditedInPlaceTimePutBack),
                         [](const ::testing::TestParamInfo<Change>& param) {
                             return param.param == Change::RenamedOver ? "RenamedOver" : "EditedInPlaceTimePutBack";
                         });

// The permission bits of the hidden files in a folder.
std::vector<mode_t> HiddenFileModes(const fs::path& where)
{
    std::vector<mode_t> modes;
    if (fs::exists(where))
        for (const auto& entry : fs::directory_iterator(where)) {
            struct stat info {};
            if (entry.path().filename().string().starts_with(".") && ::lstat(entry.path().c_str(), &info) == 0)
                modes.push_back(info.st_mode & 07777);
        }
    return modes;
}

TEST_F(TracedSaveTest, WhileTheFilesAreWrittenNobodyMayReadThemWhomTheDatabaseKeepsOut)
{
    // New files get what the usual umask leaves them, unless told otherwise.
    const mode_t umask = ::umask(022);
    for (const mode_t mode : {0600, 0640}) {
        SCOPED_TRACE(mode);
        PrepareFiles();
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        // Held after each file it opens (the new files among them, just
        // made) and each write from the first after the driver's marker
        // (those of the new database file and of the day's copy).
        test::StoppedChild save(SaveNewCommand({"-o", "/dev/stderr", "-e", "trace=openat,write", "-e",
                                                "inject=openat:signal=SIGSTOP", "-e",
                                                "inject=write:signal=SIGSTOP:when=2+"}),
                                outputs.File("out"), DriverEnvironment());
        int heldWithNewFile = 0;
        int heldWithNewCopy = 0;
        while (save.NextStop()) {
            for (const auto& [where, held] : {std::pair{folder.Path(), &heldWithNewFile}, {backups, &heldWithNewCopy}})
                for (const mode_t hidden : HiddenFileModes(where)) {
                    ++*held;
                    EXPECT_EQ(hidden, mode) << where;
                }
            save.Continue();
        }
        const test::ChildRun run = save.Wait();
        EXPECT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.out;
        EXPECT_GT(heldWithNewFile, 0);
        EXPECT_GT(heldWithNewCopy, 0);
        EXPECT_EQ(ReadBytes(path), saved);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        const fs::path copy = backups / DatedBackupName(path, Now());
        ASSERT_EQ(::stat(copy.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
    ::umask(umask);
}

} // namespace
} // namespace hb

/*
 * Keeps a copy of a saved database for each local day in a backup folder and prunes old copies,
 * and moves files aside into a folder. After SaveDatabaseFileChecked reports Saved,
 * KeepDatedBackup runs KeepCopy: it resolves links, names today's copy, stops if that copy exists,
 * makes the folder, copies the file, then prunes. Pruning finds the dates of existing copies from
 * file names alone and unlinks those that DatedBackupsToRemove picks. Any failure while keeping a
 * copy becomes one "FYI" message and never changes the save's outcome.
 */
#include "DatedBackups.h"

#include "DatabaseFile.h"
#include "DatabaseFileIo.h"
#include "DatabaseCopies.h"
#include "SaveTempFiles.h"
#include "UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <new>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {

namespace {

constexpr std::size_t kKeptDays = 14;
constexpr std::size_t kKeptMonths = 12;
// Names hold only the first 8 characters of the key; CopyDates matches the same cut, so names made
// and names found agree.
constexpr std::size_t kKeyLength = 8;
constexpr std::size_t kDateLength = 10; // YYYY-MM-DD
constexpr char kSuffix[] = ".tim";

// The file name up to its first "."; the whole name when that leaves nothing.
std::string StemOf(const std::string& path)
{
    const std::string name = FileNameOf(path);
    // "work.tim" gives "work"; ".bashrc" has its dot at 0, leaves an empty stem, and so keeps the
    // whole name.
    const std::string stem = name.substr(0, name.find('.'));
    return stem.empty() ? name : stem;
}

std::string DateOf(Timestamp day)
{
    const std::tm fields = LocalFields(day);
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0, so the fields need those offsets to give
    // "2026-12-12".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday);
    return text;
}

// The name of a database's copy of one date; key tells databases of the same
// name in different folders apart.
std::string CopyName(const std::string& stem, const std::string& date, const std::string& key)
{
    return stem + "-" + date + "-" + key.substr(0, kKeyLength) + kSuffix;
}

bool IsDate(std::string_view text)
{
    // Only the shape is checked, not the calendar: "2026-13-45" passes.
    if (text.size() != kDateLength || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9'))
            return false;
    return true;
}

// The dates of the database's copies in the folder.
std::vector<std::string> CopyDates(const std::string& folder, const std::string& stem, const std::string& key)
{
    std::vector<std::string> dates;
    const std::string prefix = stem + "-";
    // Built by appending: GCC 12 warns of a restrict overlap, wrongly, for
    // "-" + a substring in a release build.
    std::string suffix = "-";
    suffix.append(key, 0, kKeyLength).append(kSuffix);
    for (const std::string& name : NamesInFolder(folder, prefix))
        if (name.size() == prefix.size() + kDateLength + suffix.size() && name.ends_with(suffix) &&
            IsDate(std::string_view(name).substr(prefix.size(), kDateLength)))
            dates.push_back(name.substr(prefix.size(), kDateLength));
    return dates;
}

void RemoveOldCopies(const std::string& folder, const std::string& database, const std::string& key)
{
    const std::string stem = StemOf(database);
    for (const std::string& date : DatedBackupsToRemove(CopyDates(folder, stem, key)))
        ::unlink((folder + "/" + CopyName(stem, date, key)).c_str());
}

// The copy of the day, unless there is one; a message names the cause of a
// failure.
std::string KeepCopy(const std::string& path, const std::string& folder)
{
    std::string database;
    // The copy's name and key come from the resolved path, not the path given.
    if (const int error = ResolveLinks(path, database))
        return PlainSystemError(error);
    const std::string key = SaveFileKey(database);
    const std::string copy = folder + "/" + DatedBackupName(database, Now());
    struct stat info {};
    // A copy already there means this day's copy was kept earlier: the first save of the day
    // stays, and pruning is skipped too.
    if (::stat(copy.c_str(), &info) == 0)
        return {};
    if (const int error = MakeOwnerFolders(folder))
        return PlainSystemError(error);
    RemoveStaleSaveFiles(folder, key);
    if (const int error = CopyDatabaseFile(database, key, folder, copy))
        return PlainSystemError(error);
    // Pruning runs only after a new copy was made, so today's date is among those counted.
    RemoveOldCopies(folder, database, key);
    return {};
}

// The name for a file set aside in the folder: its own, or with "-2", "-3"
// ... before its extension when that is taken.
std::string FreeNameIn(const std::string& folder, const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // A dot at 0 keeps the whole name as stem: ".hidden" becomes ".hidden-2", "work.tim" becomes
    // "work-2.tim", then "work-3.tim".
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = name.substr(stem.size());
    std::string candidate = folder + "/" + name;
    struct stat info {};
    // lstat rather than stat, so a dangling symbolic link still counts as a taken name.
    for (int n = 2; ::lstat(candidate.c_str(), &info) == 0; ++n)
        candidate = folder + "/" + stem + "-" + std::to_string(n) + extension;
    return candidate;
}

} // namespace

int SetAsideInFolder(const std::string& path, const std::string& folder)
{
    // Without a folder nothing is moved and ENOENT is returned.
    if (folder.empty())
        return ENOENT;
    if (const int error = MakeOwnerFolders(folder))
        return error;
    const std::string target = FreeNameIn(folder, FileNameOf(path));
    if (::rename(path.c_str(), target.c_str()) == 0)
        return 0;
    // rename fails with EXDEV only across file systems; any other failure is returned as it is.
    if (errno != EXDEV)
        return errno;
    // Another file system: a complete copy first, then the file goes.
    if (const int error = CopyDatabaseFile(path, SaveFileKey(target), folder, target))
        return error;
    // The original goes only once the copy is complete; if unlink fails, both stay and its errno
    // is returned.
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

std::string DatedBackupFolder()
{
    const std::string folder = UserFolder("XDG_DATA_HOME", ".local/share");
    // An empty folder stays empty, and KeepDatedBackup then does nothing.
    return folder.empty() ? folder : folder + "/backups";
}

std::string DatabaseCopyName(const std::string& path, const std::string& tag)
{
    return CopyName(StemOf(path), tag, SaveFileKey(path));
}

std::string DatedBackupName(const std::string& path, Timestamp day)
{
    return DatabaseCopyName(path, DateOf(day));
}

std::vector<std::string> DatedBackupsToRemove(std::vector<std::string> dates)
{
    // ISO dates sort as text in time order, so descending puts the newest first; duplicates are
    // dropped.
    std::sort(dates.begin(), dates.end(), std::greater<>());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    std::vector<std::string> removed;
    std::set<std::string> months;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // The first date met of a month is its latest.
        const std::string month = dates[i].substr(0, 7);
        // The month set fills with the newest months first, daily copies' months included, and
        // stops at 12. Fifteen copies one per month: indexes 0-13 stay by the day rule, index 14
        // finds 12 months taken and is removed. Twenty copies in one month: 6 removed.
        const bool latestOfMonth = months.size() < kKeptMonths && months.insert(month).second;
        if (i >= kKeptDays && !latestOfMonth)
            removed.push_back(dates[i]);
    }
    return removed;
}

void KeepDatedBackup(const std::string& path, const std::string& folder, MessageSink& messages)
{
    if (folder.empty())
        return;
    std::string cause;
    try {
        // Only running out of memory becomes a message; other exceptions leave this function.
        cause = KeepCopy(path, folder);
    } catch (const std::bad_alloc&) {
        cause = PlainSystemError(ENOMEM);
    }
    if (!cause.empty())
        messages.ShowMessage({"File " + path + " was saved, but its dated backup could not be kept in " + folder +
                                  ": " + cause + ".",
                              "FYI"});
}

SaveOutcome SaveCheckedWithDatedBackup(const std::string& path, const CDatabase& database, MessageSink& messages,
                                       const std::optional<FileIdentity>& replaces)
{
    const SaveOutcome outcome = SaveDatabaseFileChecked(path, database, messages, replaces);
    // The dated copy follows only a completed save, and its failure does not alter the outcome
    // returned.
    if (outcome == SaveOutcome::Saved)
        KeepDatedBackup(path, DatedBackupFolder(), messages);
    return outcome;
}

bool SaveWithDatedBackup(const std::string& path, const CDatabase& database, MessageSink& messages)
{
    return SaveCheckedWithDatedBackup(path, database, messages, std::nullopt) == SaveOutcome::Saved;
}

} // namespace hb

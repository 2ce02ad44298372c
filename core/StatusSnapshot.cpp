/*
 * Turns the selected project's state into a short text file and back. SnapshotOf gathers the
 * numbers from a CDatabase, SnapshotText lays them out after a heading line, and ReplaceSmallFile
 * swaps the file in with a rename. On reading, ReadSmallFile and ParseSnapshot (through
 * SnapshotReader) rebuild the Snapshot, which ReadStatusSnapshot accepts only for today's local
 * day and the same file identity. Closed hours are stored ready-made. The open session's hours are
 * left out on writing and added at read time from its punch-in to Now(), so a snapshot stays right
 * while the session runs.
 */
#include "StatusSnapshot.h"

#include "DatabaseCopies.h"
#include "DatabaseFileIo.h"
#include "PeriodTotals.h"
#include "SaveTempFiles.h"
#include "UserFolders.h"
#include "Utf8Text.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {
namespace {

// A file whose first line differs in any byte, the number included, fails ParseSnapshot's prefix
// test and is ignored.
constexpr char kHeading[] = "hourbook status 1\n";
// A snapshot is a few numbers and a name of at most 65,535 bytes.
constexpr std::size_t kLargestSnapshot = 70'000;

// What the snapshot holds.
struct Snapshot {
    // Identity of the database file the numbers came from; the reader compares it with IdentityOf
    // the path.
    FileIdentity file;
    // Start of the local day of Now() at writing; a different day on reading discards the
    // snapshot.
    std::int64_t dayStart = 0;
    bool selected = false;
    bool punchedIn = false;
    // Meaningful only when punchedIn; stays 0 otherwise.
    std::int64_t punchIn = 0;
    // Closed sessions only, so these totals do not grow while the snapshot waits to be read.
    double closedToday = 0.0;
    double closedPeriod = 0.0;
    std::int64_t periodStart = 0;
    std::int64_t periodEnd = 0;
    std::string project;
};

// The hours of the project's sessions other than its open one.
double ClosedHours(const CProject& project, Timestamp start, Timestamp end)
{
    double hours = 0.0;
    // The open session is skipped because its hours keep growing after writing; ReadStatusSnapshot
    // adds them from punchIn up to its own Now().
    for (const auto& session : project.m_sessions)
        if (session.get() != project.m_pOpenSession)
            hours += SessionHoursInPeriod(*session, start, end);
    return hours;
}

Snapshot SnapshotOf(const CDatabase& database, const FileIdentity& file)
{
    Snapshot snapshot;
    snapshot.file = file;
    const LocalDay today = LocalDayOf(Now());
    snapshot.dayStart = today.start.Count();
    snapshot.periodStart = database.m_periodStart.Count();
    snapshot.periodEnd = database.m_periodEnd.Count();
    const CProject* project = database.m_pSelected;
    // Without a selected project, only the file, day and period are stored, and selected stays
    // false.
    if (!project)
        return snapshot;
    snapshot.selected = true;
    snapshot.project = project->m_name;
    Timestamp since;
    if (project->GetOpenSessionStart(since)) {
        snapshot.punchedIn = true;
        snapshot.punchIn = since.Count();
    }
    snapshot.closedToday = ClosedHours(*project, today.start, today.end);
    snapshot.closedPeriod = ClosedHours(*project, database.m_periodStart, database.m_periodEnd);
    return snapshot;
}

void AppendNumber(std::string& text, std::int64_t value)
{
    char digits[32];
    // to_chars writes no terminator and returns the end of what it wrote, so only the digits are
    // appended; an int64 needs at most 20 of the 32 bytes.
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    text += ' ';
}

// Hours as exact hexadecimal floating point: read back bit for bit, in any
// locale.
void AppendHours(std::string& text, double value)
{
    char digits[64];
    // Hex format writes no 0x prefix: 1.5 hours becomes 1.8p+0, which from_chars with the same
    // format reads back.
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::hex).ptr);
    text += ' ';
}

std::string SnapshotText(const Snapshot& snapshot)
{
    std::string text = kHeading;
    // This order must match ParseSnapshot's reads exactly. Device and inode pass through int64 and
    // back, which keeps every 64-bit value because both conversions are modular.
    for (const std::int64_t value :
         {static_cast<std::int64_t>(snapshot.file.device), static_cast<std::int64_t>(snapshot.file.inode),
          snapshot.file.size, snapshot.file.modifiedNs, snapshot.file.changedNs, snapshot.dayStart,
          std::int64_t(snapshot.selected), std::int64_t(snapshot.punchedIn), snapshot.punchIn, snapshot.periodStart,
          snapshot.periodEnd})
        AppendNumber(text, value);
    AppendHours(text, snapshot.closedToday);
    AppendHours(text, snapshot.closedPeriod);
    // The newline after the last space ends the numbers; the name takes all remaining bytes, so it
    // may contain spaces.
    text += '\n';
    return text + snapshot.project;
}

// Reads the numbers of the snapshot's text in their order, then the name.
class SnapshotReader {
public:
    explicit SnapshotReader(std::string_view text) : m_text(text) {}

    bool Number(std::int64_t& value) { return Field(value); }
    bool Hours(double& value) { return Field(value, std::chars_format::hex); }
    bool Rest(std::string& rest)
    {
        // After the last field's space a newline must follow; everything after it, empty included,
        // is the name.
        if (m_text.empty() || m_text.front() != '\n')
            return false;
        rest = m_text.substr(1);
        return true;
    }

private:
    template <typename T, typename... Format>
    bool Field(T& value, Format... format)
    {
        const std::from_chars_result end = std::from_chars(m_text.data(), m_text.data() + m_text.size(), value, format...);
        // A value that does not parse, runs to the end of the text, or is followed by anything but
        // a space fails the whole snapshot.
        if (end.ec != std::errc() || end.ptr == m_text.data() + m_text.size() || *end.ptr != ' ')
            return false;
        // Skips the value and its space: "42 7" leaves "7".
        m_text.remove_prefix(static_cast<std::size_t>(end.ptr - m_text.data()) + 1);
        return true;
    }

    std::string_view m_text;
};

std::optional<Snapshot> ParseSnapshot(std::string_view text)
{
    if (!text.starts_with(kHeading))
        return std::nullopt;
    // sizeof counts the terminator, so subtracting one skips exactly the heading line.
    SnapshotReader reader(text.substr(sizeof kHeading - 1));
    Snapshot snapshot;
    // The reader only yields int64 and double, so these are read into int64 and converted once all
    // fields have parsed.
    std::int64_t device = 0, inode = 0, selected = 0, punchedIn = 0;
    const bool read = reader.Number(device) && reader.Number(inode) && reader.Number(snapshot.file.size) &&
                      reader.Number(snapshot.file.modifiedNs) && reader.Number(snapshot.file.changedNs) &&
                      reader.Number(snapshot.dayStart) && reader.Number(selected) && reader.Number(punchedIn) &&
                      reader.Number(snapshot.punchIn) && reader.Number(snapshot.periodStart) &&
                      reader.Number(snapshot.periodEnd) && reader.Hours(snapshot.closedToday) &&
                      reader.Hours(snapshot.closedPeriod) && reader.Rest(snapshot.project);
    if (!read)
        return std::nullopt;
    snapshot.file.device = static_cast<std::uint64_t>(device);
    snapshot.file.inode = static_cast<std::uint64_t>(inode);
    snapshot.selected = selected != 0;
    snapshot.punchedIn = punchedIn != 0;
    return snapshot;
}

std::optional<std::string> ReadSmallFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Sized to the largest snapshot; a longer file is read only up to this length.
    std::string text(kLargestSnapshot, '\0');
    std::size_t length = 0;
    for (;;) {
        const ssize_t n = ::read(fd, text.data() + length, text.size() - length);
        // A read interrupted by a signal is retried; end of file or another error ends the loop
        // with what was read so far, which ParseSnapshot then judges.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        length += static_cast<std::size_t>(n);
        if (length == text.size())
            break;
    }
    ::close(fd);
    text.resize(length);
    return text;
}

// Writes a new file beside the snapshot and renames it onto it: a reader
// sees the old snapshot or the new one, never a part.
void ReplaceSmallFile(const std::string& path, const std::string& text)
{
    // The process id in the temporary name keeps two writers from sharing one temporary file.
    const std::string fresh = path + "." + std::to_string(::getpid());
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // A single write that writes less than the whole text counts as failure.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    // rename replaces the old file in one step; on any failure the temporary file is removed and
    // the old snapshot stays.
    if (!written || ::rename(fresh.c_str(), path.c_str()) != 0)
        ::unlink(fresh.c_str());
}

// The hours of the open session from since to now inside [start, end].
double OpenHours(Timestamp since, Timestamp now, Timestamp start, Timestamp end)
{
    // A throwaway session lets SessionHoursInPeriod clip the open span the same way it clips
    // stored sessions.
    CSession open;
    open.SetTimeIn(since);
    open.SetTimeOut(now);
    return SessionHoursInPeriod(open, start, end);
}

} // namespace

std::string StatusSnapshotFolder()
{
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

std::string StatusSnapshotFileFor(const std::string& databasePath)
{
    const std::string folder = StatusSnapshotFolder();
    std::string database;
    // Resolving links first gives every path that leads to one database file the same snapshot; a
    // nonzero result from ResolveLinks yields no file.
    if (folder.empty() || ResolveLinks(databasePath, database) != 0)
        return {};
    return folder + "/status-" + SaveFileKey(database);
}

void WriteStatusSnapshot(const std::string& databasePath, const CDatabase& database, const FileIdentity& file) noexcept
{
    try {
        const std::string path = StatusSnapshotFileFor(databasePath);
        // MakeOwnerFolders runs before every write; a nonzero result skips the write.
        if (!path.empty() && MakeOwnerFolders(StatusSnapshotFolder()) == 0)
            ReplaceSmallFile(path, SnapshotText(SnapshotOf(database, file)));
    } catch (const std::bad_alloc&) {
        // Without memory for it, the next reader reads the database.
    }
}

std::optional<TrackerStatus> ReadStatusSnapshot(const std::string& databasePath)
{
    const std::string path = StatusSnapshotFileFor(databasePath);
    if (path.empty())
        return std::nullopt;
    const std::optional<std::string> text = ReadSmallFile(path);
    if (!text)
        return std::nullopt;
    const std::optional<Snapshot> snapshot = ParseSnapshot(*text);
    const Timestamp now = Now();
    const LocalDay today = LocalDayOf(now);
    // A snapshot from an earlier day holds that day's hours, and one with another identity
    // describes a file since replaced or modified, so either makes the caller read the database.
    if (!snapshot || snapshot->dayStart != today.start.Count() || IdentityOf(databasePath) != snapshot->file)
        return std::nullopt;
    TrackerStatus status;
    status.database = databasePath;
    // No selection: only the database path is filled in.
    if (!snapshot->selected)
        return status;
    status.selected = true;
    status.project = ToUtf8Text(snapshot->project);
    status.todayHours = snapshot->closedToday;
    status.periodHours = snapshot->closedPeriod;
    if (snapshot->punchedIn) {
        // The count was written from a 32-bit Timestamp, so narrowing it back restores the value.
        const Timestamp since(static_cast<std::int32_t>(snapshot->punchIn));
        status.punchedIn = true;
        status.punchInTime = snapshot->punchIn;
        // Worked in 64 bits: punched in at 1,000 and read at 4,600 gives 3,600 seconds.
        status.elapsedSeconds = static_cast<std::int64_t>(now.Count()) - snapshot->punchIn;
        // Clipped separately to today and to the period: punched in at 09:00 and read at 10:30
        // adds 1.5 to each total whose range holds that span.
        status.todayHours += OpenHours(since, now, today.start, today.end);
        status.periodHours += OpenHours(since, now, Timestamp(static_cast<std::int32_t>(snapshot->periodStart)),
                                        Timestamp(static_cast<std::int32_t>(snapshot->periodEnd)));
    }
    return status;
}

} // namespace hb

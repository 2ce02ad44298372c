#include "DatabaseFile.h"

#include "ArchiveRecords.h"
#include "DatabaseFileIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {

namespace {

void Show(MessageSink& messages, const std::string& text) { messages.ShowMessage({text, "FYI"}); }

} // namespace

OpenedDatabase OpenDatabaseFile(const std::string& path, MessageSink& messages)
{
    OpenedDatabase result;
    // Non-blocking so that a named pipe without a writer reads as empty
    // instead of waiting; it is refused below like any other non-file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.outcome = OpenOutcome::CannotOpen;
        result.systemError = fd < 0 ? errno : (S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        if (fd >= 0)
            ::close(fd);
        Show(messages, "File " + path + " failed to open.");
        return result;
    }

    std::string bytes;
    if (const int error = ReadAll(fd, bytes, static_cast<std::size_t>(info.st_size))) {
        ::close(fd);
        result.outcome = OpenOutcome::ReadFailed;
        result.systemError = error;
        return result;
    }
    if (::close(fd) != 0) {
        result.outcome = OpenOutcome::CloseFailed;
        result.systemError = errno;
        Show(messages, "CFileException on delete. File " + path + " could not be read?");
        return result;
    }

    try {
        result.database = ReadDatabaseArchive(bytes);
    } catch (const ArchiveError& error) {
        result.outcome = OpenOutcome::NotADatabase;
        result.archiveCause = error.GetCause();
        Show(messages, "File " + path + " could not be read?");
        return result;
    }
    result.outcome = result.database ? OpenOutcome::Opened : OpenOutcome::NoDatabase;
    return result;
}

} // namespace hb

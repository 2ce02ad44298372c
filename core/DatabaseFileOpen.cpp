#include "DatabaseFile.h"

#include "ArchiveReader.h"
#include "ArchiveRecords.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {

namespace {

void Show(MessageSink& messages, const std::string& text) { messages.ShowMessage({text, "FYI"}); }

// The bytes of an open file, read as the archive reader asks for them, up
// to the size the file had when it was opened; a failing read is thrown as
// its errno. A file that gives its size as 0 may have bytes all the same
// (those of /proc do): its size tells nothing.
class FileSource : public ArchiveSource {
public:
    struct Failure {
        int error;
    };

    FileSource(int fd, std::size_t size) : m_fd(fd), m_left(size > 0 ? size : SIZE_MAX) {}

    std::size_t Read(char* into, std::size_t room) override
    {
        for (;;) {
            const ssize_t n = ::read(m_fd, into, std::min(room, m_left));
            if (n >= 0) {
                if (m_left != SIZE_MAX)
                    m_left -= static_cast<std::size_t>(n);
                return static_cast<std::size_t>(n);
            }
            if (errno != EINTR)
                throw Failure{errno};
        }
    }

    std::size_t Left() const override { return m_left; }

private:
    int m_fd;
    std::size_t m_left;
};

// Closes the file on every way out; Close gives the result when it matters.
class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return m_fd; }
    int Close()
    {
        const int error = ::close(m_fd) == 0 ? 0 : errno;
        m_fd = -1;
        return error;
    }

private:
    int m_fd;
};

void Fail(OpenedDatabase& result, OpenOutcome outcome, int systemError)
{
    result.database.reset();
    result.outcome = outcome;
    result.systemError = systemError;
}

void ReadSteps(const std::string& path, MessageSink& messages, OpenedDatabase& result)
{
    // Non-blocking so that a named pipe without a writer reads as empty
    // instead of waiting; it is refused below like any other non-file.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.Fd() < 0 || ::fstat(file.Fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Fail(result, OpenOutcome::CannotOpen, file.Fd() < 0 ? errno : (S_ISDIR(info.st_mode) ? EISDIR : EINVAL));
        Show(messages, "File " + path + " failed to open.");
        return;
    }

    // Read as far as the database goes: whatever follows it stays on the disk.
    FileSource source(file.Fd(), static_cast<std::size_t>(info.st_size));
    try {
        result.database = ReadDatabaseArchive(source);
    } catch (const FileSource::Failure& failure) {
        Fail(result, OpenOutcome::ReadFailed, failure.error);
        return;
    } catch (const ArchiveError& error) {
        Fail(result, OpenOutcome::NotADatabase, 0);
        result.archiveCause = error.GetCause();
        Show(messages, "File " + path + " could not be read?");
        return;
    }
    if (const int error = file.Close()) {
        Fail(result, OpenOutcome::CloseFailed, error);
        Show(messages, "CFileException on delete. File " + path + " could not be read?");
        return;
    }
    result.outcome = result.database ? OpenOutcome::Opened : OpenOutcome::NoDatabase;
}

} // namespace

OpenedDatabase OpenDatabaseFile(const std::string& path, MessageSink& messages)
{
    OpenedDatabase result;
    try {
        ReadSteps(path, messages, result);
    } catch (const std::bad_alloc&) {
        // Whatever was read is freed on the way out.
        Fail(result, OpenOutcome::OutOfMemory, ENOMEM);
    }
    return result;
}

} // namespace hb

/*
 * Creates missing folders one prefix at a time. Writes a copy of a database through a locked
 * temporary file, which is renamed into place only after the whole copy is written and flushed.
 */
#include "DatabaseCopies.h"

#include "DatabaseFileIo.h"
#include "SaveTempFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {

int MakeOwnerFolders(const std::string& folder)
{
    // Starting at 1 skips a leading slash: "/a/b" makes "/a" and then "/a/b", and a folder that
    // already exists counts as success.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash == std::string::npos)
            return 0;
    }
}

int CopyDatabaseFile(const std::string& database, const std::string& key, const std::string& folder,
                     const std::string& copy)
{
    const int from = ::open(database.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (from < 0 || ::fstat(from, &info) != 0) {
        // errno is taken before close can change it.
        const int error = errno;
        if (from >= 0)
            ::close(from);
        return error;
    }
    const mode_t mode = info.st_mode & 0777;
    LockedSaveFile file;
    int error = CreateLockedSaveFile(folder, key, file, mode);
    if (!error && ::fchmod(file.Fd(), mode) != 0)
        error = errno;
    if (!error)
        error = CopyAll(from, file.Fd());
    ::close(from);
    if (!error && ::fsync(file.Fd()) != 0)
        error = errno;
    if (!error && ::rename(file.Path().c_str(), copy.c_str()) != 0)
        error = errno;
    // The temporary file is unlinked only if it was created; when rename fails, copy is left as it
    // was.
    if (error && file.Fd() >= 0)
        ::unlink(file.Path().c_str());
    return error;
}

} // namespace hb

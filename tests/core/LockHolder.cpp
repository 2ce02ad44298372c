// A program that holds a lock on a database for tests, run as another user
// (through setpriv) to stand for one who shares the computer. It reports on
// its standard output whether it has the lock, then keeps it until its
// standard input ends.
//
//   hourbook_lock_holder database PATH
// takes the lock of the database at PATH as Hourbook does;
//   hourbook_lock_holder read-lock FILE
// opens FILE for reading and takes a read lock on all of it, as anyone who
// may read the file can.
// The report is "held", or "not held: " and why.

#include "core/DatabaseLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

std::string TakeReadLock(const char* file)
{
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string("not held: ") + std::strerror(errno);
    struct flock whole {};
    whole.l_type = F_RDLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) != 0)
        return std::string("not held: ") + std::strerror(errno);
    return "held"; // the descriptor stays open, and with it the lock
}

} // namespace

int main(int argc, char** argv)
{
    const std::string how = argc == 3 ? argv[1] : "";
    if (how != "database" && how != "read-lock") {
        std::cerr << "usage: hourbook_lock_holder database PATH | read-lock FILE\n";
        return 2;
    }
    hb::DatabaseLock lock;
    std::string report;
    if (how == "database") {
        lock = hb::DatabaseLock::Acquire(argv[2]);
        report = lock.IsHeld() ? "held" : std::string("not held: ") + std::strerror(lock.SystemError());
    } else {
        report = TakeReadLock(argv[2]);
    }
    std::cout << report << std::endl;
    char byte = 0;
    while (::read(0, &byte, 1) > 0) {
    }
    return 0;
}

#pragma once
// Whether a given process holds the lock of a database (see DatabaseLock):
// one of its open files is the lock file beside the database, and the kernel
// lists a lock held through that open file. hourbook-cli asks this of the
// program that answers on the session bus, so that a command goes only to
// the program that writes the database. Read from /proc/PID/fd and
// /proc/PID/fdinfo (Linux).

#include <string>
#include <sys/types.h>

namespace hb {

// False as well when the process cannot be examined (it has ended, or it is
// another user's) or there is no lock file.
bool ProcessHoldsDatabaseLock(pid_t process, const std::string& databasePath);

} // namespace hb

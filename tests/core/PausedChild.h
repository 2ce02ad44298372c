#pragma once
// A child process that sets something up (takes a lock, opens a file), tells
// the test through a pipe, and then waits to be killed: the test meets it as
// another program that holds what it set up.

#include <sys/types.h>
#include <unistd.h>

namespace hb::test {

// Forks a child that runs work and reports whether it succeeded. The child
// then waits to be killed, or with endAtOnce ends at once without running any
// destructor. Whatever work keeps in the caller's variables lives as long as
// the child, which never returns from here. The child's process id, or -1
// when work failed.
template <typename Work>
pid_t PausedChild(Work work, bool endAtOnce = false)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const char done = work() ? 'y' : 'n';
        (void)!::write(ready[1], &done, 1);
        if (!endAtOnce)
            ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char done = 'n';
    const bool reported = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    return reported && done == 'y' ? child : -1;
}

} // namespace hb::test

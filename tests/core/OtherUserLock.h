#pragma once
// A lock held by a program of another user: hourbook_lock_holder run as
// nobody through setpriv, which only root may do. It holds the lock from the
// moment the object has its report until the object goes.

#include "tests/core/ChildProcess.h"

#include <unistd.h>

namespace hb::test {

class OtherUserLock {
public:
    // Whether this process may run a program as another user.
    static bool CanRun() { return ::geteuid() == 0; }

    // how is "database" or "read-lock" (see LockHolder.cpp), path what it locks.
    OtherUserLock(const std::string& how, const std::string& path)
    {
        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        std::vector<std::string> args{"setpriv",    "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                      HOURBOOK_LOCK_HOLDER, how,      path};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        try {
            m_pid = SpawnChild(args, ChildEnvironment({"ASAN_OPTIONS=detect_leaks=0"}), actions);
        } catch (...) {
            posix_spawn_file_actions_destroy(&actions);
            for (const int fd : {input[0], input[1], output[0], output[1]})
                ::close(fd);
            throw;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        m_input = input[1];
        // The report ends with the first line.
        char byte = 0;
        while (::read(output[0], &byte, 1) == 1 && byte != '\n')
            m_report += byte;
        ::close(output[0]);
    }
    ~OtherUserLock()
    {
        ::close(m_input);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    OtherUserLock(const OtherUserLock&) = delete;
    OtherUserLock& operator=(const OtherUserLock&) = delete;

    // "held", or "not held: " and why.
    const std::string& Report() const { return m_report; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    std::string m_report;
};

} // namespace hb::test

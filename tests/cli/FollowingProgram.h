#pragma once
// A program that goes on printing lines (hourbook-cli status --follow, a
// status bar running it), started by the test with its standard output on a
// pipe. The test waits for each line as it comes, within a generous time
// that only a program that never prints reaches; it never waits for time to
// pass. The program is ended when the object goes.

#include "tests/core/ChildProcess.h"

#include <poll.h>

#include <string>
#include <vector>

namespace hb::test {

class FollowingProgram {
public:
    // How long a line may take before the test gives up on it.
    static constexpr int kLineWaitMs = 20000;

    FollowingProgram(std::vector<std::string> args, const std::vector<std::string>& extraEnvironment = {})
    {
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        m_output = output[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        try {
            m_pid = SpawnChild(std::move(args), ChildEnvironment(extraEnvironment), actions, true);
        } catch (...) {
            posix_spawn_file_actions_destroy(&actions);
            ::close(output[0]);
            ::close(output[1]);
            throw;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
    }
    ~FollowingProgram()
    {
        ::kill(-m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        ::close(m_output);
    }
    FollowingProgram(const FollowingProgram&) = delete;
    FollowingProgram& operator=(const FollowingProgram&) = delete;

    // The next line without its end; "(no line)" when none came in time or
    // the output ended.
    std::string NextLine()
    {
        for (;;) {
            const std::size_t end = m_text.find('\n');
            if (end != std::string::npos) {
                std::string line = m_text.substr(0, end);
                m_text.erase(0, end + 1);
                return line;
            }
            pollfd ready{m_output, POLLIN, 0};
            const int polled = ::poll(&ready, 1, kLineWaitMs);
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled <= 0)
                return "(no line)";
            char block[4096];
            const ssize_t n = ::read(m_output, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return "(no line)";
            m_text.append(block, static_cast<std::size_t>(n));
        }
    }

    // The next line that holds text (skipping others), or "(no line)".
    std::string NextLineWith(const std::string& text)
    {
        for (;;) {
            std::string line = NextLine();
            if (line == "(no line)" || line.find(text) != std::string::npos)
                return line;
        }
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_text;
};

} // namespace hb::test

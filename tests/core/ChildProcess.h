#pragma once
// Runs another program for a test and waits for it: its wait status and what
// it wrote to its standard output. A program run under strace can be held at
// its system calls while the test acts.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/core/ArchiveTestData.h"

extern char** environ;

namespace hb::test {

struct ChildRun {
    int status = -1;
    std::string out;

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool KilledBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// The test's environment, in which the variables of extraEnvironment
// ("NAME=value") replace those of that name.
inline std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry(*variable);
        bool replaced = false;
        for (const std::string& extra : extraEnvironment)
            replaced = replaced || entry.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        if (!replaced)
            environment.push_back(entry);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    return environment;
}

// Starts args[0] (looked up in PATH) with the environment and its standard
// streams as the file actions set them up; with ownGroup in a process group
// of its own.
inline pid_t SpawnChild(std::vector<std::string> args, std::vector<std::string> environment,
                        const posix_spawn_file_actions_t& actions, bool ownGroup = false)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

// The file actions that send a child's standard output to outFile.
class OutputToFile {
public:
    explicit OutputToFile(const std::string& outFile)
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    ~OutputToFile() { posix_spawn_file_actions_destroy(&m_actions); }
    OutputToFile(const OutputToFile&) = delete;
    OutputToFile& operator=(const OutputToFile&) = delete;

    posix_spawn_file_actions_t& Actions() { return m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

inline ChildRun WaitForChild(pid_t pid, const std::string& outFile)
{
    ChildRun run;
    while (::waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    run.out = ReadBytes(outFile);
    return run;
}

// Runs args[0] (looked up in PATH) with the test's environment, in which the
// variables of extraEnvironment ("NAME=value") replace those of that name.
// The standard output goes through the file outFile.
inline ChildRun RunChild(std::vector<std::string> args, const std::string& outFile,
                         const std::vector<std::string>& extraEnvironment = {})
{
    OutputToFile output(outFile);
    return WaitForChild(SpawnChild(std::move(args), ChildEnvironment(extraEnvironment), output.Actions()), outFile);
}

// A program run under strace (args: strace and its options, then the
// program), which stops the program with SIGSTOP at the calls it was told
// to (-e inject=CALL:signal=SIGSTOP:when=...). strace's report comes through
// a pipe: the test waits for the report of a stop and so acts only while the
// program stands still, then lets it go on. No time is waited for.
class StoppedChild {
public:
    StoppedChild(std::vector<std::string> args, const std::string& outFile,
                 const std::vector<std::string>& extraEnvironment = {})
        : m_outFile(outFile)
    {
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        m_report = report[0];
        OutputToFile output(outFile);
        posix_spawn_file_actions_adddup2(&output.Actions(), report[1], 2);
        try {
            m_pid = SpawnChild(std::move(args), ChildEnvironment(extraEnvironment), output.Actions(), true);
        } catch (...) {
            ::close(report[0]);
            ::close(report[1]);
            throw;
        }
        ::close(report[1]);
    }
    ~StoppedChild()
    {
        if (m_pid > 0) {
            ::kill(-m_pid, SIGKILL);
            Wait();
        }
        ::close(m_report);
    }
    StoppedChild(const StoppedChild&) = delete;
    StoppedChild& operator=(const StoppedChild&) = delete;

    // Waits until strace reports the program stopped; false when the report
    // ends first (the program ended).
    bool NextStop()
    {
        for (;;) {
            const std::size_t end = m_text.find('\n');
            if (end != std::string::npos) {
                const std::string line = m_text.substr(0, end);
                m_text.erase(0, end + 1);
                if (line.find("--- stopped by SIGSTOP ---") != std::string::npos)
                    return true;
                continue;
            }
            char block[4096];
            const ssize_t n = ::read(m_report, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            m_text.append(block, static_cast<std::size_t>(n));
        }
    }

    // Lets the stopped program go on.
    void Continue() { ::kill(-m_pid, SIGCONT); }

    // Reads the rest of the report and waits for the end.
    ChildRun Wait()
    {
        while (NextStop())
            Continue();
        const ChildRun run = WaitForChild(m_pid, m_outFile);
        m_pid = -1;
        return run;
    }

private:
    std::string m_outFile;
    int m_report = -1;
    pid_t m_pid = -1;
    std::string m_text;
};

} // namespace hb::test

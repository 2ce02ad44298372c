#pragma once
// Runs another program for a test and waits for it: its wait status and what
// it wrote to its standard output.

#include <cerrno>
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

// Runs args[0] (looked up in PATH) with the test's environment, in which the
// variables of extraEnvironment ("NAME=value") replace those of that name.
// The standard output goes through the file outFile.
inline ChildRun RunChild(std::vector<std::string> args, const std::string& outFile,
                         const std::vector<std::string>& extraEnvironment = {})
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

    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + args[0]);
    ChildRun run;
    while (::waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    run.out = ReadBytes(outFile);
    return run;
}

} // namespace hb::test

#pragma once
// hourbook-cli run in the test's own process, its output and errors kept,
// and the bytes of the files it writes.

#include "cli/CliCommand.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hb::test {

struct CliRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

inline CliRun RunCliWith(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::CliIo io{out, err};
    CliRun run;
    run.exitCode = cli::RunCli(args, io);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace hb::test

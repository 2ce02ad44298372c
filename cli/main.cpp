#include "CliCommand.h"

#include <csignal>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    // A file that would grow beyond the size limit is then refused with EFBIG
    // and reported like a full disk, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    hb::cli::CliIo io{std::cout, std::cerr};
    return hb::cli::RunCli(args, io);
}

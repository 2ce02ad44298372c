#include "CliCommand.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    hb::cli::CliIo io{std::cout, std::cerr};
    return hb::cli::RunCli(args, io);
}

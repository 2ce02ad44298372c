#pragma once
// Whether Qt has loaded any of its image format plugins into this process,
// as the process's memory map shows.

#include <fstream>
#include <string>

namespace hb::test {

inline bool ImageFormatPluginsLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/plugins/imageformats/") != std::string::npos)
            return true;
    return false;
}

} // namespace hb::test

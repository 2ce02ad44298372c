// libFuzzer entry: every input is read as a database file and checked.

#include "ArchiveReaderCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string broken =
        hb::test::CheckArchiveBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "archive check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

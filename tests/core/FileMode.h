#pragma once
// The permission bits of a file, for tests of the modes that saves, copies
// and lock files are given.

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace hb::test {

inline mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

} // namespace hb::test

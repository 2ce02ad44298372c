#pragma once
// XDG_DATA_HOME set to a folder of the test's own for the lifetime of this
// object, then put back.

#include "tests/core/ScopedVariable.h"

#include <filesystem>

namespace hb::test {

class ScopedDataHome : public ScopedVariable {
public:
    explicit ScopedDataHome(const std::filesystem::path& folder) : ScopedVariable("XDG_DATA_HOME", folder.c_str()) {}
};

} // namespace hb::test

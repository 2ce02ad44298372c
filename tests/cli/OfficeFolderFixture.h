/*
 * Gives each test a fresh folder under the gtest temporary directory, named from its suite and
 * test, and saves the office database into it before the test body runs.
 */
#pragma once
// A folder of the test's own holding the office database as "office.tim",
// removed after the test.

#include "core/DatabaseFile.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace hb::test {

class OfficeFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(::testing::TempDir()) /
                 (std::string(test.test_suite_name()) + "-" + test.name());
        // Clears anything left by an earlier run of the same test, so the save starts in an empty
        // folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        dbPath = (folder / "office.tim").string();
        ScriptedDesktop desktop;
        // A failed save ends the test here, before its body runs.
        ASSERT_TRUE(SaveDatabaseFile(dbPath, *MakeOfficeDatabase(), desktop, SaveOptions{false}));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string dbPath;
};

} // namespace hb::test

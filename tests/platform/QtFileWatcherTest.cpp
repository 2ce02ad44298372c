// The desktop's file watcher on real files: the ways another program changes
// a database file are all reported.

#include "platform/desktop/QtFileWatcher.h"
#include "tests/core/TempFolder.h"
#include "tests/support/QtTestApplication.h"

#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

namespace hb {
namespace {

namespace fs = std::filesystem;

struct ChangeCase {
    const char* what;
    std::function<void(const fs::path& folder, const fs::path& file)> change;
};

TEST(QtFileWatcherTest, ReportsEveryWayTheFileIsChanged)
{
    test::EnsureQtApplication();
    const ChangeCase cases[] = {
        {"a new file renamed onto it",
         [](const fs::path& folder, const fs::path& file) {
             std::ofstream(folder / "elsewhere" / "new.tim") << "new version";
             fs::rename(folder / "elsewhere" / "new.tim", file);
         }},
        {"written in place", [](const fs::path&, const fs::path& file) { std::ofstream(file, std::ios::app) << "+"; }},
        {"removed", [](const fs::path&, const fs::path& file) { fs::remove(file); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder temp;
        const fs::path folder = temp.Path() / "data";
        fs::create_directories(folder / "elsewhere");
        const fs::path file = folder / "work.tim";
        std::ofstream(file) << "old version";

        QtFileWatcher watcher;
        int changes = 0;
        watcher.SetOnChange([&changes] { ++changes; });
        watcher.Watch(file.string());
        c.change(folder, file);
        // Waits for the report, which comes as soon as the system delivers it.
        EXPECT_TRUE(QTest::qWaitFor([&changes] { return changes > 0; }, 10000));
    }
}

} // namespace
} // namespace hb

#pragma once
// A file watcher for tests: remembers what it watches and reports a change
// when the test says so.

#include "platform/desktop/FileWatcher.h"

#include <string>

namespace hb::test {

class FakeFileWatcher : public FileWatcher {
public:
    std::string watched;

    void Watch(const std::string& path) override { watched = path; }

    // What the desktop's watcher does once the file or its folder changed.
    void ReportChange() { Changed(); }
};

} // namespace hb::test

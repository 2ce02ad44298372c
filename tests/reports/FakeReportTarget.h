#pragma once
// The main window as the report commands see it: an open database (or none),
// the scripted desktop, and the enabled state with its history.

#include "reports/ReportTarget.h"
#include "tests/support/ScriptedDesktop.h"

#include <memory>
#include <vector>

namespace hb::test {

class FakeReportTarget : public ReportTarget {
public:
    std::unique_ptr<CDatabase> db;
    std::string databasePath;
    ScriptedDesktop desktop;
    bool enabled = true;
    std::vector<bool> enabledChanges;

    CDatabase* OpenDatabase() override { return db.get(); }
    std::string DatabasePath() const override { return databasePath; }
    Desktop& GetDesktop() override { return desktop; }
    void EnableMainWindow(bool on) override
    {
        enabled = on;
        enabledChanges.push_back(on);
    }
};

} // namespace hb::test

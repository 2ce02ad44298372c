#pragma once
// A database of two projects, "Alpha" (selected) and "Beta", punched through a
// recording target on the test clock.

#include "FakePunchTarget.h"

#include "core/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hb::test {

class PunchFixture : public testing::Test {
protected:
    using Steps = std::vector<std::string>;

    ScopedManualClock clock{Timestamp(1'700'000'000)};
    CDatabase database;
    FakePunchTarget target;
    CProject* alpha = AddProject("Alpha");
    CProject* beta = AddProject("Beta");

    void SetUp() override
    {
        target.database = &database;
        database.SelectProject("Alpha");
    }

private:
    CProject* AddProject(const char* name)
    {
        database.m_projects.push_back(std::make_unique<CProject>(name));
        return database.m_projects.back().get();
    }
};

} // namespace hb::test

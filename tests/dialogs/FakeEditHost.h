#pragma once
// An EditProjectHost that records the saves and list rebuilds the editor asks
// for, and keeps the entries the rebuilt project list would show.

#include "app/ProjectList.h"
#include "dialogs/EditProjectHost.h"

#include <string>
#include <vector>

namespace hb::test {

class FakeEditHost : public EditProjectHost {
public:
    CDatabase* database = nullptr;
    std::string path = "/home/user/Hours.tim";
    std::vector<std::string> steps;       // "save" and "list", in order
    std::vector<std::string> listEntries; // as of the last rebuild

    CDatabase* OpenDatabase() override { return database; }
    std::string DatabasePath() const override { return path; }
    bool SaveDatabase() override
    {
        steps.push_back("save");
        return true;
    }
    void FillProjectList() override
    {
        steps.push_back("list");
        listEntries = ProjectListEntries(*database);
    }
};

} // namespace hb::test

#pragma once
// The whole set of projects, the selection and the reporting period.

#include "Messages.h"
#include "Project.h"

#include <memory>
#include <string>
#include <vector>

namespace hb {

// The default reporting period: local midnight of 1 January 1970 and 2038.
Timestamp DefaultPeriodStart();
Timestamp DefaultPeriodEnd();

class CDatabase {
public:
    using Projects = std::vector<std::unique_ptr<CProject>>;

    CDatabase();
    explicit CDatabase(std::string name);

    Projects m_projects;
    std::string m_name;
    int m_nSelected = -1;
    CProject* m_pSelected = nullptr;
    Timestamp m_periodStart;
    Timestamp m_periodEnd;

    // Appends a new project; refuses a name that exists (exact comparison).
    bool AddProject(const std::string& name, MessageSink& messages);
    // First project in array order with exactly this name.
    CProject* FindProject(const std::string& name) const;
    bool SelectProject(const std::string& name);
    bool GetSelectedProjectName(std::string& name) const;
    // Requires a selected project; leaves none selected.
    void DeleteSelectedProject();
    void RefreshOpenSession();
    void ReleaseContents();
};

} // namespace hb

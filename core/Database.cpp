/*
 * Holds the projects of a database as owned pointers, with the selection kept twice: as an index
 * into m_projects and as a raw pointer to that project. Selecting, deleting and releasing set both
 * together. Adding a project refuses a name that is already present, and reports that or running
 * out of memory through the message sink.
 */
#include "Database.h"

#include <new>

namespace hb {

// Both bounds are made in local time, so the instants they stand for depend on the time zone.
Timestamp DefaultPeriodStart() { return MakeLocalTime(1970, 1, 1, 0, 0, 0); }
Timestamp DefaultPeriodEnd() { return MakeLocalTime(2038, 1, 1, 0, 0, 0); }

CDatabase::CDatabase() : CDatabase(std::string()) {}

CDatabase::CDatabase(std::string name)
    : m_name(std::move(name)), m_periodStart(DefaultPeriodStart()), m_periodEnd(DefaultPeriodEnd())
{
}

bool CDatabase::AddProject(const std::string& name, MessageSink& messages)
{
    if (FindProject(name)) {
        messages.ShowMessage({"There is already a project named " + name, "FYI", MessageButtons::Ok,
                              MessageIcon::Exclamation});
        return false;
    }
    try {
        m_projects.push_back(std::make_unique<CProject>(name));
    } catch (const std::bad_alloc&) {
        messages.ShowMessage(OutOfMemoryMessage());
        return false;
    }
    return true;
}

CProject* CDatabase::FindProject(const std::string& name) const
{
    for (const auto& project : m_projects)
        if (project->HasName(name))
            return project.get();
    return nullptr;
}

bool CDatabase::SelectProject(const std::string& name)
{
    for (std::size_t i = 0; i < m_projects.size(); ++i) {
        if (m_projects[i]->HasName(name)) {
            // The index and the pointer are set together, so both name the first project that has
            // this name.
            m_nSelected = static_cast<int>(i);
            m_pSelected = m_projects[i].get();
            return true;
        }
    }
    return false;
}

bool CDatabase::GetSelectedProjectName(std::string& name) const
{
    if (m_nSelected < 0 || static_cast<std::size_t>(m_nSelected) >= m_projects.size())
        return false;
    return m_projects[static_cast<std::size_t>(m_nSelected)]->GetName(name);
}

void CDatabase::DeleteSelectedProject()
{
    // The selection is cleared even when the index was out of range, so the pointer never outlives
    // the erased project.
    if (m_nSelected >= 0 && static_cast<std::size_t>(m_nSelected) < m_projects.size())
        m_projects.erase(m_projects.begin() + m_nSelected);
    m_nSelected = -1;
    m_pSelected = nullptr;
}

void CDatabase::RefreshOpenSession()
{
    if (m_pSelected)
        m_pSelected->RefreshOpenSession();
}

void CDatabase::ReleaseContents()
{
    m_projects.clear();
    m_nSelected = -1;
    m_pSelected = nullptr;
}

} // namespace hb

#include "DatabaseFile.h"

namespace hb {

void AppendDatabase(CDatabase& source, CDatabase& destination)
{
    if (&source == &destination)
        return;
    // Room for every project first, so that running out of memory leaves the
    // destination as it was: nothing below allocates.
    destination.m_projects.reserve(destination.m_projects.size() + source.m_projects.size());
    for (auto& project : source.m_projects) {
        if (CProject* same = destination.FindProject(project->m_name))
            project->MoveSessionsTo(*same);
        else
            destination.m_projects.push_back(std::move(project));
    }
    source.m_projects.clear();
    source.m_nSelected = -1;
    source.m_pSelected = nullptr;
}

} // namespace hb

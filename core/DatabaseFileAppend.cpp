#include "DatabaseFile.h"

namespace hb {

void AppendDatabase(CDatabase& source, CDatabase& destination)
{
    if (&source == &destination)
        return;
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

/*
 * Plans an import before anything changes. PlanImport copies the reader's skip reasons and may
 * drop the imported running session, which alters the imported database and its openWhere. It then
 * asks PlanMerge for a merge with no base. ImportProjectLines and ImportCapacityFault read the
 * resulting MergePlan to report what each project gains and whether the result fits a file.
 */
#include "ImportPlan.h"

#include "MergeText.h"

#include <algorithm>
#include <map>

namespace hb {
namespace {

const CProject* PunchedInProject(const CDatabase& database)
{
    for (const auto& project : database.m_projects)
        if (project->IsPunchedIn())
            return project.get();
    return nullptr;
}

// Takes the running session out of the imported database, and its project
// when that leaves it empty.
void DropRunningSession(CDatabase& database)
{
    for (auto it = database.m_projects.begin(); it != database.m_projects.end(); ++it) {
        CProject& project = **it;
        if (!project.m_pOpenSession)
            continue;
        CSession* open = project.m_pOpenSession;
        // The pointer is cleared first so the project no longer points at the session it removes.
        project.m_pOpenSession = nullptr;
        project.RemoveSession(open);
        // Erasing invalidates the iterator, which is why the loop breaks right after; only the
        // first project with an open session is handled.
        if (project.m_sessions.empty())
            database.m_projects.erase(it);
        break;
    }
    // The selection is reset because the selected project may just have been erased.
    database.m_pSelected = nullptr;
    database.m_nSelected = -1;
}

} // namespace

ImportPlan PlanImport(const CDatabase& mine, ImportedDatabase& imported)
{
    ImportPlan plan;
    plan.skipped = imported.skipped;
    CDatabase& theirs = *imported.database;
    // The imported running session is dropped only when both databases have a punched-in project;
    // if mine has none, it is kept and merges in as running.
    if (const CProject* punched = PunchedInProject(mine); punched && PunchedInProject(theirs)) {
        plan.skipped.push_back(imported.openWhere + ": left out, still running while the database is punched in on " +
                               punched->m_name);
        DropRunningSession(theirs);
        imported.openWhere.clear();
    }
    plan.merge = PlanMerge(mine, theirs, nullptr);
    return plan;
}

std::vector<std::string> ImportProjectLines(const MergePlan& plan)
{
    std::vector<std::string> order;
    std::map<std::string, std::size_t> added;
    // A project met for the first time is appended to order, so lines follow the plan while the
    // map sums counts. A ProjectAdded with 2 sessions and a later SessionAdded give "Work: 3
    // sessions".
    const auto count = [&](const std::string& project, std::size_t n) {
        if (added.find(project) == added.end())
            order.push_back(project);
        added[project] += n;
    };
    for (const MergeChange& change : plan.changes) {
        if (change.kind == MergeChangeKind::ProjectAdded)
            count(change.project, change.sessions.size());
        else if (change.kind == MergeChangeKind::SessionAdded)
            count(change.project, 1);
    }
    std::vector<std::string> lines;
    for (const std::string& project : order)
        lines.push_back(project + ": " + std::to_string(added[project]) +
                        (added[project] == 1 ? " session" : " sessions"));
    return lines;
}

std::string ImportCapacityFault(const MergePlan& plan)
{
    if (plan.Fits())
        return {};
    return "the database would hold " + std::to_string(plan.itemsAfter) +
           " entries (projects and sessions), more than the 32,765 a file can hold; make room first with Purge";
}

} // namespace hb

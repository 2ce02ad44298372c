#pragma once
// An import is a merge: the imported sessions are the other copy, merged
// into the open database without a base, so that a session already there
// (same project, same punch-in time) is kept once and importing the same
// file twice adds nothing. The plan says before anything changes how many
// sessions each project gains and what was left out and why.

#include "DatabaseMerge.h"
#include "ImportReading.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hb {

struct ImportPlan {
    MergePlan merge;
    std::vector<std::string> skipped; // the reader's and the database's reasons, one a line
};

// The plan of importing into mine. A session still running in the source
// is kept only when mine is punched in on nothing; otherwise it is left out
// and said so. The imported database loses that session.
ImportPlan PlanImport(const CDatabase& mine, ImportedDatabase& imported);

// "Work: 3 sessions" for each project that gains sessions, in the plan's order.
std::vector<std::string> ImportProjectLines(const MergePlan& plan);

// Why the plan cannot be applied as it is, or "": the result would not
// fit in a file (pointing to Purge).
std::string ImportCapacityFault(const MergePlan& plan);

} // namespace hb

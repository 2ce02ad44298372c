#pragma once
// What a merge's result would be, worked out from mine and a plan's changes
// without making them: the items its file holds and the sessions of one
// project that overlap.

#include "DatabaseMerge.h"
#include "MergeSessions.h"

namespace hb::merge {

// Sets the plan's itemsBefore, itemsAfter and overlaps for mine, whose
// sessions index holds.
void MeasureResult(const CDatabase& mine, const SessionIndex& index, MergePlan& plan);

} // namespace hb::merge

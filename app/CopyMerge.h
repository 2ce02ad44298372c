#pragma once
// Merging another copy of the open database into the window's, as File >
// Merge Copy... does with a chosen file and the window does by itself with a
// copy that a file-sync tool left beside the database: the copy is read, the
// merge planned against the kept base, its conflicts chosen by the user in
// the conflicts dialog, the result checked against the item limit, made,
// shown, saved and named in the notice line. Sessions that overlap after it
// are listed in a message.

#include <string>

namespace hb {

class CDatabase;
class CMainWindow;
struct MergePlan;

enum class CopyMergeResult {
    Merged,     // the copy is in the database, which is saved
    NothingNew, // the database held everything the copy holds
    Cancelled,  // the user chose Cancel in the conflicts dialog: nothing changed
    Refused,    // the copy could not be read, or the result would not fit: said, nothing changed
    NotSaved,   // merged, but the save did not happen (it said why)
};

enum class CopyOrigin {
    SyncTool,   // "a copy made by the sync tool": a copy that cannot be read is only refused, its reader's messages kept
    ChosenFile, // named by its file's name; the reader's messages are shown
};

// The steps after the plan, shared with File > Import...: the conflicts
// chosen in the conflicts dialog, the result checked against the item
// limit, made in mine (the window's open database), shown, saved and named
// in the notice line with source; overlaps listed.
CopyMergeResult MergePlanIntoWindow(CMainWindow& window, CDatabase& mine, const MergePlan& plan,
                                    const std::string& source);

// base: the database's kept base (ReadMergeBase), none when there is none.
CopyMergeResult MergeCopyIntoWindow(CMainWindow& window, const std::string& copyPath, CopyOrigin origin,
                                    const CDatabase* base);

} // namespace hb

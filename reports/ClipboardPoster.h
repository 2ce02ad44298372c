#pragma once
// Posting a report to the clipboard: the estimate decides the block's size
// or refuses the report, the clipboard text is written into the block, the
// block goes to the clipboard and the clipboard viewer is shown.

#include "ReportKind.h"

#include "core/Database.h"
#include "core/Messages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hb {

class Desktop;

inline constexpr std::int32_t kClipboardLimit = 32767;
inline constexpr std::int32_t kClipboardMargin = 1000;

// The clipboard block of a report, after the checks and messages of the
// poster: the text, a NUL, and zeros up to the block's size. Nothing when the
// report is refused or cannot be made. Does not refresh or change the cursor.
std::optional<std::string> MakeClipboardBlock(ReportKind kind, CDatabase& db, MessageSink& messages);

// The posters: true when the text was handed to the clipboard.
bool PostReport(ReportKind kind, CDatabase& db, Desktop& desktop);
bool PostAggregateReport(CDatabase& db, Desktop& desktop);
bool PostDetailedReport(CDatabase& db, Desktop& desktop);
bool PostDumpReport(CDatabase& db, Desktop& desktop);
bool PostDailyReport(CDatabase& db, Desktop& desktop);

} // namespace hb

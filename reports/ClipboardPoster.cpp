/*
 * Builds a report's clipboard block and hands it to the desktop. BlockSize turns the kind's
 * estimate into a block size or a refusal. MakeClipboardBlock checks the daily report's data,
 * allocates the block, checks the detailed report's project and writes the body through
 * ReportText. PostReport wraps that in a ReportScope, puts the text up to the first NUL on the
 * clipboard and opens the viewer.
 */
#include "ClipboardPoster.h"

#include "BusyCursor.h"
#include "ClipboardEstimates.h"
#include "ReportContent.h"
#include "ReportMessages.h"
#include "TextReports.h"
#include "TextSink.h"

#include "platform/desktop/Desktop.h"

#include <new>

namespace hb {

namespace {

const Message kMsgTooMuch{"There is too much data for the clipboard.", "FYI"};
const Message kMsgTooMuchDump{"There is  too much data for the clipboard.", "FYI"};
const Message kMsgNoSpace{"Could not allocate space for clipboard data.", "FYI"};
const Message kMsgNoViewer{"Could not display the clipboard.", "FYI"};

// The block's size, or nothing when the estimate is over the limit.
std::optional<std::size_t> BlockSize(ReportKind kind, CDatabase& db)
{
    // Once its estimate is within the limit, the daily report always gets a full block of 32767
    // bytes.
    if (kind == ReportKind::Daily) {
        if (EstimateDailyText(db) > kClipboardLimit)
            return std::nullopt;
        return std::size_t(kClipboardLimit);
    }
    const std::int32_t estimate = kind == ReportKind::Aggregate  ? EstimateAggregateText(db)
                                  : kind == ReportKind::Detailed ? EstimateDetailedText(db)
                                                                 : EstimateDumpText(db);
    // The estimate is at most INT32_MAX; the sum is taken in 64 bits so that
    // a huge estimate stays refused.
    const std::int64_t size = std::int64_t(estimate) + kClipboardMargin;
    // An estimate of 31767 gives exactly 32767 and is accepted; 31768 gives 32768 and is refused.
    if (size > kClipboardLimit)
        return std::nullopt;
    return std::size_t(size);
}

} // namespace

std::optional<std::string> MakeClipboardBlock(ReportKind kind, CDatabase& db, MessageSink& messages)
{
    if (kind == ReportKind::Daily && !GetLoggedSpan(db).found) {
        ShowReportMessage(messages, kMsgNothingInDatabase);
        return std::nullopt;
    }
    const std::optional<std::size_t> size = BlockSize(kind, db);
    if (!size) {
        ShowReportMessage(messages, kind == ReportKind::Dump ? kMsgTooMuchDump : kMsgTooMuch);
        return std::nullopt;
    }
    std::optional<BlockSink> block;
    try {
        // A block too large to allocate is reported with a message instead of ending the program.
        block.emplace(*size);
    } catch (const std::bad_alloc&) {
        ShowReportMessage(messages, kMsgNoSpace);
        return std::nullopt;
    }
    // Without a selected project or its name, the report stops here with no message of its own;
    // DetailedReportProject is given the sink for any message it shows.
    if (kind == ReportKind::Detailed) {
        const CProject* project = DetailedReportProject(db, messages);
        std::string name;
        if (!project || !project->GetName(name))
            return std::nullopt;
    }
    ReportText text(*block, TextMedium::Clipboard);
    if (!WriteReportBody(kind, db, text, messages))
        return std::nullopt;
    return block->Block();
}

bool PostReport(ReportKind kind, CDatabase& db, Desktop& desktop)
{
    // The scope refreshes the open session and keeps the wait cursor up for the whole post, until
    // the function returns.
    const ReportScope scope(db);
    const std::optional<std::string> block = MakeClipboardBlock(kind, db, desktop);
    if (!block)
        return false;
    // Only the text before the first NUL goes to the clipboard; the zeros that fill the block are
    // dropped.
    desktop.SetClipboardText(block->substr(0, block->find('\0')));
    // A missing viewer is reported, but the text is already on the clipboard, so the post still
    // counts as done.
    if (!desktop.ShowClipboardViewer())
        ShowReportMessage(desktop, kMsgNoViewer);
    return true;
}

bool PostAggregateReport(CDatabase& db, Desktop& desktop) { return PostReport(ReportKind::Aggregate, db, desktop); }
bool PostDetailedReport(CDatabase& db, Desktop& desktop) { return PostReport(ReportKind::Detailed, db, desktop); }
bool PostDumpReport(CDatabase& db, Desktop& desktop) { return PostReport(ReportKind::Dump, db, desktop); }
bool PostDailyReport(CDatabase& db, Desktop& desktop) { return PostReport(ReportKind::Daily, db, desktop); }

} // namespace hb

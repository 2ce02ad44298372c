#pragma once
// The text of every report that is not printed: formatted files of the four
// kinds, tab-separated files of the aggregate and detailed reports, and the
// clipboard variant of the four kinds (chosen by the medium of the text).

#include "ReportKind.h"
#include "TextSink.h"

#include "core/Database.h"
#include "core/Messages.h"

namespace hb {

// Each refreshes the selected project's open session first and shows the
// wait cursor while it writes.
bool WriteAggregateReport(CDatabase& db, ReportText& out, MessageSink& messages);
bool WriteAggregateTabbed(CDatabase& db, ReportText& out, MessageSink& messages);
// False when no project is selected.
bool WriteDetailedReport(CDatabase& db, ReportText& out, MessageSink& messages);
bool WriteDetailedTabbed(CDatabase& db, ReportText& out, MessageSink& messages);
// False when the database holds no session.
bool WriteDailyReport(CDatabase& db, ReportText& out, MessageSink& messages);
bool WriteDumpReport(CDatabase& db, ReportText& out, MessageSink& messages);

// The formatted (or clipboard) text of a report kind, without the refresh and
// cursor of the writers above: for callers that have done those already.
bool WriteReportBody(ReportKind kind, CDatabase& db, ReportText& out, MessageSink& messages);

} // namespace hb

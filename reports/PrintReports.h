#pragma once
// The four printed reports, drawn line by line on a print device with the
// page model of the device's "M": cx and cy, lines per page, footers.

#include "ReportKind.h"

#include "core/Database.h"
#include "core/Messages.h"

namespace hb {

class PrintDevice;

// Each is true when the job ran, false when no document was started.
bool PrintAggregateReport(CDatabase& db, PrintDevice& device, MessageSink& messages);
bool PrintDetailedReport(CDatabase& db, PrintDevice& device, MessageSink& messages);
bool PrintDumpReport(CDatabase& db, PrintDevice& device, MessageSink& messages);
bool PrintDailyReport(CDatabase& db, PrintDevice& device, MessageSink& messages);

bool PrintReportKind(ReportKind kind, CDatabase& db, PrintDevice& device, MessageSink& messages);

// The document name given to the printer for each kind.
const char* PrintDocumentName(ReportKind kind);

} // namespace hb

#pragma once
// The four printed reports, drawn line by line on a print device with the
// page model of the device's "M": cx and cy, lines per page, footers.

#include "ReportKind.h"

#include "core/Database.h"
#include "core/Messages.h"

namespace hb {

class PrintDevice;

// Prints one kind of report: true when the job ran, false when no document
// was started.
bool PrintReportKind(ReportKind kind, CDatabase& db, PrintDevice& device, MessageSink& messages);

// The document name given to the printer for each kind.
const char* PrintDocumentName(ReportKind kind);

} // namespace hb

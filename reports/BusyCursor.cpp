/*
 * One process-wide cursor pointer, set by SetBusyCursor, is used by ReportScope and
 * ShowReportMessage; while it is null they only refresh or show messages.
 */
#include "BusyCursor.h"

namespace hb {

namespace {
BusyCursor* g_cursor = nullptr;
} // namespace

void SetBusyCursor(BusyCursor* cursor) { g_cursor = cursor; }

ReportScope::ReportScope(CDatabase& db)
{
    db.RefreshOpenSession();
    if (g_cursor)
        g_cursor->ShowWait();
}

ReportScope::~ReportScope()
{
    if (g_cursor)
        g_cursor->ShowArrow();
}

void ShowReportMessage(MessageSink& messages, const Message& message)
{
    if (g_cursor)
        g_cursor->ShowArrow();
    messages.ShowMessage(message);
}

} // namespace hb

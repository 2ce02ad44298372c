#pragma once
// The wait cursor shown while a report is made. The desktop installs the
// real one; without one (tests, the console program) nothing is shown.

#include "core/Database.h"

namespace hb {

class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void ShowWait() = 0;
    virtual void ShowArrow() = 0;
};

// Puts a cursor in force; nullptr for none.
void SetBusyCursor(BusyCursor* cursor);

// The common start and end of every report: refreshes the selected project's
// open session so that it counts up to now, shows the wait cursor, and shows
// the arrow again when it goes out of scope.
class ReportScope {
public:
    explicit ReportScope(CDatabase& db);
    ~ReportScope();
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;
};

// Shows the arrow cursor and then the message: a report that stops with a
// message does not keep the wait cursor over it.
void ShowReportMessage(MessageSink& messages, const Message& message);

} // namespace hb

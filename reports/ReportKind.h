#pragma once
// The four report layouts.

namespace hb {

enum class ReportKind { Aggregate, Detailed, Daily, Dump };

} // namespace hb

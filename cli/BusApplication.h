#pragma once
// The application object that Qt's bus client needs; the console program has
// none of its own.

#include <QCoreApplication>

#include <memory>

namespace hb::cli {

// A new application object, or nothing when one exists. Qt's own
// diagnostics are dropped: standard error carries only the program's
// messages, which scripts read (the bus library's thread can report on its
// own shutdown after an error reply).
std::unique_ptr<QCoreApplication> EnsureBusApplication();

} // namespace hb::cli

#pragma once
// The page device for a printer the print dialog gave: a print into a PDF
// file is written by cairo, which writes a long report in a fraction of the
// time Qt's printer takes; a real printer gets Qt's printer, and so does a
// PDF file when the module with the cairo device cannot be loaded.

#include "platform/printing/PrintDevice.h"

#include <memory>

class QPrinter;

namespace hb {

std::unique_ptr<PrintDevice> PrintDeviceFor(std::unique_ptr<QPrinter> printer);

} // namespace hb

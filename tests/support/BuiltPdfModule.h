#pragma once
// The cairo PDF device from the module this build made. The programs find the
// module from their own folder; test programs live elsewhere, so the build
// gives them its file (HOURBOOK_PDF_MODULE_FILE).

#include "platform/printing/PdfModule.h"

#include <memory>
#include <stdexcept>

namespace hb::test {

inline std::unique_ptr<PrintDevice> BuiltPdfDevice(const QPrinter& printer)
{
    std::unique_ptr<PrintDevice> device = LoadedPdfDevice(printer, HOURBOOK_PDF_MODULE_FILE);
    if (!device)
        throw std::runtime_error("the PDF module " HOURBOOK_PDF_MODULE_FILE " cannot be loaded");
    return device;
}

} // namespace hb::test

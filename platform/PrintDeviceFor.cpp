/*
 * PDF output to a named file goes to the PDF module's device when it yields one; any other
 * printer, or a missing device, falls back to Qt's.
 */
#include "platform/PrintDeviceFor.h"

#include "platform/PdfModule.h"
#include "platform/QtPrintDevice.h"

#include <QPrinter>

namespace hb {

std::unique_ptr<PrintDevice> PrintDeviceFor(std::unique_ptr<QPrinter> printer)
{
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        if (std::unique_ptr<PrintDevice> device = LoadedPdfDevice(*printer, PdfModulePath()))
            return device;
    }
    return std::make_unique<QtPrintDevice>(std::move(printer));
}

} // namespace hb

/*
 * Picks the device for a dialog's printer: PDF output to a named file tries the device
 * LoadedPdfDevice returns, and anything else, or a null result, gets a QtPrintDevice owning the
 * printer.
 */
#include "platform/printing/PrintDeviceFor.h"

#include "platform/printing/PdfModule.h"
#include "platform/printing/QtPrintDevice.h"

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

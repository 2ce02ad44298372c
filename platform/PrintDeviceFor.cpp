#include "platform/PrintDeviceFor.h"

#include "platform/CairoPdfDevice.h"
#include "platform/QtPrintDevice.h"

#include <QPrinter>

namespace hb {

std::unique_ptr<PrintDevice> PrintDeviceFor(std::unique_ptr<QPrinter> printer)
{
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        return std::make_unique<CairoPdfDevice>(*printer);
    return std::make_unique<QtPrintDevice>(std::move(printer));
}

} // namespace hb

// The entry the program looks up in the PDF print module.

#include "platform/printing/CairoPdfDevice.h"
#include "platform/printing/PdfModule.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) hb::PrintDevice* hourbook_make_pdf_device(const QPrinter& printer)
{
    return new hb::CairoPdfDevice(printer);
}

// The entry has the type the program calls it through.
static_assert(std::is_same_v<decltype(&hourbook_make_pdf_device), hb::MakePdfDevice>);

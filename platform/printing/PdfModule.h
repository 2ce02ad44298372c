#pragma once
// The device that prints PDF files with cairo is a module of its own, loaded
// when the first PDF file is printed: cairo, Pango and GObject are a score of
// libraries, which the program would otherwise load at every start.

#include "platform/printing/PrintDevice.h"

#include <memory>
#include <string>

class QPrinter;

namespace hb {

// The module's one entry: a new device for a printer whose output is a PDF file.
inline constexpr char kMakePdfDevice[] = "hourbook_make_pdf_device";
using MakePdfDevice = PrintDevice* (*)(const QPrinter& printer);

// Where the program finds the module, from the folder it runs from.
std::string PdfModulePath();

// A device from the module at the path; none when the module cannot be
// loaded, which is reported on the program's error output. A loaded module
// stays loaded.
std::unique_ptr<PrintDevice> LoadedPdfDevice(const QPrinter& printer, const std::string& modulePath);

} // namespace hb

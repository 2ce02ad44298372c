/*
 * Loads the PDF print module with dlopen and calls its one entry to build a device.
 */
#include "platform/printing/PdfModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

#include <dlfcn.h>

namespace hb {

std::string PdfModulePath()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/" +
           HOURBOOK_PDF_MODULE_FROM_BIN;
}

std::unique_ptr<PrintDevice> LoadedPdfDevice(const QPrinter& printer, const std::string& modulePath)
{
    // RTLD_NOW resolves every symbol now, so a module whose libraries are missing fails here. The
    // handle is never closed, keeping the device's code loaded.
    void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        qWarning("PDF files are printed through Qt's printer: %s", dlerror());
        return nullptr;
    }
    const auto make = reinterpret_cast<MakePdfDevice>(dlsym(module, kMakePdfDevice));
    if (!make) {
        qWarning("PDF files are printed through Qt's printer: %s", dlerror());
        return nullptr;
    }
    // The caller owns the new device.
    return std::unique_ptr<PrintDevice>(make(printer));
}

} // namespace hb

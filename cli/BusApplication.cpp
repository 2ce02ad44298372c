/*
 * Creates the QCoreApplication that Qt's bus client needs, but only when the process has none;
 * otherwise it returns null and the caller owns nothing.
 */
#include "BusApplication.h"

namespace hb::cli {

std::unique_ptr<QCoreApplication> EnsureBusApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "hourbook-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace hb::cli

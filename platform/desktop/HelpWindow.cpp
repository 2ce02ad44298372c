/*
 * Builds the help window as a browser of the compiled-in help pages and opens the page that a
 * context number maps to.
 */
#include "platform/desktop/HelpWindow.h"

#include "platform/dialogs/CloseOnEscape.h"
#include "platform/desktop/Icons.h"
#include "resources/HelpPages.h"

#include <QUrl>

namespace hb {

HelpWindow::HelpWindow()
{
    setWindowTitle(QStringLiteral("Hourbook Help"));
    setWindowIcon(ProgramIcon());
    // Links are followed inside this window and never handed to the desktop's browser.
    setOpenLinks(true);
    setOpenExternalLinks(false);
    resize(560, 480);
    CloseOnEscape(*this);
}

void HelpWindow::ShowContext(int context)
{
    const std::string_view page = HelpPageFor(context);
    setSource(QUrl(QStringLiteral("qrc") + QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size()))));
}

} // namespace hb

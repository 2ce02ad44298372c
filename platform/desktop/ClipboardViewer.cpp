/*
 * A read-only, unwrapped, fixed-font text window whose Refresh copies the clipboard's text in. It
 * refreshes itself whenever the clipboard's data changes.
 */
#include "platform/desktop/ClipboardViewer.h"

#include "platform/dialogs/CloseOnEscape.h"
#include "platform/desktop/Icons.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>

namespace hb {

ClipboardViewer::ClipboardViewer()
{
    setWindowTitle(QStringLiteral("Clipboard"));
    setWindowIcon(ProgramIcon());
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardViewer::Refresh);
    CloseOnEscape(*this);
}

void ClipboardViewer::Refresh()
{
    setPlainText(QGuiApplication::clipboard()->text());
}

} // namespace hb

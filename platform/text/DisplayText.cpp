/*
 * Converts bytes to widget text through ToUtf8Text, and widget text back to UTF-8.
 */
#include "platform/text/DisplayText.h"

#include "core/Utf8Text.h"

namespace hb {

QString ToDisplayText(std::string_view bytes)
{
    return QString::fromStdString(ToUtf8Text(bytes));
}

std::string FromDisplayText(const QString& text)
{
    return text.toStdString();
}

} // namespace hb

#pragma once
// Between the program's byte strings and the text that widgets show: UTF-8
// is shown as it is, other bytes (files written on older systems) as
// Windows-1252. What the user types comes back as UTF-8.

#include <QString>

#include <string>
#include <string_view>

namespace hb {

QString ToDisplayText(std::string_view bytes);
std::string FromDisplayText(const QString& text);

} // namespace hb

/*
 * Builds the minimised window's label from the selected project's name and, while its session is
 * open, the time since punch-in.
 */
#include "IconLabel.h"

#include <cstdio>

namespace hb {

std::string ElapsedText(TimeSpan elapsed)
{
    // A span of 3900 gives hours 1 and minutes 65 - 60 = 5, and the second format pads that to
    // "1:05".
    const long hours = elapsed / 3600;
    const int minutes = static_cast<int>(elapsed / 60 - 60 * hours);
    char text[32];
    std::snprintf(text, sizeof text, minutes >= 10 ? "%ld:%d" : "%ld:0%d", hours, minutes);
    return text;
}

std::optional<std::string> IconLabelText(const CDatabase* database, Timestamp now, std::int16_t maxLength)
{
    if (!database || !database->m_pSelected)
        return std::nullopt;
    const CProject& project = *database->m_pSelected;
    if (project.m_name.empty())
        return std::nullopt;
    std::string text = project.m_name;
    Timestamp start;
    if (project.GetOpenSessionStart(start)) {
        if (start > now)
            return std::nullopt;
        text += ' ';
        text += ElapsedText(now - start);
    }
    // The length is compared as an unsigned 16-bit number: a negative
    // length never shortens the text.
    const std::size_t limit = static_cast<std::uint16_t>(maxLength);
    // Cutting from the front keeps the elapsed time at the end of the label.
    if (text.size() > limit)
        text.erase(0, text.size() - limit);
    return text;
}

} // namespace hb

/*
 * Turns a TrackerStatus into one status-bar line, either by expanding a format's {name}
 * placeholders or as a JSON object. Expand serves both the check and the line: CheckStatusFormat
 * runs it on an empty status and drops the pieces to find the first fault, while FormatStatusLine
 * runs it and joins the pieces. The JSON writer escapes strings itself and prints numbers apart
 * from the locale.
 */
#include "StatusFormat.h"

#include "core/Utf8Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hb::cli {
namespace {

std::string HoursAsHoursMinutes(double hours)
{
    // Hours are rounded to whole seconds: 1.5 gives 5400 s, shown as "1:30".
    return HoursMinutes(std::llround(hours * 3600.0));
}

std::string State(const TrackerStatus& status)
{
    if (!status.selected)
        return "none";
    return status.punchedIn ? "in" : "out";
}

std::string Since(const TrackerStatus& status)
{
    return status.punchedIn ? FormatTime(Timestamp(static_cast<std::int32_t>(status.punchInTime)), "%H:%M") : "";
}

// The value of a placeholder, or nothing for an unknown name.
std::optional<std::string> Placeholder(const std::string& name, const TrackerStatus& status)
{
    if (name == "project")
        return ToOneLineText(status.project);
    if (name == "state")
        return State(status);
    if (name == "elapsed")
        return HoursMinutes(status.elapsedSeconds);
    if (name == "today")
        return HoursAsHoursMinutes(status.todayHours);
    if (name == "period")
        return HoursAsHoursMinutes(status.periodHours);
    if (name == "since")
        return Since(status);
    return std::nullopt;
}

// Walks the format, handing each literal piece and each placeholder's value
// to out; the reason when the format is not well formed.
template <typename Out>
std::optional<std::string> Expand(const std::string& format, const TrackerStatus& status, Out out)
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace gives one brace ("{{" gives "{"); this is checked before a single brace
        // is taken as an opening or a fault.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out(std::string(1, c));
            ++i;
        } else if (c == '}') {
            return "a \"}\" without its \"{\" (write \"}}\" for the brace)";
        } else if (c == '{') {
            // The name runs to the first "}", so "{a{b}" looks up "a{b", and "{}" looks up the
            // empty name, which is no placeholder.
            const std::size_t end = format.find('}', i);
            if (end == std::string::npos)
                return "a \"{\" without its \"}\" (write \"{{\" for the brace)";
            const std::string name = format.substr(i + 1, end - i - 1);
            const std::optional<std::string> value = Placeholder(name, status);
            if (!value)
                return "no placeholder {" + name + "}";
            out(*value);
            // i stops on the closing brace, and the loop's ++i steps past it.
            i = end;
        } else {
            out(std::string(1, c));
        }
    }
    return std::nullopt;
}

// The text as UTF-8, escaped for a JSON string.
std::string JsonString(const std::string& bytes)
{
    std::string json = "\"";
    // Only the quote, the backslash and bytes below 0x20 are escaped; UTF-8 bytes from 0x80 up
    // pass as they are.
    for (const char c : ToUtf8Text(bytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// Six decimals after a dot, whatever the locale of the program (the bus
// client's application object takes the user's).
std::string JsonNumber(double value)
{
    char text[64];
    // to_chars ignores the locale; fixed with precision 6 turns 2.5 into "2.500000".
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

} // namespace

std::string HoursMinutes(long long seconds)
{
    // The sign is printed apart, so the minutes are never negative: -3900 s gives "-1:05". Part
    // minutes are dropped, so 3659 s gives "1:00".
    const long long magnitude = std::llabs(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld:%02lld", seconds < 0 ? "-" : "", magnitude / 3600, magnitude / 60 % 60);
    return text;
}

std::optional<std::string> CheckStatusFormat(const std::string& format)
{
    // The values do not matter for the check, so an empty status will do.
    return Expand(format, TrackerStatus{}, [](const std::string&) {});
}

std::string FormatStatusLine(const std::string& format, const TrackerStatus& status)
{
    std::string line;
    // Any fault is ignored; for a format that was not checked, the line stops at the fault and
    // keeps the pieces before it.
    Expand(format, status, [&line](const std::string& piece) { line += piece; });
    return line;
}

std::string StatusJson(const TrackerStatus& status)
{
    const auto boolean = [](bool value) { return value ? "true" : "false"; };
    return std::string("{\"database\":") + JsonString(status.database) + ",\"selected\":" + boolean(status.selected) +
           ",\"project\":" + JsonString(status.project) + ",\"punched_in\":" + boolean(status.punchedIn) +
           ",\"punch_in_time\":" + std::to_string(status.punchInTime) +
           ",\"elapsed_seconds\":" + std::to_string(status.elapsedSeconds) +
           ",\"today_hours\":" + JsonNumber(status.todayHours) + ",\"period_hours\":" + JsonNumber(status.periodHours) +
           "}";
}

std::string MissingStatusLine(const std::string& path)
{
    return "database missing: " + ToOneLineText(path);
}

std::string MissingStatusJson(const std::string& path)
{
    return "{\"database\":" + JsonString(path) + ",\"missing\":true}";
}

} // namespace hb::cli

/*
 * Builds the CSV text row by row in one string: text fields are quoted only when they need it,
 * times come from AppendLocalIsoTime, and hours come from SpanToHours with two decimals. An empty
 * list gives only the header row.
 */
#include "core/CsvExport.h"

#include "core/ExportTimes.h"

#include <charconv>

namespace hb {

namespace {

// A field that holds a comma, a quote or a line end goes in quotes, with its
// quotes doubled.
void AppendField(std::string& out, std::string_view text)
{
    // For example, a,b becomes "a,b" and say "hi" becomes "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendHours(std::string& out, Timestamp start, Timestamp end)
{
    char text[32];
    // std::to_chars ignores the locale, so the decimal mark is always a dot; 1.5 hours is written
    // as 1.50.
    const auto result = std::to_chars(text, text + sizeof text, SpanToHours(end - start), std::chars_format::fixed, 2);
    out.append(text, result.ptr);
}

void AppendRow(std::string& out, const ExportedSession& session)
{
    AppendField(out, session.project);
    out += ',';
    AppendLocalIsoTime(out, session.start);
    out += ',';
    // For an open session end and hours stay empty, but their commas are still written, so every
    // row has five fields.
    if (session.end)
        AppendLocalIsoTime(out, *session.end);
    out += ',';
    if (session.end)
        AppendHours(out, session.start, *session.end);
    out += ',';
    AppendField(out, session.description);
    out += '\n';
}

} // namespace

std::string WriteCsvExport(const std::vector<ExportedSession>& sessions)
{
    std::string out = "project,start,end,hours,description\n";
    // About 96 bytes a row; a longer export grows the string on the way.
    out.reserve(sessions.size() * 96);
    for (const ExportedSession& session : sessions)
        AppendRow(out, session);
    return out;
}

} // namespace hb

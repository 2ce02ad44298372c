#include "core/ICalendarExport.h"

#include "core/ExportTimes.h"

#include <cstdint>
#include <cstdio>

namespace hb {

namespace {

constexpr std::size_t kLineOctets = 75;

// A property value of type TEXT: backslash, semicolon, comma and line ends
// escaped; other control characters, which TEXT cannot hold, left out.
std::string EscapedText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
            if (c != '\x7F')
                out += c;
        }
    }
    return out;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The content line folded: no line longer than 75 octets, each continuation
// starting with a space, never a break inside a UTF-8 character.
void AppendFolded(std::string& out, std::string_view line)
{
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && IsContinuationByte(line[cut]))
            --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

void AppendProperty(std::string& out, std::string_view name, std::string_view value)
{
    std::string line(name);
    line += ':';
    line += value;
    AppendFolded(out, line);
}

std::string UtcTime(Timestamp t)
{
    std::string text;
    AppendUtcBasicTime(text, t);
    return text;
}

// FNV-1a of the project name: the same name gives the same UID part on every
// computer and in every export.
std::string NameHash(std::string_view name)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void AppendEvent(std::string& out, const ExportedSession& session, const std::string& stamp)
{
    out += "BEGIN:VEVENT\r\n";
    AppendProperty(out, "UID", UtcTime(session.start) + "-" + NameHash(session.project) + "@hourbook");
    AppendProperty(out, "DTSTAMP", stamp);
    AppendProperty(out, "DTSTART", UtcTime(session.start));
    if (session.end)
        AppendProperty(out, "DTEND", UtcTime(*session.end));
    AppendProperty(out, "SUMMARY", EscapedText(session.project));
    if (!session.description.empty())
        AppendProperty(out, "DESCRIPTION", EscapedText(session.description));
    out += "END:VEVENT\r\n";
}

} // namespace

std::string WriteICalendarExport(const std::vector<ExportedSession>& sessions, Timestamp stamp)
{
    std::string out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Hourbook//Hourbook//EN\r\nCALSCALE:GREGORIAN\r\n";
    const std::string stampText = UtcTime(stamp);
    for (const ExportedSession& session : sessions)
        AppendEvent(out, session, stampText);
    out += "END:VCALENDAR\r\n";
    return out;
}

} // namespace hb

/*
 * Builds Timewarrior export JSON by hand, one object per session, joined by commas and newlines.
 */
#include "core/TimewExport.h"

#include "core/ExportTimes.h"
#include "core/JsonText.h"

namespace hb {

namespace {

void AppendInterval(std::string& out, std::size_t id, const ExportedSession& session)
{
    out += "{\"id\":";
    out += std::to_string(id);
    out += ",\"start\":\"";
    AppendUtcBasicTime(out, session.start);
    out += '"';
    if (session.end) {
        out += ",\"end\":\"";
        AppendUtcBasicTime(out, *session.end);
        out += '"';
    }
    out += ",\"tags\":[";
    AppendJsonString(out, session.project);
    out += ']';
    if (!session.description.empty()) {
        out += ",\"annotation\":";
        AppendJsonString(out, session.description);
    }
    out += '}';
}

} // namespace

std::string WriteTimewExport(const std::vector<ExportedSession>& sessions)
{
    // An empty list still gives an opening and a closing bracket on separate lines.
    std::string out = "[";
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        // Ids count down: with three sessions the first gets 3 and the last 1.
        AppendInterval(out, sessions.size() - i, sessions[i]);
    }
    out += "\n]\n";
    return out;
}

} // namespace hb

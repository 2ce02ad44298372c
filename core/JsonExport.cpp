/*
 * Writes sessions as a JSON array with one object per line. Each object is built by hand, with
 * AppendJsonString for the texts and AppendUtcIsoTime for the times.
 */
#include "core/JsonExport.h"

#include "core/ExportTimes.h"
#include "core/JsonText.h"

namespace hb {

namespace {

void AppendObject(std::string& out, const ExportedSession& session)
{
    out += "{\"project\":";
    AppendJsonString(out, session.project);
    out += ",\"start\":\"";
    AppendUtcIsoTime(out, session.start);
    out += "\",\"end\":";
    // An open session has no end, so it is written as a bare null rather than a quoted time.
    if (session.end) {
        out += '"';
        AppendUtcIsoTime(out, *session.end);
        out += '"';
    } else {
        out += "null";
    }
    out += ",\"description\":";
    AppendJsonString(out, session.description);
    out += '}';
}

} // namespace

std::string WriteJsonExport(const std::vector<ExportedSession>& sessions)
{
    std::string out = "[";
    out.reserve(sessions.size() * 112);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        // Empty input never enters the loop, so it gives "[\n]\n".
        out += i == 0 ? "\n" : ",\n";
        AppendObject(out, sessions[i]);
    }
    out += "\n]\n";
    return out;
}

} // namespace hb

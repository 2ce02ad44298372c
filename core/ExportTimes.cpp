#include "core/ExportTimes.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace hb {

namespace {

std::tm UtcFields(Timestamp t)
{
    const std::time_t time = t.Count();
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

void AppendFields(std::string& out, const char* pattern, const std::tm& f)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, pattern, f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                                     f.tm_hour, f.tm_min, f.tm_sec);
    out.append(text, static_cast<std::size_t>(length));
}

} // namespace

void AppendLocalIsoTime(std::string& out, Timestamp t)
{
    const std::time_t time = t.Count();
    std::tm fields{};
    localtime_r(&time, &fields);
    AppendFields(out, "%04d-%02d-%02dT%02d:%02d:%02d", fields);
    const long offset = fields.tm_gmtoff;
    const long minutes = std::labs(offset) / 60;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60,
                                     minutes % 60);
    out.append(text, static_cast<std::size_t>(length));
}

void AppendUtcIsoTime(std::string& out, Timestamp t)
{
    AppendFields(out, "%04d-%02d-%02dT%02d:%02d:%02dZ", UtcFields(t));
}

void AppendUtcBasicTime(std::string& out, Timestamp t)
{
    AppendFields(out, "%04d%02d%02dT%02d%02d%02dZ", UtcFields(t));
}

} // namespace hb

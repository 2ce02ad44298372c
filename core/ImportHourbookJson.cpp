// The program's own JSON export: {"project","start","end","description"}
// with UTC times; an empty or null "end" is a session still running.

#include "ImportJsonArray.h"
#include "ImportReaders.h"
#include "ImportTime.h"

namespace hb {
namespace {

constexpr std::string_view kFormat = "Hourbook JSON";

// Empty text is not UTC. A time with a numeric offset such as "+01:00" fails here even when well
// formed.
bool IsUtc(std::string_view text)
{
    return !text.empty() && text.back() == 'Z';
}

} // namespace

ImportReading ReadHourbookJson(std::string_view bytes)
{
    return ReadJsonRecords(bytes, kFormat, [](const JsonValue& record, const std::string& where) {
        if (!record.Is(JsonValue::Kind::Object))
            return JsonRecord::Refuse("is not a session object");
        const JsonValue* project = record.Member("project");
        if (!project || !project->Is(JsonValue::Kind::String))
            return JsonRecord::Refuse("has no \"project\" text");
        std::string startText;
        std::string endText;
        // A start left empty fails IsUtc, so a missing start is refused along with one not in UTC.
        if (!OptionalText(record, "start", startText) || !IsUtc(startText))
            return JsonRecord::Refuse("has no \"start\" as 2026-12-12T09:00:00Z");
        // An empty end passes and stays a running session; a non-empty one must end in Z.
        if (!OptionalText(record, "end", endText) || (!endText.empty() && !IsUtc(endText)))
            return JsonRecord::Refuse("has an \"end\" that is not a time as 2026-12-12T09:00:00Z");
        const std::optional<std::int64_t> start = ParseIsoTime(startText);
        const std::optional<std::int64_t> end = endText.empty() ? std::nullopt : ParseIsoTime(endText);
        if (!start)
            return JsonRecord::Refuse("has a \"start\" that is not a date and time: " + startText);
        // Tells an end that failed to parse apart from an empty one, since both leave end empty.
        if (!endText.empty() && !end)
            return JsonRecord::Refuse("has an \"end\" that is not a date and time: " + endText);
        // Members in order: project, start, end, description (filled in just below), where.
        ImportedSession session{project->text, *start, end, {}, where};
        if (!OptionalText(record, "description", session.description))
            return JsonRecord::Refuse("has a \"description\" that is not text");
        return JsonRecord{std::move(session), {}, {}};
    });
}

} // namespace hb

// timew export: each interval an object with "start", an "end" unless it is
// running, "tags" (the first is the project) and an "annotation".

#include "ImportJsonArray.h"
#include "ImportReaders.h"
#include "ImportTime.h"

namespace hb {
namespace {

constexpr std::string_view kFormat = "a timew export";

// The time of a member as timew writes it; false when it is there and is not one.
bool TimeMember(const JsonValue& record, std::string_view name, std::optional<std::int64_t>& time)
{
    const JsonValue* member = record.Member(name);
    time.reset();
    if (!member)
        return true;
    if (!member->Is(JsonValue::Kind::String))
        return false;
    time = ParseCompactUtcTime(member->text);
    return time.has_value();
}

} // namespace

ImportReading ReadTimewExport(std::string_view bytes)
{
    ImportJsonArray file = ReadImportJsonArray(bytes, kFormat);
    if (!file.error.empty())
        return ImportReading::Refuse(file.error);
    ImportReading reading;
    reading.sessions.reserve(file.array.items.size());
    for (std::size_t i = 0; i < file.array.items.size(); ++i) {
        const JsonValue& record = file.array.items[i];
        const std::string where = RecordWhere(record, i);
        const auto refuse = [&](const std::string& why) {
            return ImportReading::Refuse("not " + std::string(kFormat) + ": " + where + " " + why);
        };
        if (!record.Is(JsonValue::Kind::Object))
            return refuse("is not an interval object");
        std::optional<std::int64_t> start;
        std::optional<std::int64_t> end;
        if (!TimeMember(record, "start", start) || !start)
            return refuse("has no \"start\" as 20261212T090000Z");
        if (!TimeMember(record, "end", end))
            return refuse("has an \"end\" that is not a time as 20261212T090000Z");
        ImportedSession session{{}, *start, end, {}, where};
        if (!OptionalText(record, "annotation", session.description))
            return refuse("has an \"annotation\" that is not text");
        const JsonValue* tags = record.Member("tags");
        if (tags && !tags->Is(JsonValue::Kind::Array))
            return refuse("has \"tags\" that are not a list");
        if (!tags || tags->items.empty()) {
            reading.skipped.push_back(where + ": left out, no tag to name its project");
            continue;
        }
        if (!tags->items[0].Is(JsonValue::Kind::String))
            return refuse("has a tag that is not text");
        session.project = tags->items[0].text;
        reading.sessions.push_back(std::move(session));
    }
    return reading;
}

} // namespace hb

// timew export: each interval an object with "start", an "end" unless it is
// running, "tags" (the first mapped one, else the first, is the project) and
// an "annotation".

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

// The project of the tags: that of the first tag the user mapped, else the
// first tag itself.
std::string ProjectOfTags(const std::vector<JsonValue>& tags, const TagProjects& tagProjects)
{
    for (const JsonValue& tag : tags)
        if (const auto mapped = tagProjects.find(tag.text); mapped != tagProjects.end())
            return mapped->second;
    return tags[0].text;
}

} // namespace

ImportReading ReadTimewExport(std::string_view bytes, const TagProjects& tagProjects)
{
    return ReadJsonRecords(bytes, kFormat, [&tagProjects](const JsonValue& record, const std::string& where) {
        if (!record.Is(JsonValue::Kind::Object))
            return JsonRecord::Refuse("is not an interval object");
        std::optional<std::int64_t> start;
        std::optional<std::int64_t> end;
        if (!TimeMember(record, "start", start) || !start)
            return JsonRecord::Refuse("has no \"start\" as 20261212T090000Z");
        if (!TimeMember(record, "end", end))
            return JsonRecord::Refuse("has an \"end\" that is not a time as 20261212T090000Z");
        ImportedSession session{{}, *start, end, {}, where};
        if (!OptionalText(record, "annotation", session.description))
            return JsonRecord::Refuse("has an \"annotation\" that is not text");
        const JsonValue* tags = record.Member("tags");
        if (tags && !tags->Is(JsonValue::Kind::Array))
            return JsonRecord::Refuse("has \"tags\" that are not a list");
        if (!tags || tags->items.empty())
            return JsonRecord::LeaveOut("no tag to name its project");
        for (const JsonValue& tag : tags->items)
            if (!tag.Is(JsonValue::Kind::String))
                return JsonRecord::Refuse("has a tag that is not text");
        session.project = ProjectOfTags(tags->items, tagProjects);
        return JsonRecord{std::move(session), {}, {}};
    });
}

} // namespace hb

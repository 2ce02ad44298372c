// A frames file: each frame [start, stop, "project", "id", ["tags"],
// updated], times in seconds since 1970 UTC. The tags, joined with ", ",
// become the session's description.

#include "ImportJsonArray.h"
#include "ImportReaders.h"

#include <cmath>

namespace hb {
namespace {

constexpr std::string_view kFormat = "a frames file";

// Any finite number up to 1e15 in size is rounded down, so 1700000000.9 becomes 1700000000 and
// -0.5 becomes -1; the bound keeps the 64-bit cast in range.
bool WholeSeconds(const JsonValue& value, std::int64_t& seconds)
{
    if (!value.Is(JsonValue::Kind::Number) || !std::isfinite(value.number) || std::fabs(value.number) > 1e15)
        return false;
    seconds = static_cast<std::int64_t>(std::floor(value.number));
    return true;
}

// The tags are appended to text joined with ", ", so ["a","b"] gives "a, b". On failure, text may
// be left partly built, but the frame is then refused.
bool TagsText(const JsonValue& tags, std::string& text)
{
    if (!tags.Is(JsonValue::Kind::Array))
        return false;
    for (const JsonValue& tag : tags.items) {
        if (!tag.Is(JsonValue::Kind::String))
            return false;
        text += (text.empty() ? "" : ", ") + tag.text;
    }
    return true;
}

} // namespace

ImportReading ReadWatsonFrames(std::string_view bytes)
{
    return ReadJsonRecords(bytes, kFormat, [](const JsonValue& frame, const std::string& where) {
        // Only start, stop and project are required; a frame may lack the id, tags and updated
        // elements.
        if (!frame.Is(JsonValue::Kind::Array) || frame.items.size() < 3)
            return JsonRecord::Refuse("is not a frame [start, stop, project, ...]");
        ImportedSession session;
        session.where = where;
        std::int64_t stop = 0;
        if (!WholeSeconds(frame.items[0], session.start) || !WholeSeconds(frame.items[1], stop))
            return JsonRecord::Refuse("has a start or stop that is not a number of seconds");
        // Every frame has a stop, so each session read here is finished and never running.
        session.end = stop;
        if (!frame.items[2].Is(JsonValue::Kind::String))
            return JsonRecord::Refuse("has a project that is not text");
        session.project = frame.items[2].text;
        // The tags at index 4 are read only when present, so a frame of four elements gets an
        // empty description.
        if (frame.items.size() > 4 && !TagsText(frame.items[4], session.description))
            return JsonRecord::Refuse("has tags that are not a list of texts");
        return JsonRecord{std::move(session), {}, {}};
    });
}

} // namespace hb
